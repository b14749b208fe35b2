#pragma once

namespace ink::cmd {

// Category rules (the category bar) and the other game commands.
inline constexpr int kCapitalization = 32802;
inline constexpr int kContent = 1043;
inline constexpr int kGrammar = 32779;
inline constexpr int kPunctuation = 32781;
inline constexpr int kUsage = 32780;
inline constexpr int kVocabulary = 32782;
inline constexpr int kErrorless = 1045;
inline constexpr int kSeeErrorRule = 1046;
inline constexpr int kStatistics = 32793;

// The guide bar.
inline constexpr int kBack = 32777;
inline constexpr int kGeneralRule = 32811;
inline constexpr int kIndex = 32804;
inline constexpr int kDefinitions = 32817;
inline constexpr int kLastCorrection = 32808;
inline constexpr int kReward = 32809;
inline constexpr int kReadAloud = 32820;

// Window commands without menu item, key or button.
inline constexpr int kTop = 32776;
inline constexpr int kPrint = 57607;
inline constexpr int kToggleStoryWindow = 32789;
inline constexpr int kToggleIllustration = 32790;
inline constexpr int kShowCategoryBar = 59392;
inline constexpr int kShowGuideBar = 32792;

// The menu.
inline constexpr int kSetup = 32807;
inline constexpr int kNewGame = 32806;
inline constexpr int kOpenGame = 32786;
inline constexpr int kSaveGame = 32787;
inline constexpr int kExit = 57665;
inline constexpr int kToggleStatusBar = 32812;
inline constexpr int kLargePrint = 32840;
inline constexpr int kQuickInstructions = 32814;
inline constexpr int kInstructions = 32813;
inline constexpr int kAbout = 57664;

// Answer buttons take the identifiers from 104 on; presses count up to 119
// (the first sixteen buttons of a page or chart).
inline constexpr int kFirstAnswer = 104;
inline constexpr int kLastAnswer = 119;

}  // namespace ink::cmd
