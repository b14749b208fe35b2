// The reading grade of a story's text: words, syllables and sentences.
#include "tools/content/ContentReport.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "tools/content/Spelling.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {

int CountSyllables(const std::string& word) {
    std::string w;
    for (char c : text::Lower(word)) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            w += c;
        }
    }
    if (w.empty()) {
        return 0;
    }
    if (w.size() <= 3) {
        return 1;
    }
    auto vowel = [&](size_t i) {
        const char c = w[i];
        return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || (c == 'y' && i > 0);
    };
    int groups = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        if (vowel(i) && (i == 0 || !vowel(i - 1))) {
            ++groups;
        }
    }
    const size_t n = w.size();
    // A silent e at the end ("make"), and -es, -ed that add no syllable
    // ("makes", "jumped"); but "table", "wanted", "boxes" keep theirs.
    const bool silentE = w[n - 1] == 'e' && !(w[n - 2] == 'l' && !vowel(n - 3));
    const bool silentEd =
        n > 3 && w[n - 1] == 'd' && w[n - 2] == 'e' && w[n - 3] != 't' && w[n - 3] != 'd';
    const bool silentEs = n > 3 && w[n - 1] == 's' && w[n - 2] == 'e' &&
                          std::string("sxzhc").find(w[n - 3]) == std::string::npos;
    if (silentE || silentEd || silentEs) {
        --groups;
    }
    return std::max(groups, 1);
}

namespace {

// Whether the full stop at dot ends one of the titles written before a name.
bool EndsTitle(const std::string& text, size_t dot) {
    for (std::string_view title : {"Mr", "Mrs", "Ms", "Dr", "St"}) {
        if (dot < title.size() || text.compare(dot - title.size(), title.size(), title) != 0) {
            continue;
        }
        const size_t start = dot - title.size();
        if (start == 0 || !std::isalpha(static_cast<unsigned char>(text[start - 1]))) {
            return true;
        }
    }
    return false;
}

}  // namespace

Readability MeasureReadability(const std::string& gameText) {
    Readability r;
    for (const TextWord& w : WordsOf(gameText)) {
        ++r.words;
        r.syllables += CountSyllables(w.word);
    }
    // A sentence ends at a run of . ! ? that a blank, a quotation mark or the
    // end of a paragraph follows; the full stop of a title before a name
    // ("Mr. Ortiz") ends none.
    for (size_t i = 0; i < gameText.size(); ++i) {
        const char c = gameText[i];
        if (c != '.' && c != '!' && c != '?') {
            continue;
        }
        if (c == '.' && EndsTitle(gameText, i)) {
            continue;
        }
        size_t j = i + 1;
        while (j < gameText.size() &&
               (gameText[j] == '.' || gameText[j] == '!' || gameText[j] == '?' ||
                gameText[j] == '"' || gameText[j] == '\x94' || gameText[j] == '\'' ||
                gameText[j] == '\x92' || gameText[j] == ')')) {
            ++j;
        }
        if (j >= gameText.size() || text::IsBlank(gameText[j])) {
            ++r.sentences;
        }
        i = j - 1;
    }
    if (r.words > 0) {
        const int sentences = std::max(r.sentences, 1);
        r.grade = 0.39 * double(r.words) / sentences + 11.8 * double(r.syllables) / r.words - 15.59;
    }
    return r;
}

}  // namespace ink::content
