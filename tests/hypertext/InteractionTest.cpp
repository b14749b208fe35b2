/*
 * Clicks and scrolls a loaded page and checks the messages shown, the field state and the scroll
 * position. Each test loads first, since the layout supplies the hot spots that are then clicked.
 * The record builders used here come from the test namespace, not from htftest.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "hypertext/HtfTestSupport.h"
#include "support/HtfText.h"

namespace ink {
namespace {

using test::FieldRecord;
using test::Lines;
using test::TextRecord;

class InteractionTest : public ::testing::Test {
protected:
    InteractionTest() : files(std::filesystem::temp_directory_path()), page(messages, files) {}
    void Load(const std::string& text) {
        // A failed ASSERT in a helper leaves only the helper; the test body goes on.
        TextFileReader reader(text);
        ASSERT_EQ(page.LoadFromReader(reader, "page.htf"), 1);
    }
    ScriptedMessages messages;
    FileLookup files;
    htftest::BendablePage page;
};

TEST_F(InteractionTest, EarlierLinkWinsAndRightBottomEdgesMiss) {
    Load(Lines(
        {"Links", "Alpha", "12", "0", "0", "0", "a.htf", "Beta", "12", "1", "0", "0", "b.htf"}));
    ASSERT_EQ(page.Links().size(), 2u);
    // A copy, because the model's rectangles are changed below.
    const Rect a = page.Links()[0].hotSpot;
    page.HitTest(a.left, a.top);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Jumping to a.htf");
    EXPECT_EQ(messages.Shown()[0].caption, "Jump!");

    // Overlapping hot spots: only the first in file order reacts.
    page.Model().links[1].hotSpot = a;
    // Without this the next count would include the first click's message.
    messages.Clear();
    page.HitTest(a.left + 1, a.top + 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Jumping to a.htf");

    messages.Clear();
    // Emptied so that Beta cannot answer a click just past Alpha's edge.
    page.Model().links[1].hotSpot = {};
    page.HitTest(a.right, a.top);
    page.HitTest(a.left, a.bottom);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(InteractionTest, DefaultFieldClickTogglesAndNamesTheCode) {
    Load(Lines({"Fields", "Go", "12", "0", "200", "250", "x.htf"}) +
         FieldRecord("A3.1", "runned", "ran", 1));
    // Taken after loading, when the layout has placed the segment; the offset of 1 keeps the click
    // off the edges.
    const Rect r = page.Fields()[0]->segments[0].uncorrectedRect;
    page.HitTest(r.left + 1, r.top + 1);
    EXPECT_EQ(page.Fields()[0]->corrected, 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "A3.1");
    EXPECT_EQ(messages.Shown()[0].caption, "And the Answer is...");
}

TEST_F(InteractionTest, ScrollRequestsFollowTheTable) {
    std::string text = Lines({"Rows"});
    for (int i = 0; i < 10; ++i) {
        text += TextRecord("Row " + std::to_string(i), 1);
    }
    Load(text);
    using R = HtfPage::ScrollRequest;
    struct Step {
        R request;
        int32_t thumb;
        int32_t expected;
    };
    // Each step starts from the position the previous one left, so the order matters. Ten rows
    // give positions 0 to 9: PageDown from 0 stops at 9, while PageUp from 20 reaches 5, a step of
    // 15. The thumb value counts only for the two thumb requests.
    const Step steps[] = {
        {R::LineUp, 0, 0},          {R::PageDown, 0, 9},  {R::LineDown, 0, 9},   {R::PageUp, 0, 0},
        {R::ThumbPosition, 20, 20}, {R::PageUp, 0, 5},    {R::Bottom, 0, 9},     {R::Top, 0, 0},
        {R::LineDown, 0, 1},        {R::EndScroll, 0, 1}, {R::ThumbTrack, 4, 4},
    };
    for (const Step& s : steps) {
        page.Scroll(s.request, s.thumb);
        EXPECT_EQ(page.ScrollPos(), s.expected) << static_cast<int>(s.request);
    }
}

// With only a title line, the click finds no link or field to react to.
TEST_F(InteractionTest, ClickOnEmptyPageDoesNothing) {
    Load(Lines({"Empty"}));
    page.HitTest(10, 10);
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace ink
