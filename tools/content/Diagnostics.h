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
    void Add(const std::string& file, SourcePos pos, std::string message) {
        items_.push_back({file, pos, std::move(message)});
    }
    void Append(const Diagnostics& other) {
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    }
    bool Empty() const { return items_.empty(); }
    size_t Size() const { return items_.size(); }
    const std::vector<Diagnostic>& Items() const { return items_; }
    // Every message, one per line.
    std::string Text() const;

private:
    std::vector<Diagnostic> items_;
};

// Game text (Windows-1252) quoted for a message.
std::string Quote(const std::string& gameText);

}  // namespace ink::content
