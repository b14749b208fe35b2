/*
 * Each command opens one of the game's text files with TextFileReader, has the game's own reading
 * code take it in and prints the result as one JSON object. A bad command line returns 2 and a
 * file that cannot be opened returns 1, in both cases before anything is written to standard
 * output.
 */
#include <cstdio>
#include <filesystem>

#include "game/ErrorList.h"
#include "game/StoryCatalogue.h"
#include "tools/Commands.h"
#include "tools/Json.h"

namespace ink::tool {

int RunErrors(const Args& args) {
    std::string file;
    int level = -1;
    bool haveLevel = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--level" && i + 1 < args.size()) {
            if (!ParseIntOption(args[++i], &level)) {
                return 2;
            }
            haveLevel = true;
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            // An empty name leads to the usage message below. A second file name ends here, and so
            // does a trailing --level with no value.
            file.clear();
            break;
        }
    }
    // The level has no default here, unlike in page and render.
    if (file.empty() || !haveLevel) {
        PrintCommandUsage(kErrorsUsage);
        return 2;
    }
    auto reader = TextFileReader::Open(std::filesystem::path(file));
    if (!reader) {
        std::fprintf(stderr, "inkwarden-tool: Unable to find %s\n", file.c_str());
        return 1;
    }
    GameState state;
    SetLevel(state, level);
    ReadErrorList(state, *reader);
    JsonWriter j;
    j.BeginObject();
    j.Field("totalErrors", state.totalErrors);
    j.Field("errorsRemaining", state.errorsRemaining);
    // The rest in the list's own line order.
    for (size_t line = kTotalLine + 1; line < kErrorListLines; ++line) {
        // The errorless count is not one of the categories, so it is written when the loop reaches
        // its line.
        if (line == kErrorlessLine) {
            j.Field("errorlessFieldCount", state.errorlessFieldCount);
        }
        if (const Category* c = CategoryOfListLine(line)) {
            j.Field(c->totalName, state.total[IndexOf(*c)]);
        }
    }
    j.EndObject();
    std::printf("%s\n", j.Text().c_str());
    return 0;
}

int RunCatalogue(const Args& args) {
    // The command takes no options, so a leading -- is refused. A file with such a name can still
    // be given as ./--name.
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
        PrintCommandUsage(kCatalogueUsage);
        return 2;
    }
    auto reader = TextFileReader::Open(std::filesystem::path(args[0]));
    if (!reader) {
        std::fprintf(stderr, "inkwarden-tool: cannot read %s\n", args[0].c_str());
        return 1;
    }
    const StoryCatalogue catalogue = StoryCatalogue::Read(*reader);
    JsonWriter j;
    j.BeginObject();
    j.Field("codePrefix", catalogue.codePrefix);
    j.Field("titleSuffix", catalogue.titleSuffix);
    j.Key("stories").BeginArray();
    for (const StoryEntry& s : catalogue.stories) {
        j.BeginObject().Field("title", s.title).Field("stem", s.stem).EndObject();
    }
    j.EndArray();
    j.EndObject();
    std::printf("%s\n", j.Text().c_str());
    return 0;
}

}  // namespace ink::tool
