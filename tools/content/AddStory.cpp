/*
 * Adds one story to a program folder, or replaces it, by trying the whole change on a scratch copy
 * first. AddStory compiles the source into the copy, puts the picture and catalogue entry beside
 * it, and compares the checker's findings with those of the untouched copy. When nothing new turns
 * up, the files go out to Local and Items, and the list and catalogue are written last. Reasons
 * for stopping gather in the result's refusals, and ok is set only after the last write.
 */
#include "tools/content/AddStory.h"

#include <unistd.h>

#include <set>

#include "game/Levels.h"
#include "game/StoryCatalogue.h"
#include "platform/FileLookup.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "tools/content/ContentLint.h"
#include "tools/content/SourceCompiler.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

// A scratch folder removed with its contents when it goes.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        const fs::path base = fs::temp_directory_path(ec);
        // create_directory gives false for a name that already exists, so a folder left by another
        // run is passed over and the next number is tried. If no name works, path_ stays empty,
        // which AddStory tests.
        for (int i = 0; i < 1000 && path_.empty(); ++i) {
            fs::path p =
                base / ("inkwarden-add-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            if (fs::create_directory(p, ec)) {
                path_ = p;
            }
        }
    }
    ~ScratchFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) {
            fs::remove_all(path_, ec);
        }
    }
    // A copy would be a second owner, and the first to go would delete the folder under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The lines of a text without their line ends; a last empty line is none.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    TextFileReader reader(text);
    while (auto line = reader.ReadWholeLine()) {
        std::string l = *line;
        // Strips both characters of "\r\n". A blank line stays as an empty entry, which keeps
        // titles and stems in step.
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) {
            l.pop_back();
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

// The stems of a list of title and stem lines in pairs.
std::vector<std::string> StemsOfPairs(const std::vector<std::string>& lines) {
    std::vector<std::string> stems;
    // Stems sit at the odd indexes: the lines A, a., B, b. give a. and b. A last title without a
    // stem is passed over.
    for (size_t i = 1; i < lines.size(); i += 2) {
        stems.push_back(TrimRight(lines[i]));
    }
    return stems;
}

std::string Lowered(const std::string& s) {
    return text::Lower(s);
}

// The checker's findings with the file named from inside the Items folder.
std::set<std::string> Findings(const fs::path& items, const std::vector<fs::path>& sources = {}) {
    std::string base = items.generic_string();
    std::set<std::string> out;
    for (Problem p : LintItems(items, sources).problems) {
        // The slash is part of the match, so a neighbour such as Items2 is not cut. The scratch
        // path thereby stays out of the messages a user reads.
        if (p.file.rfind(base + "/", 0) == 0) {
            p.file = p.file.substr(base.size() + 1);
        }
        out.insert(p.Format());
    }
    return out;
}

bool CopyInto(const fs::path& from, const fs::path& to, AddStoryResult& result) {
    const std::optional<std::string> bytes = ReadFileBytes(from);
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, the write below fails and reports
    // it.
    fs::create_directories(to.parent_path(), ec);
    if (!bytes || !WriteFileAtomically(to, *bytes)) {
        result.refusals.push_back("cannot write " + to.string());
        return false;
    }
    result.written.push_back(to);
    return true;
}

}  // namespace

