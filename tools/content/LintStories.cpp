/*
 * Checks the story catalogue and the stories it lists, by reading the files as the game does and
 * then playing them. CheckCatalogue comes first, because it sets prefix_ and fills stories_, which
 * later checks build on. CheckStory wants the files present and sends each folder's version
 * through CheckStoryVersion. That one checks the fields, compares the error list with them,
 * follows the hints and, if nothing was found, plays the story to its end. Findings gather in
 * report_, whose count of problems decides on that last step.
 */
#include "tools/content/LintContext.h"

#include <algorithm>

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "game/ErrorList.h"
#include "game/Levels.h"
#include "game/StoryCatalogue.h"
#include "game/StoryPage.h"
#include "platform/TextFile.h"
#include "tools/content/ContentReport.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/LineWidths.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/ReadingOrder.h"
#include "tools/content/Spelling.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/StoryPieces.h"
#include "tools/content/TextHelpers.h"

namespace ink::content::lint {

namespace {

// The longest line, without its break, that is accepted. The message in CheckCatalogue gives this
// limit as the number 78, and the one for error lists says 7, so a change of either buffer has to
// reach the wording too.
constexpr size_t kCatalogueLineChars = StoryCatalogue::kLineBuffer - 2;
constexpr size_t kErrorListLineChars = kErrorListLineBuffer - 2;

// A level whose word is empty borrows the Advanced level's word, so a message is not left with a
// gap.
const char* LevelTitle(int level) {
    return *LevelWord(level) ? LevelWord(level) : LevelWord(kAdvanced);
}

}  // namespace

// The bytes are read twice: as whole lines for their lengths and number, then through
// StoryCatalogue for what the game sees. The game splits an overlong line, so only the first
// reading can show its true length. If the file is missing, prefix_ and stories_ are left as they
// were.
void Linter::CheckCatalogue() {
    const std::string name = kCatalogueName;
    auto bytes = Bytes(name);
    if (!bytes) {
        Add(name, 0, "the story catalogue is missing",
            "write it: the code prefix on line 1, the selection dialog's title on line 2, "
            "then each story's title and stem on two lines");
        return;
    }
    TextFileReader raw(*bytes);
    std::vector<std::string> lines;
    while (auto line = raw.ReadWholeLine()) {
        lines.push_back(DropTrailingBreak(*line));
    }
    TextFileReader reader(*bytes);
    const StoryCatalogue catalogue = StoryCatalogue::Read(reader);
    prefix_ = catalogue.codePrefix;
    if (prefix_.size() != 1) {
        Add(name, 1, "the code prefix " + Quote(prefix_) + " is not exactly one character",
            "write one letter on line 1; every rule page and field code begins with it");
        // The first character is kept so that later checks have a prefix to work with: AB becomes
        // A. An empty prefix stays empty, and CheckField then reports each code it is given.
        prefix_ = prefix_.substr(0, 1);
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].size() > kCatalogueLineChars) {
            Add(name, int(i) + 1,
                "the line has " + std::to_string(lines[i].size()) +
                    " characters, but the game reads at most 78 and takes the rest as the "
                    "next line",
                "shorten it");
        }
    }
    const size_t storyLines = lines.size() > 2 ? lines.size() - 2 : 0;
    if (storyLines % 2 == 1) {
        Add(name, int(lines.size()), "the last title has no stem line",
            "add the story's stem (its file name up to the full stop) below it");
    }
    if (catalogue.stories.size() > StoryCatalogue::kMaxStories) {
        Add(name, 0,
            "the catalogue lists " + std::to_string(catalogue.stories.size()) +
                " stories, but the selection dialog holds at most 34",
            "take some out");
    }
    if (catalogue.stories.empty()) {
        Add(name, 0, "the catalogue lists no story", "add a title line and a stem line");
    }
    // Stories past the dialog's limit are neither checked nor added to stories_.
    for (size_t i = 0; i < catalogue.stories.size() && i < StoryCatalogue::kMaxStories; ++i) {
        const StoryEntry& s = catalogue.stories[i];
        const int stemLine = int(4 + 2 * i);
        if (TrimRight(s.title).empty()) {
            Add(name, stemLine - 1, "the story's title is empty", "write its title");
        }
        if (s.stem.empty()) {
            Add(name, stemLine, "the stem is empty",
                "write the story's file name up to and with its full stop");
            // An empty place keeps stories_ in step with the catalogue's order; CheckStory returns
            // at once for it.
            stories_.push_back({});
            continue;
        }
        // This finding does not end the entry: if the stem passes the next test, it is kept as
        // written and the story's files are looked for under that name.
        if (s.stem.back() != '.') {
            Add(name, stemLine,
                "the stem " + Quote(s.stem) +
                    " does not end with a full stop, so the game looks for files like " +
                    Quote(s.stem + "htf"),
                "write " + Quote(s.stem + ".") + " and name the files " + Quote(s.stem + ".htf") +
                    ", .dat and .dib");
        }
        if (!IsStoryStem(s.stem)) {
            Add(name, stemLine,
                "the stem " + Quote(s.stem) +
                    " cannot be a story's file name, so the game refuses its saved games",
                "leave out \\ / : and .., and keep it to " + std::to_string(kMaxStemLength) +
                    " characters");
            stories_.push_back({});
            continue;
        }
        stories_.push_back(s.stem);
    }
}

