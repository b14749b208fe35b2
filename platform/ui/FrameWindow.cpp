#include "platform/ui/FrameWindow.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "platform/TextCodec.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"

namespace ink {

FrameWindow::FrameWindow(QWidget* parent)
    : QMainWindow(parent), clientArea_(new QMdiArea(this)), router_([this] { return Route(); }) {
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(clientArea_);
    connect(clientArea_, &QMdiArea::subWindowActivated, this, [this] { NoteActivation(); });
    accelerators_ = new AcceleratorTable(this, [this](int command) { IssueCommand(command); });
    // Idle time is when the event loop is about to wait for the next event.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { UpdateCommandStates(); });
    }
}

FrameWindow::~FrameWindow() {
    // Child windows are not Qt children of the frame; they go before the
    // client area that shows them.
    while (!children_.empty()) {
        delete children_.back();
    }
}

QSize FrameWindow::ClientAreaSize() const {
    return clientArea_->viewport()->size();
}

void FrameWindow::SetClientBackground(const QColor& color) {
    clientArea_->setBackground(color);
}

ChildWindow* FrameWindow::ActiveChild() const {
    // The current sub-window stays current while a dialog has the focus,
    // which is when the route matters for the frame's own commands.
    QMdiSubWindow* current = clientArea_->currentSubWindow();
    if (!current || current->isHidden()) {
        return nullptr;
    }
    for (ChildWindow* child : children_) {
        if (child->SubWindow() == current) {
            return child;
        }
    }
    return nullptr;
}

void FrameWindow::Register(ChildWindow* child, QMdiSubWindow* sub) {
    children_.push_back(child);
    clientArea_->addSubWindow(sub, sub->windowFlags());
}

void FrameWindow::Unregister(ChildWindow* child) {
    std::erase(children_, child);
    if (lastActive_ == child) {
        lastActive_ = nullptr;
    }
}

void FrameWindow::NoteActivation() {
    ChildWindow* now = ActiveChild();
    if (now == lastActive_) {
        return;
    }
    ChildWindow* before = lastActive_;
    lastActive_ = now;
    if (before) {
        before->OnActivated(false);
    }
    if (now) {
        now->OnActivated(true);
    }
    OnActiveChildChanged(now);
}

void FrameWindow::ChildHidden() {
    // Another window takes over, the topmost one shown, whether or not the
    // frame itself is the active window just now.
    if (!ActiveChild()) {
        const QList<QMdiSubWindow*> stack = clientArea_->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (!(*it)->isHidden()) {
                clientArea_->setActiveSubWindow(*it);
                break;
            }
        }
    }
    NoteActivation();
}

std::vector<CommandTarget*> FrameWindow::Route() const {
    std::vector<CommandTarget*> route;
    if (ChildWindow* child = ActiveChild()) {
        route.push_back(child);
    }
    route.push_back(const_cast<FrameWindow*>(this));
    if (application_) {
        route.push_back(application_);
    }
    return route;
}

void FrameWindow::SetCommandTexts(const std::vector<CommandText>& table) {
    texts_ = CommandTexts(table);
    for (auto& [command, action] : actions_) {
        action->setStatusTip(FromCp1252(texts_.Prompt(command)));
        action->setToolTip(FromCp1252(texts_.ToolTip(command)));
    }
}

void FrameWindow::SetCommandText(int command, std::string_view text) {
    if (texts_.Prompt(command) == CommandTexts::PromptOf(text) &&
        texts_.ToolTip(command) == CommandTexts::ToolTipOf(text)) {
        return;
    }
    texts_.Set(command, text);
    if (auto it = actions_.find(command); it != actions_.end()) {
        it->second->setStatusTip(FromCp1252(texts_.Prompt(command)));
        it->second->setToolTip(FromCp1252(texts_.ToolTip(command)));
    }
}

QAction* FrameWindow::ActionFor(int command) {
    auto it = actions_.find(command);
    if (it != actions_.end()) {
        return it->second;
    }
    auto* action = new QAction(this);
    action->setIconVisibleInMenu(false);
    action->setStatusTip(FromCp1252(texts_.Prompt(command)));
    action->setToolTip(FromCp1252(texts_.ToolTip(command)));
    connect(action, &QAction::triggered, this, [this, command, action] {
        IssueCommand(command);
        // Undo the toggle Qt made on its own; the rules decide the mark.
        UpdateCommandState(command, action);
    });
    actions_.emplace(command, action);
    return action;
}

void FrameWindow::SetMenus(const std::vector<MenuTable>& menus) {
    menuBar()->clear();
    for (const MenuTable& popup : menus) {
        QMenu* menu = menuBar()->addMenu(FromCp1252(popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.command == kSeparator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = ActionFor(item.command);
            action->setText(FromCp1252(item.text));
            menu->addAction(action);
        }
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            if (status_) {
                status_->ShowPrompt({});
            }
        });
    }
}

