#pragma once

#include <QMainWindow>
#include <QMargins>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/CommandTexts.h"
#include "platform/ui/ResourceTypes.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace ink {

class AcceleratorTable;
class ChildWindow;
class StatusBar;
class ToolBar;

// The main window: menus, toolbars and a status bar around a client area that
// holds the child windows. It is the middle of every command route (active
// child window, frame, application object).
class FrameWindow : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit FrameWindow(QWidget* parent = nullptr);
    ~FrameWindow() override;

    // Client area: the part between the toolbars and the status bar. Child
    // windows are placed in its coordinates.
    QMdiArea* ClientArea() const { return clientArea_; }
    QSize ClientAreaSize() const;
    void SetClientBackground(const QColor& color);

    // The active child window, or null when no visible child is active.
    ChildWindow* ActiveChild() const;
    const std::vector<ChildWindow*>& Children() const { return children_; }

    // Commands.
    void SetApplicationTarget(CommandTarget* target) { application_ = target; }
    void SetCommandTexts(const std::vector<CommandText>& table);
    const CommandTexts& Texts() const { return texts_; }
    // One command's string, changed while the program runs: a prompt that
    // says why the command cannot be used.
    void SetCommandText(int command, std::string_view text);
    void SetMenus(const std::vector<MenuTable>& menus);
    void SetAccelerators(const std::vector<AcceleratorEntry>& table);
    // The one action that stands for the command in menus and on toolbars.
    QAction* ActionFor(int command);
    // Runs the command on its route if it is enabled; false when nobody ran it.
    bool IssueCommand(int command);
    CommandState QueryCommand(int command) const;
    // Asks the route about every command shown in a menu or on a toolbar.
    // Runs before a menu opens and whenever the program falls idle.
    void UpdateCommandStates();

    // Bars. Toolbars dock at the top; newRow starts a row of its own.
    ToolBar* AddToolBar(const ToolBarLayout& layout, const QImage& faces, bool newRow = false);
    ToolBar* FindToolBar(int id) const;
    StatusBar* CreateStatusBar();
    StatusBar* Status() const { return status_; }
    // Lays the bars and the client area out now instead of at the next idle.
    void RecalcLayout();

    // The keyboard focus on the frame itself, no child window holding it.
    void TakeFocus();

    // Outer rectangle on the screen, frame included. Before the window is
    // shown a window manager has given it no borders yet; the placement is
    // made again, once, when they become known.
    void PlaceOuter(const QRect& outer);

    // A close request (close box, system menu, Exit) reaches OnCloseRequest;
    // only CloseForGood closes the frame.
    void RequestClose();
    void CloseForGood();

protected:
    // The default closes the frame for good.
    virtual void OnCloseRequest();
    virtual void OnActiveChildChanged(ChildWindow* active) {}

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QMenu* createPopupMenu() override;

    // The window manager's borders around the client rectangle; none until
    // the shown window has been framed.
    virtual QMargins Decoration() const;

private:
    friend class ChildWindow;
    void ApplyOuterPlacement();
    void WatchForBorders();
    void Register(ChildWindow* child, QMdiSubWindow* sub);
    void Unregister(ChildWindow* child);
    void NoteActivation();
    void ChildHidden();
    std::vector<CommandTarget*> Route() const;
    void UpdateCommandState(int command, QAction* action);

    // Before the client area: Qt sends the frame events while it is made.
    std::optional<QRect> wantedOuter_;
    QMargins placedWith_;
    QMdiArea* clientArea_;
    CommandRouter router_;
    CommandTarget* application_ = nullptr;
    CommandTexts texts_;
    AcceleratorTable* accelerators_;
    std::map<int, QAction*> actions_;
    std::vector<ToolBar*> toolBars_;
    StatusBar* status_ = nullptr;
    std::vector<ChildWindow*> children_;
    ChildWindow* lastActive_ = nullptr;
    bool closingForGood_ = false;
    bool handlingClose_ = false;
};

}  // namespace ink
