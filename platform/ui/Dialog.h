#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/TimerService.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;

namespace ink {

struct ButtonDrawState;

enum class ControlEvent { Clicked, DoubleClicked, SelectionChanged, TextChanged };

// A modal dialog built from a template in dialog units, with white
// background and black text. The game's dialogs derive from it, fill their
// controls in OnInit and react in OnControl; the object lives for one modal
// run on its caller's stack.
//
// Enter presses the default push button (or the focused push button), and
// gives OK when the dialog has no default button. Escape gives OnCancel, the
// close box OnCloseBox, which cancels unless overridden.
class Dialog : public QDialog, public TimerClient {
    Q_OBJECT
public:
    Dialog(const DialogTemplate& dialogTemplate, QWidget* owner);
    ~Dialog() override;

    // Runs OnInit, then the dialog until End; returns End's result.
    int RunModal();
    void End(int result);
    bool Ended() const { return ended_; }

    const DialogUnits& Units() const { return units_; }
    const std::shared_ptr<const Font>& DialogFontUsed() const { return font_; }

    // Controls by id; null when there is none.
    QWidget* Item(int id) const;
    QAbstractButton* Button(int id) const;
    QLineEdit* Edit(int id) const;
    QListWidget* List(int id) const;
    QLabel* Static(int id) const;

    // Texts are 8-bit game text.
    void SetItemText(int id, std::string_view text);
    std::string ItemText(int id) const;
    void SetCaption(std::string_view caption);
    std::string Caption() const;
    void ShowItem(int id, bool show);
    void EnableItem(int id, bool enable);
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;
    // The checked button of the radio group that `firstId` belongs to,
    // counted in template order; -1 when none is checked.
    int RadioIndex(int firstId) const;
    void SetRadioIndex(int firstId, int index);
    void LimitText(int id, int maxChars);
    // List boxes keep the order of adding. Selection -1 means none.
    int AddListItem(int id, std::string_view text);
    int ListCount(int id) const;
    int ListSelection(int id) const;
    void SetListSelection(int id, int index);

    // Puts `control` in the place of the template's control `id` (a custom
    // slot or any other), taking over its id, geometry, visibility and font.
    // The dialog becomes its parent; the old control is deleted.
    void InstallControl(int id, QWidget* control);

    void CenterOnOwner();
    void SetTopmost(bool on);

protected:
    virtual void OnInit() {}
    // The default sends a click on 1 to OnOk and on 2 to OnCancel.
    virtual void OnControl(int id, ControlEvent event);
    virtual void OnOk() { End(1); }
    virtual void OnCancel() { End(2); }
    virtual void OnCloseBox() { OnCancel(); }
    // Owner-drawn buttons of the template that no subclass draws come here.
    virtual void OnDrawButton(int id, QPainter& painter, const ButtonDrawState& state) {}
    // Client coordinates. Moves arrive with or without a button held.
    virtual void OnMousePress(const QPoint& point, Qt::MouseButton button) {}
    virtual void OnMouseMove(const QPoint& point, Qt::MouseButtons buttons) {}

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void reject() override;

private:
    struct Entry {
        int id;
        ControlKind kind;
        QWidget* widget;
        QButtonGroup* group;
    };
    QWidget* Build(const ControlTemplate& control, QButtonGroup*& radioGroup);
    // Widens the dialog for its caption's title bar (CaptionRoomWidth).
    void MakeRoomForTheCaption();
    void Hook(int id, QWidget* widget);
    const Entry* Find(int id) const;
    void PressDefault();

    std::shared_ptr<const Font> font_;
    DialogUnits units_;
    std::vector<Entry> entries_;
    bool ended_ = false;
};

}  // namespace ink
