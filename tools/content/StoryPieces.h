#pragma once

#include <string>
#include <vector>

#include "hypertext/HtfPage.h"

namespace ink::content {

// A stretch of a story in reading order: plain text, or a field with the
// inner field it holds, if any.
struct StoryPiece {
    std::string text;
    const StoryField* field = nullptr;
};

using StoryPieceParagraph = std::vector<StoryPiece>;

// The paragraphs of a loaded story page, rows joined again; its title
// heading is left out.
std::vector<StoryPieceParagraph> StoryPieces(const HtfPage& page);

// A field's whole text, its inner field's text set in at the caret, runs of
// blanks made single: all corrected, or all as first shown.
std::string FieldWords(const StoryField& field, bool corrected);
// As the field stands at the level the page was loaded at: a field that the
// level leaves out shows its correction.
std::string FieldAsShown(const StoryField& field);

// The story's text with every error corrected, a paragraph a line.
std::string CorrectedText(const HtfPage& page);

}  // namespace ink::content