// A text or error list missing from either folder stops the deeper checks of both versions, after
// each missing file has been told. A missing or unusable picture does not stop them.
void Linter::CheckStory(const std::string& stem, int catalogueLine) {
    if (stem.empty()) {
        return;
    }
    bool present = true;
    for (const char* folder : {kStorySubfolder, kBeginningStorySubfolder}) {
        for (const char* ext : {"htf", "dat"}) {
            const std::string name = folder + stem + ext;
            if (!Find(name)) {
                Add("game.dat", catalogueLine,
                    "the story " + Quote(stem) + " has no " +
                        (std::string(ext) == "htf" ? "text " : "error list ") + Shown(name),
                    std::string("compile its source into the Items folder") +
                        (folder == std::string_view(kBeginningStorySubfolder)
                             ? " (the Beginning level reads its text and error list from "
                               "problem2)"
                             : ""));
                present = false;
            }
        }
    }
    const std::string picture = "problems\\" + stem + "dib";
    if (!Find(picture)) {
        Add("game.dat", catalogueLine,
            "the story " + Quote(stem) + " has no picture " + Shown(picture),
            "add its illustration there; every level shows it from problems");
    } else {
        const PictureInfo info = Picture(picture);
        if (!info.ok) {
            Add(picture, 0, "the story's picture cannot be shown: " + info.problem,
                "save it as an uncompressed palette picture (1, 4 or 8 bits per pixel)");
        } else if (auto size = StoryPictureSizeProblem(info.width, info.height)) {
            Add(picture, 0, size->what, size->mend);
        }
    }
    if (!present) {
        return;
    }
    // The order of the levels matters: CheckStoryVersion loads the fields at the last one, the
    // widest, and compares the error counts at the first.
    CheckStoryVersion(stem, kStorySubfolder, {kIntermediate, kAdvanced});
    CheckStoryVersion(stem, kBeginningStorySubfolder, {kBeginning});
    CheckBeginningIsEasier(stem);
}

// A story compiled into a story folder that the catalogue does not list
// is never offered to the player.
void Linter::CheckUncataloguedStories() {
    std::set<std::string> listed;
    for (const std::string& stem : stories_) {
        // Stems are compared in lower case, so a difference of case alone does not make a story
        // unlisted.
        listed.insert(Lower(stem));
    }
    std::set<std::string> reported;
    for (const char* folder : {kStorySubfolder, kBeginningStorySubfolder}) {
        for (const std::string& file :
             FilesIn(std::string(folder).substr(0, std::string(folder).size() - 1), ".htf")) {
            // Three letters go and the full stop stays, which is the catalogue's form: tale.htf
            // gives the stem "tale."
            const std::string stem = file.substr(0, file.size() - 3);
            // The insert succeeds once for each stem, so a story lying in both folders is reported
            // once.
            if (!listed.count(Lower(stem)) && reported.insert(Lower(stem)).second) {
                Add(folder + file, 0,
                    "the story " + Quote(stem) +
                        " is compiled but the catalogue does not list it, so no player can "
                        "choose it",
                    "add its title and the stem " + Quote(stem) +
                        " to game.dat, or delete its files");
            }
        }
    }
}

