/*
 * Gives the families of checks their common services: finding and reading files under Items,
 * judging whether a picture can be shown, and collecting findings. Callers pass names with
 * backslashes, and Shown turns them into the paths that reports print. Those paths also serve as
 * keys: Add uses the formatted finding to drop repeats, and Picture notes the lower-case path of
 * what it has examined.
 */
#include "tools/content/LintContext.h"

#include <algorithm>

#include "game/AnswerCode.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/Palette.h"
#include "tools/content/ContentReport.h"
#include "tools/content/ProgramFolder.h"
#include "tools/content/Spelling.h"
#include "tools/content/TextHelpers.h"

namespace ink::content::lint {

std::string Lower(std::string s) {
    for (char& c : s) {
        // The cast matters: std::tolower is undefined for a negative char, which a letter beyond
        // ASCII can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Without a full stop, find gives npos and the whole string comes back; "a.b.c" gives "a".
std::string UpToFirstDot(const std::string& s) {
    return s.substr(0, s.find('.'));
}

// What keeps the hints from finding the page or chart of a code with a rule
// part: a second full stop, or an x anywhere but right before the full stop.
std::string CodeShapeProblem(const std::string& code) {
    const size_t dot = code.find('.');
    // A code with no full stop has no rule part to judge and passes here; callers that need one
    // must test for it themselves.
    if (dot == std::string::npos) {
        return {};
    }
    const std::string page = code.substr(0, dot);
    const std::string rule = code.substr(dot + 1);
    if (rule.empty()) {
        return "has nothing after its full stop";
    }
    if (rule.find('.') != std::string::npos) {
        return "has a second full stop";
    }
    // In "12x.3" the x is at 2 and 2 + 1 is the page's length 3, so it passes; in "1x2.3" it is at
    // 1 and is refused. Looking at the first x is enough, because a second one leaves the first
    // out of last place.
    const size_t x = page.find('x');
    if (rule.find('x') != std::string::npos || (x != std::string::npos && x + 1 != page.size())) {
        return "has its x elsewhere than right before the full stop";
    }
    return {};
}

bool HasDigits(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Names are relative to the Items folder, with backslashes.
std::optional<fs::path> LintContext::Find(const std::string& name) const {
    return files_.Find("Items\\" + name);
}

std::string LintContext::Shown(const std::string& name) const {
    std::string base = items_.generic_string();
    // Trailing slashes go, so that the joins below do not double them; a lone "/" stays.
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    // A file that is found is shown by its path on disk, a missing one by the name it was asked
    // for.
    if (auto found = Find(name)) {
        std::error_code ec;
        const fs::path rel = fs::relative(*found, folder_.Root() / "Items", ec);
        if (!ec && !rel.empty() && rel != ".") {
            return base + "/" + rel.generic_string();
        }
    }
    std::string rel = name;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return rel.empty() ? base : base + "/" + rel;
}

void LintContext::Add(const std::string& name, int line, std::string what, std::string mend) {
    Problem p{Shown(name), line, std::move(what), std::move(mend)};
    // The whole formatted text is the key, so the same fault worded differently is kept as a
    // second finding.
    if (seen_.insert(p.Format()).second) {
        report_.problems.push_back(std::move(p));
    }
}

std::optional<std::string> LintContext::Bytes(const std::string& name) const {
    return ReadFoundFile(files_, "Items\\" + name);
}

// Every file of a folder of Items whose name ends in the extension.
std::vector<std::string> LintContext::FilesIn(const std::string& folder,
                                              const std::string& extension) {
    return FoundFilesEnding(files_, "Items\\" + folder, extension);
}

PictureInfo LintContext::Picture(const std::string& name) {
    // Noted before reading, so a picture that fails is also left out of the later sweep.
    checkedPictures_.insert(Lower(Shown(name)));
    PictureInfo info;
    const DibReadResult read = ReadPictureAt(files_, "Items\\" + name);
    if (!read.block) {
        info.problem = read.error.empty() ? "it cannot be read as a picture" : read.error;
        return info;
    }
    Palette palette;
    const std::string problem = ShowProblem(*read.block);
    if (!BuildPalette(read.block.get(), palette)) {
        info.problem = problem + ", and the game shows \"Error creating palette from DIB.\"";
        return info;
    }
    if (!problem.empty()) {
        info.problem = problem;
        return info;
    }
    // Each earlier return leaves ok false and the size 0 by 0, so callers must look at ok before
    // using the size.
    info.ok = true;
    info.width = PictureWidth(*read.block);
    info.height = PictureHeight(*read.block);
    return info;
}

std::string LintContext::DropTrailingBreak(std::string line) {
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

}  // namespace ink::content::lint
