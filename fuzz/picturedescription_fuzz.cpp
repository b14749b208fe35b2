// A picture's description file, fed any bytes: two lines at most, each
// within the limit, neither ending in a blank.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "pictures/PictureDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ink::PictureDescription d = ink::ParsePictureDescription(bytes);
    for (const std::string* line : {&d.title, &d.line}) {
        FUZZ_CHECK(line->size() <= ink::kPictureDescriptionLimit);
        FUZZ_CHECK(line->find('\n') == std::string::npos);
        FUZZ_CHECK(line->empty() || (line->back() != ' ' && line->back() != '\r'));
    }
    return 0;
}
