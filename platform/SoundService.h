#pragma once

#include <string_view>

namespace ink {

enum class SoundMode {
    Asynchronous,  // returns at once
    Wait,          // returns when the sound has ended
};

// Plays sound files named as the game names them ("items\data\128.wav"). A
// new sound stops the one playing. A missing file or a missing audio device
// plays nothing and reports nothing.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void Play(std::string_view name, SoundMode mode) = 0;
    virtual void Stop() = 0;
};

}  // namespace ink
