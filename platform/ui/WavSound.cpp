/*
 * Plays a named WAV file through a QSoundEffect that the object owns, one sound at a time. Play
 * silences the previous sound, looks the name up and measures the file from its header before it
 * creates the effect. An asynchronous play returns while effect_ keeps the sound alive; otherwise
 * Play waits in a nested event loop, limited by the measured duration, and releases the effect
 * itself.
 */
#include "platform/ui/WavSound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/TextFile.h"

namespace ink {
namespace {

// Widening each byte before its shift keeps the top byte out of an int's sign bit. Bytes 10 B1 02
// 00 give 0x0002B110, or 176400.
uint32_t Le32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

int WavSound::WaitLimitMs(int durationMs) {
    // Clamping before adding keeps the sum from overflowing: 1500 gives 3500, 60000 gives 3000 +
    // 2000 = 5000, and a negative duration gives 2000.
    return std::clamp(durationMs, 0, kLongestWaitMs - kWaitSlackMs) + kWaitSlackMs;
}

WavSound::WavSound(const FileLookup& files) : files_(files) {}

WavSound::~WavSound() = default;

std::optional<int> WavSound::DurationMs(const std::filesystem::path& path) {
    // Anything but a regular file (a FIFO, a device) would never end.
    if (!IsReadableRegularFile(path)) {
        return std::nullopt;
    }
    std::error_code ec;
    const uintmax_t fileBytes = std::filesystem::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    uint16_t format = 0;
    std::array<unsigned char, 8> header{};
    while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        const uint32_t size = Le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                return std::nullopt;
            }
            format = Le16(fmt.data());
            byteRate = Le32(fmt.data() + 8);
            // RIFF chunks are padded to an even length. Sixteen bytes are already read, so a size
            // of 18 skips 2 more, and 17 skips 1 and the pad byte.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // A data chunk met before a format chunk also ends here, as format is still 0.
            if (format != 1 || byteRate == 0) {
                return std::nullopt;
            }
            // Recorders that stream write a placeholder size: only the bytes
            // the file really holds can play.
            const std::streamoff at = in.tellg();
            const uint64_t held =
                at >= 0 && static_cast<uintmax_t>(at) < fileBytes ? fileBytes - at : 0;
            const uint64_t bytes = std::min<uint64_t>(size, held);
            // The product is taken in 64 bits, where it cannot overflow: 88200 bytes at 176400 a
            // second give 500 ms.
            return static_cast<int>(bytes * 1000 / byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

void WavSound::Play(std::string_view name, SoundMode mode) {
    Stop();
    const std::optional<std::filesystem::path> path = files_.Find(name);
    if (!path) {
        return;
    }
    const std::optional<int> duration = DurationMs(*path);
    if (!duration || QMediaDevices::audioOutputs().isEmpty()) {
        return;
    }
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(QFile::decodeName(path->c_str())));
    effect_->play();
    if (mode == SoundMode::Asynchronous) {
        return;
    }
    // Waiting lets paints and timers through but no input, as the old call
    // blocked the program; the time limit guards against a device that never
    // reports the end.
    QEventLoop loop;
    QSoundEffect* effect = effect_.get();
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
        if (!effect->isPlaying()) {
            loop.quit();
        }
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
        if (effect->status() == QSoundEffect::Error) {
            loop.quit();
        }
    });
    // The loop is the timer's context object, so a timer still pending when the sound ends early
    // cannot fire on a dead loop.
    QTimer::singleShot(WaitLimitMs(*duration), &loop, &QEventLoop::quit);
    // An error raised before the connections were made would not reach them, and the loop could
    // then sit out the whole limit.
    if (effect->status() != QSoundEffect::Error) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Stop();
}

void WavSound::Stop() {
    if (effect_) {
        effect_->stop();
        effect_.reset();
    }
}

}  // namespace ink
