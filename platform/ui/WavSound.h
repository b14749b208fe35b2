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

    // Playing time of a PCM WAV file from its header; nothing for a file
    // that is not one.
    static std::optional<int> DurationMs(const std::filesystem::path& path);

private:
    const FileLookup& files_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace ink
