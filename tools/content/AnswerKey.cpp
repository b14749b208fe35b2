// The teachers' answer key: for every story and level, the picture, the text
// with its errors numbered and marked, a table of corrections with each
// rule's name and why, the errorless stretches at Advanced; the students'
// clean copies to print; and an index of which stories practise each rule.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "game/Levels.h"
#include "game/StoryCatalogue.h"
#include "game/StoryStart.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "platform/TextCodec.h"
#include "tools/Html.h"
#include "tools/content/ContentReport.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/StoryPieces.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

// The order matters: AnswerKeyHtml takes levels[0], [1] and [2] as Beginning, Intermediate and
// Advanced.
constexpr int kKeyLevels[] = {kBeginning, kIntermediate, kAdvanced};

// Game text is Windows-1252 and the page is UTF-8, so text is converted and then escaped. Strings
// that are already HTML must not pass through here again.
std::string Html(const std::string& gameText) {
    return EscapeHtml(Cp1252ToUtf8(gameText));
}

// The fields the game counts as errors at the level it loaded, and the
// errorless stretches (Advanced only) it makes the player tell apart.
bool IsError(const StoryField& f) {
    // Both tests are needed: a field can carry an error's code and still be inactive at the loaded
    // level, where it is not numbered.
    return f.active && AnswerCode(f.code).ErrorCategory() != nullptr;
}

bool IsErrorless(const StoryField& f) {
    return f.active && AnswerCode(f.code).Errorless();
}

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// The word may bring its verb along, as in "1 stretch is" and "2 stretches are". Zero takes the
// plural.
std::string Plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A code without the catalogue's prefix, as the guide shows it ("3x.1").
std::string ShortCode(const std::string& code, const std::string& prefix) {
    // With the prefix W, W3x.1 becomes 3x.1. A code that is no longer than the prefix, or starts
    // otherwise, is returned whole.
    return code.size() > prefix.size() && code.compare(0, prefix.size(), prefix) == 0
               ? code.substr(prefix.size())
               : code;
}

std::string CategoryTitle(const std::string& code) {
    const Category* category = AnswerCode(code).ErrorCategory();
    return category ? category->title : "";
}

// The picture as PNG data to set in the page, or empty with why.
std::string PictureData(const FileLookup& files, const std::string& path, std::string& why) {
    // Four steps can fail: reading, the check before drawing, drawing and saving as PNG. Each sets
    // why and returns an empty string, and PictureHtml takes empty data as the sign of failure.
    const DibReadResult read = ReadPictureAt(files, path);
    if (!read.block) {
        why = read.error.empty() ? "it cannot be read" : read.error;
        return {};
    }
    if (const std::string problem = DrawProblem(*read.block); !problem.empty()) {
        why = problem;
        return {};
    }
    const RenderedPicture rendered = RenderPicture(*read.block);
    if (!rendered.surface) {
        why = rendered.error;
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !rendered.surface->Image().save(&buffer, "PNG")) {
        why = "it cannot be turned into PNG";
        return {};
    }
    // The picture is set into the page itself, so the key needs no image files beside it.
    return "data:image/png;base64," + png.toBase64().toStdString();
}

std::string PictureHtml(const std::string& data, const std::string& why, const std::string& title) {
    if (data.empty()) {
        return "<p class=\"about\">The picture cannot be shown: " + Html(why) + "</p>\n";
    }
    return "<p class=\"picture\"><img src=\"" + data + "\" alt=\"The picture of " + Html(title) +
           "\"></p>\n";
}

// One error as the key lists it.
struct KeyError {
    // Points into the story held by the level's rig and owns nothing, so it is valid only as long
    // as that rig lives.
    const StoryField* field = nullptr;
    std::string anchor;
};

