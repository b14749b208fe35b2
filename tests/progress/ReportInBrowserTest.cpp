// The progress report as a browser draws it: Debian's chromium, headless,
// opens the page that `inkwarden-tool progress` wrote, with a script added
// that measures every table, chart and point as laid out, and the test reads
// the measurements from the page's final DOM.

#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/HeadlessBrowser.h"
#include "support/TempDir.h"
#include "tools/progress/ClassGenerator.h"

namespace ink::progress {
namespace {

namespace fs = std::filesystem;
using ink::test::TempDir;

// Writes one line for the summary, one for the problems and one per child into a pre element with
// the id drawn. An element counts only if its laid-out box has a width and a height, so one that
// is in the page but hidden is missed. A summary or story table that is absent or hidden gives -1,
// which cannot be confused with an empty one. A chart must also hold a line or its text for no
// data.
constexpr const char* kMeasure = R"(<script>
const out = [];
const shown = e => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; };
const summary = document.getElementById('summary-table');
out.push('summary ' + (summary && shown(summary) ? [...summary.tBodies[0].rows].filter(shown).length : -1));
out.push('problems ' + [...document.querySelectorAll('#problems li')].filter(shown).length);
for (const s of document.querySelectorAll('section.child')) {
  const t = s.querySelector('table.stories');
  const rows = t && shown(t) ? [...t.tBodies[0].rows].filter(shown).length : -1;
  const charts = [...s.querySelectorAll('svg.chart')].filter(c => shown(c) &&
      (c.querySelector('polyline') !== null || c.querySelector('text.empty') !== null));
  let points = 0;
  for (const c of charts) {
    points += [...c.querySelectorAll('circle.point')].filter(p => p.getBBox().width > 0).length;
  }
  out.push('child ' + s.dataset.user + ' rows ' + rows + ' charts ' + charts.length + ' points ' + points);
}
const pre = document.createElement('pre');
pre.id = 'drawn';
pre.textContent = out.join('\n');
document.body.appendChild(pre);
</script>)";

// A file that cannot be opened gives an empty string, which the search for the end of the body
// then turns into a failure.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgressReportInBrowser, EveryTableAndChartIsDrawn) {
    const QString browser = test::FindBrowser();
    if (browser.isEmpty()) {
        // With the variable set, even to nothing, a missing browser is a failure, so a run that
        // has to cover this test cannot pass by skipping it. FAIL returns from the test, so the
        // skip is not reached then.
        if (std::getenv("INKWARDEN_REQUIRE_BROWSER")) {
            FAIL() << "chromium is not installed (scripts/deps.sh --test installs it)";
        }
        GTEST_SKIP() << "chromium is not installed (scripts/deps.sh --test installs it)";
    }
    TempDir work;
    const fs::path stats = work.Path() / "stats";
    fs::create_directories(stats);
    const std::vector<GeneratedChild> klass = GenerateClass(4, 15, 11);
    for (const GeneratedChild& child : klass) {
        std::ofstream(stats / (child.userId + ".txt"), std::ios::binary) << child.log;
    }
    // The log stops after its story line, so it gives one entry in the problem list and a child
    // without stories.
    std::ofstream(stats / "broken.txt", std::ios::binary)
        << "\r\nStarted: 9/9/2026 at 9:00\r\nStory: x";

    const fs::path report = work.Path() / "report.html";
    QProcess tool;
    tool.start(INKWARDEN_TOOL, {"progress", QString::fromStdString(stats.string()),
                                QString::fromStdString(report.string())});
    // The limit is one minute. The result is also false when the tool could not be started, so the
    // exit code is read only after a real run.
    ASSERT_TRUE(tool.waitForFinished(60000));
    // The broken log must not make the tool fail: it is reported in the page and the exit code
    // stays 0.
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    std::string page = Read(report);
    // The script goes in just before the last closing body tag, so every table and chart is
    // already parsed when it runs.
    const size_t end = page.rfind("</body>");
    ASSERT_NE(end, std::string::npos);
    page.insert(end, kMeasure);
    const fs::path measured = work.Path() / "measured.html";
    std::ofstream(measured, std::ios::binary) << page;

    std::string error;
    const std::string dom = test::DumpDom(browser, measured, work.Path() / "profile", &error);
    // The script's own source is in the dumped page too, but it builds the element by calls and
    // never spells this tag, so the search finds the result. If the script did not run, nothing is
    // found.
    const size_t from = dom.find("<pre id=\"drawn\">");
    ASSERT_NE(from, std::string::npos) << error;
    const size_t to = dom.find("</pre>", from);
    // 16 is the length of the opening tag searched for above.
    const std::string drawn = dom.substr(from + 16, to - from - 16);

    std::ostringstream expected;
    expected << "summary 6\nproblems 1\n";
    // "broken" sorts first, with its one record left out.
    expected << "child broken rows 1 charts 6 points 0\n";
    for (const GeneratedChild& child : klass) {
        size_t points = 0;
        for (const StatsRecord& r : child.records) {
            for (const CategoryCount& c : r.categories) {
                // The same rule as in the charts: a story gives a point for each kind of error it
                // had, so one story can add up to six.
                points += c.total > 0;
            }
        }
        expected << "child " << child.userId << " rows " << child.records.size()
                 << " charts 6 points " << points << "\n";
    }
    std::string want = expected.str();
    // The script joins its lines without a final line break, so the last one is dropped here.
    want.pop_back();
    EXPECT_EQ(drawn, want);
}

}  // namespace
}  // namespace ink::progress
