// The saved-game reader and its stem check, fed any bytes, and the field
// states laid over a small story.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzQt.h"
#include "platform/Messages.h"
#include "records/GameRestore.h"
#include "records/SavedGame.h"

namespace {

const std::string kStory =
    "Tale\n"
    "The dog \n13\n0\n"
    "\n14\n0\nT3.1\nstart\n0\n0\nrun\n0\n0\nran\nend\n"
    "\n14\n1\nT2.1\nstart\n0\n0\nCats.\n0\n0\nDogs.\nend\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzGuiApplication(argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ink::TextFileReader reader(bytes);
    const ink::SavedGame saved = ink::ReadSavedGame(reader);

    if (saved.storyName && ink::IsStoryStem(*saved.storyName)) {
        const std::string& stem = *saved.storyName;
        // A story name can never leave the story folder.
        FUZZ_CHECK(stem.size() <= ink::kMaxStemLength);
        FUZZ_CHECK(stem.find('/') == std::string::npos && stem.find('\\') == std::string::npos);
        FUZZ_CHECK(stem.find("..") == std::string::npos && stem.find(':') == std::string::npos);
    }

    static ink::ScriptedMessages messages;
    static const ink::FileLookup files(".");
    static ink::StoryPage story(messages, files);
    ink::TextFileReader page(kStory);
    // Beginning level: the content field is switched off.
    FUZZ_CHECK(story.LoadWithoutLayout(page, "tale.htf",
                                       {.leaveOut = ink::StoryPage::LevelRule(0, "T")}) == 1);
    FUZZ_CHECK(story.Fields().size() == 2 && story.Fields()[1]->active == 0);
    ink::ReadFieldStates(saved.fieldStates, story);
    for (const auto& field : story.Fields()) {
        FUZZ_CHECK(field->corrected == 0 || field->corrected == 1);
        FUZZ_CHECK(field->active || field->corrected == 1);
    }
    // Whatever the file's counts, those of the fields stay within the story.
    ink::GameState state;
    ink::CountFromFieldStates(state, story);
    FUZZ_CHECK(state.errorsRemaining == 0 || state.errorsRemaining == 1);
    FUZZ_CHECK(state.grammarFixed() == 1 - state.errorsRemaining && state.contentFixed() == 0);
    return 0;
}
