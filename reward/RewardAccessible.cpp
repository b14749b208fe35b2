/*
 * Puts the state of the game into the accessible names and descriptions of its widgets, so that it
 * can be heard as well as seen.
 */
#include "reward/RewardAccessible.h"

#include <QWidget>
#include <algorithm>

#include "platform/TextCodec.h"

namespace ink {

std::string WordDescription(const std::string& shown, const std::string& correct) {
    return shown == correct ? "spelled right" : "misspelled";
}

void DescribeWord(QWidget& word, const std::string& shown, const std::string& correct) {
    word.setAccessibleName(FromCp1252(shown));
    word.setAccessibleDescription(FromCp1252(WordDescription(shown, correct)));
}

void DescribeLauncher(QWidget& launcher, int x, int fieldWidth) {
    if (launcher.accessibleName().isEmpty()) {
        launcher.setAccessibleName("Launcher");
    }
    // At least 1, so a launcher as wide as the field causes no division by zero. Field 400,
    // launcher 40 and x 90 give 9000 / 360 = 25%.
    const int room = std::max(1, fieldWidth - launcher.width());
    const int percent = std::clamp(x * 100 / room, 0, 100);
    const QString where = QString("%1% across").arg(percent);
    if (launcher.accessibleDescription() != where) {
        launcher.setAccessibleDescription(where);
    }
}

}  // namespace ink
