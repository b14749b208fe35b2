/*
 * Walks the report's stories in order and returns findings where the reading grade does not rise
 * or errors stand too densely at Intermediate. Stories with a problem or without words are passed
 * over, so a grade is compared with that of the last story that could be measured.
 */
#include "tools/content/ReadingOrder.h"

#include <cstdio>

namespace ink::content {
namespace {

// For the messages only: grades are compared unrounded, so 3.14 after 3.12 counts as rising.
std::string OneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

std::vector<CatalogueFinding> ReadingOrderFindings(const ContentReport& report) {
    std::vector<CatalogueFinding> out;
    const StoryReport* before = nullptr;
    for (size_t i = 0; i < report.stories.size(); ++i) {
        const StoryReport& s = report.stories[i];
        if (!s.problem.empty() || s.reading.words == 0) {
            continue;
        }
        const int line = int(4 + 2 * i);
        if (before && s.reading.grade <= before->reading.grade) {
            out.push_back({line,
                           "the story " + Quote(s.title) + " has reading grade " +
                               OneDecimal(s.reading.grade) + ", no higher than " +
                               OneDecimal(before->reading.grade) + " of " + Quote(before->title) +
                               " before it, but the catalogue is played in order",
                           "order the catalogue by rising reading grade, or make the story's "
                           "sentences longer or its words harder"});
        }
        // Set even after a finding: of the grades 3, 5, 4, 4.5 only the 4 is reported.
        before = &s;
        const int errors = s.levels[1][kTotalLine];
        const double density = 100.0 * errors / s.reading.words;
        // 9 errors in 120 words make 7.5, too dense at index 4 but allowed at index 5.
        const double limit = i < kFirstStories ? kFirstStoriesDensity : kAnyStoryDensity;
        if (density > limit) {
            out.push_back({line,
                           "the story " + Quote(s.title) + " has " + std::to_string(errors) +
                               " errors in " + std::to_string(s.reading.words) +
                               " words at Intermediate, " + OneDecimal(density) +
                               " per 100 words, but " +
                               (i < kFirstStories ? "the first five stories have at most 6"
                                                  : "a story has at most 8"),
                           "take some errors out, or tell more of the story around them"});
        }
    }
    return out;
}

}  // namespace ink::content
