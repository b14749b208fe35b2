#include "platform/ui/Dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QValidator>

#include "platform/TextCodec.h"
#include "platform/ui/CaptionRoom.h"
#include "platform/ui/DialogColours.h"
#include "platform/ui/OwnerDrawButton.h"
#include "platform/ui/PaintedControl.h"

namespace ink {

namespace {

// Tab into a radio group lands on its checked button, whose arrows then
// check the next one, as a keyboard player expects; the first Tab would
// otherwise stop on the group's last button without checking anything.
class TabToCheckedRadio : public QObject {
public:
    explicit TabToCheckedRadio(QRadioButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QButtonGroup* group = button_->group();
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || !group) {
            return false;
        }
        QAbstractButton* checked = group->checkedButton();
        if (checked && checked != button_ && checked->isEnabled() && checked->isVisible()) {
            checked->setFocus(reason);
        }
        return false;
    }

private:
    QRadioButton* button_;
};

void ShrinkToWholeRows(QListWidget& list) {
    // A list box shows whole rows only: its height gives way to the last row
    // that fits, as list boxes in dialogs always have, so no row is cut.
    list.addItem(QStringLiteral("Xg"));
    // The size hint of a row needs an item to measure, so a sample row is added first and removed
    // again afterwards.
    const int row = list.sizeHintForRow(0);
    delete list.takeItem(0);
    const int frame = 2 * list.frameWidth();
    if (row <= 0 || list.height() <= frame + row) {
        return;
    }
    // With a height of 100, a frame of 2 and rows of 15, (100 - 2) / 15 gives 6 rows, and the list
    // shrinks to 6 * 15 + 2 = 92.
    const int rows = (list.height() - frame) / row;
    list.resize(list.width(), rows * row + frame);
}

// Typed letters become capitals as they are typed.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Acceptable is the answer to any input: the validator rewrites the text and refuses nothing.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* owner)
    : QDialog(owner),
      font_(DialogFont(dialogTemplate.fontFace, dialogTemplate.pointSize)),
      units_(DialogUnits::ForFont(*font_)) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (dialogTemplate.closeBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(FromCp1252(dialogTemplate.caption));
    setFont(font_->QtFont());
    ApplyDialogColours(*this);
    setMouseTracking(true);
    setFixedSize(units_.ToPixelsX(dialogTemplate.width), units_.ToPixelsY(dialogTemplate.height));

    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        Build(control, radioGroup);
    }

    MakeRoomForTheCaption();

    const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    move(origin + QPoint(units_.ToPixelsX(dialogTemplate.x), units_.ToPixelsY(dialogTemplate.y)));
}

void Dialog::MakeRoomForTheCaption() {
    // A template narrower than its caption's title bar would have the window
    // manager cut the caption short ("Congr... tions"): the dialog widens to
    // the room, its controls moved along to stay in the middle.
    const int room = CaptionRoomWidth(*this);
    if (room <= width()) {
        return;
    }
    const int shift = (room - width()) / 2;
    setFixedSize(room, height());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->move(child->pos() + QPoint(shift, 0));
    }
}

Dialog::~Dialog() = default;

QWidget* Dialog::Build(const ControlTemplate& control, QButtonGroup*& radioGroup) {
    using namespace ControlStyle;
    const QString text = FromCp1252(control.text);
    QButtonGroup* group = nullptr;
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(true);
            widget = button;
            break;
        }
        case ControlKind::OwnerDrawButton: {
            auto* button = new OwnerDrawButton(this);
            button->setText(text);
            // Enter on an owner-drawn button goes to the dialog's default.
            button->setAutoDefault(false);
            const int id = control.id;
            button->SetDrawer([this, id](QPainter& painter, const ButtonDrawState& state) {
                OnDrawButton(id, painter, state);
            });
            widget = button;
            break;
        }
        case ControlKind::CheckBox:
            widget = new QCheckBox(text, this);
            break;
        case ControlKind::RadioButton: {
            auto* button = new QRadioButton(text, this);
            button->setAutoExclusive(false);
            button->installEventFilter(new TabToCheckedRadio(button));
            if (!radioGroup || (control.style & kGroup)) {
                radioGroup = new QButtonGroup(this);
            }
            radioGroup->addButton(button);
            group = radioGroup;
            widget = button;
            break;
        }
        case ControlKind::StaticText: {
            auto* label = new QLabel(text, this);
            label->setTextFormat(Qt::PlainText);
            Qt::Alignment align = Qt::AlignLeft;
            if (control.style & kCenter) {
                align = Qt::AlignHCenter;
            } else if (control.style & kRight) {
                align = Qt::AlignRight;
            }
            label->setAlignment(align | Qt::AlignTop);
            label->setWordWrap(!(control.style & kNoWrap));
            label->setAttribute(Qt::WA_TransparentForMouseEvents, !(control.style & kTakesMouse));
            widget = label;
            break;
        }
        case ControlKind::GroupBox: {
            auto* box = new QGroupBox(text, this);
            // A frame only: it never covers the controls inside it.
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->setFocusPolicy(Qt::NoFocus);
            box->lower();
            widget = box;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, this);
            edit->setFrame(!(control.style & kNoBorder));
            if (control.style & kUpperCase) {
                edit->setValidator(new UpperCaseValidator(edit));
            }
            widget = edit;
            break;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setSortingEnabled(false);
            list->setUniformItemSizes(true);
            if (control.style & kNoBorder) {
                list->setFrameShape(QFrame::NoFrame);
            }
            widget = list;
            break;
        }
        case ControlKind::Custom: {
            auto* custom = new PaintedControl(this);
            custom->SetTakesMouse(control.style & kTakesMouse);
            widget = custom;
            break;
        }
    }
    if (control.kind != ControlKind::RadioButton) {
        radioGroup = nullptr;
    }
    widget->setGeometry(units_.ToPixels(control.x, control.y, control.width, control.height));
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        ShrinkToWholeRows(*list);
    }
    if (control.style & kHidden) {
        widget->hide();
    }
    if (control.style & kDisabled) {
        widget->setEnabled(false);
    }
    entries_.push_back({control.id, control.kind, widget, group});
    Hook(control.id, widget);
    return widget;
}

