#pragma once

#include <string>
#include <vector>

namespace ink::tool {

using Args = std::vector<std::string>;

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
