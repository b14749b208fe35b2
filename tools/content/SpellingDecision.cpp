/*
 * Finds the one rule a misspelling falls under by asking eleven questions in a fixed order, where
 * the first yes wins. DecideSpellingRule lower-cases both texts, cuts away the words they share at
 * either end, and gives the remaining pair, m as written and c as correct, to one test per
 * question. The tests for endings and beginnings also look words up when a word test is given, and
 * can answer differently without one. Later tests are broader and overlap with earlier ones, so
 * changing the order changes the answers. SpellingCodeProblem and SpellingCodeMend turn the
 * decision into messages.
 */
#include "tools/content/SpellingDecision.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "tools/content/Diagnostics.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

// The questions as the guide's page asks them; keep the two in step.
const std::vector<SpellingQuestion> kQuestions = {
    {1,
     "Is it wrong where an ending like -ing, -ed, -s, -er, -est, -ful or -ly was added to a word?",
     "6x"},
    {2,
     "Is it wrong where a beginning like un-, im-, dis- or mis- was joined on: the wrong "
     "beginning, or a letter lost or added where it joins?",
     "6.9"},
    {3, "Is a letter that you cannot hear left out, or added?", "6.3"},
    {4, "Are i and e swapped?", "6.2"},
    {5,
     "Is there one letter where two of the same belong, or two where one belongs, like ll or "
     "oo?",
     "6.4"},
    {6, "Is the last part of a long word wrong, like -tion, -ture, -le or -ous?", "6.10"},
    {7, "Should it be one word, or two?", "6.8"},
    {8, "Is a long vowel sound, or the sound in moon, cow or saw, spelled with the wrong letters?",
     "6.6"},
    {9, "Is a consonant sound spelled with the wrong letters, like f for ph?", "6.5"},
    {10, "Say the word slowly: is a sound left out, or one added?", "6.7"},
    {11, "None of these?", "6.1"},
};

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Here y counts as a consonant. Anything outside a to z, such as an apostrophe inside a word, is
// neither vowel nor consonant.
bool IsConsonant(char c) {
    return c >= 'a' && c <= 'z' && !IsVowel(c);
}

bool EndsWith(const std::string& s, std::string_view end) {
    // The size test must come first: the subtraction is unsigned and would wrap for a word shorter
    // than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& s, std::string_view start) {
    return s.compare(0, start.size(), start) == 0;
}

std::string Drop(const std::string& s, size_t at, size_t n = 1) {
    std::string out = s;
    out.erase(at, n);
    return out;
}

// ---- 1: an ending added to a word (the chart) -----------------------------

