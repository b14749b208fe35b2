#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ink {

// What start-up needs to know of its surroundings, gathered by the caller so
// that tests can hand in any combination.
struct StartEnvironment {
    std::filesystem::path workingFolder;
    std::string inkwardenHome;  // INKWARDEN_HOME, empty when unset
    std::string xdgDataHome;    // XDG_DATA_HOME
    std::string home;           // HOME
    // The content shipped with the program (the installed Items folder), if
    // it can be found.
    std::optional<std::filesystem::path> installedContent;
};

// Where the program runs and whether it first brings the shipped content in.
struct StartFolder {
    std::filesystem::path folder;
    bool refreshContent = false;
};

// A folder is a program folder when it holds the story catalogue. An
// explicit INKWARDEN_HOME always wins; otherwise a working folder that is a
// program folder is used as it is, and anything else starts in the player's
// own data folder ($XDG_DATA_HOME/inkwarden or ~/.local/share/inkwarden).
// Empty when no folder can be named (no HOME).
[[nodiscard]] std::optional<StartFolder> ChooseStartFolder(const StartEnvironment& env);

bool IsProgramFolder(const std::filesystem::path& folder);

// The shipped content beside the program: <program's folder>/<relative>.
[[nodiscard]] std::optional<std::filesystem::path> FindInstalledContent(
    const std::filesystem::path& programDir, const std::filesystem::path& relative);

struct ContentUpdate {
    int copied = 0;     // files written because they were missing or differed
    int unchanged = 0;  // files already the same
    int kept = 0;       // files the game writes, left as the player has them
    std::vector<std::string> errors;
    // Files of Local that could not be read: the game starts all the same,
    // and a story without its files says so when it is chosen.
    std::vector<std::string> localProblems;
    bool Ok() const { return errors.empty(); }
};

// Teachers' own stories live in folder/Local, laid out as in Items
// ("problems", "problem2"), with their catalogue lines (title and stem in
// pairs) in Local/stories.dat. Updates never write there; each start brings
// them into Items after the installed content, and lists them after the
// installed stories.
inline constexpr const char* kLocalFolder = "Local";
inline constexpr const char* kLocalCatalogue = "Local/stories.dat";

// The installed catalogue with the local catalogue's pairs after its own
// stories, every line ended with CR LF; a pair whose stem the installed
// catalogue lists, or a title without its stem, is left out.
std::string CatalogueWithLocalStories(const std::string& installed, const std::string& local);

// Brings the shipped Items folder into folder/Items and makes sure the
// folders the game writes into (kPlayerFiles: "Saved", "stats") exist; then
// the local stories (a file of Local whose name the installed content has is
// left out: the installed one wins). Every file is
// written to a fresh temporary name beside its target and renamed into
// place, so an interrupted start never leaves a file cut short. Files the
// game writes (kPlayerFiles: the settings and the score table) are copied
// only when the player has none yet, whatever their letter case; the
// player's folders are never entered.
ContentUpdate UpdateProgramFolder(const std::filesystem::path& content,
                                  const std::filesystem::path& folder);

// A write killed half-way leaves its temporary file (".<name>.XXXXXX" beside
// the target, as WriteFileAtomically names it) for good. Removes those last
// changed before olderThan from the folders written into: Items and
// everything under it, each folder of kPlayerFiles, and beside each of its
// files those of that file. A write in progress takes well under
// a second, so a cutoff a minute back never takes a live writer's file.
// Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              std::filesystem::file_time_type olderThan);

}  // namespace ink
