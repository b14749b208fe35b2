/*
 * Prints the game's word list or its score table as JSON. With a seed, the word command also makes
 * a game's draw from the list and adds it to the output. The score command can first add an entry:
 * StoredInitials and ScoreText must both accept the arguments before the file is written, and the
 * table is then loaded from the file, so the output shows what the file holds after the change.
 */
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/ClassicRandom.h"
#include "reward/ScoreTable.h"
#include "reward/WordList.h"
#include "tools/Commands.h"
#include "tools/Json.h"

namespace ink::tool {
namespace {

void PrintScores(const ScoreTable& table) {
    JsonWriter j;
    j.BeginObject();
    j.Key("entries").BeginArray();
    for (const ScoreEntry& e : table.entries) {
        j.BeginObject().Field("initials", e.initials).Field("score", e.score).EndObject();
    }
    j.EndArray();
    j.Field("seventhScore", table.seventhScore);
    j.EndObject();
    std::printf("%s\n", j.Text().c_str());
}

// The initials as the Congratulations dialog would store them: capitals,
// at most three characters, "???" for none.
bool StoredInitials(const std::string& typed, std::string* stored) {
    // The length is counted in bytes, so a letter that takes two bytes in UTF-8 uses up two of the
    // three.
    if (typed.size() > 3) {
        std::fprintf(stderr, "inkwarden-tool: initials are at most three characters: '%s'\n",
                     typed.c_str());
        return false;
    }
    std::string upper;
    for (char c : typed) {
        // char may be signed. Without the cast a byte such as 0xE9 would be negative and pass for
        // a control character, and toupper below is not defined for negative values other than
        // EOF.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            std::fputs("inkwarden-tool: initials cannot hold control characters\n", stderr);
            return false;
        }
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    *stored = TrimRight(upper).empty() ? "???" : upper;
    return true;
}

// A score as the game shows one: an optional minus and digits.
bool ScoreText(const std::string& text) {
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    // At least one digit must follow the optional minus, and a zero may lead only when it is the
    // sole digit: 0, 7 and -12 pass, while 007, a lone minus and empty text do not. The size is
    // tested first, so text[digits] is not read past the end.
    bool plain = text.size() > digits && (text[digits] != '0' || text.size() == digits + 1);
    for (size_t i = digits; plain && i < text.size(); ++i) {
        plain = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    }
    // "-0" passes the digit rules above and has to be refused by name.
    if (!plain || text == "-0") {
        std::fprintf(stderr,
                     "inkwarden-tool: a score is a whole number as the game shows it: '%s'\n",
                     text.c_str());
        return false;
    }
    // The form is right by now, so this call is for the range: 99999999999 is all digits but does
    // not fit 32 bits. The number itself is dropped, as the caller hands on the text.
    int value = 0;
    return ParseIntOption(text, &value);
}

// The generator takes any 32-bit seed: 0 to 4294967295, or a negative number
// for the same bits.
bool ParseSeed(const std::string& text, uint32_t* seed) {
    try {
        size_t used = 0;
        // long long holds the negative and the large unsigned seeds alike. Both -1 and 4294967295
        // come out of the cast as 0xFFFFFFFF.
        const long long v = std::stoll(text, &used);
        if (used == text.size() && v >= INT32_MIN && v <= UINT32_MAX) {
            *seed = static_cast<uint32_t>(v);
            return true;
        }
    } catch (const std::exception&) {
    }
    std::fprintf(stderr, "inkwarden-tool: a seed is a whole number from 0 to 4294967295: '%s'\n",
                 text.c_str());
    return false;
}

}  // namespace

int RunWords(const Args& args) {
    std::string file;
    uint32_t seed = 0;
    bool haveSeed = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size() && !haveSeed) {
            if (!ParseSeed(args[++i], &seed)) {
                return 2;
            }
            haveSeed = true;
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            // An empty name leads to the usage message. A second file and a second --seed both end
            // here.
            file.clear();
            break;
        }
    }
    if (file.empty()) {
        std::fputs("usage: inkwarden-tool words FILE [--seed N]\n", stderr);
        return 2;
    }
    auto reader = TextFileReader::Open(std::filesystem::path(file));
    if (!reader) {
        std::fprintf(stderr, "inkwarden-tool: cannot read %s\n", file.c_str());
        return 1;
    }
    const WordList list = ReadWordList(*reader);
    std::optional<GameWords> drawn;
    if (haveSeed) {
        ClassicRandom random;
        random.Seed(seed);
        drawn = ChooseGameWords(list.Size(), random);
        // A list too short for a draw fails before any JSON is printed. Without a seed there is no
        // such demand, and a short list is printed as it is.
        if (!drawn) {
            std::fprintf(stderr,
                         "inkwarden-tool: %s has %zu entries; a game draws ten words from at "
                         "least %zu\n",
                         file.c_str(), list.Size(), kWordsNeeded);
            return 1;
        }
    }
    JsonWriter j;
    j.BeginObject();
    j.Key("entries").BeginArray();
    // The two lists run side by side: place i in one belongs to place i in the other.
    for (size_t i = 0; i < list.Size(); ++i) {
        j.BeginObject()
            .Field("correct", list.wordList[i])
            .Field("misspelled", list.misspellings[i])
            .EndObject();
    }
    j.EndArray();
    if (drawn) {
        // Slot 0 of the draw is left out; the words printed start at slot 1.
        j.IntArray("gameWords", std::vector<int64_t>(drawn->begin() + 1, drawn->end()));
    }
    j.EndObject();
    std::printf("%s\n", j.Text().c_str());
    return 0;
}

int RunScores(const Args& args) {
    const bool add = args.size() == 4 && args[1] == "--add";
    // With no arguments the first half is already true, so args[0] is not read.
    if ((args.size() != 1 && !add) || args[0].rfind("--", 0) == 0) {
        std::fputs("usage: inkwarden-tool scores FILE [--add INITIALS SCORE]\n", stderr);
        return 2;
    }
    const std::filesystem::path path(args[0]);
    if (add) {
        std::string initials;
        if (!StoredInitials(args[2], &initials) || !ScoreText(args[3])) {
            return 2;
        }
        if (!UpdateScoreFile(path, initials, args[3])) {
            std::fprintf(stderr, "inkwarden-tool: cannot write %s; it is left as it was\n",
                         args[0].c_str());
            return 1;
        }
    }
    auto table = LoadScoreTable(path);
    if (!table) {
        std::fprintf(stderr, "inkwarden-tool: cannot read %s\n", args[0].c_str());
        return 1;
    }
    // A file over the limit still gives a table, only marked as too large, so the mark must be
    // tested before printing.
    if (table->tooLarge) {
        std::fprintf(stderr, "inkwarden-tool: %s is larger than 64 KB: not a score table\n",
                     args[0].c_str());
        return 1;
    }
    PrintScores(*table);
    return 0;
}

}  // namespace ink::tool
