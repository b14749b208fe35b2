#pragma once

#include <string>
#include <vector>

#include "tools/content/ContentReport.h"

// The catalogue tells children to complete the stories in order, so they
// should grow harder down the list: in reading grade, and in how thickly
// errors are planted at Intermediate.
namespace ink::content {

// At most this many errors per 100 words at Intermediate: in the first
// kFirstStories stories, and in any story.
inline constexpr double kFirstStoriesDensity = 6;
inline constexpr double kAnyStoryDensity = 8;
inline constexpr size_t kFirstStories = 5;

struct CatalogueFinding {
    int line = 0;  // the story's stem line in game.dat
    std::string what;
    std::string mend;
};

// A story whose reading grade is not above the story's before it, and a
// story whose errors are denser than its place allows.
std::vector<CatalogueFinding> ReadingOrderFindings(const ContentReport& report);

}  // namespace ink::content
