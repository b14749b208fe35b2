/*
 * Holds the codes of planted spelling errors against the decision list. CheckSpellingCodes walks a
 * story's paragraphs, runs and nested error spans and asks SpellingFieldProblem about each span it
 * meets. That function picks out the codes of the spelling category and hands them on without
 * their prefix. One ok flag goes down the walk by reference and can only turn false.
 */
#include "tools/content/SpellingCheck.h"

#include "game/Categories.h"
#include "tools/content/Spelling.h"

namespace ink::content {

bool GuideFollowsSpellingList(const GuideIndex& guide, const std::string& prefix) {
    for (const std::string& rule : SpellingDecisionRules()) {
        if (!guide.Find(prefix + rule)) {
            return false;
        }
    }
    return true;
}

// The lambda keeps its own share of the speller, so the dictionary lives as long as the test does.
// An empty test means that no word can be looked up, not that every word is unknown.
WordTest DictionaryWords(const std::shared_ptr<const SpellChecker>& speller) {
    if (!speller) {
        return {};
    }
    return [speller](const std::string& word) { return speller->Knows(word); };
}

std::string SpellingFieldProblem(const std::string& shown, const std::string& correction,
                                 const std::string& code, const std::string& prefix,
                                 const WordTest& isWord, std::string* mend) {
    // The size test comes first and keeps the index in range: with a prefix of two characters a
    // code needs at least four, the prefix, the category digit and something after it.
    if (code.size() <= prefix.size() + 1 || code.compare(0, prefix.size(), prefix) != 0 ||
        code[prefix.size()] != kCategories[kVocabularyIndex].digit) {
        return {};
    }
    // A field that holds another error is not one misspelling.
    if (shown.find('^') != std::string::npos || correction.find('^') != std::string::npos) {
        return {};
    }
    const std::string rule = code.substr(prefix.size());
    std::string problem = SpellingCodeProblem(shown, correction, rule, isWord);
    // mend is written only when there is a problem; otherwise it keeps what the caller had in it.
    if (!problem.empty() && mend) {
        *mend = SpellingCodeMend(shown, correction, rule, isWord);
    }
    return problem;
}

namespace {

void CheckSpan(const ErrorSpan& e, const std::string& file, const std::string& prefix,
               const WordTest& isWord, Diagnostics& d, bool& ok) {
    std::string mend;
    const std::string problem =
        SpellingFieldProblem(e.shown, e.correction, e.code, prefix, isWord, &mend);
    if (!problem.empty()) {
        d.Add(file, e.pos, problem + "; " + mend);
        ok = false;
    }
    // An inner error is checked whatever came of the outer one.
    if (e.inner) {
        CheckSpan(*e.inner, file, prefix, isWord, d, ok);
    }
}

void CheckText(const StoryText& text, const std::string& file, const std::string& prefix,
               const WordTest& isWord, Diagnostics& d, bool& ok) {
    for (const StoryParagraph& p : text.paragraphs) {
        for (const StoryRun& run : p.runs) {
            if (run.error) {
                CheckSpan(*run.error, file, prefix, isWord, d, ok);
            }
        }
    }
}

}  // namespace

bool CheckSpellingCodes(const StorySource& story, const std::string& prefix, const WordTest& isWord,
                        Diagnostics& diagnostics) {
    bool ok = true;
    CheckText(story.main, story.file, prefix, isWord, diagnostics, ok);
    if (story.beginning) {
        CheckText(*story.beginning, story.file, prefix, isWord, diagnostics, ok);
    }
    return ok;
}

}  // namespace ink::content