std::optional<std::string> EndingRule(const std::string& m, const std::string& c,
                                      const WordTest& isWord) {
    // Without a word test every candidate passes, and the checks that use this rest on the letters
    // alone. Checks that need a real lookup ask isWord directly.
    auto word = [&](const std::string& w) { return !isWord || isWord(w); };
    // Double the last letter, and only then: stoped, flaping; jumpped, smilled.
    // The word the ending was added to must be there (stop in stopped, but
    // no sum in summer); -er and -est count only on a word that takes both,
    // as bigger and biggest, and only when words can be looked up. A
    // double that the word has of its own, as in called, is no doubling.
    for (std::string_view e : {"ing", "ed", "er", "est"}) {
        if (!EndsWith(c, e) || !EndsWith(m, e)) {
            continue;
        }
        const std::string base = c.substr(0, c.size() - e.size());
        const std::string wrote = m.substr(0, m.size() - e.size());
        // In red or king only one letter stands before the ending, so nothing was added to a word
        // there.
        if (base.size() < 2 || wrote.size() < 2) {
            continue;
        }
        const bool comparing = e == "er" || e == "est";
        // base still holds the double: for bigger it is bigg, and the lookups are of bigger and
        // biggest. For summer, summest is no word, so the pair is passed over.
        if (comparing && (!isWord || !isWord(base + "er") || !isWord(base + "est"))) {
            continue;
        }
        // A double too many: jumpped gives wrote jumpp against base jump. For smilled the base
        // smil is no word but smile is, hence the second lookup.
        if (wrote == base + base.back() && IsConsonant(base.back()) &&
            (word(base) || word(base + "e"))) {
            return "6x.1";
        }
        // A double missing: stoped gives wrote stop against base stopp, which is no word. For
        // caled the base call is a word, so the pair is left to question 5.
        if (base == wrote + wrote.back() && IsConsonant(wrote.back()) && word(wrote) &&
            !(isWord && isWord(base))) {
            return "6x.1";
        }
    }
    // The silent e dropped before an ending that begins with a vowel
    // (shineing), kept before -ful and -ment (usful); but before -ly it is
    // the -ly rule's.
    for (std::string_view e : {"ing", "ed", "er", "est", "able", "y"}) {
        if (EndsWith(c, e)) {
            const std::string base = c.substr(0, c.size() - e.size());
            // shining gives base shin, and shineing is shin, e and ing. Looking up shine shows
            // that there was an e to drop; jumpeing fails because jumpe is no word.
            if (!base.empty() && IsConsonant(base.back()) && m == base + "e" + std::string(e) &&
                word(base + "e")) {
                return "6x.2";
            }
        }
    }
    for (std::string_view e : {"ful", "ment", "ness", "less"}) {
        if (EndsWith(c, e)) {
            const std::string base = c.substr(0, c.size() - e.size());
            // hopeless gives base hope, and hopless is hop plus less. The e stands in the correct
            // word itself, so nothing needs looking up.
            if (EndsWith(base, "e") && m == base.substr(0, base.size() - 1) + std::string(e)) {
                return "6x.2";
            }
        }
    }
    // y to i after a consonant (storys, hurryed), y kept before -ing and
    // after a vowel (carriing, plaied).
    for (std::string_view e : {"es", "ed", "er", "est", "ly", "ness", "ful"}) {
        if (EndsWith(c, std::string("i") + std::string(e))) {
            // stories ends in i plus es, so base is stor, and both storyes and storys match as
            // long as story is a word. happyness for happiness works the same way with base happ.
            const std::string base = c.substr(0, c.size() - e.size() - 1);
            if (!base.empty() && IsConsonant(base.back()) &&
                (m == base + "y" + std::string(e) || (e == "es" && m == base + "ys")) &&
                word(base + "y")) {
                return "6x.3";
            }
        }
    }
    if (EndsWith(c, "ying")) {
        const std::string base = c.substr(0, c.size() - 4);
        if (m == base + "iing") {
            return "6x.3";
        }
    }
    for (std::string_view e : {"ed", "s", "er", "est"}) {
        const std::string end = "y" + std::string(e);
        // The size test makes sure that a letter stands before the y. In played it is a vowel, so
        // base is pla and plaied matches; for plays both plais and plaies do.
        if (EndsWith(c, end) && c.size() > end.size() && IsVowel(c[c.size() - end.size() - 1])) {
            const std::string base = c.substr(0, c.size() - end.size());
            if (m == base + "i" + std::string(e) || (e == "s" && m == base + "ies")) {
                return "6x.3";
            }
        }
    }
    // -ful has one l; -ly goes after the whole word, its last l or e kept.
    if (EndsWith(c, "ful") && m == c + "l") {
        // DoubleLetter would accept usefull for useful too; because the chart is asked first, the
        // answer is 6x.4 and not 6.4.
        return "6x.4";
    }
    if (EndsWith(c, "ly") && c.size() > 3) {
        // finally gives whole final, and finaly is fina plus ly; safely gives safe, and safly
        // matches in the same way. The size test leaves whole at least two letters.
        const std::string whole = c.substr(0, c.size() - 2);
        if ((whole.back() == 'l' || whole.back() == 'e') &&
            m == whole.substr(0, whole.size() - 1) + "ly") {
            return "6x.4";
        }
    }
    return std::nullopt;
}

// ---- 2: a beginning joined on ----------------------------------------------

constexpr std::array<std::string_view, 16> kBeginnings = {
    "un",  "im",  "in",   "il",    "ir",  "dis",   "mis",   "re",
    "pre", "non", "over", "under", "sub", "super", "inter", "anti"};

// Words that only look as if a beginning were joined to a word: what
// follows im- in immediately is a word, but no child hears one there.
constexpr std::array<std::string_view, 6> kNoBeginning = {"immedia",   "recommend", "dissolv",
                                                          "illustrat", "intern",    "overt"};