void FrameWindow::SetAccelerators(const std::vector<AcceleratorEntry>& table) {
    accelerators_->SetTable(table);
}

bool FrameWindow::IssueCommand(int command) {
    return router_.Issue(command);
}

CommandState FrameWindow::QueryCommand(int command) const {
    return router_.Query(command);
}

void FrameWindow::UpdateCommandState(int command, QAction* action) {
    std::optional<bool> shown;
    if (action->isCheckable()) {
        shown = action->isChecked();
    }
    const CommandState state = router_.Query(command, shown);
    action->setEnabled(state.Enabled());
    if (state.Checked()) {
        action->setCheckable(true);
        action->setChecked(*state.Checked());
    }
}

void FrameWindow::UpdateCommandStates() {
    // A modal dialog runs its own loop; the frame's commands wait for it.
    if (QApplication::activeModalWidget()) {
        return;
    }
    for (auto& [command, action] : actions_) {
        UpdateCommandState(command, action);
    }
}

ToolBar* FrameWindow::AddToolBar(const ToolBarLayout& layout, const QImage& faces, bool newRow) {
    if (newRow && !toolBars_.empty()) {
        addToolBarBreak(Qt::TopToolBarArea);
    }
    auto* bar = new ToolBar(
        layout, faces, [this](int command) { return ActionFor(command); }, this);
    addToolBar(Qt::TopToolBarArea, bar);
    toolBars_.push_back(bar);
    return bar;
}

ToolBar* FrameWindow::FindToolBar(int id) const {
    for (ToolBar* bar : toolBars_) {
        if (bar->Id() == id) {
            return bar;
        }
    }
    return nullptr;
}

StatusBar* FrameWindow::CreateStatusBar() {
    status_ = new StatusBar(this);
    setStatusBar(status_);
    return status_;
}

void FrameWindow::RecalcLayout() {
    QApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    if (layout()) {
        layout()->activate();
    }
}

QMargins FrameWindow::Decoration() const {
    // The platform window knows the borders as soon as the window manager
    // has put them on; the widget learns them only at its next move.
    if (const QWindow* window = windowHandle(); window && isVisible()) {
        return window->frameMargins();
    }
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

void FrameWindow::PlaceOuter(const QRect& outer) {
    wantedOuter_ = outer;
    ApplyOuterPlacement();
}

void FrameWindow::WatchForBorders() {
    // A window manager frames a new window within moments of its mapping;
    // without one the borders never come, and the watch ends.
    auto* timer = new QTimer(this);
    auto tries = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [this, timer, tries] {
        if (!wantedOuter_ || ++*tries > 50) {
            timer->deleteLater();
            return;
        }
        if (Decoration() != placedWith_) {
            timer->deleteLater();
            ApplyOuterPlacement();
        }
    });
    timer->start(20);
}

void FrameWindow::ApplyOuterPlacement() {
    if (!wantedOuter_) {
        return;
    }
    placedWith_ = Decoration();
    setGeometry(wantedOuter_->marginsRemoved(placedWith_));
    // Placed with the window manager's borders: the player's own moves are
    // left alone from now on.
    if (!placedWith_.isNull()) {
        wantedOuter_.reset();
    }
}

void FrameWindow::TakeFocus() {
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void FrameWindow::RequestClose() {
    close();
}

void FrameWindow::CloseForGood() {
    closingForGood_ = true;
    // Inside the close event the event itself is accepted instead.
    if (!handlingClose_) {
        close();
    }
}

void FrameWindow::OnCloseRequest() {
    CloseForGood();
}

bool FrameWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && wantedOuter_ &&
        isVisible()) {
        // The borders arrive after the window is shown.
        if (Decoration() != placedWith_) {
            QMetaObject::invokeMethod(
                this, [this] { ApplyOuterPlacement(); }, Qt::QueuedConnection);
        } else if (type == QEvent::Show) {
            WatchForBorders();
        }
    }
    if (event->type() == QEvent::StatusTip) {
        // Prompts go to the prompt pane, not over the whole status bar.
        if (status_) {
            status_->ShowPrompt(ToCp1252(static_cast<QStatusTipEvent*>(event)->tip()));
        }
        return true;
    }
    return QMainWindow::event(event);
}

void FrameWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A start shows its first modal dialog at once, and its loop keeps the
    // idle updates back; the bars and menus are right before the first
    // picture all the same.
    UpdateCommandStates();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (closingForGood_) {
        event->accept();
        return;
    }
    handlingClose_ = true;
    OnCloseRequest();
    handlingClose_ = false;
    event->setAccepted(closingForGood_);
}

QMenu* FrameWindow::createPopupMenu() {
    // The bars are shown and hidden by commands only.
    return nullptr;
}

}  // namespace ink