// A story at one level, loaded the way the game loads it there.
struct LevelKey {
    int level = kBeginning;
    // Held by pointer so that the rig stays at one address when the LevelKey is moved into the
    // vector; the field pointers in errors and errorless rely on that.
    std::unique_ptr<PlayRig> rig;
    // Empty when the level loaded. Otherwise it holds the reason, and the count, lists and texts
    // below stay at their starting values.
    std::string failed;
    int32_t gameCount = 0;  // the errors the game counts at the start
    std::vector<KeyError> errors;
    std::vector<const StoryField*> errorless;
    std::string marked;   // the paragraphs, errors marked
    std::string student;  // the paragraphs as the player first sees them
};

// Stories count from 1 in the page, so index 0 gives an id that starts with s1-. The error anchors
// are built on this id.
std::string LevelId(size_t story, int level) {
    return "s" + std::to_string(story + 1) + "-" + text::Lower(LevelWord(level));
}

// Walks the level's text once: the marked paragraphs, the clean ones and the
// errors in the order they are numbered (an inner error before the stretch
// that holds it). Every field appears once, so every error is listed once.
void MarkLevel(LevelKey& key, size_t story) {
    const std::string id = LevelId(story, key.level);
    for (const StoryPieceParagraph& p : StoryPieces(key.rig->story)) {
        std::string marked;
        std::string clean;
        for (const StoryPiece& piece : p) {
            // Text outside any field is the same in the key and in the student's copy.
            if (!piece.field) {
                marked += Html(piece.text);
                clean += Html(piece.text);
                continue;
            }
            const StoryField& f = *piece.field;
            // back() below needs at least one segment.
            if (f.segments.empty()) {
                continue;
            }
            const std::string& last = f.segments.back().uncorrectedText;
            // A closing space is written after the mark, so the highlight ends with the word and
            // the next piece still stands apart.
            const std::string after = !last.empty() && last.back() == ' ' ? " " : "";
            if (AnswerCode(f.code).Errorless()) {
                // Errorless stretches are plain text to the player; at
                // Advanced the key shows which they are.
                const std::string words = Html(FieldWords(f, false));
                clean += words + after;
                // Errorless stretches have their own numbers, e1, e2 and so on, taken from the
                // list's size after the push. An inactive one is plain text in both versions.
                if (IsErrorless(f)) {
                    key.errorless.push_back(&f);
                    marked.append("<span class=\"ok\">")
                        .append(words)
                        .append("<sup>e")
                        .append(std::to_string(key.errorless.size()))
                        .append("</sup></span>")
                        .append(after);
                } else {
                    marked += words + after;
                }
                continue;
            }
            // The student's copy gets the field as it is shown, with no sign that an error is
            // there.
            clean += Html(FieldAsShown(f)) + after;
            std::string marks;
            // One stretch can carry two numbers: an inner error numbered 4 inside an outer one
            // numbered 5 is marked 4,5. The cast gives both list elements the same const pointer
            // type, which the loop needs. A missing inner field is null and is skipped.
            for (const StoryField* one : {static_cast<const StoryField*>(f.inner), &f}) {
                if (!one || !IsError(*one)) {
                    continue;
                }
                // The number is the list's size plus one, taken before the push, so it equals the
                // row number i + 1 in the table. The anchor made from it becomes that row's id.
                const std::string number = std::to_string(key.errors.size() + 1);
                key.errors.push_back({one, std::string(id).append("-").append(number)});
                marks.append(marks.empty() ? "" : ",")
                    .append("<a href=\"#")
                    .append(key.errors.back().anchor)
                    .append("\">")
                    .append(number)
                    .append("</a>");
            }
            // No number means that neither the field nor its inner one counts at this level, so
            // the key shows the same words as the student's copy.
            if (marks.empty()) {
                marked += Html(FieldAsShown(f)) + after;
            } else {
                marked.append("<span class=\"err\">")
                    .append(Html(FieldWords(f, false)))
                    .append("<sup>")
                    .append(marks)
                    .append("</sup></span>")
                    .append(after);
            }
        }
        key.marked += "<p>" + marked + "</p>\n";
        key.student += "<p>" + clean + "</p>\n";
    }
}

