#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hypertext/PageHost.h"
#include "hypertext/PageModel.h"
#include "platform/FileLookup.h"
#include "platform/Font.h"
#include "platform/Messages.h"
#include "platform/ScrollRequest.h"
#include "platform/Surface.h"
#include "platform/TextFile.h"

namespace ink {

inline constexpr int32_t kPageWidth = 300;
inline constexpr size_t kHtfLineLimit = 2047;  // a 2048-byte buffer, read with a limit of 2047

// How a page is loaded. reportFailure 1 shows a file that cannot be opened
// to the player and leaves the history alone; 0 stays silent and records the
// page being left in the history. The fields leaveOut names are taken out of
// play: corrected and inactive.
struct LoadOptions {
    int32_t scrollPos = 0;
    int reportFailure = 1;
    FieldFilter leaveOut = {};
};
// 1 on success, 0 when the file cannot be opened.
enum LoadResult : int { kNotLoaded = 0, kLoaded = 1 };

// The line heights and tab width of a page's fonts, measured on its first load.
struct PageMetrics {
    int32_t headingHeight = 0;
    int32_t bodyHeight = 0;
    int32_t largeHeight = 0;
    int32_t mediumHeight = 0;
    int32_t smallHeight = 0;
    int32_t tabWidth = 0;
};

// A place the keyboard focus can stand on: a link, an answer button or a
// story field, by its index in Links(), AnswerButtons() or Fields().
struct FocusStop {
    enum class Kind { None, Link, AnswerButton, Field };
    Kind kind = Kind::None;
    size_t index = 0;
    bool operator==(const FocusStop&) const = default;
};

// A hypertext window's page: the page model (PageContent, PageModel.h), its
// loader (PageLoader.cpp), its layout pass (PageLayout.cpp, FieldDrawing.cpp)
// with the off-screen picture, and the clicks and scrolling
// (PageInteraction.cpp). Windows, the tool and tests all drive this class
// through its operations and read it through its accessors; its data is
// its own and its kinds'.
class HtfPage : protected PageContent {
public:
    HtfPage(MessageService& messages, const FileLookup& files);
    virtual ~HtfPage() = default;
    HtfPage(const HtfPage&) = delete;
    HtfPage& operator=(const HtfPage&) = delete;

    void SetHost(PageHost* host) { host_ = host ? host : &noHost_; }

    LoadResult LoadPage(std::string_view path, const LoadOptions& options = {});
    // The same load from bytes already read.
    LoadResult LoadFromReader(TextFileReader& reader, std::string_view path,
                              const LoadOptions& options = {});
    // The load without its last step, the full build: the model as read.
    LoadResult LoadWithoutLayout(TextFileReader& reader, std::string_view path,
                                 const LoadOptions& options = {});
    void ClearPage();
    // Whether any page has been loaded; a window whose first load failed has
    // nothing to draw, which is not a lack of memory.
    bool PageLoaded() const { return pageLoaded_; }

    // The loaded page, as read and as laid out.
    const PageContent& Content() const { return *this; }
    const std::string& Caption() const { return caption; }
    void SetCaption(std::string newCaption) { caption = std::move(newCaption); }
    const std::string& PagePath() const { return pagePath; }
    // Forgets which file is shown, so that the next open of it loads it again.
    void ForgetPagePath() { pagePath.clear(); }
    const std::vector<HtfElement>& Elements() const { return elements; }
    const std::vector<HtfRow>& Rows() const { return rows; }
    const std::vector<HtfRow>& ScrollLines() const { return scrollLines; }
    const std::vector<AnswerButtonRecord>& AnswerButtons() const { return answerButtons; }
    const std::vector<HtfLink>& Links() const { return links; }
    // The fields own their state (corrected, active), which the game changes.
    const std::vector<std::unique_ptr<StoryField>>& Fields() const { return fields; }
    int32_t DocumentHeight() const { return documentHeight; }
    // The first character of the last outer field's code.
    const std::string& FieldPrefix() const { return fieldPrefixChar; }
    // Where an answer button stands in the page picture, as the layout puts
    // it when its scroll line is at the top; empty when it has no line.
    Rect AnswerButtonRect(size_t button) const;