// One rig serves all the steps and is restarted whenever a step needs another level or a fresh
// state. If the first start fails the check ends there, since there are no fields to look at.
void Linter::CheckStoryVersion(const std::string& stem, const std::string& folder,
                               const std::vector<int>& levels) {
    const std::string textName = folder + stem + "htf";
    const std::string listName = folder + stem + "dat";
    // Looked at again before the playthrough: a problem added by any step between skips it.
    const size_t problemsBefore = report_.problems.size();
    const std::string htf = Bytes(textName).value_or("");
    const HtfLines lines = MapHtfLines(htf);

    CheckErrorListFormat(listName);

    PlayRig rig(files_, prefix_);
    const int widest = levels.back();
    // The authored fields first, one for each field record of the file.
    const std::string start = rig.StartStory(stem, widest, false);
    if (!start.empty()) {
        Add(textName, 0, start, "compile the story again");
        return;
    }
    std::map<std::string, int> lineOfCode;
    for (size_t i = 0; i < rig.story.Fields().size(); ++i) {
        const StoryField& f = *rig.story.Fields()[i];
        const int line = i < lines.field.size() ? lines.field[i] : 0;
        CheckField(textName, line, f);
        CheckSpellingCode(textName, line, f);
        if (f.active) {
            // When several fields share a code, emplace keeps the line of the first.
            lineOfCode.emplace(f.code, line);
        }
    }
    if (rig.story.Fields().empty()) {
        Add(textName, 0, "the story has no errors, so there is nothing to correct",
            "plant at least one error, like [sit -> sits | 3.2], in its source and compile "
            "it again; the compiler refuses a story without one");
    }
    CheckRowWidths(textName, rig.story, lines, FieldStates::Widest);
    CheckStorySpelling(textName, stem, rig.story, lines);
    for (const auto& f : rig.story.Fields()) {
        if (f->active && !AnswerCode(f->code).Errorless()) {
            usedCodes_.insert(f->code);
        }
    }

    // The error list at every level that reads this folder; the levels
    // that share a folder differ only in the errorless fields.
    for (int level : levels) {
        const std::string failed = rig.StartStory(stem, level);
        if (!failed.empty()) {
            Add(listName, 0, failed, "compile the story again");
            continue;
        }
        // The error counts are compared at the first level alone, so a wrong count shared by
        // Intermediate and Advanced is told once. The errorless count is compared at Advanced.
        CheckErrorListAgrees(listName, rig, level, level == levels.front());
    }

    // Every code the player can meet leads, by the hints, to a button;
    // the Advanced level adds the errorless fields made of plain text.
    rig.StartStory(stem, widest);
    std::set<std::string> hinted;
    for (size_t i = 0; i < rig.story.Fields().size(); ++i) {
        StoryField& field = *rig.story.Fields()[i];
        if (!field.active || !hinted.insert(field.code).second) {
            continue;
        }
        // The state may have no errors remaining, for instance when the list's total is 0. The
        // hint is followed with at least one, as in a story still being corrected.
        rig.state.errorsRemaining = std::max(rig.state.errorsRemaining, 1);
        const HintResult hint = rig.FollowHint(field);
        if (!hint.ok) {
            const auto known = lineOfCode.find(field.code);
            const int line = known == lineOfCode.end() ? 0 : known->second;
            const GuideButton* elsewhere = ButtonElsewhere(field.code);
            // The causes are tried from the most exact to the most general: a button that exists
            // on another page, then a code the guide lacks in a category it does cover, and last
            // the hint's own failure with a mend chosen by the kind of code.
            if (elsewhere) {
                Add(textName, line,
                    "the button for " + Quote(field.code) + " sits on " + Shown(elsewhere->file) +
                        ", which the hint does not open: " + hint.failure,
                    "move the button to " + UpToFirstDot(field.code) +
                        (field.code.find('x') != std::string::npos ? ".btn" : ".htf") +
                        ", the page the code names up to its full stop, or change the "
                        "code to match the page");
            } else if (IsMistypedCode(field.code)) {
                Add(textName, line,
                    NoRuleInGuide(field.code, guide_, prefix_) + " (the hint for " +
                        Quote(field.code) + " goes wrong: " + hint.failure + ")",
                    "write the guide's code in the story's source and compile it again");
            } else {
                Add(textName, line,
                    "the hint for " + Quote(field.code) + " goes wrong: " + hint.failure,
                    MendForHint(field.code));
            }
        }
    }

    // A story that checks out must also play to its end.
    if (report_.problems.size() != problemsBefore) {
        return;
    }
    for (int level : levels) {
        // Following the hints and earlier playthroughs used the rig's state, so each level starts
        // the story anew. A level that cannot start was already reported in the loop over the
        // error lists, and then this point is not reached.
        rig.StartStory(stem, level);
        const PlayResult play = rig.PlayToEnd();
        if (!play.finished) {
            Add(listName, 1,
                std::string("at ") + LevelTitle(level) +
                    " level the story cannot be played to its end: " + play.failure,
                "compile the story again so that its error list is counted from its fields");
        }
    }
}

