#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/AnswerCode.h"
#include "tools/content/Diagnostics.h"
#include "tools/content/SourceText.h"

namespace ink::content {

// Which versions of a story an error takes part in. The Beginning version
// is the story of "Items\problem2\"; the main version serves the other levels.
enum class ErrorScope { Always, NotAtBeginning, OnlyAtBeginning };

// One planted error (or an authored errorless stretch) as the author wrote
// it. Texts are game text with runs of blanks made single; an error that
// holds another error has a caret "^" where the inner one stands, in both
// texts.
struct ErrorSpan {
    std::string shown;
    std::string correction;
    std::string code;  // the whole code, prefix included
    std::unique_ptr<ErrorSpan> inner;
    ErrorScope scope = ErrorScope::Always;
    SourcePos pos;

    bool Errorless() const { return code.size() == 2 && AnswerCode(code).Errorless(); }
};

// A paragraph is plain text and errors in reading order.
struct StoryRun {
    std::string text;                  // plain text when error is empty
    std::shared_ptr<ErrorSpan> error;  // shared so that versions can reuse it
};

struct StoryParagraph {
    std::vector<StoryRun> runs;
    SourcePos pos;
};

struct StoryText {
    std::vector<StoryParagraph> paragraphs;
    SourcePos pos;
};

struct StorySource {
    std::string file;
    std::string title;
    SourcePos titlePos;
    std::string stem;  // ends with the full stop the game's file names need
    // Words the spelling check allows in this story (names), from its
    // "Words:" lines.
    std::string words;
    // What the story's picture shows, from its "Picture:" lines, for a
    // screen reader; empty when the source has none.
    std::string picture;
    StoryText main;
    // A Beginning version written out on its own; without it the Beginning
    // version is made from the main text and the errors' scopes.
    std::optional<StoryText> beginning;
};

// Parses a story source. The code prefix completes codes written without it;
// defaultStem is used when the source names none. Returns nothing when a
// mistake was found; every mistake is reported.
std::optional<StorySource> ParseStorySource(const SourceText& source, const std::string& prefix,
                                            const std::string& defaultStem,
                                            Diagnostics& diagnostics);

// Adds the source found beside a story as its Beginning version.
bool AttachBeginningSource(StorySource& story, const SourceText& source, const std::string& prefix,
                           Diagnostics& diagnostics);

// A field of one version of the story, ready to be set into rows.
struct FieldText {
    std::string code;
    std::string shown;
    std::string correction;
    std::shared_ptr<FieldText> inner;
    SourcePos pos;
};

struct ResolvedRun {
    std::string text;
    std::shared_ptr<FieldText> field;
};

using ResolvedParagraph = std::vector<ResolvedRun>;

// The story as one version shows it: errors left out of the version become
// their corrected text. Adjacent plain text is joined.
std::vector<ResolvedParagraph> ResolveVersion(const StoryText& text, bool beginningVersion);

// The stem the game needs: the name with a full stop at its end.
std::string StemFromName(const std::string& name);

// Checks a code written by an author and completes it with the prefix.
// Returns the empty string (and reports) when it cannot be a field code.
std::string CompleteCode(const std::string& written, const std::string& prefix, bool forButton,
                         const std::string& file, SourcePos pos, Diagnostics& diagnostics);

}  // namespace ink::content
