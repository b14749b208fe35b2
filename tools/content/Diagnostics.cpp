/*
 * Collects mistakes found in authors' files, each kept once, and turns them into text.
 */
#include "tools/content/Diagnostics.h"

#include "platform/TextCodec.h"

namespace ink::content {

std::string Diagnostic::Format() const {
    std::string out = file;
    if (pos.line > 0) {
        out += ":" + std::to_string(pos.line);
        if (pos.column > 0) {
            out += ":" + std::to_string(pos.column);
        }
    }
    out += ": " + message;
    return out;
}

void Diagnostics::Add(const std::string& file, SourcePos pos, std::string message) {
    // Comes before the search, whose early return would otherwise leave repeats uncounted.
    ++added_;
    for (const Diagnostic& d : items_) {
        if (d.file == file && d.pos.line == pos.line && d.pos.column == pos.column &&
            d.message == message) {
            return;
        }
    }
    items_.push_back({file, pos, std::move(message)});
}

std::string Diagnostics::Text() const {
    std::string out;
    for (const Diagnostic& d : items_) {
        out += d.Format();
        out += '\n';
    }
    return out;
}

std::string Quote(const std::string& gameText) {
    return "\"" + Cp1252ToUtf8(gameText) + "\"";
}

}  // namespace ink::content
