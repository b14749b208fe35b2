#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

// A small JSON writer for the tool's reports. Strings given to it are 8-bit
// game text and come out as UTF-8.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Value(int64_t v);
    JsonWriter& Value(std::string_view gameText);
    JsonWriter& Null();
    // A decimal number with the given count of digits after the point.
    JsonWriter& Decimal(double v, int digits);
    // Named apart from Value so that integers and string literals never turn into flags.
    JsonWriter& Bool(bool v);
    JsonWriter& Field(std::string_view key, int64_t v) { return Key(key).Value(v); }
    JsonWriter& Field(std::string_view key, std::string_view gameText) {
        return Key(key).Value(gameText);
    }
    JsonWriter& IntArray(std::string_view key, const std::vector<int64_t>& values);

    const std::string& Text() const { return out_; }

private:
    void Separate();

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

std::string JsonEscapeUtf8(std::string_view utf8);

}  // namespace ink
