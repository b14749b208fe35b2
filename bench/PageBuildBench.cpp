// How long a rule page takes from bytes to a finished picture, against the
// same text laid out and painted by QTextDocument.
//
// Both sides get one page of mixed styles: headings, bold, italic, small and
// red text, links, answer buttons, two-line fields, nested fields and an
// indented passage. The page file and the HTML are made once, outside the
// timed loop.

#include <benchmark/benchmark.h>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "hypertext/HtfPage.h"
#include "platform/FileLookup.h"
#include "platform/Font.h"
#include "platform/Messages.h"
#include "platform/Surface.h"
#include "platform/TextFile.h"

namespace {

// The story window's client height.
constexpr int kClientHeight = 398;

// A window of the story window's size, for paging through a page.
class ScrollHost : public ink::PageHost {
public:
    // Has to equal the height of the surface BM_PageScroll paints into, so that the window the
    // page scrolls for and the window painted are the same size.
    int32_t ClientHeight() const override { return kClientHeight; }
};

// The same rows in the two forms the benchmarks consume: bytes for the page file reader, and a
// QString for setHtml, so that no string conversion falls inside a timed loop.
struct MixedPage {
    std::string htf;
    QString html;
};

// Writes one page twice, as a page file and as HTML, row by row.
class PageWriter {
public:
    // The title is the page file's first line and belongs to no row, so rows_ stays 0. The HTML
    // carries no counterpart of it.
    explicit PageWriter(int rows) : wanted_(rows) {
        htf_ = "Capitalization and Punctuation Rules\n";
        html_ = "<html><body>";
    }

    // Asked once before each row. With a wanted count of zero or less it holds at once, and the
    // page ends up with its title line and no rows.
    bool Full() const { return rows_ >= wanted_; }

    // To be called once, after the last row: it appends the closing tags to the member itself, so
    // a second call would append them again.
    MixedPage Finish() {
        html_ += "</body></html>";
        return {htf_, QString::fromStdString(html_)};
    }