AddStoryResult AddStory(const fs::path& source, const fs::path& picture,
                        const fs::path& programFolder, const GameMetrics& metrics) {
    AddStoryResult result;
    // Adds to the refusals already gathered and returns a copy of the result, so earlier messages
    // are kept.
    auto refuse = [&result](std::string why) {
        result.refusals.push_back(std::move(why));
        return result;
    };
    // Must come first: the lookups of Items and the catalogue below are dereferenced without a
    // test.
    if (!IsProgramFolder(programFolder)) {
        return refuse(programFolder.string() +
                      " is not the game's program folder (it has no Items/game.dat): start the "
                      "game once, or name the folder with --home");
    }
    const FileLookup home(programFolder);
    const fs::path items = *home.Find("Items");
    // The raw bytes are kept beside the parsed catalogue because the new entry is later added to
    // these same bytes.
    const std::string catalogueBytes =
        ReadFileBytes(*home.Find(StoryCatalogue::kPath)).value_or("");
    TextFileReader catalogueReader(catalogueBytes);
    const StoryCatalogue catalogue = StoryCatalogue::Read(catalogueReader);
    const std::string prefix = catalogue.codePrefix;
    if (prefix.size() != 1) {
        return refuse(items.string() + "/game.dat names no code prefix on its first line");
    }

    Diagnostics d;
    const std::optional<StorySource> story = ReadStorySource(source, prefix, d);
    // Any diagnostic stops the story, even if it could be read, since a refusal that is not
    // cleared ends the run before anything is installed.
    for (const Diagnostic& item : d.Items()) {
        result.refusals.push_back(item.Format());
    }
    if (!story) {
        return result;
    }
    result.title = story->title;
    result.stem = story->stem;

    const std::optional<fs::path> localList = home.Find(kLocalCatalogue);
    std::vector<std::string> localPairs =
        localList ? TextLines(ReadFileBytes(*localList).value_or("")) : std::vector<std::string>{};
    // A title without its stem is dropped, or the new pair would start at an odd index: 5 lines
    // become 4, and the pair goes in at 4 and 5.
    if (localPairs.size() % 2 == 1) {
        localPairs.pop_back();
    }
    for (const std::string& stem : StemsOfPairs(localPairs)) {
        // Case is ignored, so Fox. and fox. are one story. A replaced story already has its place,
        // and skips the name and space checks below.
        result.replaced = result.replaced || Lowered(stem) == Lowered(story->stem);
    }
    if (!result.replaced) {
        // Files of the name that the catalogue does not list are left from
        // an earlier compile into Items, and are replaced.
        for (const StoryEntry& entry : catalogue.stories) {
            if (Lowered(entry.stem) == Lowered(story->stem)) {
                return refuse("the game already has a story named " + Quote(story->stem) +
                              ": give yours another name with a line like \"Stem: " +
                              story->stem.substr(0, story->stem.size() - 1) + "2\"");
            }
        }
        if (catalogue.stories.size() >= StoryCatalogue::kMaxStories) {
            return refuse("the catalogue's " + std::to_string(StoryCatalogue::kMaxStories) +
                          " places are full: take one of your stories out of " +
                          std::string(kLocalCatalogue) + " first");
        }
    }

    // The story is checked in a copy of the Items folder, against the
    // findings the copy has without it.
    ScratchFolder scratch;
    const fs::path trial = scratch.Path() / "Items";
    std::error_code ec;
    fs::copy(items, trial, fs::copy_options::recursive, ec);
    if (scratch.Path().empty() || ec) {
        return refuse("cannot make a copy of " + items.string() + " to check the story in");
    }
    // Must run before the compile, so that faults already in the folder are not held against this
    // story.
    const std::set<std::string> before = Findings(trial);
    const CompileRun run = CompileSources({source}, trial, prefix, metrics);
    for (const Diagnostic& item : run.diagnostics.Items()) {
        result.refusals.push_back(item.Format());
    }
    if (run.failedSources != 0) {
        return result;
    }
    const FileLookup trialFolder(trial);
    // The stem brings its own dot: Fox. gives Fox.dib.
    const fs::path trialPicture = trialFolder.ForWriting(kStorySubfolder + story->stem + "dib");
    if (!IsReadableRegularFile(picture)) {
        return refuse("cannot read the picture " + picture.string());
    }
    if (!CopyInto(picture, trialPicture, result)) {
        return result;
    }
    // CopyInto has just noted the scratch picture, which is no installed file.
    result.written.clear();
    std::string listed = catalogueBytes;
    if (!result.replaced) {
        listed =
            CatalogueWithLocalStories(catalogueBytes, story->title + "\n" + story->stem + "\n");
        if (!WriteFileAtomically(trial / "game.dat", listed)) {
            return refuse("cannot write the catalogue of the copy");
        }
    }
    // With findings A and B before and A, B and C now, only C is refused.
    for (const std::string& finding : Findings(trial, {source})) {
        if (!before.count(finding)) {
            result.refusals.push_back(finding);
        }
    }
    // Up to here only the scratch copy has been written to.
    if (!result.refusals.empty()) {
        return result;
    }

    // Into Local first, which the next start brings into Items again, then
    // into Items for this start.
    std::vector<fs::path> storyFiles = run.written;
    storyFiles.push_back(trialPicture);
    for (const fs::path& file : storyFiles) {
        // The path below the copy is used again under Local and Items, so subfolders are kept.
        const fs::path relative = file.lexically_relative(trial);
        // Stops at the first failed copy; written then names the files already in place.
        if (!CopyInto(file, home.ForWriting(kLocalFolder) / relative, result) ||
            !CopyInto(file, items / relative, result)) {
            return result;
        }
    }
    if (!result.replaced) {
        localPairs.push_back(story->title);
        localPairs.push_back(story->stem);
        std::string pairs;
        for (const std::string& line : localPairs) {
            pairs += line + "\r\n";
        }
        const fs::path list = localList ? *localList : home.ForWriting(kLocalCatalogue);
        const fs::path catalogueFile = *home.Find(StoryCatalogue::kPath);
        // Both lists come after the story files, so neither names a story before its files are
        // there. If the first write fails, the second is not tried.
        if (!WriteFileAtomically(list, pairs) || !WriteFileAtomically(catalogueFile, listed)) {
            return refuse("cannot write " + list.string() + " or " + catalogueFile.string());
        }
        result.written.push_back(list);
        result.written.push_back(catalogueFile);
    }
    result.ok = true;
    return result;
}

}  // namespace ink::content
