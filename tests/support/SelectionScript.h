#pragma once

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <string>
#include <variant>

#include "game/CStorySelectDlg.h"

namespace ink::test {

// Answers every story selection that opens with the next choice of its
// script: an index in the list, a stem, or -1 for Cancel. A choice the list
// does not hold, an OK that leaves the dialog open, and a script that has run
// out all cancel, so a selection never waits for ever.
class SelectionScript {
public:
    using Choice = std::variant<int, std::string>;

    SelectionScript(std::initializer_list<Choice> choices) : choices_(choices) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    int opened = 0;
    // Choices the list did not hold.
    int missing = 0;

private:
    void Answer() {
        auto* dialog = qobject_cast<CStorySelectDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        if (dialog == answered_) {
            dialog->End(2);
            return;
        }
        answered_ = dialog;
        ++opened;
        int index = -1;
        Choice choice = -1;
        if (!choices_.empty()) {
            choice = choices_.front();
            choices_.pop_front();
            if (const int* i = std::get_if<int>(&choice)) {
                index = *i;
            } else {
                const std::string& stem = std::get<std::string>(choice);
                for (int i = 0; i < dialog->ListCount(CStorySelectDlg::kList); ++i) {
                    if (dialog->stems[size_t(i)] == stem) {
                        index = i;
                        break;
                    }
                }
            }
        }
        if (index < 0 || index >= dialog->ListCount(CStorySelectDlg::kList)) {
            missing += std::holds_alternative<std::string>(choice) ? 1 : 0;
            dialog->End(2);
            return;
        }
        dialog->SetListSelection(CStorySelectDlg::kList, index);
        dialog->Button(1)->click();
    }

    std::deque<Choice> choices_;
    QTimer timer_;
    QPointer<CStorySelectDlg> answered_;
};

}  // namespace ink::test
