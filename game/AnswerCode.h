#pragma once

#include <string>
#include <string_view>

#include "game/Categories.h"

namespace ink {

// An answer code, read once from its text: the installation's prefix, the
// category digit and, for an error, a full stop and the rule part ("K3.2b").
// A code with an x anywhere is a rule chart's. The game still compares codes
// as whole strings; this says what a code holds, so nothing else reads its
// characters.
class AnswerCode {
public:
    explicit AnswerCode(std::string_view text);

    const std::string& Text() const { return text_; }
    // The first character and the second; '\0' where the code is too short.
    char Prefix() const { return prefix_; }
    char Digit() const { return digit_; }
    // The category of its digit; null for an errorless code and any other.
    const Category* ErrorCategory() const { return category_; }
    bool Errorless() const { return digit_ == kErrorlessDigit; }
    bool Content() const { return category_ == &kContentCategory; }
    // Its answer button is on a rule chart, not on a rule page.
    bool Chart() const { return chart_; }
    // Where its first full stop is (npos when none), and the rule part after it.
    size_t Dot() const { return dot_; }
    std::string Rule() const;
    // Its first two characters: the name of its category's rule page.
    std::string CategoryStem() const { return text_.substr(0, 2); }

    // As the level rule reads a code of an installation with this prefix:
    // it begins with the prefix and the errorless digit, or with the prefix,
    // the content digit and a full stop.
    bool ErrorlessOf(std::string_view prefix) const;
    bool ContentErrorOf(std::string_view prefix) const;

    // The code of an errorless stretch, which the Errorless button answers.
    static std::string ErrorlessCode(std::string_view prefix);

private:
    std::string text_;
    char prefix_ = '\0';
    char digit_ = '\0';
    const Category* category_ = nullptr;
    bool chart_ = false;
    size_t dot_ = std::string::npos;
};

}  // namespace ink