// The button for a code when there is none where the hints look (the
// page or chart named by the code) but there is one somewhere else.
const GuideButton* Linter::ButtonElsewhere(const std::string& code) const {
    // The file where the hint looks, in lower case for the comparison: A3.1 gives data\a3.htf, and
    // the chart code A3x.1 gives data\a3x.btn.
    const bool chart = AnswerCode(code).Chart();
    const std::string home =
        Lower("data\\" + UpToFirstDot(chart ? code.substr(0, code.find('x') + 1) : code) +
              (chart ? ".btn" : ".htf"));
    const GuideButton* other = nullptr;
    for (const GuideButton& b : guide_.buttons) {
        if (b.code != code) {
            continue;
        }
        // A button in the right place ends the search with null, even if others were met before
        // it; the hint then failed for another reason.
        if (Lower(b.file) == home) {
            return nullptr;
        }
        // The first button found elsewhere is kept. It points into guide_.buttons, so it holds
        // only while that list is unchanged.
        other = other ? other : &b;
    }
    return other;
}

// A code that no button of the guide has, in a guide that has buttons
// of its category: a slip of the author's, not a page to write.
bool Linter::IsMistypedCode(const std::string& code) const {
    // With buttons A3.1 and A3.2 in the guide, A3.9 counts as mistyped. A5.1 does not when no
    // button has the digit 5, and CheckStoryVersion then takes its advice from MendForHint.
    const AnswerCode answer(code);
    if (answer.Errorless() || guide_.Find(code)) {
        return false;
    }
    return std::any_of(guide_.buttons.begin(), guide_.buttons.end(), [&](const GuideButton& b) {
        return AnswerCode(b.code).Digit() == answer.Digit();
    });
}

// The kind of code decides which file is named: a chart's button file, the prefix followed by 9
// for an errorless code, or the rule page up to the full stop, so that A3.1 names A3.htf.
std::string Linter::MendForHint(const std::string& code) const {
    const AnswerCode answer(code);
    if (answer.Chart()) {
        return "put a button for " + code +
               " into the button file of the rule chart that the hint opens (the chart's "
               "name is the code up to its x, with .btn)";
    }
    if (answer.Errorless()) {
        return "write the hint page " + prefix_ + "9.htf";
    }
    return "put an answer button {button " + code + "} on the rule page " + UpToFirstDot(code) +
           ".htf and compile it";
}