// The signals to connect are chosen by the widget's actual type, so a control put in by
// InstallControl reports events too if it is a button, list or edit field. Other widgets report
// nothing through here.
void Dialog::Hook(int id, QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, id] { OnControl(id, ControlEvent::Clicked); });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, id] { OnControl(id, ControlEvent::DoubleClicked); });
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, id] { OnControl(id, ControlEvent::SelectionChanged); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, id] { OnControl(id, ControlEvent::TextChanged); });
    }
}

const Dialog::Entry* Dialog::Find(int id) const {
    // kNoId never matches, even though entries may carry it. With duplicate ids the first control
    // in template order is found.
    if (id == kNoId) {
        return nullptr;
    }
    for (const Entry& e : entries_) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

QWidget* Dialog::Item(int id) const {
    const Entry* e = Find(id);
    return e ? e->widget : nullptr;
}

QAbstractButton* Dialog::Button(int id) const {
    return qobject_cast<QAbstractButton*>(Item(id));
}

QLineEdit* Dialog::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Item(id));
}

QListWidget* Dialog::List(int id) const {
    return qobject_cast<QListWidget*>(Item(id));
}

QLabel* Dialog::Static(int id) const {
    return qobject_cast<QLabel*>(Item(id));
}

void Dialog::SetItemText(int id, std::string_view text) {
    QWidget* w = Item(id);
    const QString t = FromCp1252(text);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A changed text emits textChanged, so OnControl runs with TextChanged before this call
        // returns.
        e->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(t);
    } else if (w) {
        // Widgets without a text of their own keep it as their window title, where ItemText reads
        // it back; the update lets a painted control redraw.
        w->setWindowTitle(t);
        w->update();
    }
}

std::string Dialog::ItemText(int id) const {
    QWidget* w = Item(id);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return ToCp1252(b->text());
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        return ToCp1252(l->text());
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        return ToCp1252(e->text());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        return ToCp1252(g->title());
    }
    return w ? ToCp1252(w->windowTitle()) : std::string();
}

void Dialog::SetCaption(std::string_view caption) {
    setWindowTitle(FromCp1252(caption));
    MakeRoomForTheCaption();
}

std::string Dialog::Caption() const {
    return ToCp1252(windowTitle());
}

void Dialog::ShowItem(int id, bool show) {
    if (QWidget* w = Item(id)) {
        w->setVisible(show);
    }
}

void Dialog::EnableItem(int id, bool enable) {
    if (QWidget* w = Item(id)) {
        w->setEnabled(enable);
    }
}

void Dialog::SetChecked(int id, bool checked) {
    if (QAbstractButton* b = Button(id)) {
        // Push buttons are not checkable by default, and setChecked would be ignored on them.
        b->setCheckable(true);
        b->setChecked(checked);
    }
}

bool Dialog::IsChecked(int id) const {
    QAbstractButton* b = Button(id);
    return b && b->isChecked();
}

// firstId may name any member of the group, as only its group pointer is used. With three buttons
// in a group and the last one checked, the result is 2.
int Dialog::RadioIndex(int firstId) const {
    const Entry* first = Find(firstId);
    if (!first || !first->group) {
        return -1;
    }
    int index = 0;
    for (const Entry& e : entries_) {
        if (e.group != first->group) {
            continue;
        }
        if (static_cast<QAbstractButton*>(e.widget)->isChecked()) {
            return index;
        }
        ++index;
    }
    return -1;
}

void Dialog::SetRadioIndex(int firstId, int index) {
    const Entry* first = Find(firstId);
    if (!first || !first->group) {
        return;
    }
    int i = 0;
    for (const Entry& e : entries_) {
        if (e.group == first->group) {
            // An exclusive group refuses to uncheck its checked button directly; the old mark goes
            // when another button is checked. An index outside the group therefore leaves the mark
            // where it was.
            static_cast<QAbstractButton*>(e.widget)->setChecked(i == index);
            ++i;
        }
    }
}

