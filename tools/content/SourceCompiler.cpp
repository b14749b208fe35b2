/*
 * Compiles story sources, rule pages and the project's word list into the Items folder, and
 * collects diagnostics, written files and a count of failed sources. CompileSources sorts the
 * sources and picks the work for each by its name. A story is read together with its Beginning
 * source, held to the spelling list and the guide, compiled, and only then written. The guide is
 * read once, at the first story that parses, so pages must be written before that.
 * CompileOneForPreview shares the reading and compiling, but writes no file and leaves out the
 * spelling and guide checks.
 */
#include "tools/content/SourceCompiler.h"

#include <fstream>
#include <iterator>
#include <set>

#include "game/Levels.h"
#include "game/StoryCatalogue.h"
#include "pictures/PictureDescription.h"
#include "platform/FileLookup.h"
#include "platform/TextFile.h"
#include "tools/content/ContentReport.h"
#include "tools/content/PageCompiler.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/Spelling.h"
#include "tools/content/SpellingCheck.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

// Only s is lowered, so the tail must be given in lower case; then "Fox.STORY" ends with ".story".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && text::Lower(s.substr(s.size() - tail.size())) == tail;
}

bool Write(const FileLookup& items, const std::string& name, const std::string& bytes,
           CompileRun& run, const std::string& source) {
    const fs::path target = items.ForWriting(name);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // The old bytes have to be compared before the write replaces them. A file rewritten with the
    // same bytes is listed in written but not in replaced.
    bool replacing = false;
    if (fs::is_regular_file(target, ec)) {
        std::ifstream in(target, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
        replacing = old != bytes;
    }
    if (!WriteFileAtomically(target, bytes)) {
        run.diagnostics.Add(source, {}, "cannot write " + target.string());
        return false;
    }
    run.written.push_back(target);
    if (replacing) {
        run.replaced.push_back(target);
    }
    return true;
}

// The name handed back is the compiled page's own, which need not be the source's file name; that
// one serves only as the default. It is set only on success, and a caller that has no use for it
// passes null.
std::optional<std::string> PageHtf(const fs::path& path, const std::string& prefix,
                                   const GameMetrics& metrics, Diagnostics& d, std::string* name) {
    auto source = ReadSource(path, d);
    if (!source) {
        return std::nullopt;
    }
    auto page = ParsePageSource(*source, prefix, SourceBaseName(path), d);
    if (!page) {
        return std::nullopt;
    }
    auto out = CompilePage(*page, metrics, kDefaultRightEdge, d);
    if (!out) {
        return std::nullopt;
    }
    if (name) {
        *name = out->name;
    }
    return out->htf;
}

// A story's allowed words stand beside its text; a story without any has
// no such file.
bool WriteStoryWords(const FileLookup& items, const std::string& stem, const std::string& text,
                     CompileRun& run, const std::string& source) {
    WordList words;
    words.AddText(text);
    const std::string name = "problems\\" + stem + "words";
    // An earlier compile may have left a file when the story still had allowed words. It is
    // removed, or those words would stay allowed.
    if (words.Empty()) {
        std::error_code ec;
        if (auto old = items.Find(name)) {
            fs::remove(*old, ec);
        }
        return true;
    }
    return Write(items, name, words.FileText(), run, source);
}

// What a story's picture shows stands beside the picture, for a screen
// reader; a story without a "Picture:" line has no such file.
bool WriteStoryPicture(const FileLookup& items, const StorySource& story, CompileRun& run,
                       const std::string& source) {
    const std::string name = "problems\\" + story.stem + "pic";
    // As with the words, a description left from an earlier compile would outlive the line it came
    // from.
    if (story.picture.empty()) {
        std::error_code ec;
        if (auto old = items.Find(name)) {
            fs::remove(*old, ec);
        }
        return true;
    }
    return Write(items, name, PictureDescriptionText({story.title, story.picture}), run, source);
}

// The stories compiled into a folder whose guide is the one the spelling
// list was written for are held to it. The guide is read when the first
// story comes, so that pages compiled in the same run count.
class StorySpellingCheck {
public:
    // Returns true when there is nothing against the story, which includes a guide that does not
    // follow the spelling list. The temporary program folder is needed because the guide is looked
    // up by paths that begin with "Items".
    bool Check(const StorySource& story, const fs::path& itemsFolder, const std::string& prefix,
               Diagnostics& d) {
        if (!read_) {
            read_ = true;
            const ProgramFolder folder(itemsFolder);
            if (GuideFollowsSpellingList(ReadGuide(FileLookup(folder.Root()), prefix), prefix)) {
                std::string problem;
                words_ = DictionaryWords(SpellChecker::American(&problem));
                held_ = true;
            }
        }
        return !held_ || CheckSpellingCodes(story, prefix, words_, d);
    }

private:
    // Set before the guide is looked at, so the reading happens once whatever its outcome.
    bool read_ = false;
    // While this is false words_ is empty, and Check returns before using it.
    bool held_ = false;
    WordTest words_;
};
// Every code of the story names a button of the guide's pages, when the
// Items folder has a guide to answer on. A chart's code (with an x) is
// answered by its button file, which is no source; the checker sees to it.
bool CodesInGuide(const StorySource& story, const GuideIndex& guide, const std::string& prefix,
                  Diagnostics& d) {
    if (guide.buttons.empty()) {
        return true;
    }
    // Collects the outcome instead of returning early, so one run reports all the unknown codes of
    // a story.
    bool ok = true;
    auto check = [&](const ErrorSpan& e) {
        if (!e.Errorless() && e.code.find('x') == std::string::npos && !guide.Find(e.code)) {
            d.Add(story.file, e.pos, NoRuleInGuide(e.code, guide, prefix));
            ok = false;
        }
    };
    // Several runs of text can share one error, and it should be reported once. The set holds
    // addresses, not codes, so two separate errors with the same wrong code are both reported.
    std::set<const ErrorSpan*> checked;
    for (const StoryText* text : {&story.main, story.beginning ? &*story.beginning : nullptr}) {
        if (!text) {
            continue;
        }
        for (const StoryParagraph& p : text->paragraphs) {
            for (const StoryRun& run : p.runs) {
                if (run.error && checked.insert(run.error.get()).second) {
                    check(*run.error);
                    // An error inside another has a code of its own, which needs a button too.
                    if (run.error->inner) {
                        check(*run.error->inner);
                    }
                }
            }
        }
    }
    return ok;
}

}  // namespace

