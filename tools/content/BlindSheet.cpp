/*
 * Builds a numbered list of story errors for a second reader, and a separate key to it.
 * BuildBlindSheet starts each catalogue story on a PlayRig at the wanted levels, walks its
 * paragraphs, and for one error at a time rebuilds the paragraph with that error in brackets and
 * the others mended. The sentence helpers then cut out the sentence around the brackets.
 * BlindSheetText and BlindKeyText number the same items vector independently, so the numbers agree
 * only while both walk it in the same order and skip nothing.
 */
#include "tools/content/BlindSheet.h"

#include <cctype>
#include <map>
#include <tuple>

#include "game/AnswerCode.h"
#include "game/Levels.h"
#include "game/StoryCatalogue.h"
#include "platform/TextCodec.h"
#include "tools/content/ContentReport.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/StoryPieces.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

// A field's words with its own segments and its inner field's chosen
// separately, the inner one set in at the caret.
std::string Words(const StoryField& field, bool outerCorrected, const std::string& inner) {
    // Only the first caret is replaced. If the chosen wording has no caret, inner is dropped
    // without a trace, which BuildBlindSheet relies on being able to notice.
    std::string out;
    for (size_t i = 0; i < field.segments.size(); ++i) {
        out += (i > 0 ? " " : "") + (outerCorrected ? field.segments[i].correctedText
                                                    : field.segments[i].uncorrectedText);
    }
    // A blank only where the caret follows a word: "keeps ^" and "^, they"
    // keep the blanks and quotation marks they have.
    const size_t caret = out.find('^');
    if (caret != std::string::npos) {
        // The cast matters: Windows-1252 letters above 127 can be negative as plain char, which
        // isalnum does not accept.
        const bool afterWord =
            caret > 0 && std::isalnum(static_cast<unsigned char>(out[caret - 1]));
        // "said^ twice" with inner "it" gives "said it twice"; in "keeps ^" the caret follows a
        // blank, so inner goes in as it is.
        out.replace(caret, 1, (afterWord ? " " : "") + inner);
    }
    return text::Trim(text::Collapse(out));
}

bool IsErrorless(const StoryField& f) {
    return AnswerCode(f.code).Errorless();
}

// The period of a title or of the last of several initials ("J.M.") ends
// no sentence.
bool EndsATitle(const std::string& s, size_t dot) {
    // Walks back over the letters before the dot. In "J.M. Barrie" the second dot gives the word
    // "M" with a dot before it, so it counts as an initial. A lone capital after a blank, as in
    // "and I.", does not, and can still end a sentence.
    size_t b = dot;
    while (b > 0 && std::isalpha(static_cast<unsigned char>(s[b - 1]))) {
        --b;
    }
    const std::string word = s.substr(b, dot - b);
    const bool initial = word.size() == 1 && std::isupper(static_cast<unsigned char>(word[0])) &&
                         b > 0 && s[b - 1] == '.';
    return initial || word == "Mr" || word == "Mrs" || word == "Ms" || word == "Dr" || word == "St";
}

// The two escapes are the curly closing quotation marks of Windows-1252, the encoding of the story
// text. The curly single one is also the apostrophe.
bool IsClosing(char c) {
    return c == '"' || c == '\x94' || c == '\'' || c == '\x92' || c == ')';
}

// The end of the sentence whose text goes on at from: past its end mark
// and any closing quotation marks; the paragraph's end if there is none.
size_t SentenceEnd(const std::string& p, size_t from) {
    // An end mark counts only when a blank or the paragraph's end follows the run of marks, so the
    // dot in "3.2" is passed over. For "It ended... Then" the result is 11, the index of the blank
    // after the third dot.
    for (size_t i = from; i < p.size(); ++i) {
        if ((p[i] == '.' || p[i] == '!' || p[i] == '?') && !EndsATitle(p, i)) {
            size_t j = i + 1;
            while (j < p.size() && (p[j] == '.' || p[j] == '!' || p[j] == '?' || IsClosing(p[j]))) {
                ++j;
            }
            if (j >= p.size() || p[j] == ' ') {
                return j;
            }
        }
    }
    return p.size();
}

