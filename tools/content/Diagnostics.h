#pragma once

#include <string>
#include <vector>

namespace ink::content {

// A place in a source file; line and column count from 1, 0 means unknown.
struct SourcePos {
    int line = 0;
    int column = 0;
};

// One mistake in an author's file, told so that the author can mend it.
// Messages are UTF-8.
struct Diagnostic {
    std::string file;
    SourcePos pos;
    std::string message;

    // "file:line:column: message", leaving out what is unknown.
    std::string Format() const;
};

class Diagnostics {
public:
    // A mistake met again (in both versions of a story, or in both settings
    // of its rows) is told once.
    void Add(const std::string& file, SourcePos pos, std::string message);
    void Append(const Diagnostics& other) {
        for (const Diagnostic& d : other.items_) {
            Add(d.file, d.pos, d.message);
        }
    }
    bool Empty() const { return items_.empty(); }
    // Every mistake added, repeats included, so that a parser can tell by it
    // whether it met one.
    size_t Size() const { return added_; }
    const std::vector<Diagnostic>& Items() const { return items_; }
    // Every message, one per line.
    std::string Text() const;

private:
    std::vector<Diagnostic> items_;
    size_t added_ = 0;
};

// Game text (Windows-1252) quoted for a message.
std::string Quote(const std::string& gameText);

}  // namespace ink::content
