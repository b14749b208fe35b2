#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hypertext/PageModel.h"

namespace ink::content {

// One display line of a field: both texts and where each stands on its row.
struct SegmentOut {
    int32_t uncorrectedLeft = 0;
    int32_t uncorrectedRight = 0;
    std::string uncorrectedText;
    int32_t correctedLeft = 0;
    int32_t correctedRight = 0;
    std::string correctedText;
};

struct FieldOut {
    std::string code;
    std::vector<SegmentOut> segments;
};

// One record of a page file. Which members are written follows the type.
struct RecordOut {
    std::string text;
    int32_t type = kText;
    int32_t rowEnd = 0;
    // Links: the hot spot's edges and the target.
    int32_t linkLeft = 0;
    int32_t linkRight = 0;
    std::string target;
    // Answer buttons.
    std::string answerCode;
    // Fields: the field of a type-14 record, or the inner one of type 18.
    FieldOut field;
    // Type 18: the outer field.
    FieldOut outer;
};

inline RecordOut Record(std::string text, int32_t type, int32_t rowEnd) {
    RecordOut r;
    r.text = std::move(text);
    r.type = type;
    r.rowEnd = rowEnd;
    return r;
}

// The page file: the title line, then every record with its further lines.
// Lines end with CR LF, the last one included, so that no line loses a
// character to a missing break.
std::string WriteHtf(const std::string& title, const std::vector<RecordOut>& records);

}  // namespace ink::content
