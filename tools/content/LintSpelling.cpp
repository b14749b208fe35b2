/*
 * Checks the spelling of stories, rule pages and reward words, and files what it finds through
 * Add. OpenSpeller has to run first, since it loads the dictionary and the project's word list
 * that the later checks consult. Story and page text goes through CheckWords, which looks for
 * British forms first and then for words unknown to the dictionary and the lists. When no
 * dictionary opens, the British check still runs, while the search for unknown words falls silent.
 */
#include "tools/content/LintContext.h"

#include <algorithm>

#include "game/AnswerCode.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/RewardWordList.h"
#include "tools/content/SourceCompiler.h"
#include "tools/content/Spelling.h"
#include "tools/content/SpellingCheck.h"
#include "tools/content/TextHelpers.h"

namespace ink::content::lint {

// A missing dictionary is a finding, not a stop: speller_ stays null, and CheckWords and
// CheckRewardSpelling test it before use. The project words are loaded either way.
void Linter::OpenSpeller() {
    std::string problem;
    speller_ = SpellChecker::American(&problem);
    if (!speller_) {
        Add("", 0, "the spelling cannot be checked: " + problem,
            "install the packages libhunspell-dev and hunspell-en-us (scripts/deps.sh)");
    }
    if (auto words = Bytes(kProjectWordsFile)) {
        projectWords_.AddText(*words);
    }
}

// One finding per word and file: a name used fifty times is one entry
// of a word list.
void Linter::CheckWords(const std::string& name, int line, const std::string& gameText,
                        const WordList* storyWords, std::set<std::string>& reported) {
    for (const TextWord& w : WordsOf(gameText)) {
        // The key is in lower case, so Colour and colour make one finding. Only reported words
        // enter the set, and a caller that passes the same set again carries that memory on.
        const std::string key = text::Lower(w.word);
        if (reported.count(key)) {
            continue;
        }
        // This comes before the word lists, so listing a British form does not excuse it.
        if (auto american = AmericanFor(w.word)) {
            reported.insert(key);
            Add(name, line, "the British spelling " + Quote(w.word),
                "write the American " + Quote(*american) +
                    " (the content is American "
                    "English throughout)");
            continue;
        }
        if (!speller_ || speller_->Knows(w.word) || projectWords_.Allows(w.word) ||
            (storyWords && storyWords->Allows(w.word))) {
            continue;
        }
        reported.insert(key);
        Add(name, line, Quote(w.word) + " is not a word the dictionary knows",
            storyWords ? "mend its spelling in the story's source; for a name, add it to a "
                         "\"Words:\" line under the title, or to Items-src/words.txt"
                       : "mend its spelling in the page's source; for a name or a word "
                         "the dictionary lacks, add it to Items-src/words.txt");
    }
}

// The text the player reads outside the errors, and every correction:
// the errors themselves are meant to be wrong.
void Linter::CheckStorySpelling(const std::string& textName, const std::string& stem,
                                const HtfPage& page, const HtfLines& lines) {
    WordList storyWords;
    // Both versions of a story take their extra words from problems, so a name allowed in the full
    // story is allowed in the Beginning one too.
    if (auto words = Bytes("problems\\" + stem + "words")) {
        storyWords.AddText(*words);
    }
    // Both versions share most of their text; a word is told once a story.
    std::set<std::string>& reported = reportedStoryWords_[stem];
    CheckWords(textName, 1, page.Caption(), &storyWords, reported);
    for (size_t e = 0; e < page.Elements().size(); ++e) {
        const int32_t type = EffectiveType(page.Elements()[e].type);
        // Field text is skipped here and taken from Fields() below, where the correction can be
        // chosen instead of the error.
        if (type != kField && type != kInnerField && type != kAnswerButton) {
            CheckWords(textName, e < lines.element.size() ? lines.element[e] : 0,
                       page.Elements()[e].text, &storyWords, reported);
        }
    }
    for (size_t i = 0; i < page.Fields().size(); ++i) {
        const StoryField& f = *page.Fields()[i];
        std::string words;
        for (const FieldSegment& seg : f.segments) {
            // An errorless field has nothing to correct, so its shown text is checked. The space
            // keeps the last word of one segment from running into the first word of the next.
            words +=
                " " + (AnswerCode(f.code).Errorless() ? seg.uncorrectedText : seg.correctedText);
        }
        // A ^ holds the place of an inner field and is no part of a word.
        std::replace(words.begin(), words.end(), '^', ' ');
        CheckWords(textName, i < lines.field.size() ? lines.field[i] : 0, words, &storyWords,
                   reported);
    }
}

// A spelling error's code is the first answer of the guide's list.
void Linter::CheckSpellingCode(const std::string& textName, int line, const StoryField& f) {
    if (!spellingList_) {
        return;
    }
    std::string mend;
    const std::string problem =
        SpellingFieldProblem(HtfPage::FullText(f, false, true), HtfPage::FullText(f, true, true),
                             f.code, prefix_, DictionaryWords(speller_), &mend);
    if (!problem.empty()) {
        Add(textName, line, problem, mend);
    }
}

// Red text on a rule page is a wrong example, written wrong on purpose.
void Linter::CheckPageSpelling(const std::string& name, const HtfPage& page,
                               const HtfLines& lines) {
    // The set is local, so a word reported here is told again for another page.
    std::set<std::string> reported;
    CheckWords(name, 1, page.Caption(), nullptr, reported);
    for (size_t e = 0; e < page.Elements().size(); ++e) {
        const int32_t type = EffectiveType(page.Elements()[e].type);
        if (type == kRed || type == kBoldRed || type == kAnswerButton || type == kField ||
            type == kInnerField) {
            continue;
        }
        CheckWords(name, e < lines.element.size() ? lines.element[e] : 0, page.Elements()[e].text,
                   nullptr, reported);
    }
}

// The correct word and the misspelling are checked apart, so one entry can give two findings. For
// receive the slip recieve passes; for from the slip form is reported, being a word itself.
void Linter::CheckRewardSpelling(const std::string& name, const RewardEntry& e) {
    const std::string correct = text::Trim(e.correct);
    if (auto american = AmericanFor(correct)) {
        Add(name, e.line, "the British spelling " + Quote(correct),
            "write the American " + Quote(*american));
    } else if (speller_ && !speller_->Knows(correct)) {
        Add(name, e.line, "the word " + Quote(correct) + " is not in the dictionary",
            "check its spelling: the player must learn the right one");
    }
    if (speller_ && speller_->Knows(e.misspelling)) {
        Add(name, e.line,
            "the misspelling " + Quote(e.misspelling) +
                " is itself a word the dictionary "
                "knows, so a player who picks it is not wrong",
            "choose a slip that is no word, like a letter doubled or left out");
    }
}

}  // namespace ink::content::lint
