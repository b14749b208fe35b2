/*
 * Shows what the game takes from a settings file or a saved game by running the game's own reading
 * code and printing the resulting state as JSON. The first command reads one file into a new
 * GameState. The second builds the state in steps, with the home folder, the settings and the
 * catalogue's code prefix, before it opens the saved game and applies it to a story page. It
 * prints its JSON even when the saved game is refused, and then returns 1.
 */
#include <cstdio>
#include <filesystem>

#include "game/StoryCatalogue.h"
#include "game/StoryPage.h"
#include "platform/Messages.h"
#include "records/GameRestore.h"
#include "shell/Settings.h"
#include "tools/Commands.h"
#include "tools/Json.h"

namespace ink::tool {

int RunSettings(const Args& args) {
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
        std::fputs("usage: inkwarden-tool settings FILE\n", stderr);
        return 2;
    }
    bool tooLarge = false;
    auto reader =
        TextFileReader::Open(std::filesystem::path(args[0]), kMaxSettingsBytes, &tooLarge);
    // Open gives no reader in both failures, and tooLarge tells them apart, so this case has to be
    // tested before the general one.
    if (!reader && tooLarge) {
        std::fprintf(stderr,
                     "inkwarden-tool: %s is larger than 64 KB: not a settings file (the game "
                     "starts with the standard settings in its place)\n",
                     args[0].c_str());
        return 1;
    }
    if (!reader) {
        std::fprintf(stderr, "inkwarden-tool: cannot read %s\n", args[0].c_str());
        return 1;
    }
    GameState state;
    ReadSettings(state, *reader);
    JsonWriter j;
    j.BeginObject();
    j.Field("playSounds", state.playSounds);
    j.Field("recordData", state.recordData);
    j.Field("errorlessFieldsOn", state.errorlessFieldsOn);
    j.Field("level", state.level);
    j.Field("readAloud", state.readAloud);
    j.Field("storyFolder", StoryFolderFor(state.level));
    j.Field("largePrint", state.largePrint);
    j.EndObject();
    std::printf("%s\n", j.Text().c_str());
    return 0;
}

int RunRestore(const Args& args) {
    std::string file;
    std::filesystem::path home = std::filesystem::current_path();
    bool usage = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = std::filesystem::absolute(args[++i]);
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            // A second file name, an unknown option and a --home with no folder after it all end
            // here.
            usage = true;
        }
    }
    if (file.empty() || usage) {
        std::fputs("usage: inkwarden-tool restore SAVEDFILE [--home DIR]\n", stderr);
        return 2;
    }
    const FileLookup files(home);
    GameState state;
    // The base path carries its own closing backslash, whatever separator the system uses: a home
    // of /srv/game becomes /srv/game\.
    state.basePath = home.string() + "\\";
    // The settings in force decide the story folder, as when the game runs;
    // the tool never writes them.
    LoadSettingsFile(state, files);
    if (auto catalogue = StoryCatalogue::Load(files)) {
        state.codePrefix = catalogue->codePrefix;
    }

    ScriptedMessages messages;
    StoryPage story(messages, files);
    std::string error;
    // A relative name counts from the current folder, not from --home; making it absolute here
    // settles that before the lookup rooted at home is used.
    const auto saved = OpenSavedGame(std::filesystem::absolute(file), state, files, error);
    if (saved) {
        ApplySavedGame(*saved, state, story, files, messages, LocalTime{}, RestoreSteps{});
    }

    JsonWriter j;
    j.BeginObject();
    j.Key("ok").Bool(saved.has_value());
    if (saved) {
        j.Key("error").Null();
    } else {
        j.Field("error", error);
    }
    j.Field("storyName", state.storyName);
    j.Field("level", state.level);
    j.Field("errorlessFieldsOn", state.errorlessFieldsOn);
    // Names and values both come from the table of saved counters, so a counter added to that
    // table appears in the report without a change here.
    for (const SavedCounter& counter : kSavedCounters) {
        j.Field(counter.name, counter.Of(state));
    }
    j.Field("totalErrors", state.totalErrors);
    j.Field("caption", story.Caption());
    j.Key("fields").BeginArray();
    for (const auto& field : story.Fields()) {
        j.BeginObject().Field("code", field->code).Field("corrected", field->corrected).EndObject();
    }
    j.EndArray();
    // What the loads reported on the way, for an author to see.
    j.Key("messages").BeginArray();
    for (const MessageRequest& m : messages.Shown()) {
        j.Value(m.text);
    }
    j.EndArray();
    j.EndObject();
    std::printf("%s\n", j.Text().c_str());
    if (!saved) {
        std::string line = error;
        // Each blank-line break becomes a colon, so "A\n\nB" is printed as "A: B". Every pass
        // removes a pair of line ends and adds none, so the loop comes to an end. The JSON above
        // keeps the text unchanged.
        for (size_t at; (at = line.find("\n\n")) != std::string::npos;) {
            line.replace(at, 2, ": ");
        }
        std::fprintf(stderr, "inkwarden-tool: %s\n", line.c_str());
        return 1;
    }
    return 0;
}

}  // namespace ink::tool
