/*
 * Takes indented examples out of docs/AUTHORING.md by looking for the sentences that introduce
 * them, and uses them as test input. The first test compiles the example story and page into a
 * copy of Items, compares the table of rule codes with the guide found there, and plays the story.
 * The second runs the guide's command in a teacher's made-up home folder and compares what it
 * prints. Both depend on the exact wording of the introducing sentences, so rewording one in the
 * document means changing its marker here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/ContentTestSupport.h"
#include "platform/ProgramFolder.h"
#include "support/ToolRun.h"
#include "tools/content/ContentLint.h"
#include "tools/content/ContentReport.h"
#include "tools/content/PlayRig.h"

// The authoring guide's examples, followed step by step against the shipped
// content: when the guide's rules are renumbered, this says which example to
// mend.
namespace ink::content {
namespace {

namespace fs = std::filesystem;

// Two levels above the fixtures folder is the project's root. The path must come without a closing
// slash, as parent_path would then use up one step on the slash alone.
const fs::path kProject = fs::path(INKWARDEN_FIXTURES).parent_path().parent_path();

std::vector<std::string> GuideLines() {
    std::istringstream in(test::ReadBytes(kProject / "docs" / "AUTHORING.md"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first indented block after the first line holding the marker, within
// its section.
std::string ExampleAfter(const std::vector<std::string>& lines, const std::string& marker) {
    // When the marker is missing, i ends past the last line, the second loop does not run, and the
    // result is an empty string for the caller to notice.
    size_t i = 0;
    while (i < lines.size() && lines[i].find(marker) == std::string::npos) {
        ++i;
    }
    std::string block;
    bool started = false;
    for (++i; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Four spaces of indent are taken off and deeper indent stays. Plain lines before the
        // block are passed over, but a heading ends the search, so an example of the next section
        // is not picked up. Blank lines inside the block are kept, and so is one that follows it.
        if (line.rfind("    ", 0) == 0) {
            block += line.substr(4) + "\n";
            started = true;
        } else if (started && line.empty()) {
            block += "\n";
        } else if (started || line.rfind('#', 0) == 0) {
            break;
        }
    }
    return block;
}

TEST(AuthoringGuide, ItsFirstStoryAndPageFitTheShippedGuide) {
    const std::vector<std::string> lines = GuideLines();
    ASSERT_FALSE(lines.empty());
    const std::string story = ExampleAfter(lines, "Make a file `my-stories/pond.story`");
    const std::string page = ExampleAfter(lines, "An example, `my-pages/31.page`");
    // These two checks show that the markers led to the right blocks, before anything is compiled
    // from them.
    ASSERT_NE(story.find("Title: The Frog Pond"), std::string::npos) << story;
    ASSERT_NE(page.find("{button 31.1}"), std::string::npos) << page;

    test::TempDir folder;
    const fs::path items = folder.Path() / "Items";
    fs::copy(kProject / "Items", items, fs::copy_options::recursive);
    test::WriteBytes(folder.Path() / "my-stories" / "pond.story", story);
    test::WriteBytes(folder.Path() / "my-pages" / "31.page", page);
    const GameMetrics metrics;
    const CompileRun run = CompileSources(
        {folder.Path() / "my-stories" / "pond.story", folder.Path() / "my-pages" / "31.page"},
        items, "K", metrics);
    ASSERT_EQ(run.failedSources, 0) << run.diagnostics.Text();
    EXPECT_TRUE(run.diagnostics.Empty()) << run.diagnostics.Text();
    // Following the guide replaces nothing that was shipped.
    EXPECT_TRUE(run.replaced.empty()) << run.replaced.front();

    // The table of the example's codes names the shipped guide's rules.
    const FileLookup files(folder.Path());
    const GuideIndex guide = ReadGuide(files, "K");
    size_t row = 0;
    // The header must match in full. The table's rows begin two lines further on, after the header
    // and its rule of dashes. If the header is not found, no row is read and the count of rules
    // below fails.
    while (row < lines.size() && lines[row] != "| Code | Rule in the shipped guide |") {
        ++row;
    }
    int rules = 0;
    for (row += 2; row < lines.size() && lines[row].rfind("| `", 0) == 0; ++row) {
        const std::string& line = lines[row];
        // In a row such as "| `3.2` | Name |" the code starts at index 3 and ends before the next
        // backquote, which gives "K3.2" once the prefix is added. The name lies between the
        // following bar and the last one.
        const size_t codeEnd = line.find('`', 3);
        const std::string code = "K" + line.substr(3, codeEnd - 3);
        const size_t nameStart = line.find("| ", codeEnd) + 2;
        const std::string name = line.substr(nameStart, line.rfind(" |") - nameStart);
        const GuideButton* button = guide.Find(code);
        ASSERT_TRUE(button) << code;
        EXPECT_EQ(button->ruleName, name) << code;
        // Sources give rule codes without the prefix, so the K is cut off again before looking for
        // the code in the story.
        EXPECT_NE(story.find("| " + code.substr(1)), std::string::npos) << code;
        ++rules;
    }
    // Guards against a table that was cut short or not recognised; it changes when the guide's
    // table gains or loses a row.
    EXPECT_EQ(rules, 4);

    // The story plays through its hints at every level, and the checker
    // finds nothing wrong with it.
    for (int level : {kBeginning, kIntermediate, kAdvanced}) {
        // Each level gets a new rig, so nothing played at one level carries over to the next.
        PlayRig rig(files, "K");
        ASSERT_EQ(rig.StartStory("pond.", level), "");
        const PlayResult play = rig.PlayToEnd();
        EXPECT_TRUE(play.finished) << level << ": " << play.failure;
    }
    // Section 6: the catalogue and the picture.
    test::WriteBytes(items / "game.dat",
                     test::ReadBytes(items / "game.dat") + "The Frog Pond\r\npond.\r\n");
    test::WriteBytes(items / "problems" / "pond.dib", test::PalettePicture(200, 150));
    // Only problems in files named after the pond story fail the test; anything found elsewhere in
    // the shipped content is passed over here.
    for (const Problem& p : LintItems(items).problems) {
        EXPECT_EQ(p.file.find("pond"), std::string::npos) << p.Format();
    }
}

// The words of a command line, with double quotes keeping a word whole.
QStringList ShellWords(const std::string& line) {
    QStringList words;
    QString word;
    // The flag any tells an empty quoted word from no word at all: "" gives an empty word, while
    // two spaces in a row give none. A quote only switches quoted and is not copied, so a "b c"
    // gives the words a and b c.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\n') && !quoted) {
            if (any) {
                words << word;
            }
            word.clear();
            any = false;
        } else {
            word += QChar(c);
            any = true;
        }
    }
    if (any) {
        words << word;
    }
    return words;
}

TEST(AuthoringGuide, ATeachersStoryGoesIntoAnInstalledGameAsTheGuideSays) {
    const std::vector<std::string> lines = GuideLines();
    const std::string story = ExampleAfter(lines, "Write the story, for example");
    QStringList command = ShellWords(ExampleAfter(lines, "so that its program folder exists"));
    const std::string said = ExampleAfter(lines, "and ends with");
    // The tool's name is checked and taken off, since RunTool wants the arguments alone. What
    // stays is the subcommand at 0, the story at 1 and the picture at 2.
    ASSERT_EQ(command.size(), 4) << command.join(' ').toStdString();
    ASSERT_EQ(command.takeFirst(), "inkwarden-tool");

    // A teacher whose game has started once, from the shipped content.
    test::TempDir teacher;
    const fs::path home = teacher.Path() / ".local" / "share" / "inkwarden";
    ASSERT_TRUE(UpdateProgramFolder(kProject / "Items", home).Ok());
    test::WriteBytes(teacher.Path() / command[1].toStdString(), story);
    test::WriteBytes(teacher.Path() / command[2].toStdString(), test::PalettePicture(200, 150));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With both variables gone, the tool has to find the program folder from HOME, under
    // .local/share, as it would for a teacher who set nothing.
    env.remove("INKWARDEN_HOME");
    env.remove("XDG_DATA_HOME");
    env.insert("HOME", test::Q(teacher.Path()));
    const test::ToolRun run = test::RunTool(command, teacher.Path(), env);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string expected = said.substr(0, said.find('\n') + 1);
    // The guide shows a made-up home folder, whose 13 characters are exchanged for the temporary
    // one. Only the first line of the example is compared.
    expected.replace(expected.find("/home/teacher"), 13, teacher.Path().string());
    // The comparison runs from the last "added " to the end of the output, so anything printed
    // after that line fails it too.
    EXPECT_EQ(run.out.substr(run.out.rfind("added ")), expected);

    // The next start, after an update, lists it last.
    ASSERT_TRUE(UpdateProgramFolder(kProject / "Items", home).Ok());
    const std::string catalogue = test::ReadBytes(home / "Items" / "game.dat");
    // The title with its line end takes 14 characters and the stem 15, together the last 29 of the
    // file.
    EXPECT_EQ(catalogue.substr(catalogue.size() - 29), "Fenna's Pond\r\nfenna's pond.\r\n");
}

}  // namespace
}  // namespace ink::content
