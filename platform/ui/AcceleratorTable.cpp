/*
 * Watches the key events of the whole application and turns those that match the table into
 * commands for one window. A matching key passes through twice: the shortcut query is claimed
 * first, then the key press calls the issue callback. Other events go on to their usual receiver.
 */
#include "platform/ui/AcceleratorTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace ink {

AcceleratorTable::AcceleratorTable(QWidget* window, Issue issue)
    : QObject(window), window_(window), issue_(std::move(issue)) {
    qApp->installEventFilter(this);
}

AcceleratorTable::~AcceleratorTable() {
    qApp->removeEventFilter(this);
}

int AcceleratorTable::CommandFor(int key, Qt::KeyboardModifiers modifiers) const {
    // Modifiers must match exactly, as they did: Ctrl+Shift+C is not Ctrl+C.
    const Qt::KeyboardModifiers wanted =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const AcceleratorEntry& a : table_) {
        if (a.key == key && a.modifiers == wanted) {
            return a.command;
        }
    }
    return 0;
}

bool AcceleratorTable::Applies(QObject* watched) const {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        return false;
    }
    // Key events reach the native window as well as the widgets in it, so both kinds of receiver
    // are checked against the same window.
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
        return widget->window() == window_;
    }
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        return window == window_->windowHandle();
    }
    return false;
}

bool AcceleratorTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const int command = CommandFor(key->key(), key->modifiers());
    if (command == 0 || !Applies(watched)) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Claim the key so that no widget and no shortcut acts on it; the key
        // press that follows issues the command.
        event->accept();
        return true;
    }
    issue_(command);
    return true;
}

}  // namespace ink
