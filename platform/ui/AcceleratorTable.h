#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "platform/ui/ResourceTypes.h"

class QKeyEvent;

namespace ink {

// Turns accelerator keys into commands before any widget sees them, so a
// focused edit box never takes Ctrl+C, Ctrl+V or Ctrl+X as clipboard keys.
// Installed on the application; keys count only inside `window` and never
// while a modal dialog runs.
class AcceleratorTable : public QObject {
    Q_OBJECT
public:
    using Issue = std::function<void(int command)>;

    AcceleratorTable(QWidget* window, Issue issue);
    ~AcceleratorTable() override;

    void SetTable(std::vector<AcceleratorEntry> table) { table_ = std::move(table); }
    const std::vector<AcceleratorEntry>& Table() const { return table_; }
    // The command of a key, or 0.
    int CommandFor(int key, Qt::KeyboardModifiers modifiers) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Applies(QObject* watched) const;

    QWidget* window_;
    Issue issue_;
    std::vector<AcceleratorEntry> table_;
};

}  // namespace ink