// The rule's name as the key shows it: a chart's row with its chart.
std::string RuleCell(const std::string& code, const GuideButton* button,
                     const std::string& prefix) {
    // The button is null for a code the guide lacks; the cell then holds the category's title and
    // the short code alone.
    std::string rule = CategoryTitle(code);
    if (button && !button->ruleName.empty()) {
        rule += ": " + button->ruleName;
    }
    std::string html = Html(rule) + " (" + Html(ShortCode(code, prefix));
    // The chart is named only where its name differs from the rule's, so that the cell does not
    // say the same thing twice.
    if (button && button->onChart && !button->chartName.empty() &&
        button->chartName != button->ruleName) {
        html += ", a row of &ldquo;" + Html(button->chartName) + "&rdquo;";
    }
    // Returns finished HTML, which callers must not escape again.
    return html + ")";
}

// One short sentence on why: the rule's own sentence from the guide, or
// one made from the rule's name and the correction.
std::string WhySentence(const StoryField& f, const GuideButton* button) {
    if (button && !button->sentence.empty()) {
        return button->sentence;
    }
    const std::string wrong = FieldWords(f, false);
    const std::string right = FieldWords(f, true);
    // Without a sentence in the guide, the rule's name opens the explanation. Without a name as
    // well, the category does, as in "The ... rules".
    const std::string rule = button && !button->ruleName.empty()
                                 ? button->ruleName
                                 : std::string("The ") + CategoryTitle(f.code) + " rules";
    // \x93 and \x94 are curly quotes in Windows-1252, so the result is game text and has to go
    // through Html. Keep a character that is no hex digit straight after each escape, or the
    // compiler reads it as part of the number.
    return rule + ": write \x93" + right + "\x94, not \x93" + wrong + "\x94.";
}