// The sentence around the bracketed stretch [open, close).
std::string SentenceAround(const std::string& p, size_t open, size_t close) {
    // Steps from sentence to sentence until one ends beyond the opening bracket. In "It rained. He
    // [go] home. She slept." open is 14 and close 18: the first sentence ends at 10, the next at
    // 24, so the cut runs from 10 to 24 and trims to "He [go] home."
    size_t start = 0;
    for (size_t s = 0; s < open;) {
        const size_t end = SentenceEnd(p, s);
        if (end > open) {
            break;
        }
        start = end;
        // SentenceEnd returns the index of the blank, so the next search starts one past it and
        // the loop always moves on.
        s = end + 1;
    }
    return text::Trim(p.substr(start, SentenceEnd(p, close) - start));
}

// One error to be bracketed. inner tells whether field is set inside another field or stands in
// the paragraph itself; the pointer is borrowed, not owned.
struct Target {
    const StoryField* field;
    bool inner;
};

}  // namespace

BlindSheet BuildBlindSheet(const fs::path& items, int level) {
    // On failure the sheet comes back with problem set and no items; callers test problem first.
    BlindSheet sheet;
    std::error_code ec;
    if (!fs::is_directory(items, ec)) {
        sheet.problem = "there is no folder " + items.string();
        return sheet;
    }
    ProgramFolder folder(items);
    const FileLookup files(folder.Root());
    auto catalogue = StoryCatalogue::Load(files, "Items\\game.dat");
    if (!catalogue) {
        sheet.problem = "the story catalogue game.dat cannot be read";
        return sheet;
    }
    const std::string prefix = catalogue->codePrefix;
    const GuideIndex guide = ReadGuide(files, prefix);
    for (const StoryEntry& entry : catalogue->stories) {
        // Errors in story order, each with the levels that show it.
        std::vector<BlindItem> story;
        // Maps code, sentence and correction to a position in story, not to a pointer, because
        // push_back may move the items. It starts afresh for each story, so equal errors in two
        // stories stay apart.
        std::map<std::tuple<std::string, std::string, std::string>, size_t> seen;
        for (const LevelRules& rules : kLevels) {
            const int l = rules.number;
            if (level >= 0 && l != level) {
                continue;
            }
            // A new rig for each story and level, so nothing from an earlier start carries over. A
            // non-empty answer from StartStory drops only this level of this story.
            PlayRig rig(files, prefix);
            if (!rig.StartStory(entry.stem, l, false).empty()) {
                continue;
            }
            for (const StoryPieceParagraph& paragraph : StoryPieces(rig.story)) {
                std::vector<Target> targets;
                for (const StoryPiece& piece : paragraph) {
                    // A level may leave out the outer error of a pair and
                    // keep the inner one, or the other way round.
                    const StoryField* f = piece.field;
                    if (!f) {
                        continue;
                    }
                    // A pair with both errors active gives two targets and so two numbered
                    // sentences, the inner one first.
                    if (f->inner && f->inner->active && !IsErrorless(*f->inner)) {
                        targets.push_back({f->inner, true});
                    }
                    if (f->active && !IsErrorless(*f)) {
                        targets.push_back({f, false});
                    }
                }
                for (const Target& t : targets) {
                    std::string text;
                    size_t open = 0;
                    size_t close = 0;
                    std::string correction;
                    for (const StoryPiece& piece : paragraph) {
                        const StoryField* f = piece.field;
                        if (!f) {
                            text += piece.text;
                            continue;
                        }
                        const std::string innerFixed =
                            f->inner ? FieldWords(*f->inner, true) : std::string();
                        std::string words;
                        if (f == t.field) {
                            // The outer error is bracketed with its inner field already mended,
                            // both in the sentence and in the correction, so the reader sees a
                            // single mistake.
                            words = "[" + Words(*f, false, innerFixed) + "]";
                            correction = Words(*f, true, innerFixed);
                        } else if (f->inner == t.field && t.inner) {
                            // Here the outer words are the corrected ones and the brackets travel
                            // in with the inner words at the caret.
                            words = Words(*f, true, "[" + FieldWords(*f->inner, false) + "]");
                            correction = FieldWords(*f->inner, true);
                        } else {
                            // Every other error is shown mended, so that the
                            // sentence holds one mistake only.
                            words = FieldWords(*f, true);
                        }
                        // Words trims its result, so a blank that closes the last segment is put
                        // back here; without it the field would run into the text that follows.
                        const std::string& last = f->segments.empty()
                                                      ? std::string()
                                                      : f->segments.back().uncorrectedText;
                        text += words + (!last.empty() && last.back() == ' ' ? " " : "");
                    }
                    text = text::Trim(text::Collapse(text));
                    open = text.find('[');
                    close = text.find(']', open);
                    // No brackets are found when, for instance, the corrected outer words have no
                    // caret to take the inner field. Such a target is skipped.
                    if (open == std::string::npos || close == std::string::npos) {
                        continue;
                    }
                    BlindItem item;
                    item.title = entry.title;
                    item.stem = entry.stem;
                    // close + 1 lies past the bracket, so the search for the sentence's end starts
                    // after the marked words.
                    item.sentence = SentenceAround(text, open, close + 1);
                    item.correction = correction;
                    // With a one-character prefix, a code of four characters such as "P3.2"
                    // becomes "3.2". A code no longer than the prefix is kept whole. The guide is
                    // still asked with the full code below.
                    item.code = t.field->code.size() > prefix.size()
                                    ? t.field->code.substr(prefix.size())
                                    : t.field->code;
                    const GuideButton* button = guide.Find(t.field->code);
                    item.ruleName = button ? button->ruleName : "";
                    const auto key = std::make_tuple(item.code, item.sentence, item.correction);
                    const auto found = seen.find(key);
                    // The same error at another level only lengthens the list of levels. A
                    // sentence that reads differently at that level has another key and becomes an
                    // item of its own.
                    if (found != seen.end()) {
                        story[found->second].levels += std::string(", ") + kLevels[l].word;
                        continue;
                    }
                    item.levels = kLevels[l].word;
                    seen.emplace(key, story.size());
                    story.push_back(std::move(item));
                }
            }
        }
        sheet.items.insert(sheet.items.end(), story.begin(), story.end());
    }
    return sheet;
}