    // The view of the page: the pages left, where it is scrolled, the field
    // selected.
    const std::vector<HistoryEntry>& History() const { return history; }
    int32_t ScrollPos() const { return scrollPos; }
    void SetScrollPos(int32_t position) { scrollPos = position; }
    StoryField* SelectedField() const { return selectedField; }
    void SetSelectedField(StoryField* field) { selectedField = field; }
    const PageMetrics& Metrics() const { return metrics_; }
    int32_t LeftMargin() const { return leftMargin; }
    int32_t IndentOn() const { return indentOn; }
    // 1 draws uncorrected errors in colour (guide pages), 0 in black (story).
    int32_t ColorErrors() const { return colorErrors; }
    void SetColorErrors(int32_t on) { colorErrors = on; }
    bool MemoryFailureShown() const { return memoryFailureShown != 0; }
    // Set while the program ends: a close then destroys the window.
    int32_t Closing() const { return closing; }
    void SetClosing(int32_t on) { closing = on; }

    // Layout and drawing.
    void LayoutAndDraw(Surface& dc, const Rect& clip);
    int EnsurePageImage(int32_t height);
    void Redraw();
    void PlaceAnswerButtons(int show);
    void MemoryFailure();
    // Top of the first visible display line in page coordinates. A page with
    // story fields scrolls by its rows as laid out: fields add scroll lines
    // of their own, which would move the view past the text and through the
    // middle of rows.
    int32_t VisibleTop() const;
    // Copies the visible strip into a window-sized picture, selection
    // included, filling the page picture's rows that come into view first.
    void Paint(Surface& client);
    // The page picture with every row filled in; null when there is none.
    const Surface* PagePicture();
    // The page picture as it stands: rows not yet in view may be unfilled.
    const Surface* PagePictureSoFar() const { return pageImage.get(); }
    // Places rows, fields, hot spots and buttons as drawing the whole page
    // would, and leaves the pixels to be filled as rows come into view.
    void LayOutForPainting();
    // Where the widest row of the page ends, as the layout that widens the
    // window measures it; 0 without a page picture.
    int32_t WidestRow();

    // Interaction: a click at a client point, the default reactions to links
    // and fields, and scrolling by rows.
    virtual void OnLinkClick(const HtfLink& link);
    virtual void OnFieldClick(StoryField& field);
    void HitTest(int32_t clientX, int32_t clientY);
    using ScrollRequest = ink::ScrollRequest;
    void Scroll(ScrollRequest request, int32_t thumbPosition = 0);

    // The keyboard focus (PageFocus.cpp). It stands on one stop of
    // FocusOrder() or none; a load clears it. The ring is drawn only once the
    // keyboard has moved the focus, so a page played by pointer looks as it
    // always did.
    FocusStop FocusedElement() const;
    StoryField* FocusedField() const;
    bool FocusRingShown() const { return focusRingShown_; }
    // Tab (+1) and Shift+Tab (-1): the next or previous stop in page order,
    // round past the ends, scrolled into view. Without a focus the walk
    // starts from the selected field or the view. False when the page has
    // no stop.
    bool MoveFocus(int direction);
    // Puts the focus on a stop without showing the ring.
    void SetFocus(FocusStop stop);
    // Enter or Space: what a click on the focused stop does. False with none.
    bool ActivateFocus();
    // The stops in page order.
    virtual std::vector<FocusStop> FocusOrder() const;
    // Where a stop stands in page coordinates; empty when it has no place.
    Rect FocusRect(FocusStop stop) const;
    // Where a stop begins, top then left, which orders stops as they are read.
    std::pair<int32_t, int32_t> FocusStart(FocusStop stop) const;
    // Scrolls as little as shows the page rectangle whole, or its top.
    void ScrollIntoView(const Rect& pageRect);

    // A field's whole text, corrected or not, its inner field's written in.
    static std::string FullText(const StoryField& field, bool correctedText, bool expand);

    struct Fonts {
        std::shared_ptr<const Font> heading, body, large, smallBold, small, medium, bold, italic;
    };
    const Fonts& PageFonts() const { return fonts_; }

