/*
 * Builds JSON text by appending to one string as the calls come in. Whatever opens a container or
 * writes a key or value goes through Separate first, which decides whether a comma is due. Callers
 * must pair each Begin with its End and follow each key with one value, as nothing here checks the
 * order.
 */
#include "tools/Json.h"

#include <cstdio>

#include "platform/TextCodec.h"

namespace ink {

std::string JsonEscapeUtf8(std::string_view utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out += "\"";
    return out;
}

// first_ holds one flag for each open container, true until its first member is written. For
// {"a":1,"b":2}, key a clears the flag, value 1 only uses up afterKey_, and key b finds the flag
// cleared and writes the comma.
void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) {
            out_ += ",";
        }
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    out_ += "{";
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    // Drops the flag pushed by the matching Begin, so that commas follow the outer container
    // again.
    first_.pop_back();
    out_ += "}";
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    out_ += "[";
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    first_.pop_back();
    out_ += "]";
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    // Unlike text values, keys are not converted from the game's code page, so they must already
    // be UTF-8.
    out_ += JsonEscapeUtf8(key);
    out_ += ":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Value(int64_t v) {
    Separate();
    out_ += std::to_string(v);
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view gameText) {
    Separate();
    out_ += JsonEscapeUtf8(Cp1252ToUtf8(gameText));
    return *this;
}

JsonWriter& JsonWriter::Bool(bool v) {
    Separate();
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Decimal(double v, int digits) {
    Separate();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    out_ += buf;
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::IntArray(std::string_view key, const std::vector<int64_t>& values) {
    Key(key).BeginArray();
    for (int64_t v : values) {
        Value(v);
    }
    return EndArray();
}

}  // namespace ink
