#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The guide's "Which spelling rule?" list as a procedure: each question is
// a test on the pair (misspelling, correct word), asked in the list's order;
// the first question that answers yes names the one rule the slip breaks.
// The guide's page and the checker both follow it, so a child who follows
// the page reaches the rule the game accepts.
namespace ink::content {

// Whether a run of letters is a word; the test for a beginning asks it of
// what is left after the beginning. Without one, any rest of three letters
// or more counts as a word.
using WordTest = std::function<bool(const std::string&)>;

struct SpellingQuestion {
    int number;        // as the guide's list numbers it
    const char* asks;  // the question in the list's words
    const char* rule;  // the rule that a yes names; the chart's rules for 1
};

// Every question of the list, in its order.
const std::vector<SpellingQuestion>& SpellingQuestions();

struct SpellingDecision {
    const SpellingQuestion* question = nullptr;
    std::string rule;  // "6.4", "6x.2": the code without its prefix
};

// Asks the list's questions about a pair of words (or of the few words of a
// field: words the two share at either end are left out). Letter case and
// marks around the words do not count.
SpellingDecision DecideSpellingRule(std::string_view misspelling, std::string_view correct,
                                    const WordTest& isWord = {});

// The codes that the list's answers can be, without the prefix: a guide
// whose spelling buttons are not these is not the one the list was written
// for, and its stories are not held to it.
const std::vector<std::string>& SpellingDecisionRules();

// Why a spelling error planted with the code (without its prefix) does not
// follow the list, or empty when the code is the first answer.
std::string SpellingCodeProblem(std::string_view shown, std::string_view correction,
                                const std::string& code, const WordTest& isWord = {});
// How to mend what SpellingCodeProblem found.
std::string SpellingCodeMend(std::string_view shown, std::string_view correction,
                             const std::string& code, const WordTest& isWord = {});

}  // namespace ink::content
