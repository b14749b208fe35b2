// The page loader: reads a page file into the page model, then has the
// layout pass build its picture.
#include <algorithm>

#include "hypertext/HtfPage.h"

namespace ink {
namespace {

// Lines keep their newline, which is why the callers compare with "start\n" and drop the last
// character of texts. No value means that nothing more could be read.
std::optional<std::string> ReadHtfLine(TextFileReader& in) {
    return in.ReadLine(kHtfLineLimit);
}

}  // namespace

LoadResult HtfPage::LoadPage(std::string_view path, const LoadOptions& options) {
    std::optional<TextFileReader> reader = TextFileReader::Open(files_, path);
    // A failed open returns before anything of the current page is touched, so that page stays in
    // place.
    if (!reader) {
        if (options.reportFailure == 1) {
            messages_.Show({"Unable to load " + std::string(path), "File Error",
                            MessageIcon::Exclamation, MessageButtons::Ok});
        }
        return kNotLoaded;
    }
    return LoadFromReader(*reader, path, options);
}

// Reads "start", then six lines for each segment (left, right and text, first uncorrected, then
// corrected) up to "end". Returns the number of segments read and moves pageY down one body line
// for each. SetCode must have run on the field, because the first segment is filled in, not added.
// Without "start" the result is 0, and the line read is used up.
int HtfPage::ReadSegmentBlock(TextFileReader& in, StoryField& field, int64_t& pageY) const {
    auto first = ReadHtfLine(in);
    if (!first || *first != "start\n") {
        return 0;
    }
    const int64_t blockTop = pageY;
    int32_t uncorrectedLeft = 0, uncorrectedRight = 0, correctedLeft = 0, correctedRight = 0;
    int count = 0;
    while (auto line = ReadHtfLine(in)) {
        if (*line == "end\n") {
            break;
        }
        std::string uncorrectedText, correctedText;
        uncorrectedLeft = ReadDecimal(*line);
        // A block cut off by the end of the file keeps what it has read.
        if (auto l = ReadHtfLine(in)) {
            uncorrectedRight = ReadDecimal(*l);
            if (auto t = ReadHtfLine(in)) {
                uncorrectedText = DropLastChar(*t);
                if (auto cl = ReadHtfLine(in)) {
                    correctedLeft = ReadDecimal(*cl);
                    if (auto cr = ReadHtfLine(in)) {
                        correctedRight = ReadDecimal(*cr);
                        if (auto ct = ReadHtfLine(in)) {
                            correctedText = DropLastChar(*ct);
                        }
                    }
                }
            }
        }
        // The first segment already exists from SetCode; later ones are appended, and lineIndex
        // ends at the line of the last.
        if (count > 0) {
            field.segments.emplace_back();
            field.lineIndex = Wrap32(int64_t{field.lineIndex} + 1);
        }
        FieldSegment& seg = field.segments.back();
        seg.uncorrectedText = std::move(uncorrectedText);
        seg.correctedText = std::move(correctedText);
        // The bottom stops one short of the next segment's top. With blockTop 100 and a body
        // height of 16, the second segment spans 116 to 131.
        const int64_t top = blockTop + int64_t{count} * metrics_.bodyHeight;
        const int64_t bottom = blockTop + int64_t{count + 1} * metrics_.bodyHeight - 1;
        seg.uncorrectedRect = {Wrap32(int64_t{uncorrectedLeft} - 1), Wrap32(top), uncorrectedRight,
                               Wrap32(bottom)};
        seg.correctedRect = {Wrap32(int64_t{correctedLeft} - 1), Wrap32(top), correctedRight,
                             Wrap32(bottom)};
        pageY += metrics_.bodyHeight;
        ++count;
    }
    return count;
}

LoadResult HtfPage::LoadFromReader(TextFileReader& in, std::string_view path,
                                   const LoadOptions& options) {
    // Row heights are worked out while reading, so the font metrics have to be there before the
    // first record.
    if (metrics_.headingHeight == 0) {
        CreateFonts();
    }
    if (options.reportFailure == 0) {
        // The page being left is remembered here, before pagePath and scrollPos are overwritten
        // below.
        history.push_back({pagePath, scrollPos});
    }
    pageLoaded_ = true;
    pagePath = std::string(path);
    scrollPos = options.scrollPos;
    documentHeight = 0;
    leftMargin = 5;
    indentOn = 0;
    widenedOnce = 0;
    ClearPage();

    auto title = ReadHtfLine(in);
    caption = title ? TrimRight(*title) : std::string();
    Host().SetCaption(caption);
    selectedField = nullptr;

    int32_t rowHeight = 0;
    int32_t lineHeight = metrics_.bodyHeight;
    int64_t pageY = 0;
    int32_t recordCount = 0;
    int32_t rowNumber = 0;
    int32_t rowFirst = 0;
    int32_t nextButtonId = cmd::kFirstAnswer;
    StoryField* pendingInner = nullptr;
    // A value that cannot be read keeps the value of the record before.
    int32_t code = 0;
    int32_t rowEnd = 0;

    // previous is the height of the record before. With small at 12 and body at 16, red text after
    // small text gets 12, and at the start of the page 16.
    auto heightOf = [&](int32_t type, int32_t previous) -> int32_t {
        // Red text beside small text is small itself.
        if (EffectiveType(type) == kRed) {
            return previous == metrics_.smallHeight ? metrics_.smallHeight : metrics_.bodyHeight;
        }
        return StyleHeight(type);
    };

    // Reads one field's code and segments and hands the field to the page's list. An inner field
    // (embedded 1) adds no scroll lines; the next outer field picks it up through pendingInner.
    // The returned pointer stays valid as the list grows, since the list holds owning pointers. It
    // is null if the code line is missing.
    auto readField = [&](int32_t embedded) -> StoryField* {
        auto codeLine = ReadHtfLine(in);
        if (!codeLine) {
            return nullptr;
        }
        std::string fieldCode = TrimRight(*codeLine);
        // The current row is not yet in rows, so this is the index of the row before it, and -1 in
        // the first row.
        auto field = std::make_unique<StoryField>(Wrap32(int64_t(rows.size()) - 1), embedded);
        if (!embedded) {
            fieldPrefixChar = fieldCode.substr(0, 1);
        }
        field->SetCode(std::move(fieldCode));
        if (!embedded && pendingInner) {
            field->inner = pendingInner;
            pendingInner = nullptr;
        }
        StoryField* raw = field.get();
        const int segmentCount = ReadSegmentBlock(in, *field, pageY);
        if (!embedded) {
            // A field gets one scroll line more than it has segments. Two segments give three
            // lines, and with a body height of 16 documentHeight grows by 48.
            for (int k = 0; k <= segmentCount; ++k) {
                scrollLines.push_back({rowNumber, metrics_.bodyHeight, documentHeight});
                documentHeight = Wrap32(int64_t{documentHeight} + metrics_.bodyHeight);
            }
        }
        fields.push_back(std::move(field));
        // Asked after the segments are read, so the filter sees the complete field. A field left
        // out shows its corrected text and is inactive.
        if (options.leaveOut && options.leaveOut(*raw)) {
            raw->corrected = 1;
            raw->active = 0;
        }
        return raw;
    };

    while (auto line = ReadHtfLine(in)) {
        std::string text = DropLastChar(*line);
        bool complete = false;
        if (auto typeLine = ReadHtfLine(in)) {
            code = ReadDecimal(*typeLine);
            if (auto flagLine = ReadHtfLine(in)) {
                rowEnd = (*flagLine == "1\n") ? 1 : 0;
                complete = true;
            }
        }
        // A record cut off by the end of the file is still kept as an element, but adds no row,
        // link, button or field.
        if (complete) {
            ++recordCount;
            const int32_t type = EffectiveType(code);
            lineHeight = heightOf(type, lineHeight);
            switch (type) {
                case kHeadingLink:
                case kLink:
                case kPictureLink: {
                    // The right edge comes before the left in the file. The link is kept only if
                    // its target could be read as well, and drawing later replaces this hot spot
                    // with the measured one.
                    auto right = ReadHtfLine(in);
                    auto left = right ? ReadHtfLine(in) : std::nullopt;
                    auto target = left ? ReadHtfLine(in) : std::nullopt;
                    if (target) {
                        HtfLink link;
                        link.hotSpot = {ReadDecimal(*left), Wrap32(pageY), ReadDecimal(*right),
                                        Wrap32(pageY + lineHeight)};
                        link.target = DropLastChar(*target);
                        link.opensPicture = type == kPictureLink ? 1 : 0;
                        // The record itself is appended at the end of the loop, so the present
                        // size is the index it will get.
                        link.element = elements.size();
                        links.push_back(std::move(link));
                    }
                    break;
                }
                case kAnswerButton: {
                    if (auto answer = ReadHtfLine(in)) {
                        AnswerButtonRecord button;
                        button.id = nextButtonId;
                        button.answerCode = TrimRight(*answer);
                        // The row's scroll line is added when the row ends; the present count is
                        // the index that line will have.
                        button.scrollLine = Wrap32(int64_t(scrollLines.size()));
                        button.element = elements.size();
                        answerButtons.push_back(std::move(button));
                        nextButtonId = Wrap32(int64_t{nextButtonId} + 1);
                    }
                    break;
                }
                case kInnerField: {
                    // The inner field comes first in the file and in the list, an order that
                    // RunLayout and the page outline count on.
                    if (StoryField* inner = readField(1)) {
                        pendingInner = inner;
                        readField(0);
                    }
                    break;
                }
                case kField:
                    readField(0);
                    break;
                default:
                    break;
            }
            if (rowEnd == 0) {
                rowHeight = std::max(rowHeight, lineHeight);
            } else {
                // The closing record's height counts only if no earlier record gave one. A closing
                // text record of 16 after small text of 12 leaves the row at 12.
                if (rowHeight == 0) {
                    rowHeight = lineHeight;
                }
                rows.push_back({rowFirst, rowHeight, documentHeight});
                pageY += rowHeight;
                // A row closed by a field record already got its scroll lines in readField.
                if (type != kField && type != kInnerField) {
                    scrollLines.push_back({rowNumber, rowHeight, documentHeight});
                    documentHeight = Wrap32(int64_t{documentHeight} + rowHeight);
                }
                rowHeight = 0;
                ++rowNumber;
                rowFirst = recordCount;
            }
        }
        elements.push_back({std::move(text), code, rowEnd});
    }

    Host().SetScrollRange(0, Wrap32(int64_t(rows.size()) - 1));
    Host().SetScrollPosition(scrollPos);
    // Rows are drawn from y 5, so the picture needs room below their summed height. Ten rows of 16
    // end at 165; the extra line makes the picture 176 high instead of 160, which would cut the
    // last row.
    documentHeight = Wrap32(int64_t{documentHeight} + metrics_.bodyHeight);
    if (!skipBuild_) {
        FullBuild();
    }
    return kLoaded;
}

LoadResult HtfPage::LoadWithoutLayout(TextFileReader& reader, std::string_view path,
                                      const LoadOptions& options) {
    // Set just for this call: the model is filled but no picture is made, and the next ordinary
    // load builds again.
    skipBuild_ = true;
    const LoadResult result = LoadFromReader(reader, path, options);
    skipBuild_ = false;
    return result;
}

}  // namespace ink
