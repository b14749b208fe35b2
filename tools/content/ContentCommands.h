#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ink::tool {

// inkwarden-tool compile SOURCE... --items DIR [--prefix C]
int RunCompile(const std::vector<std::string>& args);
// inkwarden-tool lint DIR [--known FILE] [--sources DIR]...
int RunLint(const std::vector<std::string>& args);
// inkwarden-tool report DIR [--json]
int RunReport(const std::vector<std::string>& args);
// inkwarden-tool add-story SOURCE.story PICTURE.dib [--home DIR]
int RunAddStory(const std::vector<std::string>& args);
// inkwarden-tool answer-key DIR OUT.html
int RunAnswerKey(const std::vector<std::string>& args);
// inkwarden-tool blind-sheet DIR KEY.txt [--level N]
int RunBlindSheet(const std::vector<std::string>& args);

// Story and rule-page sources (".story", ".page") can be shown before they
// are compiled.
bool IsContentSource(const std::string& path);
// The page file a source compiles to: for a story, the version that the
// level plays. An empty prefix is looked up in the Items folder near the
// source, and set. Mistakes go to standard error; nothing comes back then.
std::optional<std::string> CompileSourceForPreview(const std::string& path, std::string& prefix,
                                                   int level);

}  // namespace ink::tool
