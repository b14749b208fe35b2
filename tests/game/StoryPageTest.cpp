/*
 * Checks how a loaded story becomes fields that can be clicked, walked with the keyboard and
 * painted. A test builds the story from text records, feeds it through Load at a chosen level,
 * then acts on the page and reads back its fields, selection, focus and scroll position. The first
 * fixture owns the page, and the keyboard fixture inherits it and adds helpers for focus and
 * painting. Where GenerateErrorlessFields is used, it comes after Load and before field indexes
 * are used, because it puts new fields between the loaded ones and so shifts them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "game/StoryPage.h"
#include "support/HtfText.h"

namespace ink {
namespace {

using test::FieldRecord;
using test::Lines;
using test::TextRecord;

// Members are built in the order they are declared, so messages and files exist by the time page
// is given them; keep page last.
class StoryPageTest : public ::testing::Test {
protected:
    StoryPageTest() : files(std::filesystem::temp_directory_path()), page(messages, files) {}
    // A fatal assertion here ends only Load, so after a failed load the test body still goes on
    // with whatever the page then holds.
    void Load(const std::string& text, int level) {
        TextFileReader reader(text);
        ASSERT_EQ(page.LoadFromReader(reader, "story.htf",
                                      {.leaveOut = StoryPage::LevelRule(level, "K")}),
                  1);
    }
    std::vector<std::string> Codes() const {
        std::vector<std::string> out;
        for (const auto& f : page.Fields()) {
            out.push_back(f->code);
        }
        return out;
    }
    ScriptedMessages messages;
    FileLookup files;
    StoryPage page;
};

// Read by rows, this is 0: "The cat run home.", 1: "It was late.", 2: "Bad", 3: empty, 4: "The
// end." A last argument of 0 keeps the row open, which is why the first three records share row 0.
const std::string kStory = Lines({"Tale"}) + TextRecord("The cat ", 0) +
                           FieldRecord("K3.1", "run", "ran", 0) + TextRecord(" home.", 1) +
                           TextRecord("It was late.", 1) + FieldRecord("K2.4", "Bad", "Good", 1) +
                           TextRecord("", 1) + TextRecord("The end.", 1);

TEST_F(StoryPageTest, ErrorlessFieldsComeFromPlainTextInReadingOrder) {
    Load(kStory, 2);
    int32_t count = 0;
    page.GenerateErrorlessFields(count);
    // Of the five plain texts, four become fields with the code K0; the empty one on row 3 gives
    // none.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"K0", "K3.1", "K0", "K0", "K2.4", "K0"}));
    // lineIndex is the number of completed rows before the text.
    EXPECT_EQ(page.Fields()[0]->lineIndex, 0);
    EXPECT_EQ(page.Fields()[2]->lineIndex, 0);
    EXPECT_EQ(page.Fields()[3]->lineIndex, 1);
    // Rows 0 to 3 are complete before this text, and the empty row counts too, hence 4.
    EXPECT_EQ(page.Fields()[5]->lineIndex, 4);
    EXPECT_EQ(page.Fields()[5]->segments[0].uncorrectedText, "The end.");
    EXPECT_EQ(page.Fields()[5]->segments[0].correctedText, "The end.");
    EXPECT_EQ(page.Elements()[1].type, kField);
    // The generated fields are laid out where their text stood.
    EXPECT_GT(page.Fields()[2]->segments[0].uncorrectedRect.left,
              page.Fields()[1]->segments[0].uncorrectedRect.left);
}

TEST_F(StoryPageTest, ClickSelectsOnlyUncorrectedFields) {
    Load(kStory, 0);  // the content field is disabled at Beginning
    ASSERT_EQ(page.Fields().size(), 2u);
    const Rect grammar = page.Fields()[0]->segments[0].uncorrectedRect;
    page.HitTest(grammar.left + 1, grammar.top + 1);
    EXPECT_EQ(page.SelectedField(), page.Fields()[0].get());

    const StoryField& content = *page.Fields()[1];
    EXPECT_EQ(content.active, 0);
    EXPECT_EQ(content.corrected, 1);
    // A field left out by the level counts as corrected from the start, so its corrected rectangle
    // is the one that was laid out.
    const Rect r = content.segments[0].correctedRect;
    page.HitTest(r.left + 1, r.top + 1);
    EXPECT_EQ(page.SelectedField(), nullptr);  // any click clears the selection
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(StoryPageTest, ClickOnCorrectedInnerFieldReachesOuterField) {
    // The inner field is listed first, and its text "wint" stands where the caret is in the outer
    // text. The row therefore reads "she wint out", with the inner word inside the area of the
    // outer field.
    const std::string nested =
        Lines({"Tale", "",          "18", "1",    "K6.1",          "start", "0",     "0",
               "wint", "0",         "0",  "went", "end",           "K3.2",  "start", "0",
               "0",    "she ^ out", "0",  "0",    "she ^ outside", "end"});
    Load(nested, 1);
    ASSERT_EQ(page.Fields().size(), 2u);
    StoryField& inner = *page.Fields()[0];
    StoryField& outer = *page.Fields()[1];
    ASSERT_EQ(outer.inner, &inner);
    const Rect word = inner.segments[0].uncorrectedRect;
    page.HitTest(word.left + 2, word.top + 1);
    EXPECT_EQ(page.SelectedField(), &inner);

    inner.corrected = 1;
    // Drawing sets only the rectangle of the text now shown, so correctedRect can be read only
    // after the page is drawn again.
    page.Redraw();
    const Rect again = inner.segments[0].correctedRect;
    // The inner field can no longer be selected, so the click falls through to the field around
    // it.
    page.HitTest(again.left + 2, again.top + 1);
    EXPECT_EQ(page.SelectedField(), &outer);
}

TEST_F(StoryPageTest, SelectFirstErrorSkipsErrorlessAndCorrectedFields) {
    std::string text = Lines({"Tale"});
    // Eight full rows come first, which puts the K0 field on row 8 and the K5.1 field on row 9.
    // The expected scroll position is then 9 - 3 = 6.
    for (int i = 0; i < 8; ++i) {
        text += TextRecord("Line " + std::to_string(i), 1);
    }
    text += FieldRecord("K0", "fine", "fine", 1) + FieldRecord("K5.1", "a", "b", 1);
    Load(text, 2);
    // With the field marked uncorrected, its code K0 is the reason left for passing it over.
    page.Fields()[0]->corrected = 0;
    page.SelectFirstError();
    ASSERT_EQ(page.SelectedField(), page.Fields()[1].get());
    EXPECT_EQ(page.ScrollPos(), page.Fields()[1]->lineIndex - 3);

    page.Fields()[1]->corrected = 1;
    // Cleared by hand, so that a selection seen afterwards can only come from the second search.
    page.SetSelectedField(nullptr);
    page.SelectFirstError();
    EXPECT_EQ(page.SelectedField(), nullptr);
}

}  // namespace
}  // namespace ink

namespace ink {
namespace {

using test::FieldRecord;
using test::Lines;
using test::TextRecord;

class StoryKeyboardTest : public StoryPageTest {
protected:
    // The check of the kind does not stop the test; for another kind of stop the index is still
    // returned, and it counts within that kind.
    size_t Focused() const {
        const FocusStop stop = page.FocusedElement();
        EXPECT_EQ(stop.kind, FocusStop::Kind::Field);
        return stop.index;
    }
    // Each call paints on a new surface, so nothing of an earlier picture shows through. The fixed
    // pixel format lets two pictures be compared with ==.
    QImage Painted() {
        auto client = Surface::Create(300, 120);
        page.Paint(*client);
        return client->Image().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(StoryKeyboardTest, TabWalksTheSelectableFieldsInReadingOrder) {
    Load(kStory, 2);
    int32_t count = 0;
    page.GenerateErrorlessFields(count);
    ASSERT_EQ(page.Fields().size(), 6u);

    // Forward round past the end, and back round past the start.
    std::vector<size_t> walk;
    // There are six stops, so the seventh step wraps from field 5 to field 0.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(page.MoveFocus(1));
        walk.push_back(Focused());
    }
    EXPECT_EQ(walk, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 0}));
    ASSERT_TRUE(page.MoveFocus(-1));
    EXPECT_EQ(Focused(), 5u);

    // A corrected field is no stop; from a focused field corrected meanwhile
    // the walk goes on from where it stands, either way.
    page.Fields()[3]->corrected = 1;
    page.SetFocus({FocusStop::Kind::Field, 2});
    // From 2 the walk passes the corrected field 3 and lands on 4.
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 4u);
    page.Fields()[4]->corrected = 1;
    // The focus sits on field 4, itself corrected by now. Going back passes 3 and reaches 2; the
    // later step forward passes 3 and 4 and reaches 5.
    page.MoveFocus(-1);
    EXPECT_EQ(Focused(), 2u);
    page.Fields()[2]->corrected = 1;
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 5u);
}

TEST_F(StoryKeyboardTest, FieldsOutOfPlayAtTheLevelAreNoStops) {
    Load(kStory, 0);  // the content field is out of play at Beginning
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 0u);
    // With a single stop on the page, the walk wraps round onto the same field.
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 0u);
}

TEST_F(StoryKeyboardTest, EnterSelectsAsAClickDoesAndAClickMovesTheFocus) {
    Load(kStory, 1);
    page.MoveFocus(1);
    page.MoveFocus(1);
    ASSERT_TRUE(page.ActivateFocus());
    EXPECT_EQ(page.SelectedField(), page.Fields()[1].get());
    EXPECT_EQ(page.FocusedField(), page.Fields()[1].get());

    const Rect r = page.Fields()[0]->segments[0].uncorrectedRect;
    page.HitTest(r.left + 1, r.top + 1);
    EXPECT_EQ(page.FocusedField(), page.Fields()[0].get());
    // The step counts from the clicked field 0. From field 1, where the keyboard had left the
    // focus, it would have wrapped to 0 instead.
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 1u);
}

// "she ^ out" holds "wint": the outer field is read first, though listed second.
TEST_F(StoryKeyboardTest, AnOuterFieldComesBeforeTheInnerFieldInside) {
    Load(Lines({"Tale", "",          "18", "1",    "K6.1",          "start", "0",     "0",
                "wint", "0",         "0",  "went", "end",           "K3.2",  "start", "0",
                "0",    "she ^ out", "0",  "0",    "she ^ outside", "end"}),
         1);
    ASSERT_EQ(page.Fields()[1]->inner, page.Fields()[0].get());
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 1u);
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 0u);
}

TEST_F(StoryKeyboardTest, TheFirstTabStartsAtTheSelection) {
    Load(kStory, 1);
    page.SelectField(*page.Fields()[1]);
    page.SetFocus({});
    // Without a focus the walk begins on the selected field itself, field 1, where a start from
    // the top would give 0.
    page.MoveFocus(1);
    EXPECT_EQ(Focused(), 1u);
}

TEST_F(StoryKeyboardTest, TheFocusScrollsIntoViewBothWays) {
    std::string story = Lines({"Long"}) + FieldRecord("K3.1", "run", "ran", 1);
    // Sixty rows between the two errors keep the second one out of the first view.
    for (int i = 0; i < 60; ++i) {
        story += TextRecord("Line " + std::to_string(i), 1);
    }
    story += FieldRecord("K3.2", "goed", "went", 1);
    Load(story, 1);
    // Rectangles and VisibleTop are in page pixels, while ScrollPos counts rows. 398 is the view
    // height these checks take for a page that was given no host.
    auto inView = [&](size_t field) {
        const Rect r = page.Fields()[field]->segments[0].uncorrectedRect;
        return r.top >= page.VisibleTop() && r.bottom <= page.VisibleTop() + 398;
    };
    page.MoveFocus(1);
    EXPECT_EQ(page.ScrollPos(), 0);
    page.MoveFocus(1);
    EXPECT_GT(page.ScrollPos(), 0);
    EXPECT_TRUE(inView(1));
    // The third step wraps to field 0, so the view has to go back up to the top.
    page.MoveFocus(1);
    EXPECT_EQ(page.ScrollPos(), 0);
    EXPECT_TRUE(inView(0));
}

TEST_F(StoryKeyboardTest, TheRingIsDrawnOnlyOnceTheKeyboardMovedTheFocus) {
    Load(kStory, 1);
    const QImage plain = Painted();
    // A focus put there without a key, as a click or a hint puts it.
    page.SetFocus({FocusStop::Kind::Field, 0});
    EXPECT_EQ(Painted(), plain);
    EXPECT_FALSE(page.FocusRingShown());

    // The focus is dropped so that the step lands on field 0 again; from field 0 it would move on
    // to field 1.
    page.SetFocus({});
    page.MoveFocus(1);
    EXPECT_TRUE(page.FocusRingShown());
    const QImage ringed = Painted();
    EXPECT_NE(ringed, plain);
    // The field's own text stays as it was under the ring.
    const Rect r = page.Fields()[0]->segments[0].uncorrectedRect;
    // Page coordinates serve as picture coordinates here, which works only while the page is not
    // scrolled.
    EXPECT_EQ(ringed.copy(r.left, r.top, r.right - r.left, r.bottom - r.top),
              plain.copy(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

}  // namespace
}  // namespace ink
