/*
 * Checks pictures, sound cues and the reward game's word list, and records what is wrong through
 * Add. CheckPictureFile serves references met by other checks, while CheckAllPictures sweeps the
 * Items folder for pictures nobody has looked at yet. The two share checkedPictures_, which
 * Picture fills, so the sweep belongs after the checks that follow references. The word list is
 * parsed once, and its entries are then judged one by one, against each other and by their number.
 */
#include "platform/SoundCues.h"
#include "tools/content/LintContext.h"

#include <algorithm>

#include "platform/TextFile.h"
#include "tools/content/ContentReport.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/RewardWordList.h"
#include "tools/content/Spelling.h"
#include "tools/content/TextHelpers.h"
#include "tools/content/WavCheck.h"

namespace ink::content::lint {

namespace {}  // namespace

void Linter::CheckPictureFile(const std::string& name, int line, const std::string& referrer,
                              const std::string& role) {
    if (!Find(name)) {
        Add(referrer.empty() ? name : referrer, line, role + " " + Shown(name) + " is missing",
            "add it as a palette picture (1, 4 or 8 bits per pixel)");
        return;
    }
    const PictureInfo info = Picture(name);
    if (!info.ok) {
        Add(name, 0, role + " cannot be shown: " + info.problem,
            "save it as an uncompressed palette picture (1, 4 or 8 bits per pixel)");
    }
}

void Linter::CheckAllPictures() {
    for (const char* required : {"about.dib", "HeadLogo.dib"}) {
        if (!Find(required)) {
            Add(required, 0, "the picture is missing; the program cannot start without it",
                "add it as a palette picture");
        }
    }
    // The error code overloads keep a folder that is absent or cannot be read from throwing; the
    // sweep then ends quietly.
    std::error_code ec;
    auto root = Find("");
    if (!root) {
        return;
    }
    const fs::path itemsRoot = folder_.Root() / "Items";
    for (auto it = fs::recursive_directory_iterator(itemsRoot, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (!it->is_regular_file(ec) || Lower(p.extension().string()) != ".dib") {
            continue;
        }
        std::string rel = fs::relative(p, itemsRoot, ec).string();
        // Lookup names use backslashes, whatever separator the platform's paths have.
        std::replace(rel.begin(), rel.end(), '/', '\\');
        // The key must be made just as Picture makes it. A picture already checked under a role
        // would otherwise get a second finding in other words, which Add does not recognise as a
        // repeat.
        if (checkedPictures_.count(Lower(Shown(rel)))) {
            continue;
        }
        const PictureInfo info = Picture(rel);
        if (!info.ok) {
            Add(rel, 0, "the picture cannot be shown: " + info.problem,
                "save it as an uncompressed palette picture (1, 4 or 8 bits per pixel)");
        }
    }
}

void Linter::CheckSounds() {
    auto check = [&](const std::string& name) {
        auto bytes = Bytes(name);
        if (!bytes) {
            Add(name, 0, "the sound cue is missing", "add it as a WAV file");
            return;
        }
        const std::string problem = WavProblem(*bytes);
        if (!problem.empty()) {
            Add(name, 0, "the sound cue does not play: " + problem,
                "save it as an uncompressed PCM WAV file");
        }
    };
    for (const char* cue : kSoundCues) {
        check(std::string(CueInItems(cue)));
    }
}

void Linter::CheckWordList() {
    const std::string name = "GLF\\reward.dat";
    auto bytes = Bytes(name);
    if (!bytes) {
        Add(name, 0, "the reward game's word list is missing",
            "write at least 21 lines, each a word, a comma and a misspelling of it");
        return;
    }
    const RewardWordList list = ReadRewardWordList(*bytes);
    size_t usable = 0;
    for (const RewardEntry& e : list.entries) {
        // A word of nothing but spaces and tabs counts as empty.
        const bool correct = !TrimRight(e.correct).empty() &&
                             e.correct.find_first_not_of(" \t") != std::string::npos;
        // Tested first, since a line without a comma also has an empty word and would get the
        // vaguer message below.
        if (!e.hasComma) {
            Add(name, e.line, "the line has no comma, so its word is empty",
                "write the word, a comma and its misspelling");
        } else if (!correct || e.misspelling.empty()) {
            Add(name, e.line,
                std::string("the line's ") + (correct ? "misspelling" : "word") + " is empty",
                "write the word, a comma and its misspelling");
        } else {
            // Only complete entries count towards the minimum and have their spelling checked: 20
            // good lines and 3 without a comma make 20, not 23.
            ++usable;
            CheckRewardSpelling(name, e);
        }
    }
    CheckRewardOverlaps(name, list);
    if (list.linesAfterEnd) {
        Add(name, list.endLine,
            "the game stops reading at this empty line, so the lines after it are never "
            "used",
            "remove the empty line");
    }
    if (usable < kWordsNeeded) {
        Add(name, 0,
            "the list has " + std::to_string(usable) +
                " usable entries, but a game needs at least 21 to choose its ten words",
            "add more words");
    }
}

void Linter::CheckRewardOverlaps(const std::string& name, const RewardWordList& list) {
    for (const RewardOverlap& o : RewardOverlaps(list)) {
        // A repeat is the same word on two lines; the other case is one word within another, as
        // "art" is within "start". Both findings stand at the overlap's own line and point to the
        // other one.
        if (o.repeat) {
            Add(name, o.line,
                "the word " + Quote(o.word) + " is in the list already, at line " +
                    std::to_string(o.otherLine),
                "keep one of its lines");
        } else {
            Add(name, o.line,
                "the word " + Quote(o.word) + " stands inside " + Quote(o.other) + ", at line " +
                    std::to_string(o.otherLine) +
                    ", so a hit on one word could be taken for the other",
                "take one of the two out, so that no word of the list holds another");
        }
    }
}

}  // namespace ink::content::lint