    // The three lines every record starts with; Line adds the further ones.
    void Record(const std::string& text, int type, bool rowEnd) {
        // Record(".", 13, true) writes the lines ".", "13" and "1". An empty text still takes its
        // line, which keeps the three-line shape. Lines that belong to the record's type follow
        // through Line, even when the record has already ended its row.
        htf_ += text + "\n" + std::to_string(type) + "\n" + (rowEnd ? "1\n" : "0\n");
        if (rowEnd) {
            ++rows_;
        }
    }
    void Line(const std::string& line) { htf_ += line + "\n"; }
    // Writes the variable part of a field: one pair gives six lines between "start" and "end", two
    // pairs give twelve. The uncorrected text comes first, and it is the one the HTML side shows.
    void Segments(std::initializer_list<std::pair<const char*, const char*>> segments) {
        Line("start");
        for (const auto& [uncorrected, corrected] : segments) {
            Line("5");
            Line("290");
            Line(uncorrected);
            Line("5");
            Line("290");
            Line(corrected);
        }
        Line("end");
    }
    void Html(const std::string& markup) { html_ += markup; }

private:
    int wanted_;
    int rows_ = 0;
    std::string htf_;
    std::string html_;
};

// Styles of the page layout, as CSS: faces and sizes are pixel heights.
constexpr const char* kStyleSheet =
    "p { margin-top: 0px; margin-bottom: 0px; }"
    ".lg { font-size: 18px; font-weight: bold; }"
    ".md { font-size: 16px; font-weight: bold; }"
    ".hd { font-size: 14px; font-weight: bold; }"
    ".hl { font-size: 14px; font-weight: bold; color: #006900; }"
    ".b { font-weight: bold; }"
    ".br { font-weight: bold; color: #9b0000; }"
    ".sb { font-size: 11px; font-weight: bold; color: #000064; }"
    ".sm { font-size: 11px; color: #000064; }"
    ".r { color: #9b0000; }"
    ".f { color: #ff0000; }"
    ".btn { background-color: #c0c0c0; }"
    ".half { font-size: 6px; }"
    "a { color: #009b00; text-decoration: none; }"
    ".pic { color: #00cd00; }";

// Each pass of the loop must end exactly one row, so n is also the number of the row being
// written. BM_PageBuild checks the loaded row count against the wanted one, so a case that ended
// no row or two would upset that check or the mix. The twelve cases repeat: rows 1, 13 and 25
// share a style and differ only where the number is written into them.
MixedPage MakeMixedPage(int rows) {
    PageWriter w(rows);
    for (int n = 1; !w.Full(); ++n) {
        const std::string num = std::to_string(n);
        switch (n % 12) {
            case 0:
                w.Record("Part " + num + ": Capital Letters", 9, true);
                w.Html("<p class=\"lg\">Part " + num + ": Capital Letters</p>");
                break;
            case 1:
                w.Record("A sentence always begins with ", 13, false);
                w.Record("a capital letter", 2, false);
                w.Record(".", 13, true);
                w.Html(
                    "<p>A sentence always begins with <span class=\"b\">a capital letter</span>"
                    ".</p>");
                break;
            case 2:
                w.Record("", 11, false);
                // The row number keeps the names distinct: row 2 writes G1.2 and row 14 writes
                // G1.14. Case 5 uses the same prefix but never the same n, so the two cannot
                // collide.
                w.Line("G1." + num);
                w.Record("Rule 1." + num + " ", 5, false);
                w.Record("Names of people and places.", 13, true);
                // HTML has no answer button here, so seven spaces on a grey background stand in
                // for its width.
                w.Html(
                    "<p><span class=\"btn\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>"
                    "&nbsp;&nbsp;<i>Rule 1." +
                    num + " </i>Names of people and places.</p>");
                break;
            case 3:
                w.Record("Example: ", 6, false);
                w.Record("careful", 8, false);
                w.Record(" with titles of books.", 6, true);
                w.Html(
                    "<p><span class=\"sm\">Example: </span><span class=\"r\" "
                    "style=\"font-size: 11px\">careful</span><span class=\"sm\"> with titles "
                    "of books.</span></p>");
                break;
            case 4:
                w.Record("See also ", 13, false);
                w.Record("the rule on titles", 12, false);
                // These three lines complete the link record above and must come before the next
                // Record. The row goes on after them with " and ".
                w.Line("160");
                w.Line("50");
                w.Line("1b.htf");
                w.Record(" and ", 13, false);
                w.Record("its picture", 19, true);
                w.Line("250");
                w.Line("190");
                w.Line("pic" + num + ".dib");
                w.Html(
                    "<p>See also <a href=\"1b.htf\">the rule on titles</a> and "
                    "<a class=\"pic\" href=\"pic.dib\">its picture</a></p>");
                break;
            case 5:
                w.Record("In the story, ", 13, false);
                w.Record("", 14, true);
                w.Line("G1." + num);
                w.Segments({{"the editor finds that paris", "the editor finds that Paris"},
                            {"is the capital of france.", "is the capital of France."}});
                w.Html(
                    "<p>In the story, <span class=\"f\">the editor finds that paris<br>"
                    "is the capital of france.</span></p>");
                break;
            case 6:
                w.Record("Then ", 13, false);
                // A nested field: two names, each followed by its own segments, the inner field
                // first. The ^ in the outer text marks where the inner one goes, so the HTML reads
                // "the man were late for the".
                w.Record("", 18, true);
                w.Line("G3." + num);
                w.Segments({{"were", "was"}});
                w.Line("G5." + num);
                w.Segments({{"the man ^ late for the", "the man ^ late for the"},
                            {"train and he ran", "train, and he ran."}});
                w.Html(
                    "<p>Then <span class=\"f\">the man were late for the<br>"
                    "train and he ran</span></p>");
                break;
            case 7:
                w.Record("  *  ", 13, false);
                // This type 15 record has its partner in case 8, so the indented passage spans two
                // rows. Pages of 200 and 2000 rows both end on case 8 (200 = 16 * 12 + 8, 2000 =
                // 166 * 12 + 8), which leaves no passage open at the end.
                w.Record("", 15, false);
                w.Record("An indented explanation that goes", 13, true);
                w.Html("<p>&nbsp;&nbsp;*&nbsp;&nbsp;An indented explanation that goes</p>");
                break;
            case 8:
                w.Record("on over a second line of the page.", 13, false);
                w.Record("", 15, true);
                w.Html("<p style=\"margin-left: 24px\">on over a second line of the page.</p>");
                break;
            case 9:
                // Takes turns between a heading and a link: n = 9 and 33 give the heading, n = 21
                // and 45 the link.
                if (n % 24 == 9) {
                    w.Record("Examples of the rule", 10, true);
                    w.Html("<p class=\"md\">Examples of the rule</p>");
                } else {
                    w.Record("Back to the topics", 1, true);
                    w.Line("140");
                    w.Line("5");
                    w.Line("ind.htf");
                    w.Html("<p><a class=\"hl\" href=\"ind.htf\">Back to the topics</a></p>");
                }
                break;
            case 10:
                w.Record("Note: ", 3, false);
                w.Record("never", 4, false);
                w.Record(" capitalize after a colon.", 13, true);
                w.Html(
                    "<p><span class=\"sb\">Note: </span><span class=\"br\">never</span> "
                    "capitalize after a colon.</p>");
                break;
            case 11:
                w.Record("", 17, true);
                w.Html("<p class=\"half\">&nbsp;</p>");
                break;
        }
    }
    return w.Finish();
}

void BM_PageBuild(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const MixedPage page = MakeMixedPage(rows);
    ink::ScriptedMessages messages;
    const ink::FileLookup files(".");
    // One page for all iterations, as a window keeps its page.
    ink::HtfPage htf(messages, files);
    {
        ink::TextFileReader reader(page.htf);
        htf.LoadFromReader(reader, "bench.htf");
        // Checked once, untimed, because a page that loaded only in part would give a flattering
        // time. The first field is written in row 5, so a shorter page is refused here.
        if (static_cast<int>(htf.Rows().size()) != rows || !htf.PagePictureSoFar() ||
            htf.Fields().empty() || htf.Links().empty() || htf.AnswerButtons().empty() ||
            !messages.Shown().empty()) {
            state.SkipWithError("the generated page did not load as intended");
            return;
        }
    }
    // The story window's client area: the build ends with its first paint.
    auto client = ink::Surface::Create(ink::kPageWidth, kClientHeight);
    // Loading and painting are both timed. Reading the pixels through DoNotOptimize keeps the
    // painting from counting as unused work.
    for (auto _ : state) {
        ink::TextFileReader reader(page.htf);
        htf.LoadFromReader(reader, "bench.htf");
        htf.Paint(*client);
        benchmark::DoNotOptimize(std::as_const(*client).Image().constBits());
    }
    state.counters["height_px"] = htf.DocumentHeight();
    state.counters["bytes"] = static_cast<double>(page.htf.size());
    state.SetItemsProcessed(state.iterations() * rows);
}

// The peer: QTextDocument lays the whole text out, then paints either the
// whole page picture (as the page engine once did) or only the window's part.
void QTextDocumentBuild(benchmark::State& state, bool wholePage) {
    const int rows = static_cast<int>(state.range(0));
    const MixedPage page = MakeMixedPage(rows);
    QFont body(ink::Font::SansSerifFamily());
    body.setPixelSize(12);
    double height = 0;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setDefaultFont(body);
        // Must come before setHtml, since Qt applies a default style sheet only to HTML set
        // afterwards.
        doc.setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
        doc.setDocumentMargin(5);
        doc.setHtml(page.html);
        doc.setTextWidth(ink::kPageWidth);
        // Asking for the size needs the layout of the whole text, so the visible variant saves on
        // painting and image size, not on layout.
        height = doc.size().height();
        // Rounded up so that a fractional last pixel row still fits: a height of 1000.2 gives an
        // image of 1001.
        const int imageHeight = wholePage ? static_cast<int>(std::ceil(height)) : kClientHeight;
        QImage image(ink::kPageWidth, imageHeight, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled. Its allocation and this fill are
        // part of the timed work.
        image.fill(Qt::white);
        QPainter painter(&image);
        if (wholePage) {
            doc.drawContents(&painter);
        } else {
            doc.drawContents(&painter, QRectF(0, 0, ink::kPageWidth, kClientHeight));
        }
        // Ends the painting before the pixels are read.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["height_px"] = height;
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_QTextDocumentBuild(benchmark::State& state) {
    QTextDocumentBuild(state, true);
}
void BM_QTextDocumentVisible(benchmark::State& state) {
    QTextDocumentBuild(state, false);
}

// Scrolling a loaded page from its top to its bottom a window at a time,
// each step painted; the page is loaded afresh, untimed, for every pass.
void BM_PageScroll(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const MixedPage page = MakeMixedPage(rows);
    ink::ScriptedMessages messages;
    const ink::FileLookup files(".");
    ink::HtfPage htf(messages, files);
    ScrollHost host;
    htf.SetHost(&host);
    auto client = ink::Surface::Create(ink::kPageWidth, kClientHeight);
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ink::TextFileReader reader(page.htf);
        htf.LoadFromReader(reader, "bench.htf");
        // The first window is painted while the clock is stopped, so only the scroll steps are
        // timed.
        htf.Paint(*client);
        state.ResumeTiming();
        int32_t last = -1;
        // Ends when a PageDown no longer moves the page. With positions 0, 390 and 500 as the
        // bottom, it takes three steps, the last of which finds 500 unchanged but is still painted
        // and counted. Starting last at -1 lets the first step run from position 0.
        while (htf.ScrollPos() != last) {
            last = htf.ScrollPos();
            htf.Scroll(ink::HtfPage::ScrollRequest::PageDown);
            htf.Paint(*client);
            ++steps;
        }
        benchmark::DoNotOptimize(std::as_const(*client).Image().constBits());
    }
    // steps adds up over all iterations, and kAvgIterations divides it back to the steps of one
    // pass.
    state.counters["pages"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

// BenchMain finds these results by name, such as "BM_PageBuild/200", and leaves out a ratio whose
// name is missing, so a renamed function or changed argument has to be followed there. Both sides
// of a ratio also need the same unit, because the reported times are divided as they stand.
BENCHMARK(BM_PageBuild)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageScroll)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTextDocumentBuild)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTextDocumentVisible)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
