/*
 * Splits an answer code once, in the constructor, into parts that the other methods read back or
 * compare with a prefix.
 */
#include "game/AnswerCode.h"

namespace ink {

// category_ is worked out from digit_, so digit_ must stay declared before it. "K3.2b" gives 'K',
// '3' and a dot at 2.
AnswerCode::AnswerCode(std::string_view text)
    : text_(text),
      prefix_(text.empty() ? '\0' : text[0]),
      digit_(text.size() > 1 ? text[1] : '\0'),
      category_(CategoryOfDigit(digit_)),
      chart_(text.find('x') != std::string_view::npos),
      dot_(text.find('.')) {}

std::string AnswerCode::Rule() const {
    return dot_ == std::string::npos ? std::string() : text_.substr(dot_ + 1);
}

bool AnswerCode::ErrorlessOf(std::string_view prefix) const {
    return text_.substr(0, 2) == ErrorlessCode(prefix);
}

bool AnswerCode::ContentErrorOf(std::string_view prefix) const {
    return text_.substr(0, 3) == std::string(prefix) + kContentCategory.digit + '.';
}

std::string AnswerCode::ErrorlessCode(std::string_view prefix) {
    return std::string(prefix) + kErrorlessDigit;
}

}  // namespace ink
