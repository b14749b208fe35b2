/*
 * Converts between Windows-1252 bytes and Unicode. Decoding goes byte by byte through one function
 * that looks up 0x80 to 0x9F in a table and passes other bytes through; encoding searches the same
 * table backwards. Because both directions share it, each of the 256 byte values survives a round
 * trip through QString.
 */
#include "platform/TextCodec.h"

#include <array>

namespace ink {
namespace {

// 0x80..0x9F; the five undefined bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

QString FromCp1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        out.append(QChar(Cp1252ToUnicode(c)));
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    return FromCp1252(bytes).toStdString();
}

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char found = '?';
        // The index of the match gives the byte: U+2026 stands at index 5 and so becomes 0x85. No
        // match leaves the '?'.
        for (size_t i = 0; i < kHighControls.size(); ++i) {
            if (kHighControls[i] == u) {
                found = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.push_back(found);
    }
    return out;
}

}  // namespace ink
