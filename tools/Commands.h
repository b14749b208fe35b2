#pragma once

#include <string>
#include <vector>

namespace ink::tool {

using Args = std::vector<std::string>;

// Each command's usage, as the command and the tool's own usage list print it.
inline constexpr const char* kPageUsage = "page FILE [--level N] [--prefix C] [--no-layout]";
inline constexpr const char* kRenderUsage =
    "render FILE OUT.png [--level N] [--prefix C] [--story] [--buttons]";
inline constexpr const char* kErrorsUsage = "errors FILE --level N";
inline constexpr const char* kCatalogueUsage = "catalogue FILE";
inline constexpr const char* kDibUsage = "dib FILE [--png OUT]";
inline constexpr const char* kCompileUsage = "compile SOURCE... --items DIR [--prefix C]";
inline constexpr const char* kLintUsage = "lint DIR [--known FILE] [--sources DIR]...";
inline constexpr const char* kReportUsage = "report DIR [--json]";
inline constexpr const char* kAnswerKeyUsage = "answer-key DIR OUT.html";
inline constexpr const char* kBlindSheetUsage = "blind-sheet DIR KEY.txt [--level N]";
inline constexpr const char* kAddStoryUsage = "add-story SOURCE.story PICTURE.dib [--home DIR]";

// Prints "usage: inkwarden-tool " and the usage to standard error.
void PrintCommandUsage(const char* usage);

// Each command prints its report on standard output and its errors on
// standard error, and returns the process's exit code.
int RunPage(const Args& args);
int RunRender(const Args& args);
int RunErrors(const Args& args);
int RunCatalogue(const Args& args);
int RunDib(const Args& args);
int RunSettings(const Args& args);
int RunRestore(const Args& args);
// The teachers' progress report from a folder of statistics logs.
int RunProgress(const Args& args);
int RunWords(const Args& args);
int RunScores(const Args& args);

// Fails with a usage message unless the option's value is a whole number.
bool ParseIntOption(const std::string& text, int* value);

}  // namespace ink::tool
