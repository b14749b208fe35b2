#pragma once

#include <array>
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
    // Each category's value, from its row in the category table.
    static constexpr int kCapitalization = kCategories[kCapitalizationIndex].dialogRow.valueId;
    static constexpr int kContent = kCategories[kContentIndex].dialogRow.valueId;
    static constexpr int kGrammar = kCategories[kGrammarIndex].dialogRow.valueId;
    static constexpr int kPunctuation = kCategories[kPunctuationIndex].dialogRow.valueId;
    static constexpr int kUsage = kCategories[kUsageIndex].dialogRow.valueId;
    static constexpr int kVocabulary = kCategories[kVocabularyIndex].dialogRow.valueId;
    static constexpr int kIncorrectButtons = 1006;
    static constexpr int kHintsTaken = 1053;
    static constexpr int kErrorsRemaining = 1000;
    static constexpr int kErrorless = 1050;

    CGameStatsDlg(const GameState& state, QWidget* owner);

    int32_t errorsRemaining = 0;
    int32_t errorlessFound = 0;
    std::array<int32_t, kCategoryCount> fixed{};  // in the order of kCategories
    int32_t hintsTaken = 0;
    int32_t incorrectButtons = 0;

protected:
    void OnInit() override;
};

}  // namespace ink
