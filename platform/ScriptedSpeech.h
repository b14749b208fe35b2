#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/SpeechService.h"

namespace ink {

// For tests: an engine that says nothing, keeps every run it was given and
// moves to the next word only when the test says the word has been heard.
class ScriptedSpeech : public SpeechService {
public:
    // Set to make the machine one without speech.
    std::string unavailable;

    std::string Unavailable() override { return unavailable; }
    void Say(std::vector<std::string> words, Listener listener) override {
        Stop();
        runs_.push_back(words);
        listener_ = std::move(listener);
        word_ = 0;
        speaking_ = true;
        if (words.empty()) {
            Finish();
        } else if (listener_.wordStarted) {
            listener_.wordStarted(0);
        }
    }
    void Stop() override {
        if (speaking_) {
            Finish();
        }
    }
    bool Speaking() const override { return speaking_; }

    // The word being said has been heard; the next one starts, or the run ends.
    void WordHeard() {
        if (!speaking_) {
            return;
        }
        if (++word_ >= runs_.back().size()) {
            Finish();
        } else if (listener_.wordStarted) {
            listener_.wordStarted(word_);
        }
    }
    void HearAll() {
        while (speaking_) {
            WordHeard();
        }
    }

    const std::vector<std::vector<std::string>>& Runs() const { return runs_; }

private:
    void Finish() {
        speaking_ = false;
        // The listener may start another run from here.
        Listener done = std::move(listener_);
        listener_ = {};
        if (done.finished) {
            done.finished();
        }
    }

    std::vector<std::vector<std::string>> runs_;
    Listener listener_;
    size_t word_ = 0;
    bool speaking_ = false;
};

}  // namespace ink
