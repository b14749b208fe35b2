// The answer key as a browser draws it: Debian's chromium, headless, opens
// the page that `inkwarden-tool answer-key` wrote, with a script added that
// counts what is laid out of every story, level, student copy and rule, and
// the test reads the counts from the page's final DOM.

#include <gtest/gtest.h>

#include <QProcess>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "content/ContentTestSupport.h"
#include "game/StoryCatalogue.h"
#include "support/HeadlessBrowser.h"
#include "tools/content/ContentReport.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/StoryPieces.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

// Expected builds the same lines in C++, so a change of wording or order here needs the same
// change there. An element counts as shown when its box has width and height, and a picture counts
// as drawn when it has also loaded with a width of its own. A row is explained when it has five
// cells, the fourth contains a colon and a space, and the fifth is not blank.
constexpr const char* kMeasure = R"(<script>
const out = [];
const shown = e => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; };
const drawn = img => shown(img) && img.complete && img.naturalWidth > 0;
for (const s of document.querySelectorAll('section.story-key')) {
  out.push('story ' + s.dataset.stem + ' pictures ' +
           [...s.querySelectorAll(':scope > p.picture img')].filter(drawn).length);
  for (const l of s.querySelectorAll('section.level')) {
    const marks = [...l.querySelectorAll('.story .err sup a')].filter(shown).length;
    const rows = [...l.querySelectorAll('table.errors tr[id]')].filter(shown);
    const explained = rows.filter(r => r.cells.length === 5 &&
        r.cells[3].textContent.includes(': ') && r.cells[4].textContent.trim() !== '').length;
    const ok = [...l.querySelectorAll('.story .ok')].filter(shown).length;
    const listed = [...l.querySelectorAll('ol.errorless li')].filter(shown).length;
    out.push('level ' + l.dataset.level + ' marks ' + marks + ' rows ' + rows.length +
             ' explained ' + explained + ' errorless ' + ok + '/' + listed);
  }
}
const rules = [...document.querySelectorAll('ul.rules > li.rule')].filter(shown);
out.push('rules ' + rules.length + ' practised ' +
         rules.filter(r => r.querySelector('ul li a') !== null).length);
for (const c of document.querySelectorAll('section.student')) {
  out.push('copy ' + c.dataset.stem + ' ' + c.dataset.level + ' pictures ' +
           [...c.querySelectorAll('img')].filter(drawn).length + ' paragraphs ' +
           [...c.querySelectorAll('.copy p')].filter(shown).length + ' marks ' +
           c.querySelectorAll('.err, .ok, sup, del').length);
}
const pre = document.createElement('pre');
pre.id = 'drawn';
pre.textContent = out.join('\n');
document.body.appendChild(pre);
</script>)";

// Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty string,
// which the search for the closing body tag then reports.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the page should show, from the game's own loading of each story.
std::string Expected(const fs::path& items) {
    const ProgramFolder folder(items);
    const FileLookup files(folder.Root());
    const auto catalogue = StoryCatalogue::Load(files, "Items\\game.dat");
    const GuideIndex guide = ReadGuide(files, catalogue->codePrefix);
    // The page has all story keys first, then the rules, then all student copies, while the loop
    // below meets a key and its copy together. Two streams keep them apart until the end.
    std::ostringstream key;
    std::ostringstream copies;
    std::set<std::string> rules;
    std::set<std::string> practised;
    // The rules counted are those with a button in the guide together with those that stories use.
    // A code found in both counts once, as it is kept in a set.
    for (const GuideButton& b : guide.buttons) {
        rules.insert(b.code);
    }
    for (const StoryEntry& story : catalogue->stories) {
        key << "story " << story.stem << " pictures 1\n";
        for (int level : {kBeginning, kIntermediate, kAdvanced}) {
            PlayRig rig(files, catalogue->codePrefix);
            EXPECT_EQ(rig.StartStory(story.stem, level), "");
            int errorless = 0;
            for (const auto& f : rig.story.Fields()) {
                // The character after the one-letter prefix sorts the fields: "K6.1" gives '6', a
                // rule to practise, while '0' marks an errorless field. A code too short to have
                // one gives a null character and matches neither.
                const char digit = f->code.size() > 1 ? f->code[1] : '\0';
                errorless += f->active && digit == '0';
                if (f->active && digit >= '1' && digit <= '6') {
                    practised.insert(f->code);
                    rules.insert(f->code);
                }
            }
            // The same number is expected three times, because every error needs a mark in the
            // text, a row in the table and an explanation in that row.
            const int errors = rig.state.totalErrors;
            key << "level " << level << " marks " << errors << " rows " << errors << " explained "
                << errors << " errorless " << errorless << "/" << errorless << "\n";
            // A student copy must not give the answers away, so it has as many paragraphs as the
            // story has pieces but no marks at all.
            copies << "copy " << story.stem << " " << level << " pictures 1 paragraphs "
                   << StoryPieces(rig.story).size() << " marks 0\n";
        }
    }
    key << "rules " << rules.size() << " practised " << practised.size() << "\n";
    std::string all = key.str() + copies.str();
    // The script joins its lines without a final line end, so the last one is taken off here.
    all.pop_back();
    return all;
}

TEST(AnswerKeyInBrowser, EveryStoryLevelCopyAndRuleIsDrawn) {
    const QString browser = test::FindBrowser();
    if (browser.isEmpty()) {
        // Without a browser the test is skipped, unless this variable is set; then it fails, so
        // that a run meant to include the browser cannot pass without it.
        if (std::getenv("INKWARDEN_REQUIRE_BROWSER")) {
            FAIL() << "chromium is not installed (scripts/deps.sh --test installs it)";
        }
        GTEST_SKIP() << "chromium is not installed (scripts/deps.sh --test installs it)";
    }
    static const GameMetrics metrics;
    test::TempDir work;
    const fs::path items = work.Path() / "Items";
    test::BuildGoodItems(items, metrics);

    const fs::path key = work.Path() / "key.html";
    QProcess tool;
    tool.start(INKWARDEN_TOOL, {"answer-key", QString::fromStdString(items.string()),
                                QString::fromStdString(key.string())});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    std::string page = Read(key);
    // The script goes in at the very end of the body, so the whole page above it is already parsed
    // when the counting starts.
    const size_t end = page.rfind("</body>");
    ASSERT_NE(end, std::string::npos);
    page.insert(end, kMeasure);
    const fs::path measured = work.Path() / "measured.html";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the browser opens it.
    std::ofstream(measured, std::ios::binary) << page;

    std::string error;
    const std::string dom = test::DumpDom(browser, measured, work.Path() / "profile", &error);
    // The script's own text does not contain this tag, since it builds the element through the
    // DOM. Finding it therefore proves that the script ran to its end.
    const size_t from = dom.find("<pre id=\"drawn\">");
    ASSERT_NE(from, std::string::npos) << error;
    const size_t to = dom.find("</pre>", from);
    // The opening tag is 16 characters long, so the counts start 16 after its beginning and their
    // length is to - from - 16.
    EXPECT_EQ(dom.substr(from + 16, to - from - 16), Expected(items));
}

}  // namespace
}  // namespace ink::content
