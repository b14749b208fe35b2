#pragma once

#include <string>
#include <string_view>

#include "game/GameState.h"
#include "platform/ProgramFiles.h"
#include "platform/TextFile.h"

namespace ink {

// Each settings line is read into a 9-byte buffer: 8 characters with the
// line end.
inline constexpr size_t kSettingsLineBuffer = 9;

// The settings file: "off" (a reserved line), then sounds, recording and
// errorless fields as "on" or "off", then the level as one digit, then Read
// Aloud and Large Print as "on" or "off".
// A value is on only when its line is exactly "on"; a level line other than
// "0", "1" or "2" leaves the level as it was. Read Aloud came later: files
// written before it have no line for it, so it is off only when its line is
// exactly "off" (with or without its line end). A file that ends before the
// Large Print line reads it as off.
void ReadSettings(GameState& state, TextFileReader& reader);

// A settings file is a few dozen bytes; a larger one than this is not one,
// and is refused before it is read.
inline constexpr uint64_t kMaxSettingsBytes = uint64_t{64} << 10;
inline constexpr const char* kSettingsTooLargeText =
    "The setup.dat file is larger than 64 KB, so it cannot be a settings file. "
    "The game starts with the standard settings and saves them in its place.";
enum class SettingsLoad { Read, Missing, TooLarge };
// Reads the settings file of the program folder into the state; the state
// is left as it was when the file is missing or refused.
SettingsLoad LoadSettingsFile(GameState& state, const FileLookup& files);
// The file's text, with CR LF line ends.
std::string SettingsText(const GameState& state);

// The message to show when an ID typed in the User ID dialog cannot be
// used, or an empty text when it can. The ID becomes a file name, so it has
// three characters, no blank and nothing a file name cannot hold here or on
// Windows.
struct UserIdProblem {
    std::string text;
    std::string caption;
};
UserIdProblem CheckUserId(std::string_view id);
inline bool IsUsableUserId(std::string_view id) {
    return CheckUserId(id).text.empty();
}

}  // namespace ink
