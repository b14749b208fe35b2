// Large Print draws pages at a denser surface while the layout stays
// logical: every page the game ships, at every level that changes it, has
// the same rows, row texts, fields, hot spots and buttons as at 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Levels.h"
#include "game/StoryCatalogue.h"
#include "hypertext/HtfTestSupport.h"
#include "platform/Zoom.h"
#include "support/FileBytes.h"
#include "support/ShippedItems.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using htftest::RecordingHost;

// Differs from its base in the density alone. Window and client sizes keep the same defaults in
// both runs, so a difference in layout can only stem from the scale.
class ScaledHost : public RecordingHost {
public:
    explicit ScaledHost(int scale) : scale_(scale) {}
    int PixelScale() const override { return scale_; }

private:
    int scale_;
};

// What a player sees placed on a page, in logical pixels.
struct PageLayout {
    int loaded = 0;
    int32_t documentHeight = 0;
    int32_t widest = 0;
    // Stays 0 when the page has no picture, which matches no real scale.
    int pictureScale = 0;
    std::vector<int32_t> widenedTo;
    std::vector<std::string> rows;  // top, height and text of each row
    std::vector<std::string> scrollLines;
    std::vector<Rect> places;  // field segments, hot spots, answer buttons
};

// A row at 120 that is 18 high becomes "120+18", so a failed comparison shows readable rows.
std::string Describe(const HtfRow& row) {
    return std::to_string(row.top) + "+" + std::to_string(row.height);
}

// Builds page, host and messages anew for each call and copies the results out, so two runs share
// no page state and can be compared after both pages are gone.
PageLayout LayOut(const fs::path& file, int scale, int level, const std::string& prefix,
                  bool story) {
    ScriptedMessages messages;
    FileLookup files(test::ShippedItems().parent_path());
    ScaledHost host(scale);
    HtfPage page(messages, files);
    page.SetHost(&host);
    page.SetColorErrors(story ? 0 : 1);
    TextFileReader reader(test::ReadBytes(file));
    LoadOptions options;
    // Guide pages load with default options; for them level and prefix have no effect on the
    // layout.
    if (story) {
        options.leaveOut = StoryPage::LevelRule(level, prefix);
    }
    PageLayout out;
    out.loaded = page.LoadFromReader(reader, file.filename().string(), options);
    out.documentHeight = page.DocumentHeight();
    out.widest = page.WidestRow();
    out.widenedTo = host.resizes;
    if (const Surface* picture = page.PagePictureSoFar()) {
        out.pictureScale = picture->Scale();
    }
    const auto& elements = page.Elements();
    const auto& rows = page.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row owns the elements from its first one up to the next row's first. With first
        // elements 0 and 3 and five elements, the rows take 0 to 2 and 3 to 4. A negative index is
        // raised to 0 before the cast, which would otherwise turn it into a huge number.
        const size_t from = static_cast<size_t>(std::max(0, rows[i].firstElement));
        const size_t to = i + 1 < rows.size()
                              ? static_cast<size_t>(std::max(0, rows[i + 1].firstElement))
                              : elements.size();
        std::string text = Describe(rows[i]) + ":";
        // The second bound keeps the index inside the list even if a row points past its end.
        for (size_t e = from; e < std::min(to, elements.size()); ++e) {
            text += elements[e].text + "|";
        }
        out.rows.push_back(text);
    }
    for (const HtfRow& line : page.ScrollLines()) {
        out.scrollLines.push_back(Describe(line));
    }
    for (const auto& field : page.Fields()) {
        for (const FieldSegment& s : field->segments) {
            // Vectors compare position by position, so the order of pushing must be the same for
            // each run: both states of each segment, then links, then buttons.
            out.places.push_back(s.uncorrectedRect);
            out.places.push_back(s.correctedRect);
        }
    }
    for (const HtfLink& link : page.Links()) {
        out.places.push_back(link.hotSpot);
    }
    for (size_t b = 0; b < page.AnswerButtons().size(); ++b) {
        out.places.push_back(page.AnswerButtonRect(b));
    }
    return out;
}

void ExpectSameLayout(const fs::path& file, int level, const std::string& prefix, bool story) {
    const int large = DeviceScaleFor(1.0, kLargePrintZoom);
    const PageLayout plain = LayOut(file, 1, level, prefix, story);
    const PageLayout big = LayOut(file, large, level, prefix, story);
    const std::string name = file.filename().string() + " at level " + std::to_string(level);
    // Checked first, since two pages that both failed to load could agree on everything below. A
    // failure ends only this call, and the caller goes on with the next page.
    ASSERT_EQ(plain.loaded, 1) << name;
    ASSERT_EQ(big.loaded, 1) << name;
    // Proves that the second run really drew at the higher density; otherwise the comparisons
    // would set equal runs side by side.
    EXPECT_EQ(big.pictureScale, large) << name << ": not drawn at Large Print's density";
    EXPECT_FALSE(plain.rows.empty()) << name;
    EXPECT_EQ(big.documentHeight, plain.documentHeight) << name;
    EXPECT_EQ(big.widest, plain.widest) << name;
    EXPECT_EQ(big.widenedTo, plain.widenedTo) << name;
    EXPECT_EQ(big.rows, plain.rows) << name;
    EXPECT_EQ(big.scrollLines, plain.scrollLines) << name;
    EXPECT_EQ(big.places, plain.places) << name;
}

// Looks at the folder itself, not at subfolders, and matches the extension exactly. A missing
// folder makes the iterator throw.
std::vector<fs::path> PagesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".htf") {
            out.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the order of failures stable between runs.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(PageAtDensity, EveryShippedPageKeepsItsRowsAtLargePrint) {
    const fs::path items = test::ShippedItems();
    auto catalogue = StoryCatalogue::Load(FileLookup(items.parent_path()));
    ASSERT_TRUE(catalogue.has_value());
    const std::vector<fs::path> guide = PagesIn(items / "data");
    const std::vector<fs::path> beginning = PagesIn(items / "problem2");
    const std::vector<fs::path> later = PagesIn(items / "problems");
    // Minimum counts keep the loops below from passing just because a folder held few pages or
    // none.
    ASSERT_GE(guide.size(), 10u);
    ASSERT_GE(beginning.size(), 10u);
    ASSERT_GE(later.size(), 10u);
    for (const fs::path& page : guide) {
        // With story false, the level only appears in the failure text.
        ExpectSameLayout(page, kBeginning, "", false);
    }
    for (const fs::path& story : beginning) {
        ExpectSameLayout(story, kBeginning, catalogue->codePrefix, true);
    }
    // The two later levels share their texts; only the fields in play differ.
    for (const fs::path& story : later) {
        ExpectSameLayout(story, kIntermediate, catalogue->codePrefix, true);
        ExpectSameLayout(story, kAdvanced, catalogue->codePrefix, true);
    }
}

}  // namespace
}  // namespace ink
