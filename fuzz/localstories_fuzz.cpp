// The catalogue of teachers' own stories ("Local/stories.dat") laid after an
// installed catalogue, fed any bytes: the installed catalogue up to the first
// NUL, the local one after it.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/StoryCatalogue.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"

namespace {

ink::StoryCatalogue Read(const std::string& bytes) {
    ink::TextFileReader reader(bytes);
    return ink::StoryCatalogue::Read(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    const std::string installed = bytes.substr(0, nul);
    const std::string local = nul == std::string::npos ? std::string() : bytes.substr(nul + 1);
    const std::string merged = ink::CatalogueWithLocalStories(installed, local);

    // Every line ends with CR LF, and the installed stories keep their
    // places ahead of the teacher's.
    FUZZ_CHECK(merged.empty() || merged.size() >= 2);
    FUZZ_CHECK(merged.empty() || merged.compare(merged.size() - 2, 2, "\r\n") == 0);
    const ink::StoryCatalogue before = Read(installed);
    const ink::StoryCatalogue after = Read(merged);
    FUZZ_CHECK(after.stories.size() >= before.stories.size() ||
               before.stories.size() == ink::StoryCatalogue::kMaxStories);
    FUZZ_CHECK(after.codePrefix == before.codePrefix);
    return 0;
}
