/*
 * Reads and writes the settings as short lines and checks the ID a player types. The lines carry
 * no names, so ReadSettings and SettingsText must keep the same order, and a new setting belongs
 * at the end, where older files simply have no line for it. LoadSettingsFile changes the state
 * only once the file is open and within its size limit.
 */
#include "shell/Settings.h"

namespace ink {
namespace {

constexpr const char* kUserIdCaption = "Before you can contine...";

// The file is written with CR LF, but the reader is expected to hand over lines ending in a bare
// line feed. A missing line, "ON", or "on" without its line end gives 0.
int32_t OnOff(const std::optional<std::string>& line) {
    return line && *line == "on\n" ? 1 : 0;
}

const char* OnOffText(int32_t value) {
    return value ? "on" : "off";
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void ReadSettings(GameState& state, TextFileReader& reader) {
    // A read past the end of the file gives an empty line.
    reader.ReadLine(kSettingsLineBuffer);  // reserved: always taken as off
    state.playSounds = OnOff(reader.ReadLine(kSettingsLineBuffer));
    state.recordData = OnOff(reader.ReadLine(kSettingsLineBuffer));
    state.errorlessFieldsOn = OnOff(reader.ReadLine(kSettingsLineBuffer));
    // Only an exact match with a known level's number sets it, so "02" or an empty line changes
    // nothing.
    if (auto line = reader.ReadLine(kSettingsLineBuffer)) {
        for (const LevelRules& level : kLevels) {
            if (*line == std::to_string(level.number) + "\n") {
                SetLevel(state, level.number);
            }
        }
    }
    const auto readAloud = reader.ReadLine(kSettingsLineBuffer);
    // The last line a hand-edited file has may lack its line end.
    state.readAloud = readAloud && (*readAloud == "off\n" || *readAloud == "off") ? 0 : 1;
    state.largePrint = OnOff(reader.ReadLine(kSettingsLineBuffer));
}

SettingsLoad LoadSettingsFile(GameState& state, const FileLookup& files) {
    bool tooLarge = false;
    // Open gives no reader in both failing cases; the flag is what tells a refused file from a
    // missing one.
    auto reader = TextFileReader::Open(files, kSettingsFile, kMaxSettingsBytes, &tooLarge);
    if (!reader) {
        return tooLarge ? SettingsLoad::TooLarge : SettingsLoad::Missing;
    }
    ReadSettings(state, *reader);
    return SettingsLoad::Read;
}

std::string SettingsText(const GameState& state) {
    // The reserved first line, which ReadSettings reads and drops; without it each value would be
    // read as the one before it.
    std::string text = "off\r\n";
    for (int32_t value : {state.playSounds, state.recordData, state.errorlessFieldsOn}) {
        text += OnOffText(value);
        text += "\r\n";
    }
    text += std::to_string(state.level) + "\r\n";
    text += OnOffText(state.readAloud);
    text += "\r\n";
    text += OnOffText(state.largePrint);
    text += "\r\n";
    return text;
}

// The checks run in order and the first problem found is the one shown. The length is counted in
// bytes.
UserIdProblem CheckUserId(std::string_view id) {
    if (id.size() != 3) {
        return {"Three letters are needed.", kUserIdCaption};
    }
    if (id.find(' ') != std::string_view::npos) {
        return {"No Spaces Please.", kUserIdCaption};
    }
    const std::string_view forbidden = "/\\:*?\"<>|";
    bool unusable = id == "." || id == "..";
    for (char c : id) {
        // Where char is signed, a byte of 128 or more would be negative and pass for a control
        // character, hence the cast.
        const auto byte = static_cast<unsigned char>(c);
        unusable = unusable || byte < 32 || byte == 127 || forbidden.find(c) != forbidden.npos;
    }
    // Names Windows keeps for its devices, whatever the extension.
    std::string upper;
    // Case does not matter to these names, so "nul" is refused as "NUL" is. Longer ones such as
    // COM1 have already failed the length check.
    for (char c : id) {
        upper.push_back(UpperAscii(c));
    }
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        unusable = unusable || upper == device;
    }
    if (unusable) {
        return {
            "Your I.D. names your record file, so it cannot use / \\ : * ? \" < > | or the "
            "names CON, PRN, AUX and NUL.",
            kUserIdCaption};
    }
    return {};
}

}  // namespace ink
