#include <gtest/gtest.h>

#include <filesystem>

#include "hypertext/HtfTestSupport.h"
#include "hypertext/PageOutline.h"
#include "support/HtfText.h"

namespace ink {
namespace {

using htftest::ButtonRecord;
using htftest::LinkRecord;
using htftest::Record;

class PageOutlineTest : public ::testing::Test {
protected:
    PageOutlineTest() : files(std::filesystem::temp_directory_path()), page(messages, files) {}
    void Load(const std::string& text) {
        TextFileReader reader(text);
        ASSERT_EQ(page.LoadFromReader(reader, "page.htf"), 1);
    }
    ScriptedMessages messages;
    FileLookup files;
    HtfPage page;
};

// A rule page as the compiler writes one: rows break inside a bold run, a
// blank row ends a paragraph, links stand in their own rows.
TEST_F(PageOutlineTest, ARulePageReadsAsHeadingsParagraphsLinksAndNamedButtons) {
    Load(htftest::Lines({"Commas"}) + Record("Commas", kHeading, 1) +
         Record("Find the rule.", kSmall, 1) + Record("", kText, 1) + ButtonRecord("", 0, "K5.3") +
         Record("A comma before and, but,", kBold, 1) + Record("or, so", kBold, 0) +
         Record(" when the word joins.", kText, 1) + ButtonRecord("", 0, "K5.4") +
         Record("Lists take commas.", kText, 1) + ButtonRecord("", 1, "K5.5") +
         Record("", kText, 1) + LinkRecord("All the rules", kLink, 1, 90, 5, "Kind.htf"));
    ASSERT_EQ(page.AnswerButtons().size(), 3u);
    EXPECT_EQ(AnswerButtonName(page, 0), "Rule 5.3: A comma before and, but, or, so");
    EXPECT_EQ(AnswerButtonName(page, 1), "Rule 5.4: Lists take commas");
    EXPECT_EQ(AnswerButtonName(page, 2), "Rule 5.5");  // nothing written beside it
    EXPECT_EQ(AnswerButtonName(page, 3), "");

    struct Item {
        PageItem::Kind kind;
        std::string text;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
    for (const PageItem& item : PageOutline(page)) {
        items.push_back({item.kind, item.text});
    }
    EXPECT_EQ(
        items,
        (std::vector<Item>{
            {PageItem::kHeadingItem, "Commas"},
            {PageItem::kParagraphItem, "Find the rule."},
            {PageItem::kAnswerButtonItem, "Rule 5.3: A comma before and, but, or, so"},
            {PageItem::kParagraphItem, "A comma before and, but, or, so when the word joins."},
            {PageItem::kAnswerButtonItem, "Rule 5.4: Lists take commas"},
            {PageItem::kParagraphItem, "Lists take commas."},
            {PageItem::kAnswerButtonItem, "Rule 5.5"},
            {PageItem::kLinkItem, "All the rules"},
        }));
}

// The story as one text: a field left out of play reads as its corrected
// words but is no child; the inner field of a pair stands inside its outer.
TEST_F(PageOutlineTest, AStoryReadsAsOneTextWithItsFieldsInPlace) {
    const std::string story =
        htftest::Lines({"Tale"}) + Record("The cat ", kText, 0) +
        test::FieldRecord("K3.1", "run", "ran", 0) + Record(" off.", kText, 1) +
        Record("", kHalfSpace, 1) + test::FieldRecord("K2.1", "Dogs fly.", "Dogs bark.", 1) +
        Record(" Then ", kText, 0) +
        htftest::PairRecord("", 0, "K6.1", {{0, 10, "hapy", 0, 10, "happy"}}, "K3.3",
                            {{0, 30, "Her ^ went", 0, 30, "She ^ went"}}) +
        Record(" home.", kText, 1);
    TextFileReader reader(story);
    ASSERT_EQ(
        page.LoadFromReader(reader, "tale.htf",
                            {.leaveOut = [](const StoryField& f) { return f.code == "K2.1"; }}),
        1);
    const StoryOutline outline = OutlineStory(page);
    EXPECT_EQ(outline.text, "The cat run off.\nDogs bark. Then Her hapy went home.");
    std::vector<std::string> fields;
    for (const StoryOutline::Field& f : outline.fields) {
        fields.push_back(outline.text.substr(f.start, f.length) + "=" + f.field->code);
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"run=K3.1", "Her hapy went=K3.3", "hapy=K6.1"}));
}

}  // namespace
}  // namespace ink
