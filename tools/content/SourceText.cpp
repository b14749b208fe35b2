/*
 * Turns the raw bytes of a source into lines of one-byte game text, reporting what the game cannot
 * show. The encoding is settled once for the whole file; after that each line is cut off, decoded
 * to Unicode and mapped character by character. A bad character does not stop the work, so one
 * pass reports them all with line and column.
 */
#include "tools/content/SourceText.h"

#include <QString>
#include <fstream>
#include <iterator>

#include "platform/TextCodec.h"

namespace ink::content {
namespace {

// The first byte of a sequence tells how many continuation bytes must follow. One misfit anywhere
// makes the whole file count as Windows-1252: an "é" saved as the single byte 0xE9 wants two
// continuation bytes, so "é " fails at the blank. Pure ASCII passes and reads the same either way.
bool IsUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        if (c < 0x80) {
            extra = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte; 0xC3 as byte 5 of a 6-byte text
        // gives 6 and is cut short.
        if (i + extra >= bytes.size()) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(bytes[i + k]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// Maps one decoded line to game text, reporting characters that have no
// Windows-1252 byte.
std::string ToGameText(const QString& line, const std::string& name, int lineNumber,
                       Diagnostics& diagnostics, int& unshowable) {
    std::string out;
    int column = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        ++column;
        QString one(line[i]);
        // Both halves of a surrogate pair are taken together, so that an emoji counts as one
        // column and is reported once.
        if (line[i].isHighSurrogate() && i + 1 < line.size()) {
            one.append(line[++i]);
        }
        const std::string byte = ToCp1252(one);
        if (one == QString(QChar(0x2192))) {
            // An arrow typed as one character is the arrow of an error.
            out += "->";
        } else if (byte.find('?') != std::string::npos && one != "?") {
            // A character outside the 16-bit range (an emoji) is two
            // UTF-16 units and comes back as two question marks.
            diagnostics.Add(name, {lineNumber, column},
                            "the character " + one.toStdString() +
                                " cannot be shown by the game; use a plain letter or mark instead");
            ++unshowable;
            // The mark holds the character's place, so the columns after it do not shift.
            out += '?';
        } else if (one == "\t") {
            out += ' ';
        } else {
            out += byte.substr(0, 1);
        }
    }
    return out;
}

}  // namespace

SourceText DecodeSource(std::string name, std::string_view bytes, Diagnostics& diagnostics) {
    SourceText source;
    source.name = std::move(name);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    const bool utf8 = IsUtf8(bytes);
    size_t start = 0;
    int lineNumber = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = bytes.size();
        }
        std::string_view raw = bytes.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        ++lineNumber;
        // A final line feed leaves an empty last piece, which is dropped: "a\n" is one line. An
        // empty file still gives one empty line.
        if (!(last && raw.empty() && lineNumber > 1)) {
            const QString decoded =
                utf8 ? QString::fromUtf8(raw.data(), qsizetype(raw.size())) : FromCp1252(raw);
            source.lines.push_back(
                ToGameText(decoded, source.name, lineNumber, diagnostics, source.unshowable));
        }
        if (last) {
            break;
        }
        start = end + 1;
    }
    return source;
}

std::optional<SourceText> ReadSource(const std::filesystem::path& path, Diagnostics& diagnostics) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.Add(path.string(), {}, "cannot read the file");
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeSource(path.string(), bytes, diagnostics);
}

}  // namespace ink::content
