/*
 * Takes answer codes apart and checks the pieces against a table: the digit after the prefix, the
 * error category, the kind flags and the rule behind the full stop. One AnswerCode is built per
 * row and then only read, so the rows do not depend on each other. A second test goes the other
 * way, building the errorless code from a prefix and handing it back to the parser.
 */
#include "game/AnswerCode.h"

#include <gtest/gtest.h>

#include <string>

namespace ink {
namespace {

struct CodeCase {
    const char* text;
    // The null character stands for a code too short to have a second character, as with "K" and
    // the empty text.
    char digit;
    const char* category;  // its name, or null
    bool errorless;
    bool content;
    bool chart;
    const char* rule;
    bool errorlessOfK;  // as the level rule reads it for the prefix K
    bool contentErrorOfK;
};

TEST(AnswerCode, ReadsEachPartOfTheCodeOnce) {
    const CodeCase cases[] = {
        {"K0", '0', nullptr, true, false, false, "", true, false},
        {"K0.1", '0', nullptr, true, false, false, "1", true, false},
        {"K2.1b", '2', "content", false, true, false, "1b", false, true},
        // A content code whose full stop comes later is not left out.
        {"K21.3", '2', "content", false, true, false, "3", false, false},
        {"K3x.2", '3', "grammar", false, false, true, "2", false, false},
        {"K6.4", '6', "vocabulary/spelling", false, false, false, "4", false, false},
        {"J2.1", '2', "content", false, true, false, "1", false, false},
        {"K9", '9', nullptr, false, false, false, "", false, false},
        {"K", '\0', nullptr, false, false, false, "", false, false},
        {"", '\0', nullptr, false, false, false, "", false, false},
        {"Kx", 'x', nullptr, false, false, true, "", false, false},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.text);
        const AnswerCode code(c.text);
        EXPECT_EQ(code.Text(), c.text);
        EXPECT_EQ(code.Digit(), c.digit);
        EXPECT_EQ(code.ErrorCategory() ? std::string(code.ErrorCategory()->name) : "",
                  c.category ? c.category : "");
        EXPECT_EQ(code.Errorless(), c.errorless);
        EXPECT_EQ(code.Content(), c.content);
        EXPECT_EQ(code.Chart(), c.chart);
        EXPECT_EQ(code.Rule(), c.rule);
        // Prefix and digit both count here: J2.1 is a content code by its digit, yet
        // ContentErrorOf("K") is false because it starts with J.
        EXPECT_EQ(code.ErrorlessOf("K"), c.errorlessOfK);
        EXPECT_EQ(code.ContentErrorOf("K"), c.contentErrorOfK);
    }
}

TEST(AnswerCode, TheErrorlessCodeIsThePrefixAndTheErrorlessDigit) {
    EXPECT_EQ(AnswerCode::ErrorlessCode("K"), "K0");
    EXPECT_TRUE(AnswerCode(AnswerCode::ErrorlessCode("Q")).ErrorlessOf("Q"));
    EXPECT_EQ(AnswerCode("K3.1").CategoryStem(), "K3");
    EXPECT_EQ(AnswerCode("K3.1").Prefix(), 'K');
}

}  // namespace
}  // namespace ink