    // Display lines as the layout pass walks them, for tools that check where
    // rows end. A row of the page file is one display line, or several when a
    // field in it runs over more than one.
    struct LineMeasure {
        // The widths of a field's segments, each on a line of its own, in the
        // field's font (set on dc).
        std::function<std::vector<int32_t>(const StoryField&, Surface& dc)> segmentWidths;
        // Where each display line ends: its row, the row's first element, the
        // line within the row (0 first) and the x where it ends.
        std::function<void(size_t row, size_t firstElement, size_t lineInRow, int32_t right)>
            lineEnd;
    };
    // Walks the whole page with the layout pass, measuring only; the model is
    // left exactly as it was.
    void MeasureDisplayLines(const LineMeasure& measure) const;
    // Each stretch of text the layout places, in page order: where it starts
    // in the page picture, its text, and the field it belongs to (null for
    // the page's own text), with dc holding its font for measuring. A
    // measuring walk: the page and its picture stay as they are.
    using TextVisitor = std::function<void(Surface& dc, int32_t x, int32_t y, std::string_view text,
                                           const StoryField* field)>;
    void WalkText(const TextVisitor& visit) const;

protected:
    PageHost& Host() const { return *host_; }
    // Enter on an answer button; a page without a game has nothing to answer.
    virtual void PressAnswerButton(size_t index) {}
    void FocusOnField(StoryField* field) { focusField_ = field; }
    MessageService& Messages() const { return messages_; }
    const FileLookup& Files() const { return files_; }

    // The layout's own steps.
    // The line height of a record type's style.
    int32_t StyleHeight(int32_t type) const;
    int32_t SelectStyle(Surface& dc, int32_t type) const;
    void FullBuild();
    TextExtent DrawField(StoryField& field, Surface& dc, int32_t& x, int32_t& y, int32_t margin,
                         int32_t tabs, bool draw, int32_t colors) const;
    static void PlaceInner(StoryField& field, int32_t x, int32_t y);

    // The view of the page, which its kinds (the guide, the story) move.
    std::vector<HistoryEntry> history;
    int32_t scrollPos = 0;
    StoryField* selectedField = nullptr;
    int32_t colorErrors = 1;
    int32_t closing = 0;

private:
    void CreateFonts();
    int32_t TopAt(int32_t position) const;
    int32_t ScrollPositions() const;
    void DrawFocusRing(Surface& client, int32_t top) const;
    void DropPageImage();
    // Which rows a layout pass fills with pixels. A pass that draws always
    // places hot spots and fields, whether it fills pixels or not.
    struct PaintRange {
        size_t firstRow = 0;
        size_t endRow = static_cast<size_t>(-1);
        bool resume = false;      // start at firstRow from its kept state
        bool recordRows = false;  // keep each row's starting state
    };
    int32_t RunLayout(Surface& dc, const Rect& clip, bool draw, const PaintRange& paint,
                      const LineMeasure* lines = nullptr);
    void PaintRowsAbove(int64_t bottom);
    int ReadSegmentBlock(TextFileReader& in, StoryField& field, int64_t& pageY) const;

    PageMetrics metrics_;
    int32_t leftMargin = 5;
    int32_t indentOn = 0;
    int32_t widenedOnce = 0;
    int32_t memoryFailureShown = 0;
    std::unique_ptr<Surface> pageImage;

    MessageService& messages_;
    const FileLookup& files_;
    PageHost noHost_;
    PageHost* host_ = &noHost_;
    Fonts fonts_;
    bool skipBuild_ = false;
    const TextVisitor* textVisitor_ = nullptr;
    // The layout walk's state where each row starts, for painting a row
    // without walking the rows above it again.
    struct RowStart {
        size_t element;
        int32_t x;
        int32_t y;
        size_t linkIndex;
        size_t fieldIndex;
        int32_t indentOn;
        int32_t leftMargin;
        std::shared_ptr<const Font> font;
        Rgb color;
    };
    std::vector<RowStart> rowStarts_;
    size_t paintedRows_ = 0;  // rows whose pixels are in the page picture
    bool pageLoaded_ = false;
    // Where each row stands in the page picture, from the last drawing.
    std::vector<int32_t> rowTops_;
    // The last page's picture, kept for reuse when the next one has its size.
    std::unique_ptr<Surface> spareImage_;
    // A link or button focus is an index; a field focus is the field, which
    // keeps its place when errorless fields are inserted around it.
    FocusStop focus_;
    StoryField* focusField_ = nullptr;
    bool focusRingShown_ = false;
};

}  // namespace ink
