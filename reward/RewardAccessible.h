#pragma once

#include <string>

class QWidget;

namespace ink {

// What a screen reader hears of a flying word: its text, and whether it is
// spelled right, which is the whole of the game's question.
std::string WordDescription(const std::string& shown, const std::string& correct);
void DescribeWord(QWidget& word, const std::string& shown, const std::string& correct);

// The launcher is named, and says where it stands across the field, so a
// listener knows what the arrow keys and Fire move.
void DescribeLauncher(QWidget& launcher, int x, int fieldWidth);

}  // namespace ink
