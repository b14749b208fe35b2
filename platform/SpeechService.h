#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ink {

// Says a run of words aloud, one after another, and tells which word it has
// reached, so that the page can mark the word being heard. Words are game
// text (Windows-1252). A new run replaces the one being said.
class SpeechService {
public:
    struct Listener {
        std::function<void(size_t word)> wordStarted;
        // Once a run: said to its end, stopped, replaced or cut short.
        std::function<void()> finished;
    };

    virtual ~SpeechService() = default;
    // Empty when speech can be heard; otherwise why not, in the player's words.
    virtual std::string Unavailable() = 0;
    virtual void Say(std::vector<std::string> words, Listener listener) = 0;
    virtual void Stop() = 0;
    virtual bool Speaking() const = 0;
};

}  // namespace ink
