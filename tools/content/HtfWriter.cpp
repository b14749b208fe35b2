/*
 * Turns a page's records into the text of a page file, one value per line, by appending to a
 * single string that is returned at the end. The record type alone decides which further lines
 * follow the common three, so a reader has to go by the type to find where the next record begins.
 */
#include "tools/content/HtfWriter.h"

namespace ink::content {
namespace {

class Out {
public:
    void Line(const std::string& s) {
        text += s;
        text += "\r\n";
    }
    void Number(int64_t v) { Line(std::to_string(v)); }
    void Block(const FieldOut& f) {
        Line(f.code);
        Line("start");
        for (const SegmentOut& s : f.segments) {
            Number(s.uncorrectedLeft);
            Number(s.uncorrectedRight);
            Line(s.uncorrectedText);
            Number(s.correctedLeft);
            Number(s.correctedRight);
            Line(s.correctedText);
        }
        Line("end");
    }
    std::string text;
};

}  // namespace

std::string WriteHtf(const std::string& title, const std::vector<RecordOut>& records) {
    Out out;
    out.Line(title);
    for (const RecordOut& r : records) {
        out.Line(r.text);
        out.Number(r.type);
        out.Number(r.rowEnd);
        switch (r.type) {
            case kHeadingLink:
            case kLink:
            case kPictureLink:
                // The right edge goes out before the left one, the reverse of their order in
                // RecordOut.
                out.Number(r.linkRight);
                out.Number(r.linkLeft);
                out.Line(r.target);
                break;
            case kAnswerButton:
                out.Line(r.answerCode);
                break;
            case kField:
                out.Block(r.field);
                break;
            case kInnerField:
                // Both blocks have the same shape, so only the order, inner before outer, tells
                // them apart.
                out.Block(r.field);
                out.Block(r.outer);
                break;
            default:
                break;
        }
    }
    return out.text;
}

}  // namespace ink::content
