#pragma once

#include <memory>
#include <string>

#include "tools/content/ContentReport.h"
#include "tools/content/Diagnostics.h"
#include "tools/content/SpellingDecision.h"
#include "tools/content/StorySource.h"

// The spelling decision list held against planted spelling errors: by the
// checker on a compiled Items folder, and by the compiler on a story's
// source, so that a teacher's own story is held to it too.
namespace ink::content {

class SpellChecker;

// Whether a guide has every rule the list answers with, under the prefix:
// only such a guide's stories are held to the list.
bool GuideFollowsSpellingList(const GuideIndex& guide, const std::string& prefix);

// The dictionary as the list's word test; empty without one.
WordTest DictionaryWords(const std::shared_ptr<const SpellChecker>& speller);

// What is wrong with a spelling field's code (prefix included), or empty;
// other categories are not the list's.
std::string SpellingFieldProblem(const std::string& shown, const std::string& correction,
                                 const std::string& code, const std::string& prefix,
                                 const WordTest& isWord, std::string* mend = nullptr);

// Reports every spelling error of a story source, in both versions, whose
// code is not the list's first answer. Returns whether all were.
bool CheckSpellingCodes(const StorySource& story, const std::string& prefix, const WordTest& isWord,
                        Diagnostics& diagnostics);

}  // namespace ink::content
