#pragma once

#include <QPointer>
#include <cstddef>
#include <string>
#include <vector>

#include "hypertext/CMuWnd.h"
#include "hypertext/HtfPage.h"
#include "platform/SpeechService.h"

namespace ink {

class ChildWindow;

// A word of a page as Read Aloud says it, with where it stands in the page
// picture: more than one rectangle when it is drawn in pieces (a field that
// is part of a word, a word in two fonts).
struct ReadingWord {
    std::string text;
    std::vector<Rect> rects;
};
// The words of a laid-out page in reading order.
std::vector<ReadingWord> PageWords(const HtfPage& page);

struct WordRange {
    size_t first = 0;
    size_t end = 0;
    bool operator==(const WordRange&) const = default;
};
// The sentence that holds the field: after the last word before the field
// that ends a sentence, through the first word from the field's end that
// ends one (or the page's end). Empty when no word touches the field.
WordRange SentenceAround(const std::vector<ReadingWord>& words, const StoryField& field);
// The words from the first one that is in view from `top` down to the end.
WordRange WordsFrom(const std::vector<ReadingWord>& words, int32_t top);
// The words from a place on the page (the keyboard focus) to the page's end.
WordRange WordsFromPlace(const std::vector<ReadingWord>& words, const Rect& place);

// The Read Aloud command: reads the selected field's sentence, or the page
// from the top of the view, through the speech service, underlining each word
// in the window as it is said. Pressed again while reading, it stops.
class ReadAloud {
public:
    explicit ReadAloud(SpeechService& speech) : speech_(speech) {}
    ~ReadAloud();
    ReadAloud(const ReadAloud&) = delete;
    ReadAloud& operator=(const ReadAloud&) = delete;

    // Which window is read: the guide while it is the active window, else
    // the story while it is shown, else the guide while it is shown.
    static CMuWnd* WindowToRead(const ChildWindow* active, CMuWnd* story, CMuWnd* guide);

    // Why the command cannot be used on this machine or with these
    // settings; empty when it can.
    std::string Blocked(bool settingOn);
    // The command's string for the status bar and tool tip: the reason when
    // it is blocked.
    std::string CommandText(bool settingOn);

    void Toggle(CMuWnd& window);
    void Stop();
    bool Reading() const { return window_ != nullptr; }

private:
    void OnWord(size_t word);
    void OnFinished();

    SpeechService& speech_;
    QPointer<CMuWnd> window_;
    std::string pagePath_;
    std::vector<ReadingWord> words_;
    size_t first_ = 0;
};

}  // namespace ink
