#include "tools/content/SpellingDecision.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "content/ContentTestSupport.h"
#include "tools/content/Spelling.h"

namespace ink::content {
namespace {

// The dictionary the checker asks whether a beginning or an ending was
// joined to a word.
const WordTest& Words() {
    static const WordTest test = [] {
        std::string problem;
        std::shared_ptr<const SpellChecker> speller = SpellChecker::American(&problem);
        EXPECT_TRUE(speller) << problem;
        return WordTest([speller](const std::string& w) { return speller && speller->Knows(w); });
    }();
    return test;
}

struct Pair {
    const char* wrong;
    const char* right;
    const char* rule;
    int question;
};

// Slips met in stories, and the guide's own examples: each has one rule, the
// first question that answers yes.
const Pair kPairs[] = {
    // An ending added to a word, asked first: a double letter or a silent
    // letter at the join is the chart's.
    {"stoped", "stopped", "6x.1", 1},
    {"flaping", "flapping", "6x.1", 1},
    {"jumpped", "jumped", "6x.1", 1},
    {"writting", "writing", "6x.1", 1},
    {"smilled", "smiled", "6x.1", 1},
    {"biger", "bigger", "6x.1", 1},
    {"shineing", "shining", "6x.2", 1},
    {"amazeing", "amazing", "6x.2", 1},
    {"makeing", "making", "6x.2", 1},
    {"useing", "using", "6x.2", 1},
    {"usful", "useful", "6x.2", 1},
    {"hurryed", "hurried", "6x.3", 1},
    {"storys", "stories", "6x.3", 1},
    {"scaryest", "scariest", "6x.3", 1},
    {"plaied", "played", "6x.3", 1},
    {"babys", "babies", "6x.3", 1},
    {"carriing", "carrying", "6x.3", 1},
    {"carefuly", "carefully", "6x.4", 1},
    {"carefull", "careful", "6x.4", 1},
    {"Unfortunatly", "Unfortunately", "6x.4", 1},
    // A beginning, before the letters inside the word.
    {"dissappear", "disappear", "6.9", 2},
    {"dissappeared", "disappeared", "6.9", 2},
    {"unpossible", "impossible", "6.9", 2},
    {"inpolite", "impolite", "6.9", 2},
    {"mistep", "misstep", "6.9", 2},
    {"unecessary", "unnecessary", "6.9", 2},
    {"mispell", "misspell", "6.9", 2},
    // Letters not heard; also before an ending (climbed).
    {"climed", "climbed", "6.3", 3},
    {"iland", "island", "6.3", 3},
    {"wistled", "whistled", "6.3", 3},
    {"wich", "which", "6.3", 3},
    {"gost", "ghost", "6.3", 3},
    {"ansered", "answered", "6.3", 3},
    {"nife", "knife", "6.3", 3},
    {"lisen", "listen", "6.3", 3},
    {"colum", "column", "6.3", 3},
    {"ryme", "rhyme", "6.3", 3},
    {"desin", "design", "6.3", 3},
    {"wierdest", "weirdest", "6.2", 4},
    {"freind", "friend", "6.2", 4},
    {"recieved", "received", "6.2", 4},
    // Double letters of the word's own, vowels too; a double in summer is
    // the word's, not an ending's.
    {"diferent", "different", "6.4", 5},
    {"accross", "across", "6.4", 5},
    {"forrests", "forests", "6.4", 5},
    {"windowsil", "windowsill", "6.4", 5},
    {"Horay", "Hooray", "6.4", 5},
    {"tunel", "tunnel", "6.4", 5},
    {"sumer", "summer", "6.4", 5},
    {"caled", "called", "6.4", 5},
    {"inocent", "innocent", "6.4", 5},
    {"imediately", "immediately", "6.4", 5},
    {"reccommend", "recommend", "6.4", 5},
    {"ocasion", "occasion", "6.4", 5},
    // The last part of a long word, before a letter left out (enormus) or
    // letters in the wrong order (candel).
    {"candel", "candle", "6.10", 6},
    {"turtel", "turtle", "6.10", 6},
    {"verticle", "vertical", "6.10", 6},
    {"enormus", "enormous", "6.10", 6},
    {"delishus", "delicious", "6.10", 6},
    {"celebrasion", "celebration", "6.10", 6},
    {"advencher", "adventure", "6.10", 6},
    {"In side", "Inside", "6.8", 7},
    {"infront", "in front", "6.8", 7},
    {"bote", "boat", "6.6", 8},
    {"beem", "beam", "6.6", 8},
    {"nite", "night", "6.6", 8},
    {"cawt", "caught", "6.6", 8},
    {"thot", "thought", "6.6", 8},
    {"rane", "rain", "6.6", 8},
    // The f of laugh is a consonant sound; the vowel is short.
    {"laffed", "laughed", "6.5", 9},
    {"foto", "photo", "6.5", 9},
    {"trofy", "trophy", "6.5", 9},
    {"roket", "rocket", "6.5", 9},
    {"surprized", "surprised", "6.5", 9},
    {"brige", "bridge", "6.5", 9},
    {"kichen", "kitchen", "6.5", 9},
    {"tuff", "tough", "6.5", 9},
    {"libary", "library", "6.7", 10},
    {"probly", "probably", "6.7", 10},
    {"camra", "camera", "6.7", 10},
    {"intresting", "interesting", "6.7", 10},
    {"Febuary", "February", "6.7", 10},
    {"meny", "many", "6.1", 11},
    {"becuase", "because", "6.1", 11},
    {"frist", "first", "6.1", 11},
    {"sed", "said", "6.1", 11},
    {"agian", "again", "6.1", 11},
};

TEST(SpellingDecision, EachPairHasTheRuleOfTheFirstYes) {
    for (const Pair& p : kPairs) {
        const SpellingDecision d = DecideSpellingRule(p.wrong, p.right, Words());
        EXPECT_EQ(d.rule, p.rule) << p.wrong << " -> " << p.right;
        ASSERT_NE(d.question, nullptr);
        EXPECT_EQ(d.question->number, p.question) << p.wrong << " -> " << p.right;
    }
}

TEST(SpellingDecision, WordsSharedByAFieldAndMarksAroundItDoNotCount) {
    EXPECT_EQ(DecideSpellingRule("the gost's", "the ghost's", Words()).rule, "6.3");
    EXPECT_EQ(DecideSpellingRule("was stoped.", "was stopped.", Words()).rule, "6x.1");
    EXPECT_EQ(DecideSpellingRule("\"Horay!\"", "\"Hooray!\"", Words()).rule, "6.4");
}

TEST(SpellingDecision, ACodeThatIsNotTheFirstAnswerIsRefusedNamingTheQuestion) {
    EXPECT_EQ(SpellingCodeProblem("stoped", "stopped", "6x.1", Words()), "");
    const std::string problem = SpellingCodeProblem("dissappear", "disappear", "6.4", Words());
    EXPECT_NE(problem.find("question 2"), std::string::npos) << problem;
    EXPECT_NE(problem.find("a beginning like un-"), std::string::npos) << problem;
    EXPECT_NE(problem.find("with 6.9"), std::string::npos) << problem;
}

// Whatever a field holds, the list gives an answer: the last question's
// when no other fits.
TEST(SpellingDecision, AnyTextGetsAnAnswer) {
    const std::pair<const char*, const char*> odd[] = {
        {"", ""},         {"...", "!"},         {"a", ""},          {"", "ed"},        {"e", "ee"},
        {"same", "same"}, {"\xe9t\xe9", "ete"}, {"x y z", "xyz w"}, {"ing", "inging"},
    };
    for (const auto& [wrong, right] : odd) {
        const SpellingDecision d = DecideSpellingRule(wrong, right, Words());
        ASSERT_NE(d.question, nullptr) << wrong;
        EXPECT_FALSE(d.rule.empty()) << wrong;
    }
    EXPECT_EQ(DecideSpellingRule("", "").rule, "6.1");
}

// The spelling page's own wrong examples are answered, by the list, with
// the button they stand under: the page never teaches a slip the list
// sends elsewhere.
TEST(SpellingDecision, TheGuidesExamplesStandUnderTheRuleOfTheFirstYes) {
    const std::filesystem::path page =
        std::filesystem::path(INKWARDEN_FIXTURES).parent_path().parent_path() / "Items-src" /
        "guide" / "6.page";
    std::istringstream in(test::ReadBytes(page));
    const std::regex button(R"(^\{button (6\.\d+)\})");
    const std::regex example(R"(^> \{red: (.*)\} » \{italic: (.*)\}$)");
    std::string rule;
    int examples = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, button)) {
            rule = m[1];
        } else if (!rule.empty() && std::regex_match(line, m, example)) {
            ++examples;
            EXPECT_EQ(DecideSpellingRule(m[1].str(), m[2].str(), Words()).rule, rule) << line;
        }
    }
    EXPECT_GE(examples, 20);
}

