// The story catalogue reader, fed any bytes as "Items\game.dat".

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/StoryCatalogue.h"
#include "platform/TextFile.h"

namespace {

// The empty test comes first because back() on an empty string is undefined; an empty field
// therefore passes every check below.
bool EndsInSpace(const std::string& s) {
    return !s.empty() && ink::IsCSpace(s.back());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The length is passed along, so zero bytes inside the input reach the reader instead of
    // ending the text.
    ink::TextFileReader reader(std::string(reinterpret_cast<const char*>(data), size));
    const ink::StoryCatalogue catalogue = ink::StoryCatalogue::Read(reader);

    using ink::StoryCatalogue;
    FUZZ_CHECK(catalogue.stories.size() <= StoryCatalogue::kMaxStories);
    FUZZ_CHECK(!EndsInSpace(catalogue.codePrefix));
    // The limit is strict: a length of exactly kLineBuffer fails. codePrefix is held only to the
    // trailing space rule.
    FUZZ_CHECK(catalogue.titleSuffix.size() < StoryCatalogue::kLineBuffer);
    FUZZ_CHECK(!EndsInSpace(catalogue.titleSuffix));
    for (const ink::StoryEntry& story : catalogue.stories) {
        FUZZ_CHECK(story.title.size() < StoryCatalogue::kLineBuffer);
        FUZZ_CHECK(story.stem.size() < StoryCatalogue::kLineBuffer);
        FUZZ_CHECK(!EndsInSpace(story.title) && !EndsInSpace(story.stem));
    }
    return 0;
}
