#pragma once

#include <QImage>
#include <QToolBar>
#include <functional>

#include "platform/ui/ResourceTypes.h"

class QAction;

namespace ink {

// A toolbar whose buttons come from a strip of faces and a list of command
// slots. The frame supplies one action per command, so a command shows the
// same state on every bar and in the menu.
class ToolBar : public QToolBar {
    Q_OBJECT
public:
    using ActionSource = std::function<QAction*(int command)>;

    ToolBar(const ToolBarLayout& layout, const QImage& faces, const ActionSource& actionFor,
            QWidget* parent = nullptr);

    int Id() const { return id_; }
    // The command of each slot, separators as kSeparator.
    const std::vector<int>& SlotCommands() const { return commands_; }
    // The button of a slot; null for separators and slots out of range.
    QWidget* Button(int slot) const;

private:
    int id_;
    std::vector<int> commands_;
    std::vector<QWidget*> buttons_;
};

}  // namespace ink