// Tries each beginning that c starts with, so interact is tested with in and with inter. What is
// left must have three letters or more and, when words can be looked up, be a word itself; without
// a lookup the length alone decides.
bool Beginning(const std::string& m, const std::string& c, const WordTest& isWord) {
    for (std::string_view start : kNoBeginning) {
        if (StartsWith(c, start)) {
            return false;
        }
    }
    for (std::string_view b : kBeginnings) {
        if (!StartsWith(c, b)) {
            continue;
        }
        const std::string rest = c.substr(b.size());
        if (rest.size() < 3 || (isWord && !isWord(rest))) {
            continue;
        }
        // The wrong beginning: unpossible.
        for (std::string_view other : kBeginnings) {
            if (other != b && m == std::string(other) + rest) {
                return true;
            }
        }
        // A letter added where the parts join (dissappear), or one of the
        // two that meet there lost (mistep, unecessary).
        const std::string front(b);
        // The added letter may repeat either side of the join: dissappear doubles the last letter
        // of dis, unllike the first letter of like.
        if (m == std::string(front).append(1, front.back()).append(rest) ||
            m == std::string(front).append(1, rest.front()).append(rest)) {
            return true;
        }
        // misstep is mis plus step, and mistep is mis plus tep. As the two letters that meet are
        // the same, losing either gives the same string and one comparison is enough.
        if (front.back() == rest.front() && m == front + rest.substr(1)) {
            return true;
        }
    }
    return false;
}

// ---- 3: a silent letter ----------------------------------------------------

bool AfterIs(const std::string& w, size_t i, std::string_view next) {
    // For the last letter i + 1 equals the size, which compare still allows; it then simply finds
    // no match.
    return w.compare(i + 1, next.size(), next) == 0;
}

// Keeps a silent last letter silent when an ending follows: the b of climbing has the rest ing and
// passes, that of tumble has the rest le and does not.
bool RestIsEnding(const std::string& w, size_t i) {
    const std::string rest = w.substr(i + 1);
    return rest.empty() || rest == "s" || rest == "es" || rest == "ed" || rest == "ing" ||
           rest == "er" || rest == "ers";
}

// Whether the letter at i is one that is not heard where it stands.
bool SilentAt(const std::string& w, size_t i) {
    const char c = w[i];
    // Past either end the neighbour is zero, which equals no letter, so the cases can compare prev
    // and next freely. Looking two letters back needs its own test of i.
    const char prev = i > 0 ? w[i - 1] : '\0';
    const char next = i + 1 < w.size() ? w[i + 1] : '\0';
    switch (c) {
        case 'k':
            return next == 'n';  // knee
        case 'w':
            return next == 'r' || (prev == 's' && i >= 2 && w[i - 2] == 'n') ||  // write, answer
                   (prev == 's' && AfterIs(w, i, "or"));                         // sword
        case 'b':
            return (prev == 'm' && RestIsEnding(w, i)) || next == 't';  // climb, doubt
        case 'h':
            return prev == 'w' || prev == 'r' ||
                   (prev == 'g' && i == 1) ||                     // whistle, rhyme, ghost
                   (prev == 'c' && i >= 2 && w[i - 2] == 's') ||  // school
                   (i == 0 && (StartsWith(w, "hour") || StartsWith(w, "honest") ||
                               StartsWith(w, "honor") || StartsWith(w, "heir")));
        case 't':
            // listen, often, castle
            return (prev == 's' || prev == 'f') && (AfterIs(w, i, "en") || AfterIs(w, i, "le"));
        case 'l':
            return (prev == 'a' && (next == 'k' || next == 'f' || next == 'm' || next == 'v')) ||
                   (prev == 'o' && next == 'k') ||                             // walk, half, folk
                   (prev == 'u' && i >= 2 && w[i - 2] == 'o' && next == 'd');  // could
        case 'g':
            return next == 'n';  // sign
        case 'n':
            return prev == 'm' && RestIsEnding(w, i);  // autumn
        case 'c':
            // scene, science, scythe, muscle
            return prev == 's' && (next == 'e' || next == 'i' || next == 'y' || next == 'l');
        case 'u':
            return (prev == 'g' && IsVowel(next)) || (prev == 'b' && next == 'i');  // guess, build
        case 'p':
            return (i == 0 && (next == 's' || next == 'n')) || next == 'b';  // psalm, cupboard
        case 's':
            return prev == 'i' && next == 'l' &&
                   (i == 1 || (i == 2 && w[0] == 'a'));  // island, isle, aisle
        default:
            return false;
    }
}

