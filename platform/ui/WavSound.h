#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/FileLookup.h"
#include "platform/SoundService.h"

class QSoundEffect;

namespace ink {

// Plays WAV files through Qt Multimedia.
class WavSound : public SoundService {
public:
    explicit WavSound(const FileLookup& files);
    ~WavSound() override;

    void Play(std::string_view name, SoundMode mode) override;
    void Stop() override;

    // Playing time of a PCM WAV file from its header, bounded by the sound
    // bytes the file really holds; nothing for a file that is not one.
    static std::optional<int> DurationMs(const std::filesystem::path& path);

    // How long a waiting play may shut input out: the sound with some slack
    // for a device that never reports the end, and never more than a few
    // seconds (the cues are shorter than two), whatever the file says.
    static constexpr int kWaitSlackMs = 2000;
    static constexpr int kLongestWaitMs = 5000;
    static int WaitLimitMs(int durationMs);

private:
    const FileLookup& files_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace ink