// The first two tests return, because those on the code's shape rely on a right prefix and a known
// digit after it. Past them the findings add up, and one field can give several.
void Linter::CheckField(const std::string& textName, int line, const StoryField& f) {
    const std::string& code = f.code;
    const AnswerCode answer(code);
    const char digit = answer.Digit();
    // Searching with rfind from position 0 matches only at the start of the code. An empty prefix
    // would match there in any code, hence the separate test.
    if (prefix_.empty() || code.rfind(prefix_, 0) != 0) {
        Add(textName, line,
            "the code " + Quote(code) + " does not begin with the prefix " + Quote(prefix_),
            "begin it with the prefix of game.dat's first line");
        return;
    }
    if (!answer.Errorless() && !answer.ErrorCategory()) {
        Add(textName, line, "the code " + Quote(code) + " names no category",
            "use the digits 1 to 6 after the prefix (0 for an errorless stretch)");
        return;
    }
    // Only the first failing test of this chain speaks, so a code like A3 is told of its missing
    // rule part and not of its shape as well.
    if (answer.Errorless()) {
        // The two characters are the prefix and the 0: A0 passes and A0.1 does not.
        if (code.size() != 2) {
            Add(textName, line,
                "the errorless code " + Quote(code) +
                    " can never be answered: the Errorless button answers with the prefix "
                    "and 0 alone",
                "write " + Quote(prefix_ + "0"));
        }
    } else if (code.find('.') == std::string::npos) {
        Add(textName, line, "the code " + Quote(code) + " has no rule part",
            "write a full stop and the rule, like " + Quote(code + ".1"));
    } else if (const std::string shape = CodeShapeProblem(code); !shape.empty()) {
        Add(textName, line,
            "the code " + Quote(code) + " " + shape + ", so the hints find no page for it",
            "write a page and a rule with one full stop between them, like " +
                Quote(prefix_ + std::string(1, digit) + ".1") + ", or a chart's code like " +
                Quote(prefix_ + std::string(1, digit) + "x.1"));
    } else if (answer.Content() && !answer.ContentErrorOf(prefix_)) {
        Add(textName, line,
            "the content code " + Quote(code) +
                " is not left out at Beginning level, as content errors are",
            "put the full stop right after the 2");
    }
    const std::string shown = HtfPage::FullText(f, false, true);
    const std::string fixed = HtfPage::FullText(f, true, true);
    // This holds for an empty text as well as for blanks alone. An inactive field is exempt, as it
    // is not there to be clicked.
    if (f.active && TrimRight(shown).find_first_not_of(' ') == std::string::npos) {
        Add(textName, line, "the field " + Quote(code) + " shows no text, so it cannot be clicked",
            "give it a word to click on");
    }
    // Errorless fields are exempt, since for them an unchanged text is right.
    if (!answer.Errorless() && shown == fixed) {
        Add(textName, line, "the field " + Quote(code) + " is corrected to the same text it shows",
            "write its correction");
    }
    if (f.inner) {
        // The error and the correction each need the mark, because the inner field has to be shown
        // in both. One ^ in any segment is enough.
        for (bool corrected : {false, true}) {
            bool caret = false;
            for (const FieldSegment& s : f.segments) {
                caret = caret || (corrected ? s.correctedText : s.uncorrectedText).find('^') !=
                                     std::string::npos;
            }
            if (!caret) {
                Add(textName, line,
                    std::string("the field ") + Quote(code) + " holds an inner field but its " +
                        (corrected ? "correction" : "text") + " has no ^ to show it in",
                    "mark the inner field's place with ^");
            }
        }
    }
}

// Reading whole lines makes count the line number in the file, even where the game's short reads
// would split a line. A missing list is passed over here, since CheckStory reports it.
void Linter::CheckErrorListFormat(const std::string& listName) {
    auto bytes = Bytes(listName);
    if (!bytes) {
        return;
    }
    TextFileReader reader(*bytes);
    int count = 0;
    while (auto line = reader.ReadWholeLine()) {
        ++count;
        const std::string text = DropTrailingBreak(*line);
        if (text.size() > kErrorListLineChars) {
            Add(listName, count,
                "the line has " + std::to_string(text.size()) +
                    " characters; the game reads 7 and takes the rest as the next count",
                "write the count alone");
        } else if (!HasDigits(text)) {
            Add(listName, count, "the line holds no count and reads as 0", "write a count");
        }
    }
    if (count != int(kErrorListLines)) {
        std::string lines;
        for (size_t line = 0; line < kErrorListLines; ++line) {
            std::string name = ErrorListLineName(line);
            // "usage, grammar, ... and capitalization errors"
            if (CategoryOfListLine(line) && line + 1 < kErrorListLines) {
                name = name.substr(0, name.rfind(" errors"));
            }
            lines += (line == 0 ? "" : line + 1 == kErrorListLines ? " and " : ", ") + name;
        }
        Add(listName, 0,
            "the error list has " + std::to_string(count) + " lines instead of " +
                std::to_string(kErrorListLines),
            "compile the story again; the lines count " + lines);
    }
}