// Looks for one letter that is silent where it stands in the longer word and whose removal gives
// the shorter one. nee for knee leaves a letter out and whent for went adds one, so both
// directions are tried.
bool SilentLetter(const std::string& m, const std::string& c) {
    auto dropsSilent = [](const std::string& longer, const std::string& shorter) {
        if (longer.size() != shorter.size() + 1) {
            return false;
        }
        for (size_t i = 0; i < longer.size(); ++i) {
            if (SilentAt(longer, i) && Drop(longer, i) == shorter) {
                return true;
            }
        }
        return false;
    };
    return dropsSilent(c, m) || dropsSilent(m, c);
}

// ---- 4: i and e swapped ----------------------------------------------------

bool IeSwapped(const std::string& m, const std::string& c) {
    if (m.size() != c.size()) {
        return false;
    }
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        if ((c.compare(i, 2, "ie") == 0 || c.compare(i, 2, "ei") == 0)) {
            std::string swapped = c;
            std::swap(swapped[i], swapped[i + 1]);
            if (swapped == m) {
                return true;
            }
        }
    }
    return false;
}

// ---- 5: double letters -----------------------------------------------------

bool DoubleLetter(const std::string& m, const std::string& c) {
    auto singles = [](const std::string& doubled, const std::string& single) {
        if (doubled.size() != single.size() + 1) {
            return false;
        }
        for (size_t i = 0; i + 1 < doubled.size(); ++i) {
            if (doubled[i] == doubled[i + 1] && Drop(doubled, i) == single) {
                return true;
            }
        }
        return false;
    };
    return singles(c, m) || singles(m, c);
}

// ---- 6: the last part of a long word --------------------------------------

// Longest first, so that delicious is read as deli-cious.
constexpr std::array<std::string_view, 24> kLastParts = {
    "cious", "tious", "ious", "tion", "sion", "cian", "ture", "sure",
    "ance",  "ence",  "able", "ible", "cial", "tial", "ous",  "ant",
    "ent",   "ary",   "ery",  "ory",  "ial",  "al",   "le",   "el"};

// Only the stem before the part must agree; m may go on in any way, but must go on. For nation the
// stem is na, so nashun matches. A stem of one letter is refused and shorter parts are still
// tried: table fails with able but passes with le, whose stem tab also begins tabel.
bool LastPart(const std::string& m, const std::string& c) {
    if (c.size() < 5) {
        return false;
    }
    for (std::string_view part : kLastParts) {
        if (!EndsWith(c, part)) {
            continue;
        }
        const std::string stem = c.substr(0, c.size() - part.size());
        if (stem.size() >= 2 && m.size() > stem.size() && StartsWith(m, stem)) {
            return true;
        }
    }
    return false;
}

// ---- 7: one word or two ----------------------------------------------------

bool OneOrTwo(const std::string& m, const std::string& c) {
    auto joined = [](std::string s) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char ch) { return ch == ' ' || ch == '-'; }),
                s.end());
        return s;
    };
    return m != c && joined(m) == joined(c);
}

// ---- 8 and 9: a sound spelled with other letters --------------------------

// The spellings of one sound. "a_e" stands for a, one consonant, and e.
using SoundSpellings = std::vector<std::string_view>;

const std::vector<SoundSpellings> kVowelSounds = {
    {"a_e", "ai", "ay", "eigh", "ey"},        // rain
    {"ee", "ea", "e_e", "ie", "ey"},          // tree
    {"i_e", "igh", "ie", "y", "ye"},          // night
    {"o_e", "oa", "ow", "oe", "ough"},        // boat
    {"oo", "ew", "ue", "u_e", "ui", "ou"},    // moon
    {"ou", "ow", "ough"},                     // cow
    {"aw", "au", "augh", "ough", "al", "o"},  // saw, taught, talk
    {"oi", "oy"},                             // coin
};

const std::vector<SoundSpellings> kConsonantSounds = {
    {"f", "ff", "ph"},
    {"augh", "aff", "af"},  // laugh: its gh says f
    {"ough", "uff", "uf", "off"},
    {"k", "c", "ck", "ch"},
    {"ch", "tch"},
    {"j", "g", "dge", "ge"},
    {"s", "ss", "c", "ce"},
    {"z", "zz", "s"},
    {"qu", "kw"},
    {"x", "ks", "cks"},
    {"sh", "ti", "ci", "ssi"},
};

