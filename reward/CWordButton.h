#pragma once

#include "pictures/CFaceColorButton.h"
#include "reward/WordFlight.h"

namespace ink {

// One of the five flying words of the game: the window of a WordFlight.
class CWordButton : public CFaceColorButton, public WordWindow {
    Q_OBJECT
public:
    explicit CWordButton(QWidget* parent = nullptr);

    // The flight this window shows; the game starts it (WordFlight::Init).
    void Attach(WordFlight& flight);
    // Where the dialog's template put it, in client coordinates.
    Rect TemplateRect() const;
    void Respawn() { flight_->Respawn(); }
    void Step() { flight_->Step(); }
    bool Hit(bool& wasCorrect) { return flight_->Hit(wasCorrect); }

    // WordWindow.
    void MoveWord(const Rect& rect, bool toTop) override;
    void ShowWord() override { show(); }
    void SetWordText(const std::string& text) override;
    void SetWordFace(Rgb face) override { SetFaceColor(QColor(face.r, face.g, face.b)); }

private:
    WordFlight* flight_ = nullptr;
};

}  // namespace ink
