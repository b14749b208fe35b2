#pragma once

#include <string>
#include <string_view>

namespace ink::content {

// Why a sound cue would not play, or an empty text: the file must be a RIFF
// WAVE file with a PCM format chunk and a data chunk that lies within it.
std::string WavProblem(std::string_view bytes);

}  // namespace ink::content