// Page 6b asks the list's questions, in its order and in its words, and
// each names the rule the procedure gives for a yes.
TEST(SpellingDecision, TheGuidesListIsTheProcedure) {
    std::istringstream in(
        test::ReadBytes(std::filesystem::path(INKWARDEN_FIXTURES).parent_path().parent_path() /
                        "Items-src" / "guide" / "6b.page"));
    const std::regex italic(R"(\{italic: ([^}]*)\})");
    const std::regex question(R"(^(\d+)\. ([^?]*\?) \{bold: ([^}]*)\})");
    bool inList = false;
    size_t asked = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) {
            inList = line == "## Which spelling rule?";
            continue;
        }
        const std::string plain = std::regex_replace(line, italic, "$1");
        std::smatch m;
        if (!inList || !std::regex_search(plain, m, question)) {
            continue;
        }
        ASSERT_LT(asked, SpellingQuestions().size()) << line;
        const SpellingQuestion& q = SpellingQuestions()[asked++];
        EXPECT_EQ(std::stoi(m[1]), q.number) << line;
        EXPECT_EQ(m[2].str(), q.asks) << line;
        EXPECT_EQ(m[3].str(), q.number == 1 ? "the chart of endings" : q.rule) << line;
    }
    EXPECT_EQ(asked, SpellingQuestions().size());
}

}  // namespace
}  // namespace ink::content
