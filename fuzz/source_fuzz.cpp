// The story and rule-page source readers and their compilers, fed any bytes.
// The first byte chooses which reader; the rest is the source text.

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "tools/content/LineWidths.h"
#include "tools/content/PageCompiler.h"
#include "tools/content/PageSource.h"
#include "tools/content/SourceText.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/StorySource.h"

namespace {

// Made once and kept to the end of the process, after which nothing runs.
ink::content::GameMetrics* metrics = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps references to these; libFuzzer's own flags are not for Qt.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    // Never destroyed: its destructor would run after Qt's thread storage is gone.
    static auto* app = new QGuiApplication(qtArgc, qtArgv);
    (void)app;
    metrics = new ink::content::GameMetrics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    using namespace ink::content;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Diagnostics diagnostics;
    const SourceText source = DecodeSource("fuzz", bytes, diagnostics);
    if (data[0] % 2 == 0) {
        if (auto story = ParseStorySource(source, "K", "fuzz.", diagnostics)) {
            CompileStory(*story, {"K", kDefaultRightEdge}, *metrics, diagnostics);
        }
    } else if (auto page = ParsePageSource(source, "K", "fuzz", diagnostics)) {
        CompilePage(*page, *metrics, kDefaultRightEdge, diagnostics);
    }
    return 0;
}
