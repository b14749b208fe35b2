#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ink::content {

// A word of game text (Windows-1252) and where it starts in that text.
struct TextWord {
    std::string word;
    size_t offset = 0;
};

// The words of a text as a speller reads them: runs of letters with
// apostrophes inside them; hyphens and other marks end a word. A run that
// holds a digit ("3rd", "K3") is no word, nor is a part of a word written
// with its hyphen ("-ed", "un-"). Curly apostrophes become straight.
std::vector<TextWord> WordsOf(std::string_view gameText);

// The system's American English dictionary, read once per process.
class SpellChecker {
public:
    // Nothing when the dictionary cannot be read; problem then says why.
    static std::shared_ptr<const SpellChecker> American(std::string* problem);

    SpellChecker(const std::string& affixFile, const std::string& dictionaryFile);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // A word as WordsOf gives it.
    bool Knows(const std::string& gameWord) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Words that a speller does not know but the content may use: names, mostly.
// Matching ignores letter case, and a possessive "'s" is allowed on any word
// of the list.
class WordList {
public:
    void Add(const std::string& gameWord);
    // Every word of a list's text: words are separated by blanks, commas or
    // line breaks; a line that begins with "//" is a note.
    void AddText(std::string_view text);
    bool Allows(const std::string& gameWord) const;
    bool Empty() const { return words_.empty(); }
    // One word a line, sorted, with CR LF line ends.
    std::string FileText() const;

private:
    std::set<std::string> words_;  // lower case
};

// The British spellings that the content should not use, with their American
// forms, from the list kept beside the checker.
struct BritishSpelling {
    std::string british;
    std::string american;
};
const std::vector<BritishSpelling>& BritishSpellings();
// The American form of a British spelling (matching ignores letter case), or
// nothing.
std::optional<std::string> AmericanFor(const std::string& gameWord);

}  // namespace ink::content