bool IsWordListName(const std::string& path) {
    return text::Lower(fs::path(path).filename().string()) == "words.txt";
}

// Also true for ".beginning.story" names, so code that wants main stories only has to ask
// IsBeginningSourceName as well.
bool IsStorySourceName(const std::string& path) {
    return EndsWith(path, ".story");
}
bool IsBeginningSourceName(const std::string& path) {
    return EndsWith(path, ".beginning.story");
}
bool IsPageSourceName(const std::string& path) {
    return EndsWith(path, ".page");
}

std::string SourceBaseName(const fs::path& path) {
    std::string name = path.filename().string();
    // The longest ending comes first: "fox.beginning.story" must give "fox", while a match on
    // ".story" would leave "fox.beginning".
    static const std::string kExtensions[] = {".beginning.story", ".story", ".page"};
    for (const std::string& ext : kExtensions) {
        if (EndsWith(name, ext)) {
            return name.substr(0, name.size() - ext.size());
        }
    }
    return name;
}

// The prefix is empty when no catalogue can be loaded from the folder.
std::string ReadCodePrefix(const fs::path& itemsFolder) {
    const FileLookup files(itemsFolder);
    if (auto catalogue = StoryCatalogue::Load(files, kCatalogueName)) {
        return catalogue->codePrefix;
    }
    return {};
}

std::optional<StorySource> ReadStorySource(const fs::path& path, const std::string& prefix,
                                           Diagnostics& d) {
    auto source = ReadSource(path, d);
    if (!source) {
        return std::nullopt;
    }
    auto story = ParseStorySource(*source, prefix, SourceBaseName(path), d);
    if (!story) {
        return std::nullopt;
    }
    const fs::path beside = path.parent_path() / (SourceBaseName(path) + ".beginning.story");
    std::error_code ec;
    // A Beginning source opened by itself, as a preview can do, must not be attached to itself.
    // For a main story the file beside it is optional, but once it exists, a failure to read or
    // attach it fails the whole story.
    if (!IsBeginningSourceName(path.string()) && fs::exists(beside, ec)) {
        auto other = ReadSource(beside, d);
        if (!other || !AttachBeginningSource(*story, *other, prefix, d)) {
            return std::nullopt;
        }
    }
    return story;
}

