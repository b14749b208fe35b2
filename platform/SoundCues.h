#pragma once

#include <array>
#include <string_view>

namespace ink {

// Every sound the program plays, named as the sound service takes them.
namespace cue {
inline constexpr const char* kAbout = "items\\data\\128.wav";        // the About box opens
inline constexpr const char* kStoryChosen = "items\\data\\129.wav";  // a story is begun
inline constexpr const char* kStart = "items\\data\\130.wav";        // the game starts
inline constexpr const char* kHint = "items\\data\\131.wav";         // a hint is taken
inline constexpr const char* kStoryDone = "items\\data\\132.wav";    // the last error is found
inline constexpr const char* kRight = "items\\data\\133.wav";        // a right answer
// A wrong answer, and a guide link to no page.
inline constexpr const char* kWrong = "items\\data\\134.wav";
}  // namespace cue

// The reward game's.
namespace rewardcue {
inline constexpr const char* kLaunch = "items\\GLF\\launch.wav";
inline constexpr const char* kGood = "items\\GLF\\goodsnd.wav";
inline constexpr const char* kBad = "items\\GLF\\badsnd.wav";
inline constexpr const char* kNo = "items\\GLF\\no.wav";
inline constexpr const char* kHighScore = "items\\GLF\\vibs.wav";
inline constexpr const char* kGoodbye = "items\\GLF\\goodbye.wav";
}  // namespace rewardcue

// All of them, for the content checker and the tests that make a program
// folder.
inline constexpr std::array<const char*, 13> kSoundCues = {
    cue::kAbout,    cue::kStoryChosen,     cue::kStart,         cue::kHint,       cue::kStoryDone,
    cue::kRight,    cue::kWrong,           rewardcue::kLaunch,  rewardcue::kGood, rewardcue::kBad,
    rewardcue::kNo, rewardcue::kHighScore, rewardcue::kGoodbye,
};

// A cue's name inside the Items folder ("data\128.wav").
constexpr std::string_view CueInItems(std::string_view cue) {
    const size_t slash = cue.find('\\');
    return slash == std::string_view::npos ? cue : cue.substr(slash + 1);
}

}  // namespace ink
