#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/Diagnostics.h"
#include "tools/content/LineWidths.h"
#include "tools/content/StorySource.h"

namespace ink::content {

// Story sources end in ".story"; a story's Beginning version may stand
// beside it as NAME.beginning.story. Rule-page sources end in ".page".
bool IsStorySourceName(const std::string& path);
bool IsBeginningSourceName(const std::string& path);
bool IsPageSourceName(const std::string& path);
// The project's list of words that the spelling check allows is a source
// named words.txt; it compiles to the Items folder's words.dat.
bool IsWordListName(const std::string& path);
inline constexpr const char* kProjectWordsFile = "words.dat";
// The file name without its source extension.
std::string SourceBaseName(const std::filesystem::path& path);

// The code prefix from the first line of the folder's "game.dat", or empty.
std::string ReadCodePrefix(const std::filesystem::path& itemsFolder);

// Reads a story source and the Beginning version beside it, if there is one.
[[nodiscard]] std::optional<StorySource> ReadStorySource(const std::filesystem::path& path,
                                                         const std::string& prefix,
                                                         Diagnostics& diagnostics);

struct CompileRun {
    std::vector<std::filesystem::path> written;
    // Those of the written files that held something else before.
    std::vector<std::filesystem::path> replaced;
    Diagnostics diagnostics;
    int failedSources = 0;
};

// Compiles sources into an Items folder: a story's texts and error lists go
// to "problems" and "problem2", a rule page to "data". Folders are matched
// whatever their letter case. A source with mistakes writes nothing.
CompileRun CompileSources(const std::vector<std::filesystem::path>& sources,
                          const std::filesystem::path& itemsFolder, const std::string& prefix,
                          const GameMetrics& metrics);

// The page file of one source, for showing it before it is compiled: for a
// story, the version the level plays.
std::optional<std::string> CompileOneForPreview(const std::filesystem::path& path,
                                                const std::string& prefix, int level,
                                                const GameMetrics& metrics,
                                                Diagnostics& diagnostics);

}  // namespace ink::content
