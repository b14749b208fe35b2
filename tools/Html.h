#pragma once

#include <string>
#include <string_view>

namespace ink {

// UTF-8 text made safe as HTML text or as a quoted attribute value: the five
// marks of HTML become entities, and control characters other than tab and
// line ends, which have no place in a page, become U+FFFD.
std::string EscapeHtml(std::string_view utf8);

}  // namespace ink