std::string BlindSheetText(const BlindSheet& sheet) {
    std::string out =
        "Second reading\n\n"
        "Each numbered sentence has one mistake, in [brackets], and its correction.\n"
        "Find the one rule of the grammar guide that the mistake breaks, and write\n"
        "its number (such as 3.2) beside the sentence's number. Use only the guide.\n";
    std::string story;
    size_t n = 0;
    for (const BlindItem& item : sheet.items) {
        ++n;
        // A heading is written whenever the stem changes. BuildBlindSheet adds the items story by
        // story, so a story's errors stay under one heading.
        if (item.stem != story) {
            story = item.stem;
            out += "\n" + Cp1252ToUtf8(item.title) + "\n";
        }
        out += std::to_string(n) + ". " + Cp1252ToUtf8(item.sentence) + "\n";
        out += "   Correction: " + Cp1252ToUtf8(item.correction) + "\n";
        out += "   Rule: ________\n";
    }
    return out;
}

std::string BlindKeyText(const BlindSheet& sheet) {
    std::string out = "# number, code, rule, story, levels\n";
    size_t n = 0;
    for (const BlindItem& item : sheet.items) {
        ++n;
        // Tabs part the columns, in the order that the first line names.
        out += std::to_string(n) + "\t" + Cp1252ToUtf8(item.code) + "\t" +
               Cp1252ToUtf8(item.ruleName) + "\t" + Cp1252ToUtf8(item.stem) + "\t" + item.levels +
               "\n";
    }
    return out;
}

}  // namespace ink::content