// Compares the counts the game's state took from the list with the fields of the story as loaded
// at this level. With errors false only the errorless line can be compared, and that at Advanced
// alone.
void Linter::CheckErrorListAgrees(const std::string& listName, PlayRig& rig, int level,
                                  bool errors) {
    const GameState& s = rig.state;
    const ErrorListCounts active = CountFields(rig.story, true);
    const std::string at = std::string(" at ") + LevelTitle(level) + " level";
    // The line constants count from 0, so 1 is added to name the line in the file.
    auto compare = [&](size_t line, int32_t read, int32_t want, const std::string& note) {
        if (read == want) {
            return;
        }
        Add(listName, int(line) + 1,
            "the list counts " + std::to_string(read) + " " + ErrorListLineName(line) + at +
                ", but the story has " + std::to_string(want) + note,
            "write " + std::to_string(want) + " on this line, or compile the story again");
    };
    if (errors && level == kBeginning) {
        // The game takes line 7's content errors off line 1's total.
        const ErrorListCounts all = CountFields(rig.story, false);
        if (s.totalErrors != active[kTotalLine]) {
            Add(listName, 1,
                "the list counts " + std::to_string(s.totalErrors) + " errors" + at +
                    " (line 1 less line 7's content errors), but the story has " +
                    std::to_string(active[kTotalLine]),
                "write " + std::to_string(active[kTotalLine] + all[kContentLine]) +
                    " on line 1 and " + std::to_string(all[kContentLine]) +
                    " on line 7, or compile the story again");
        }
    } else if (errors) {
        compare(kTotalLine, s.totalErrors, active[kTotalLine], "");
        compare(kContentLine, s.contentTotal(), active[kContentLine], "");
    }
    // The total and the content line are dealt with above, because Beginning needs its own sum for
    // them. A line without a category is passed over.
    for (size_t line = kTotalLine + 1; errors && line < kErrorListLines; ++line) {
        const Category* c = CategoryOfListLine(line);
        if (c && c != &kContentCategory) {
            compare(line, s.total[IndexOf(*c)], active[line], "");
        }
    }
    if (level == kAdvanced) {
        compare(kErrorlessLine, s.errorlessFieldCount, active[kErrorlessLine],
                ", with the errorless fields that the Advanced level makes of its plain text");
    }
}

// The Beginning level leaves content errors out by itself; a Beginning
// version that leaves out nothing else is no easier.
void Linter::CheckBeginningIsEasier(const std::string& stem) {
    // Loads a version by the Beginning level's rule and writes it out as plain text, so that equal
    // strings mean the player meets the same story. An active field is written with its code and
    // words, like [A3.2 sit], while one left out becomes its corrected words, as if it were
    // ordinary text. A missing file gives nullopt, and nothing is compared.
    auto shownAtBeginning = [&](const std::string& folder) -> std::optional<std::string> {
        auto htf = Bytes(folder + stem + "htf");
        if (!htf) {
            return std::nullopt;
        }
        ScriptedMessages messages;
        HtfPage page(messages, files_);
        TextFileReader reader(*htf);
        page.LoadWithoutLayout(reader, "Items\\" + folder + stem + "htf",
                               {.leaveOut = StoryPage::LevelRule(kBeginning, prefix_)});
        std::string out;
        for (const StoryPieceParagraph& p : StoryPieces(page)) {
            for (const StoryPiece& piece : p) {
                if (!piece.field) {
                    out += piece.text;
                } else if (piece.field->active) {
                    out += "[" + piece.field->code + " " + FieldWords(*piece.field, false) + "]";
                } else {
                    out += " " + FieldWords(*piece.field, true) + " ";
                }
            }
            out += "\n";
        }
        return text::Collapse(out);
    };
    const auto full = shownAtBeginning(kStorySubfolder);
    const auto beginning = shownAtBeginning(kBeginningStorySubfolder);
    if (full && beginning && *full == *beginning) {
        Add(kBeginningStorySubfolder + stem + "htf", 0,
            "the Beginning version is the full story less its content errors, which the "
            "Beginning level leaves out anyway, so it is no easier",
            "leave the hardest errors out of it with \"not at Beginning\", or write it a "
            "version of its own under \"=== Beginning ===\"");
    }
}

void Linter::CheckReadingOrder() {
    // These go to warnings and not to problems, so they do not add to the count that
    // CheckStoryVersion watches.
    for (const CatalogueFinding& f : ReadingOrderFindings(BuildContentReport(items_))) {
        report_.warnings.push_back({Shown("game.dat"), f.line, f.what, f.mend});
    }
}

}  // namespace ink::content::lint
