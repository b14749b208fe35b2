#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "platform/ui/Dialog.h"

namespace ink {

// "Game Statistics": the counters of the game in progress, read once when
// the dialog is made; nothing is written back.
class CGameStatsDlg : public Dialog {
    Q_OBJECT
public:
    static constexpr int kErrorsFixed = 1056;
    static constexpr int kCapitalization = 1055;
    static constexpr int kContent = 1052;
    static constexpr int kGrammar = 1049;
    static constexpr int kPunctuation = 1051;
    static constexpr int kUsage = 1054;
    static constexpr int kVocabulary = 1048;
    static constexpr int kIncorrectButtons = 1006;
    static constexpr int kHintsTaken = 1053;
    static constexpr int kErrorsRemaining = 1000;
    static constexpr int kErrorless = 1050;

    CGameStatsDlg(const GameState& state, QWidget* owner);

    int32_t errorsRemaining = 0;
    int32_t errorlessFound = 0;
    int32_t contentFixed = 0;
    int32_t punctuationFixed = 0;
    int32_t usageFixed = 0;
    int32_t grammarFixed = 0;
    int32_t vocabularyFixed = 0;
    int32_t capitalizationFixed = 0;
    int32_t hintsTaken = 0;
    int32_t incorrectButtons = 0;

protected:
    void OnInit() override;
};

}  // namespace ink
