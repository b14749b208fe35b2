/*
 * Walks the RIFF chunks of a sound file once and returns the first problem found as a phrase.
 * WavProblem reads its numbers through U32 and U16, which do no bounds checks, so it compares
 * lengths before each read. Two flags carry what was seen to the end of the walk, where a missing
 * chunk is reported.
 */
#include "tools/content/WavCheck.h"

#include <cstdint>

namespace ink::content {
namespace {

// Little-endian, as RIFF stores numbers. The cast to unsigned char keeps a byte of 0x80 or more
// from being sign-extended.
uint32_t U32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
        v |= uint32_t(static_cast<unsigned char>(b[at + k])) << (8 * k);
    }
    return v;
}

uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 (static_cast<unsigned char>(b[at + 1]) << 8));
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;

}  // namespace

std::string WavProblem(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return "it is not a WAV file (no RIFF WAVE header)";
    }
    bool haveFormat = false;
    bool haveData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        // Held in 64 bits so that body + size cannot wrap round, even where size_t has 32.
        const uint64_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) {
            return "its " + std::string(id) + " chunk runs past the end of the file";
        }
        if (id == "fmt ") {
            if (size < 16) {
                return "its format chunk is too short";
            }
            const uint16_t format = U16(bytes, body);
            const uint16_t channels = U16(bytes, body + 2);
            const uint32_t rate = U32(bytes, body + 4);
            const uint16_t align = U16(bytes, body + 12);
            const uint16_t bits = U16(bytes, body + 14);
            bool pcm = format == kPcm;
            // The extensible form keeps its real format at offset 24, so a shorter body stays
            // non-PCM.
            if (format == kExtensible && size >= 40) {
                pcm = U16(bytes, body + 24) == kPcm;
            }
            if (!pcm) {
                return "its sound is compressed; save it as uncompressed PCM";
            }
            // Align is the bytes of one frame: 2 channels of 16 bits need 2 * 2 = 4.
            if (channels == 0 || rate == 0 ||
                (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
                align != channels * (bits / 8)) {
                return "its format chunk describes no sound that can be played";
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return "its data chunk comes before its format chunk";
            }
            if (size == 0) {
                return "it holds no sound";
            }
            haveData = true;
        }
        // Chunks start at even offsets: a 5-byte body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat) {
        return "it has no format chunk";
    }
    if (!haveData) {
        return "it has no data chunk";
    }
    return {};
}

}  // namespace ink::content
