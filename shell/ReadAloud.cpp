/*
 * Turns a laid-out page into words with their places, picks the ones to read and marks each in the
 * window as the speech service reports it. Toggle starts a reading: PageWords lists the words, one
 * of three range functions chooses a stretch, and Say gets its text with two callbacks. OnWord
 * turns the service's word number back into a place on the page, and OnFinished clears everything.
 * A window_ that is not null is what counts as reading, and words_, first_ and pagePath_ belong to
 * that reading.
 */
#include "shell/ReadAloud.h"

#include <algorithm>

#include "platform/ui/ChildWindow.h"

namespace ink {
namespace {

constexpr const char* kReadAloudText =
    "Read the selected sentence, the story or the rule page aloud\nRead Aloud";
constexpr const char* kTurnedOffText = "Read aloud is turned off in Setup.";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Closing quotes and brackets after the mark do not hide it; 0x92 and 0x94
// are the closing curly quotes of Windows-1252.
bool EndsSentence(const std::string& word) {
    size_t end = word.size();
    // For a word such as `home.")` the bracket and the quote are passed over and the full stop
    // decides. An empty word, or one made only of such closing marks, ends no sentence.
    while (end > 0) {
        const char c = word[end - 1];
        if (c == '"' || c == '\'' || c == ')' || c == '\x92' || c == '\x94') {
            --end;
            continue;
        }
        return c == '.' || c == '!' || c == '?';
    }
    return false;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap, and a word
// standing right against a field is not taken for part of it.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A field can have several segments and a word several rectangles; one overlapping pair is enough.
bool TouchesField(const ReadingWord& word, const StoryField& field) {
    for (const FieldSegment& segment : field.segments) {
        for (const Rect& r : word.rects) {
            if (Overlaps(r, field.RectInForce(segment))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<ReadingWord> PageWords(const HtfPage& page) {
    std::vector<ReadingWord> words;
    const int32_t tabs = page.Metrics().tabWidth;
    page.WalkText([&](Surface& dc, int32_t x, int32_t y, std::string_view text, const StoryField*) {
        const int32_t height = dc.MeasureTabbed(text, tabs).height;
        size_t pos = 0;
        while (pos < text.size()) {
            if (IsBlank(text[pos])) {
                ++pos;
                continue;
            }
            size_t end = pos;
            while (end < text.size() && !IsBlank(text[end])) {
                ++end;
            }
            // Both edges are measured from the start of the text run, not from the word, so that
            // tabs before it count at their real width. The sums are made in 64 bits because a
            // 32-bit one could overflow before Wrap32 narrows it.
            const int32_t left =
                Wrap32(int64_t{x} + dc.MeasureTabbed(text.substr(0, pos), tabs).width);
            const int32_t right =
                Wrap32(int64_t{x} + dc.MeasureTabbed(text.substr(0, end), tabs).width);
            const Rect rect{left, y, right, Wrap32(int64_t{y} + height)};
            const std::string piece(text.substr(pos, end - pos));
            // A piece that starts where the last word ends, on its line, is
            // the rest of that word: a field inside a word, or a change of font.
            if (pos == 0 && !words.empty() && words.back().rects.back().right == left &&
                words.back().rects.back().top == y) {
                // For instance, "walk" ending at x = 140 and a run "ed" starting there with the
                // same top become "walked" with two rectangles. A run that starts with a blank
                // cannot join, since pos is then past 0.
                words.back().text += piece;
                words.back().rects.push_back(rect);
            } else {
                words.push_back({piece, {rect}});
            }
            pos = end;
        }
    });
    return words;
}

WordRange SentenceAround(const std::vector<ReadingWord>& words, const StoryField& field) {
    // The list's size stands for "no word found"; the test after the loop relies on it.
    size_t first = words.size();
    size_t last = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (TouchesField(words[i], field)) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (first == words.size()) {
        return {};
    }
    while (first > 0 && !EndsSentence(words[first - 1].text)) {
        --first;
    }
    while (last + 1 < words.size() && !EndsSentence(words[last].text)) {
        ++last;
    }
    return {first, last + 1};
}

// A word whose top lies above the view is passed over even if its lower part shows. With no word
// left the range is empty, which Toggle takes as nothing to read.
WordRange WordsFrom(const std::vector<ReadingWord>& words, int32_t top) {
    size_t first = 0;
    while (first < words.size() && words[first].rects.front().top < top) {
        ++first;
    }
    return {first, words.size()};
}

WordRange WordsFromPlace(const std::vector<ReadingWord>& words, const Rect& place) {
    size_t first = 0;
    while (first < words.size()) {
        // Only the word's first rectangle is looked at. For a place with left 50 in a row from 100
        // to 120, a word of that row ending at 45 is passed over, and one ending at 80 starts the
        // range.
        const Rect& r = words[first].rects.front();
        // A later row, or a word of the place's own row at or after it.
        if (r.top >= place.bottom || (r.bottom > place.top && r.right > place.left)) {
            break;
        }
        ++first;
    }
    return {first, words.size()};
}

// The callbacks given to the speech service hold this object's address, so the speech must end
// before the object does. The service has to outlive it for this call.
ReadAloud::~ReadAloud() {
    Stop();
}

CMuWnd* ReadAloud::WindowToRead(const ChildWindow* active, CMuWnd* story, CMuWnd* guide) {
    // The order of the tests matters: a null window is ruled out first, and the page is asked
    // about only when the window is shown.
    const auto readable = [](const CMuWnd* w) {
        return w && w->IsShown() && w->Page().PageLoaded();
    };
    if (readable(guide) && active == guide) {
        return guide;
    }
    if (readable(story)) {
        return story;
    }
    return readable(guide) ? guide : nullptr;
}

// The service's own reason comes first, so the reader is not sent to Setup for something Setup
// cannot change.
std::string ReadAloud::Blocked(bool settingOn) {
    std::string reason = speech_.Unavailable();
    if (reason.empty() && !settingOn) {
        reason = kTurnedOffText;
    }
    return reason;
}

std::string ReadAloud::CommandText(bool settingOn) {
    const std::string reason = Blocked(settingOn);
    // The reason replaces only the part before the line feed; the name after it stays the same.
    return reason.empty() ? kReadAloudText : reason + "\nRead Aloud";
}

// Neither the setting nor the service's state is looked at here, so a caller asks Blocked first.
void ReadAloud::Toggle(CMuWnd& window) {
    if (Reading()) {
        Stop();
        return;
    }
    const HtfPage& page = window.Page();
    std::vector<ReadingWord> words = PageWords(page);
    // The selected field's sentence; else from where the keyboard focus
    // stands; else from the first line in view.
    const FocusStop focus = page.FocusedElement();
    const WordRange range = page.SelectedField() ? SentenceAround(words, *page.SelectedField())
                            : focus.kind != FocusStop::Kind::None
                                ? WordsFromPlace(words, page.FocusRect(focus))
                                : WordsFrom(words, page.VisibleTop());
    // A selected field that no word touches also ends here; the focus and the view are not tried
    // in its place.
    if (range.first >= range.end) {
        return;
    }
    std::vector<std::string> said;
    for (size_t i = range.first; i < range.end; ++i) {
        said.push_back(words[i].text);
    }
    // All of this is set before Say, so that a callback finds it ready however soon it comes. The
    // service counts from the first word it was given, and first_ is what turns that number into
    // an index in words_.
    window_ = &window;
    pagePath_ = page.PagePath();
    words_ = std::move(words);
    first_ = range.first;
    speech_.Say(std::move(said), {[this](size_t word) { OnWord(word); }, [this] { OnFinished(); }});
}

void ReadAloud::OnWord(size_t word) {
    // Another page in the window: its words are not the ones being said.
    if (!window_ || window_->Page().PagePath() != pagePath_) {
        Stop();
        return;
    }
    if (first_ + word >= words_.size()) {
        return;
    }
    const ReadingWord& heard = words_[first_ + word];
    // The word being heard is kept in view, a line at a time as a reader
    // would scroll.
    HtfPage& page = window_->Page();
    const int32_t bottom = heard.rects.back().bottom;
    // With a top of 100, a height of 400 and a word ending at 520, one step of 20 is enough. At
    // the end of the page a scroll no longer moves the top, and without the test inside, the loop
    // would not end.
    for (int32_t top = page.VisibleTop(); bottom > top + window_->ClientHeight();) {
        page.Scroll(ScrollRequest::LineDown);
        if (page.VisibleTop() == top) {
            break;
        }
        top = page.VisibleTop();
    }
    window_->SetReadingMark(heard.rects);
}

// Stop calls this too, with or without a reading under way, so it must do no harm when repeated.
// The mark is cleared first, while the window is still known.
void ReadAloud::OnFinished() {
    if (window_) {
        window_->SetReadingMark({});
    }
    window_ = nullptr;
    words_.clear();
}

void ReadAloud::Stop() {
    if (speech_.Speaking()) {
        speech_.Stop();
    }
    // Called directly, so the mark and the words go whether or not the service reports the end of
    // a speech that was cut short.
    OnFinished();
}

}  // namespace ink
