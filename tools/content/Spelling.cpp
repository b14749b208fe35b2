/*
 * Splits game text into words and answers three questions about a word: whether the system's
 * dictionary knows it, whether a list of extra words allows it, and whether it is a listed British
 * spelling. Words travel as Windows-1252 with straight apostrophes, the form WordsOf produces, and
 * are turned into UTF-8 just for the dictionary. The two word lists compare in lower case and also
 * try a word without its possessive "'s". The dictionary and the British list are loaded on first
 * use and then shared by the whole process.
 */
#include "tools/content/Spelling.h"

#include <hunspell.hxx>

#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/TextCodec.h"
#include "tools/content/BritishList.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

constexpr unsigned char kCurlyApostrophe = 0x92;

// Letters of Windows-1252: the ASCII ones, the accented ones, and the few
// letters among the marks of 0x80 to 0x9F.
bool IsLetter(unsigned char c) {
    if (std::isalpha(c)) {
        return true;
    }
    switch (c) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:
            return true;
        default:
            // 0xD7 and 0xF7 are the multiplication and division signs, which stand among the
            // accented letters.
            return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

bool IsApostrophe(unsigned char c) {
    return c == '\'' || c == kCurlyApostrophe;
}

// Expects lower case and a straight apostrophe: "dog's" gives "dog", while "dogs'" stays as it is.
// The length test keeps a bare "'s" from becoming empty.
std::string WithoutPossessive(const std::string& lower) {
    if (lower.size() > 2 && lower.compare(lower.size() - 2, 2, "'s") == 0) {
        return lower.substr(0, lower.size() - 2);
    }
    return lower;
}

}  // namespace

// For "John's 3rd well-known" this gives "John's" at 0, "well" at 11 and "known" at 16. The run
// with a digit is read to its end before it is dropped, so that "rd" does not turn up as a word.
std::vector<TextWord> WordsOf(std::string_view text) {
    std::vector<TextWord> words;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!IsLetter(c) && !std::isdigit(c)) {
            ++i;
            continue;
        }
        const size_t start = i;
        bool digit = false;
        std::string word;
        while (i < text.size()) {
            const auto d = static_cast<unsigned char>(text[i]);
            if (IsLetter(d)) {
                word += char(d);
            } else if (std::isdigit(d)) {
                digit = true;
                word += char(d);
            } else if (IsApostrophe(d) && i + 1 < text.size() &&
                       IsLetter(static_cast<unsigned char>(text[i + 1])) && !word.empty()) {
                // An apostrophe with no letter after it ends the word, so a closing quotation mark
                // is not taken in. Curly or straight, it is one byte, so the word is as long as
                // its stretch of the text.
                word += '\'';
            } else {
                break;
            }
            ++i;
        }
        // "-ed" and "un-" are parts of words, named as such.
        auto letterAt = [&](size_t at) {
            return at < text.size() && IsLetter(static_cast<unsigned char>(text[at]));
        };
        // The hyphen marks a part of a word only when no letter stands on its other side: "known"
        // in "well-known" is kept, "ed" in "-ed" is not.
        const bool suffix =
            start > 0 && text[start - 1] == '-' && !(start > 1 && letterAt(start - 2));
        const bool prefix = i < text.size() && text[i] == '-' && !letterAt(i + 1);
        if (!digit && !suffix && !prefix) {
            words.push_back({word, start});
        }
    }
    return words;
}

struct SpellChecker::Impl {
    Impl(const std::string& aff, const std::string& dic) : speller(aff.c_str(), dic.c_str()) {}
    Hunspell speller;
    mutable std::mutex mutex;  // the library's look-ups keep state
};

SpellChecker::SpellChecker(const std::string& affixFile, const std::string& dictionaryFile)
    : impl_(std::make_unique<Impl>(affixFile, dictionaryFile)) {}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
SpellChecker::~SpellChecker() = default;