// A source that fails is counted and the rest are still compiled. The caller learns of failures
// from failedSources and the diagnostics.
CompileRun CompileSources(const std::vector<fs::path>& sources, const fs::path& itemsFolder,
                          const std::string& prefix, const GameMetrics& metrics) {
    CompileRun run;
    StorySpellingCheck spelling;
    const FileLookup folder(itemsFolder);
    // Rule pages first, so that the stories' codes are looked up in the
    // guide as it is compiled.
    std::vector<fs::path> ordered;
    // The first pass takes everything that is not a story, the word list and unknown names
    // included, and the second takes the stories. Within a pass the given order is kept.
    for (bool stories : {false, true}) {
        for (const fs::path& path : sources) {
            if (IsStorySourceName(path.string()) == stories) {
                ordered.push_back(path);
            }
        }
    }
    std::optional<GuideIndex> guide;
    for (const fs::path& path : ordered) {
        const std::string s = path.string();
        // This test must come before the one for stories, which accepts these names too. A
        // Beginning source whose main story is among the sources is passed over without being
        // counted, since ReadStorySource picks it up.
        if (IsBeginningSourceName(s)) {
            bool mainGiven = false;
            for (const fs::path& other : sources) {
                mainGiven = mainGiven || (IsStorySourceName(other.string()) &&
                                          !IsBeginningSourceName(other.string()) &&
                                          SourceBaseName(other) == SourceBaseName(path));
            }
            if (!mainGiven) {
                run.diagnostics.Add(s, {},
                                    "this is the Beginning version of " + SourceBaseName(path) +
                                        ".story; compile that file, and this one is read with it");
                ++run.failedSources;
            }
            continue;
        }
        if (IsStorySourceName(s)) {
            auto story = ReadStorySource(path, prefix, run.diagnostics);
            // Waits for a story that could be read; a first story that fails leaves the reading to
            // the next one. So whenever story is set below, guide is set too and can be
            // dereferenced.
            if (story && !guide) {
                const ProgramFolder root(itemsFolder);
                guide = ReadGuide(FileLookup(root.Root()), prefix);
            }
            std::optional<CompiledStory> out;
            if (story && !spelling.Check(*story, itemsFolder, prefix, run.diagnostics)) {
                // Emptying the story sends it down the same path as a failed compile: no file is
                // written and it counts as one failure.
                story.reset();
            }
            if (story && CodesInGuide(*story, *guide, prefix, run.diagnostics)) {
                out = CompileStory(*story, {prefix, kDefaultRightEdge}, metrics, run.diagnostics);
            }
            if (!out) {
                ++run.failedSources;
                continue;
            }
            // The chain stops at the first write that fails, and files written before it stay in
            // place. The Beginning pair is written for every compiled story, whether or not it has
            // a Beginning source.
            const bool ok =
                Write(folder, kStorySubfolder + out->stem + "htf", out->main.htf, run, s) &&
                Write(folder, kStorySubfolder + out->stem + "dat",
                      ErrorListText(out->main.errorList), run, s) &&
                Write(folder, kBeginningStorySubfolder + out->stem + "htf", out->beginning.htf, run,
                      s) &&
                Write(folder, kBeginningStorySubfolder + out->stem + "dat",
                      ErrorListText(out->beginning.errorList), run, s);
            // The whole && chain is the condition of the ?:, so a story adds at most 1, and the
            // words and picture files are touched only after the four main files are written.
            run.failedSources += ok && WriteStoryWords(folder, out->stem, story->words, run, s) &&
                                         WriteStoryPicture(folder, *story, run, s)
                                     ? 0
                                     : 1;
        } else if (IsWordListName(s)) {
            auto source = ReadSource(path, run.diagnostics);
            WordList words;
            if (source) {
                for (const std::string& line : source->lines) {
                    words.AddText(line);
                }
            }
            // Without a source the write is not reached, so an unreadable list does not replace
            // the project's words with an empty file.
            if (!source || !Write(folder, kProjectWordsFile, words.FileText(), run, s)) {
                ++run.failedSources;
            }
        } else if (IsPageSourceName(s)) {
            std::string name;
            auto htf = PageHtf(path, prefix, metrics, run.diagnostics, &name);
            // name is filled in only when htf has a value, which is why htf is tested first.
            if (!htf || !Write(folder, "data\\" + name + ".htf", *htf, run, s)) {
                ++run.failedSources;
            }
        } else {
            run.diagnostics.Add(s, {},
                                "not a source: stories end in .story, rule pages in .page, and "
                                "the project's word list is words.txt");
            ++run.failedSources;
        }
    }
    return run;
}

std::optional<std::string> CompileOneForPreview(const fs::path& path, const std::string& prefix,
                                                int level, const GameMetrics& metrics,
                                                Diagnostics& d) {
    if (IsStorySourceName(path.string())) {
        auto story = ReadStorySource(path, prefix, d);
        if (!story) {
            return std::nullopt;
        }
        auto out = CompileStory(*story, {prefix, kDefaultRightEdge}, metrics, d);
        if (!out) {
            return std::nullopt;
        }
        // Level 0 shows the Beginning version and any other level the main one. For rule pages the
        // level plays no part.
        return level == 0 ? out->beginning.htf : out->main.htf;
    }
    return PageHtf(path, prefix, metrics, d, nullptr);
}

}  // namespace ink::content
