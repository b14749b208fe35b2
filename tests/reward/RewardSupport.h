#pragma once

#include <string>
#include <utility>

#include "reward/WordList.h"

namespace ink::test {

// A word list of n entries "wordK, wrdK", each spelling its own.
inline WordList NumberedWords(int n) {
    WordList list;
    for (int i = 0; i < n; ++i) {
        list.wordList.push_back("word" + std::to_string(i));
        list.misspellings.push_back("wrd" + std::to_string(i));
    }
    return list;
}

inline std::string NumberedWordFile(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "word" + std::to_string(i) + ", wrd" + std::to_string(i) + "\r\n";
    }
    return text;
}

}  // namespace ink::test

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/ui/Dialog.h"

namespace ink::test {

// Answers whatever modal dialog comes up, as a player would: `answer` gets
// each new modal dialog once. Work that opens further dialogs belongs in a
// timer of its own, so that this one can answer them. Runs until destroyed.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_) {
                return;
            }
            last_ = modal;
            answer_(modal);
        });
        timer_.start(1);
    }

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

}  // namespace ink::test