// The lock is held while the dictionary loads, so callers arriving together wait and share one
// checker. A failure is remembered too: a dictionary installed later is not noticed until the
// process starts again.
std::shared_ptr<const SpellChecker> SpellChecker::American(std::string* problem) {
    static std::mutex mutex;
    static std::shared_ptr<const SpellChecker> checker;
    static std::string failure;
    std::lock_guard<std::mutex> lock(mutex);
    if (!checker && failure.empty()) {
        namespace fs = std::filesystem;
        const fs::path folder = "/usr/share/hunspell";
        const fs::path aff = folder / "en_US.aff";
        const fs::path dic = folder / "en_US.dic";
        // With an error code the file tests return false on an error instead of throwing.
        std::error_code ec;
        if (!fs::is_regular_file(aff, ec) || !fs::is_regular_file(dic, ec)) {
            failure = "the American English dictionary (" + dic.string() + ") is not installed";
        } else {
            checker = std::make_shared<SpellChecker>(aff.string(), dic.string());
        }
    }
    if (!checker && problem) {
        *problem = failure;
    }
    return checker;
}

// An empty word counts as known. The conversion is done before the lock, which then covers just
// the look-up.
bool SpellChecker::Knows(const std::string& gameWord) const {
    if (gameWord.empty()) {
        return true;
    }
    const std::string utf8 = Cp1252ToUtf8(gameWord);
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->speller.spell(utf8);
}

void WordList::Add(const std::string& gameWord) {
    if (!gameWord.empty()) {
        words_.insert(text::Lower(gameWord));
    }
}

// Two separators in a row, as in "Kim, Lee", produce an empty word, which Add ignores. The last
// word of a line has no separator after it and is added once the loop ends.
void WordList::AddText(std::string_view text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        if (!text::IsComment(line)) {
            std::string word;
            for (char c : line) {
                if (text::IsBlank(c) || c == ',') {
                    Add(word);
                    word.clear();
                } else {
                    word += c == char(kCurlyApostrophe) ? '\'' : c;
                }
            }
            Add(word);
        }
        start = end + 1;
    }
}

// "kim" in the list allows "Kim's", but "kim's" in the list does not allow "Kim". The apostrophe
// must already be straight.
bool WordList::Allows(const std::string& gameWord) const {
    const std::string lower = text::Lower(gameWord);
    return words_.count(lower) > 0 || words_.count(WithoutPossessive(lower)) > 0;
}

std::string WordList::FileText() const {
    std::string out;
    for (const std::string& w : words_) {
        out += w + "\r\n";
    }
    return out;
}

// The first blank of a line parts the two forms, so the American one may hold several words. Lines
// without a blank are passed over. The list is built once, and the reference stays valid until the
// process ends.
const std::vector<BritishSpelling>& BritishSpellings() {
    static const std::vector<BritishSpelling> list = [] {
        std::vector<BritishSpelling> out;
        const std::string_view text = kBritishSpellingList;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            const std::string line = text::Trim(text.substr(start, end - start));
            start = end + 1;
            if (line.empty() || text::IsComment(line)) {
                continue;
            }
            const size_t blank = line.find_first_of(" \t");
            if (blank == std::string::npos) {
                continue;
            }
            out.push_back({text::Lower(line.substr(0, blank)), text::Trim(line.substr(blank))});
        }
        return out;
    }();
    return list;
}

// If the list names a British spelling twice, the first entry counts. For a possessive the form
// returned has no "'s"; if "colour" is listed as "color", "Colour's" gives "color".
std::optional<std::string> AmericanFor(const std::string& gameWord) {
    static const std::map<std::string, std::string> byWord = [] {
        std::map<std::string, std::string> out;
        for (const BritishSpelling& b : BritishSpellings()) {
            out.emplace(b.british, b.american);
        }
        return out;
    }();
    const std::string lower = text::Lower(gameWord);
    for (const std::string& key : {lower, WithoutPossessive(lower)}) {
        const auto it = byWord.find(key);
        if (it != byWord.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

}  // namespace ink::content
