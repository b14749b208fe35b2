// The story and rule-page source readers and their compilers, and the
// spelling list's check of a story's codes, fed any bytes.
// The first byte chooses which reader; the rest is the source text.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzQt.h"
#include "tools/content/LineWidths.h"
#include "tools/content/PageCompiler.h"
#include "tools/content/PageSource.h"
#include "tools/content/SourceText.h"
#include "tools/content/SpellingCheck.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/StorySource.h"

namespace {

// Made once and kept to the end of the process, after which nothing runs.
ink::content::GameMetrics* metrics = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzGuiApplication(argv);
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
            // The spelling list asks its questions of any pair of texts.
            CheckSpellingCodes(*story, "K", {}, diagnostics);
            CompileStory(*story, {"K", kDefaultRightEdge}, *metrics, diagnostics);
        }
    } else if (auto page = ParsePageSource(source, "K", "fuzz", diagnostics)) {
        (void)CompilePage(*page, *metrics, kDefaultRightEdge, diagnostics);
    }
    return 0;
}