// Where a spelling stands at i: the letters it covers, or nothing.
std::optional<size_t> SpellingAt(const std::string& w, size_t i, std::string_view s) {
    const size_t split = s.find('_');
    if (split == std::string_view::npos) {
        return w.compare(i, s.size(), s) == 0 ? std::optional<size_t>(s.size()) : std::nullopt;
    }
    // One letter, a consonant, then e: the consonant stays where it is.
    if (i + 2 < w.size() && w[i] == s[0] && IsConsonant(w[i + 1]) && w[i + 2] == 'e') {
        return 3;
    }
    return std::nullopt;
}

// Replaces one spelling at i by another of the same sound, and gives nothing when from does not
// stand there or to cannot be formed from the letters that follow.
std::optional<std::string> Respell(const std::string& w, size_t i, std::string_view from,
                                   std::string_view to) {
    const auto covers = SpellingAt(w, i, from);
    if (!covers) {
        return std::nullopt;
    }
    const bool fromSplit = from.find('_') != std::string_view::npos;
    const bool toSplit = to.find('_') != std::string_view::npos;
    const std::string before = w.substr(0, i);
    const std::string after = w.substr(i + *covers);
    if (fromSplit && toSplit) {
        return before + to[0] + w[i + 1] + "e" + after;
    }
    if (fromSplit) {
        // In nite, i_e covers ite; igh followed by the kept t gives night.
        return before + std::string(to) + w[i + 1] + after;
    }
    if (toSplit) {
        // A split spelling takes its consonant from what follows: caik with ai turned to a_e takes
        // the k and gives cake. Without a consonant there, it cannot be written.
        if (after.empty() || !IsConsonant(after[0])) {
            return std::nullopt;
        }
        return before + to[0] + after[0] + "e" + after.substr(1);
    }
    return before + std::string(to) + after;
}