void Dialog::LimitText(int id, int maxChars) {
    if (QLineEdit* e = Edit(id)) {
        e->setMaxLength(maxChars);
    }
}

int Dialog::AddListItem(int id, std::string_view text) {
    QListWidget* list = List(id);
    if (!list) {
        return -1;
    }
    list->addItem(FromCp1252(text));
    // Sorting is off, so the new row is the last one.
    return list->count() - 1;
}

int Dialog::ListCount(int id) const {
    QListWidget* list = List(id);
    return list ? list->count() : 0;
}

int Dialog::ListSelection(int id) const {
    QListWidget* list = List(id);
    if (!list) {
        return -1;
    }
    // The current row alone is not a selection: focus gives every list one.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void Dialog::SetListSelection(int id, int index) {
    QListWidget* list = List(id);
    if (!list) {
        return;
    }
    // Any index outside the list, not just -1, clears the selection.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void Dialog::InstallControl(int id, QWidget* control) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const Entry& e) { return e.id == id && id != kNoId; });
    // When nothing is replaced, the control is neither adopted nor deleted and remains the
    // caller's.
    if (it == entries_.end() || !control || control == it->widget) {
        return;
    }
    QWidget* old = it->widget;
    control->setParent(this);
    control->setGeometry(old->geometry());
    control->setFont(font());
    control->setEnabled(old->isEnabled());
    // Takes the old control's place in the stacking order as well.
    control->stackUnder(old);
    // isHidden rather than isVisible: before the dialog is shown no child is visible, but only
    // those hidden on purpose count as hidden.
    control->setVisible(!old->isHidden());
    // Kind and group stay as they were. A replacement for a radio button or default push button
    // must itself be a QAbstractButton, because RadioIndex, SetRadioIndex and PressDefault cast
    // without checking.
    it->widget = control;
    Hook(id, control);
    // The old widget is destroyed at once, so this must not be called from one of its own signals.
    // Its connections go with it.
    delete old;
}

void Dialog::CenterOnOwner() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner) {
        area = owner->frameGeometry();
    } else if (QScreen* s = screen()) {
        area = s->availableGeometry();
    }
    // For an owner frame of 800 by 600 at (100, 100) the centre is (499, 399), and a dialog of 200
    // by 100 moves to (399, 349).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Dialog::SetTopmost(bool on) {
    // Changing a window flag hides a visible window, so it has to be shown again.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) {
        show();
    }
}

int Dialog::RunModal() {
    ended_ = false;
    setResult(0);
    OnInit();
    // OnInit may already have called End. Going on to exec would open the dialog regardless and
    // lose that result.
    if (ended_) {
        return result();
    }
    // Qt keeps one default button; the template may hold one per mode.
    for (const Entry& e : entries_) {
        // Chosen after OnInit, which may have shown or hidden buttons to pick the mode. The first
        // default button not hidden wins.
        if (e.kind == ControlKind::DefaultPushButton && !e.widget->isHidden()) {
            if (auto* b = qobject_cast<QPushButton*>(e.widget)) {
                b->setDefault(true);
            }
            break;
        }
    }
    return exec();
}

void Dialog::End(int result) {
    // Set before done, so that a close event arriving from then on is not taken for the close box.
    ended_ = true;
    done(result);
}

// An override that does not pass clicks on to this version takes over closing the dialog for ids 1
// and 2.
void Dialog::OnControl(int id, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    if (id == 1) {
        OnOk();
    } else if (id == 2) {
        OnCancel();
    }
}

void Dialog::PressDefault() {
    for (const Entry& e : entries_) {
        if (e.kind != ControlKind::DefaultPushButton || e.widget->isHidden()) {
            continue;
        }
        // A disabled default button still swallows Enter; neither a later default button nor OnOk
        // takes its place.
        if (e.widget->isEnabled()) {
            static_cast<QAbstractButton*>(e.widget)->click();
        }
        return;
    }
    // Without a default button, Enter is the OK command.
    OnOk();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric pad carries the keypad modifier, which is masked out so that it counts
    // as a plain Enter.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        mods == Qt::NoModifier) {
        // A focused button without autoDefault, such as an owner-drawn one, leaves Enter to
        // PressDefault.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused && focused->autoDefault() && focused->isEnabled()) {
            focused->click();
        } else {
            PressDefault();
        }
        return;
    }
    // Escape goes on to QDialog, which answers it by calling reject.
    QDialog::keyPressEvent(event);
}

// QDialog::reject is not called, so the dialog stays open if an OnCancel override does not call
// End. End uses done, which does not come back here.
void Dialog::reject() {
    OnCancel();
}

void Dialog::closeEvent(QCloseEvent* event) {
    // The event itself never closes the window; that is left to End, so an OnCloseBox override can
    // keep the dialog open.
    event->ignore();
    if (!ended_) {
        OnCloseBox();
    }
}

void Dialog::mousePressEvent(QMouseEvent* event) {
    OnMousePress(event->position().toPoint(), event->button());
}

void Dialog::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint(), event->buttons());
}

}  // namespace ink
