#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ink {

// Content files are 8-bit Windows-1252 text. Bytes are kept as they are in
// std::string and mapped to characters only for display and reports.
char16_t Cp1252ToUnicode(unsigned char byte);
QString FromCp1252(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that have no Windows-1252 byte become '?'.
std::string ToCp1252(const QString& text);

}  // namespace ink