// Makes a single replacement in m at a time and asks for exactly c, so fone becomes phone through
// f and ph, but a word with two wrong sounds is not matched. Every ordered pair of spellings is
// tried, so going from m to c is enough.
bool SameSound(const std::string& m, const std::string& c,
               const std::vector<SoundSpellings>& sounds) {
    for (const SoundSpellings& sound : sounds) {
        for (std::string_view from : sound) {
            for (size_t i = 0; i < m.size(); ++i) {
                for (std::string_view to : sound) {
                    if (to == from) {
                        continue;
                    }
                    if (auto respelled = Respell(m, i, from, to); respelled && *respelled == c) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// ---- 10: a sound left out or added ----------------------------------------

bool PartLeftOut(const std::string& m, const std::string& c) {
    size_t front = 0;
    while (front < m.size() && front < c.size() && m[front] == c[front]) {
        ++front;
    }
    size_t back = 0;
    // The back may not run into letters the front has taken. For probly and probably the front is
    // prob and the back ly; without the limit the b of probly would be counted twice.
    while (back < m.size() - front && back < c.size() - front &&
           m[m.size() - 1 - back] == c[c.size() - 1 - back]) {
        ++back;
    }
    const size_t inM = m.size() - front - back;
    const size_t inC = c.size() - front - back;
    // One side must be used up and the other have one block of one to three letters left, as ab in
    // probably. Letters left on both sides are a replacement, and none on either side means the
    // texts are equal.
    return (inM == 0 && inC >= 1 && inC <= 3) || (inC == 0 && inM >= 1 && inM <= 3);
}

// ---- The pair --------------------------------------------------------------

std::vector<std::string> WordsIn(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    auto end = [&] {
        // Marks around a word are not part of its spelling.
        while (!word.empty() && !std::isalpha(static_cast<unsigned char>(word.back()))) {
            word.pop_back();
        }
        size_t lead = 0;
        while (lead < word.size() && !std::isalpha(static_cast<unsigned char>(word[lead]))) {
            ++lead;
        }
        word.erase(0, lead);
        if (!word.empty()) {
            words.push_back(word);
        }
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            end();
        } else {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    // The last word has no blank after it to end it.
    end();
    return words;
}

std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        out += (out.empty() ? "" : " ") + words[i];
    }
    return out;
}

// Numbers start at 1 and follow the order of kQuestions, so a question put in or moved there
// changes the numbers that DecideSpellingRule must use.
const SpellingQuestion& Question(int number) {
    return kQuestions[size_t(number - 1)];
}

}  // namespace

const std::vector<SpellingQuestion>& SpellingQuestions() {
    return kQuestions;
}

// Holds the rules of questions 2 to 11 and the four that EndingRule returns. The plain 6x of
// question 1 is absent because its answer carries one of those four instead. A rule added to the
// decision belongs here too, or GuideFollowsSpellingList would accept a guide that lacks it.
const std::vector<std::string>& SpellingDecisionRules() {
    static const std::vector<std::string> rules = {"6.1",  "6.2",  "6.3",  "6.4", "6.5",
                                                   "6.6",  "6.7",  "6.8",  "6.9", "6.10",
                                                   "6x.1", "6x.2", "6x.3", "6x.4"};
    return rules;
}

SpellingDecision DecideSpellingRule(std::string_view misspelling, std::string_view correct,
                                    const WordTest& isWord) {
    const std::vector<std::string> wrote = WordsIn(misspelling);
    const std::vector<std::string> right = WordsIn(correct);
    size_t front = 0;
    while (front < wrote.size() && front < right.size() && wrote[front] == right[front]) {
        ++front;
    }
    size_t back = 0;
    // Subtracting front keeps a word from being counted at both ends when one text repeats a word
    // of the other.
    while (back < wrote.size() - front && back < right.size() - front &&
           wrote[wrote.size() - 1 - back] == right[right.size() - 1 - back]) {
        ++back;
    }
    const std::string m = Join(wrote, front, wrote.size() - back);
    const std::string c = Join(right, front, right.size() - back);

    // The decision points into kQuestions, which lasts as long as the program, so callers may keep
    // it. A rule given here replaces the question's own.
    auto answer = [](int number, const std::string& rule = {}) {
        const SpellingQuestion& q = Question(number);
        return SpellingDecision{&q, rule.empty() ? q.rule : rule};
    };
    // The letter tests compare one word with one word. When either side still holds a space, only
    // question 7 or the final answer remains.
    const bool oneWordEach = m.find(' ') == std::string::npos && c.find(' ') == std::string::npos;
    if (oneWordEach) {
        // The chart and the beginnings must come before the double letters: stoped and dissappear
        // would satisfy DoubleLetter as well.
        if (auto chart = EndingRule(m, c, isWord)) {
            return answer(1, *chart);
        }
        if (Beginning(m, c, isWord)) {
            return answer(2);
        }
        if (SilentLetter(m, c)) {
            return answer(3);
        }
        if (IeSwapped(m, c)) {
            return answer(4);
        }
        if (DoubleLetter(m, c)) {
            return answer(5);
        }
        if (LastPart(m, c)) {
            return answer(6);
        }
    }
    if (OneOrTwo(m, c)) {
        return answer(7);
    }
    if (oneWordEach) {
        if (SameSound(m, c, kVowelSounds)) {
            return answer(8);
        }
        if (SameSound(m, c, kConsonantSounds)) {
            return answer(9);
        }
        // This test is broad and has to follow the others: nee for knee is also a single letter
        // left out, but belongs to question 3.
        if (PartLeftOut(m, c)) {
            return answer(10);
        }
    }
    return answer(11);
}

// The code comes without its prefix, and an empty result means that it is the list's answer. The
// message names the question as well as the rule, so that the writer can follow the list to the
// same place.
std::string SpellingCodeProblem(std::string_view shown, std::string_view correction,
                                const std::string& code, const WordTest& isWord) {
    const SpellingDecision d = DecideSpellingRule(shown, correction, isWord);
    if (d.rule == code) {
        return {};
    }
    return "the spelling error " + Quote(text::Trim(shown)) + " is coded " + code +
           ", but the guide's list \"Which spelling rule?\" answers it at question " +
           std::to_string(d.question->number) + ", \"" + d.question->asks + "\", with " + d.rule;
}

// Decides again from the same pair, so it names the same rule as the problem text. It does not
// compare that rule with the code, so it is meant to be asked only after SpellingCodeProblem has
// found a difference.
std::string SpellingCodeMend(std::string_view shown, std::string_view correction,
                             const std::string& code, const WordTest& isWord) {
    const SpellingDecision d = DecideSpellingRule(shown, correction, isWord);
    return "code it " + d.rule + ", or change the misspelling so that the first yes names " + code;
}

}  // namespace ink::content