// The class names must match those written by MarkLevel, PictureHtml and AnswerKeyHtml. In print
// each story heading starts a page, except the first, which may follow the table of counts, and
// each student copy starts a page too.
const char* const kStyle = R"css(
body { font-family: Georgia, "Times New Roman", serif; margin: 2em; color: #111; }
h1 { font-size: 1.6em; }
h2 { margin-top: 2em; border-bottom: 1px solid #999; }
h3 { margin-top: 1.5em; }
.about { color: #444; }
.picture img { max-width: 100%; border: 1px solid #aaa; }
.story p, .copy p { line-height: 1.7; }
.copy p { font-size: 1.15em; line-height: 2; }
.err { background: #fff3c4; border-bottom: 2px solid #c60; }
.err sup, .err sup a { color: #c60; font-weight: bold; text-decoration: none; }
.ok { border-bottom: 2px dotted #383; }
.ok sup { color: #383; }
table { border-collapse: collapse; width: 100%; margin-top: 1em; }
th, td { border: 1px solid #aaa; padding: 0.25em 0.5em; text-align: left; vertical-align: top; }
th { background: #eee; }
del { color: #a00; }
.student { break-before: page; }
.student .name { margin: 1em 0 2em; }
@media print {
  h2 { break-before: page; } h2.first { break-before: auto; }
  .err { background: none; } section.level { break-inside: avoid-page; }
}
)css";

// One error of a rule's index entry: where the key lists it at each level.
struct IndexError {
    // Both texts are kept as game text and escaped only when the index is written. The wrong words
    // come from the first place where the error was found.
    std::string wrong;
    std::string right;
    std::vector<std::pair<int, std::string>> places;  // level, "number|anchor"
};

struct IndexStory {
    // An index into the catalogue's stories, counted from 0; links add 1 to reach the ids in the
    // page.
    size_t story = 0;
    std::vector<IndexError> errors;
};

}  // namespace

// Builds the summary rows, story sections, student copies and rule index in one walk over the
// catalogue, then joins them. A missing folder or unreadable catalogue gives an empty string and a
// reason in problem, which must not be null. A story or level that cannot be read gets a note in
// the page, and the walk goes on.
std::string AnswerKeyHtml(const fs::path& items, std::string* problem) {
    std::error_code ec;
    if (!fs::is_directory(items, ec)) {
        *problem = "there is no folder " + items.string();
        return {};
    }
    ProgramFolder folder(items);
    const FileLookup files(folder.Root());
    // The lookup starts at the folder's root and not at items, so the path names Items itself.
    auto catalogue = StoryCatalogue::Load(files, "Items\\game.dat");
    if (!catalogue) {
        *problem = "the story catalogue game.dat cannot be read";
        return {};
    }
    const std::string prefix = catalogue->codePrefix;
    const GuideIndex guide = ReadGuide(files, prefix);

    std::string stories;
    std::string copies;
    std::string summary;
    // code -> the stories that practise it, in catalogue order.
    std::map<std::string, std::vector<IndexStory>> index;
    for (size_t s = 0; s < catalogue->stories.size(); ++s) {
        const StoryEntry& entry = catalogue->stories[s];
        const std::string storyId = "s" + std::to_string(s + 1);
        stories += std::string("<section class=\"story-key\" id=\"") + storyId + "\" data-stem=\"" +
                   Html(entry.stem) + "\">\n<h2" + (s == 0 ? " class=\"first\"" : "") + ">" +
                   Html(entry.title) + "</h2>\n";
        // All three levels are loaded before any section is written, because the summary row and
        // the line under the title need every count.
        std::vector<LevelKey> levels;
        for (int level : kKeyLevels) {
            LevelKey key;
            key.level = level;
            // Each level has its own rig: the pointers MarkLevel keeps lead into that rig's story,
            // and they are used until the story's sections are done.
            key.rig = std::make_unique<PlayRig>(files, prefix);
            key.failed = key.rig->StartStory(entry.stem, level);
            if (key.failed.empty()) {
                key.gameCount = key.rig->state.totalErrors;
                MarkLevel(key, s);
            }
            levels.push_back(std::move(key));
        }
        summary += "<tr><td><a href=\"#" + storyId + "\">" + Html(entry.title) + "</a></td>";
        for (const LevelKey& key : levels) {
            // A level that could not be read shows a dash, to tell it from one with 0 errors.
            summary += "<td data-level=\"" + std::to_string(key.level) + "\">" +
                       (key.failed.empty() ? std::to_string(key.gameCount) : "&ndash;") + "</td>";
        }
        summary += "</tr>\n";
        // Intermediate stands for the whole story, since the picture and the reading grade are
        // taken from it. If it fails, the section is closed here, and the story gets no student
        // copies and no place in the index.
        if (!levels[1].failed.empty()) {
            stories += "<p class=\"about\">This story cannot be read: " + Html(levels[1].failed) +
                       "</p>\n</section>\n";
            continue;
        }
        PlayRig& main = *levels[1].rig;
        std::string why;
        // Made once for each story and used again in its student copies, together with why.
        const std::string picture = PictureData(files, StoryPicturePath(main.state), why);
        const Readability reading = MeasureReadability(CorrectedText(main.story));
        stories += "<p class=\"about\">Reading grade " + Fixed(reading.grade, 1) + " &middot; " +
                   std::to_string(reading.words) + " words &middot; errors: Beginning " +
                   std::to_string(levels[0].gameCount) + ", Intermediate " +
                   std::to_string(levels[1].gameCount) + ", Advanced " +
                   std::to_string(levels[2].gameCount) + "</p>\n";
        stories += PictureHtml(picture, why, entry.title);

        // Gathers the errors of all three levels by code, so that a story appears once under each
        // rule.
        std::map<std::string, IndexStory> byCode;
        // The errorless stretches the author wrote into the text, as against
        // those the game makes of the plain text between the errors.
        std::set<std::string> written;
        for (const auto& f : main.story.Fields()) {
            if (AnswerCode(f->code).Errorless()) {
                // Kept by their words, because the list below is made from each level's own fields
                // and can only be matched by text.
                written.insert(FieldWords(*f, false));
            }
        }
        for (LevelKey& key : levels) {
            const std::string id = LevelId(s, key.level);
            // Both counts go into the attributes: the errors found in the text and the number the
            // game gives.
            stories += "<section class=\"level\" id=\"" + id + "\" data-level=\"" +
                       std::to_string(key.level) + "\" data-errors=\"" +
                       std::to_string(key.errors.size()) + "\" data-game-errors=\"" +
                       std::to_string(key.gameCount) + "\">\n<h3>" + LevelWord(key.level) +
                       " level: " + Plural(key.errors.size(), "error", "errors") + "</h3>\n";
            if (!key.failed.empty()) {
                stories += "<p class=\"about\">This level cannot be read: " + Html(key.failed) +
                           "</p>\n</section>\n";
                continue;
            }
            // A difference between the two is shown in the page and not hidden. The count is
            // raised to 0 before the cast to size_t, where -1 would become a huge number.
            if (static_cast<int32_t>(key.errors.size()) != key.gameCount) {
                stories += "<p class=\"about\">The game counts " +
                           Plural(size_t(std::max(key.gameCount, 0)), "error", "errors") +
                           " here: its error list does not match the text.</p>\n";
            }
            stories += "<div class=\"story\">\n" + key.marked + "</div>\n";
            stories +=
                "<table class=\"errors\">\n<tr><th>#</th><th>Error</th><th>Correction</th>"
                "<th>Rule</th><th>Why</th></tr>\n";
            for (size_t i = 0; i < key.errors.size(); ++i) {
                const StoryField& f = *key.errors[i].field;
                const GuideButton* button = guide.Find(f.code);
                const std::string wrong = FieldWords(f, false);
                const std::string right = FieldWords(f, true);
                // The row's id is the anchor that the numbers in the text and the links in the
                // rule index lead to.
                stories += "<tr id=\"" + key.errors[i].anchor + "\"><td>" + std::to_string(i + 1) +
                           "</td><td><del>" + Html(wrong) + "</del></td><td>" + Html(right) +
                           "</td><td>" + RuleCell(f.code, button, prefix) + "</td><td>" +
                           Html(WhySentence(f, button)) + "</td></tr>\n";
                // The same error at another level is one entry of the index.
                IndexStory& place = byCode[f.code];
                place.story = s;
                // Within a rule, errors are matched by their correction alone. One found at
                // Beginning as number 3 and at Advanced as number 5 gives one entry with two
                // places.
                auto found = std::find_if(place.errors.begin(), place.errors.end(),
                                          [&](const IndexError& e) { return e.right == right; });
                if (found == place.errors.end()) {
                    place.errors.push_back({wrong, right, {}});
                    // push_back may move the vector's storage, so the iterator is taken afresh.
                    found = place.errors.end() - 1;
                }
                // The number and anchor travel in one string, such as 3|anchor, which the index
                // below splits at the first bar.
                found->places.push_back(
                    {key.level, std::to_string(i + 1) + "|" + key.errors[i].anchor});
            }
            stories += "</table>\n";
            if (LevelHasErrorless(key.level)) {
                stories += "<h4>Errorless stretches</h4>\n<p class=\"about\">These " +
                           Plural(key.errorless.size(), "stretch is", "stretches are") +
                           " right as written (marked e1, e2, ... above): the game makes one of "
                           "every stretch of plain text between the errors. A player who selects "
                           "one answers with the Errorless button.</p>\n<ol class=\"errorless\">";
                // The numbered list runs in the order of the e marks, so item 2 is the stretch
                // marked e2.
                for (const StoryField* f : key.errorless) {
                    const std::string words = FieldWords(*f, false);
                    stories +=
                        "<li>" + Html(words) +
                        (written.count(words) ? " <i>(written to look like an error)</i>" : "") +
                        "</li>";
                }
                stories += "</ol>\n";
            }
            stories += "</section>\n";

            // Copies are gathered apart from the stories because they go to the end of the page,
            // after the rule index. A level that failed has left the loop by now and gets none.
            copies += "<section class=\"student\" data-stem=\"" + Html(entry.stem) +
                      "\" data-level=\"" + std::to_string(key.level) + "\">\n<h2>" +
                      Html(entry.title) + "</h2>\n<p class=\"about\">" + LevelWord(key.level) +
                      " level &middot; find and mend " +
                      Plural(size_t(std::max(key.gameCount, 0)), "error", "errors") +
                      "</p>\n<p class=\"name\">Name: ______________________</p>\n" +
                      PictureHtml(picture, why, entry.title) + "<div class=\"copy\">\n" +
                      key.student + "</div>\n</section>\n";
        }
        stories += "</section>\n";
        // Runs once the three levels are merged. Stories are visited in catalogue order, so each
        // rule's list keeps that order.
        for (auto& [code, place] : byCode) {
            index[code].push_back(std::move(place));
        }
    }

    // The rule index in the guide's order, then any code the guide lacks.
    std::vector<std::string> order;
    std::set<std::string> seen;
    for (const GuideButton& b : guide.buttons) {
        // insert tells whether the code is new, so a code with several buttons is listed once, at
        // its first place.
        if (seen.insert(b.code).second) {
            order.push_back(b.code);
        }
    }
    // Codes that no button has come last, in the map's sorted order, so an error's rule is in the
    // index even when the guide leaves it out.
    for (const auto& [code, unused] : index) {
        if (seen.insert(code).second) {
            order.push_back(code);
        }
    }
    std::string rules;
    for (const std::string& code : order) {
        const GuideButton* button = guide.Find(code);
        rules += "<li class=\"rule\" data-code=\"" + Html(code) + "\"><b>" +
                 RuleCell(code, button, prefix) + "</b>";
        // find is used because index[code] would add an empty entry for a rule that no story
        // practises.
        const auto practised = index.find(code);
        if (practised == index.end()) {
            rules += " &mdash; no story practises this rule.</li>\n";
            continue;
        }
        rules += "<ul>";
        for (const IndexStory& place : practised->second) {
            // Must give the same id as storyId above: story 0 is s1.
            rules += "<li><a href=\"#s" + std::to_string(place.story + 1) + "\">" +
                     Html(catalogue->stories[place.story].title) + "</a>: ";
            for (size_t e = 0; e < place.errors.size(); ++e) {
                const IndexError& error = place.errors[e];
                rules += std::string(e ? "; " : "") + "<del>" + Html(error.wrong) +
                         "</del> &rarr; " + Html(error.right) + " (";
                for (size_t k = 0; k < error.places.size(); ++k) {
                    const auto& [level, where] = error.places[k];
                    // For 3|anchor the part before the bar is the number shown and the part after
                    // it is the link's target.
                    const size_t bar = where.find('|');
                    rules += std::string(k ? ", " : "") + "<a href=\"#" + where.substr(bar + 1) +
                             "\">" + LevelWord(level) + " " + where.substr(0, bar) + "</a>";
                }
                rules += ")";
            }
            rules += "</li>";
        }
        rules += "</ul></li>\n";
    }

    // The pieces are finished HTML and are joined without more escaping. Making kStyle a
    // std::string is what lets the chain begin, since two character pointers cannot be added.
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Answer key</title>\n<style>" +
           std::string(kStyle) +
           "</style>\n</head>\n<body>\n<h1>Answer key</h1>\n"
           "<p class=\"about\">For every story and level: the picture, the text with its errors "
           "marked and numbered, and a table of each error with its correction, the rule it "
           "breaks and why; at Advanced also the errorless stretches. Clean copies for the "
           "students to print, and an index of the rules with the stories that practise "
           "them, follow the stories. Reading grades are Flesch-Kincaid grades of the corrected "
           "story.</p>\n"
           "<table class=\"counts\">\n<tr><th>Story</th><th>Beginning</th><th>Intermediate</th>"
           "<th>Advanced</th></tr>\n" +
           summary + "</table>\n" + stories +
           "<h2 id=\"rules\">Rules and the stories that practise them</h2>\n<ul "
           "class=\"rules\">\n" +
           rules + "</ul>\n<h2 id=\"copies\">Student copies</h2>\n" + copies + "</body>\n</html>\n";
}

}  // namespace ink::content
