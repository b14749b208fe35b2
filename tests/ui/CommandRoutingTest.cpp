/*
 * Checks how a command number finds its handler and how its enabled and checked states are worked
 * out, first on the router and the command map alone, then through a real frame. A route is an
 * ordered list of targets; the first handler on it runs the command and the first rule on it
 * decides the state. In a frame the route goes from the active child window to the frame and then
 * to the application. Menu actions copy these states at set moments, so the tests change a
 * variable, cause a refresh and read the action.
 */
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "platform/ui/ChildWindow.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/FrameWindow.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

// Records which target ran a command.
struct Target : CommandTarget {
    // The log is borrowed and shared by several targets, so it must outlive them; its order is the
    // order in which commands ran.
    explicit Target(std::string name, std::vector<std::string>* log)
        : name(std::move(name)), log(log) {}
    // The handler keeps a pointer to this target, so the target must stay in place for as long as
    // the command can be issued.
    void Handle(int command) {
        Commands().On(command,
                      [this, command] { log->push_back(name + " " + std::to_string(command)); });
    }
    std::string name;
    std::vector<std::string>* log;
};

TEST(CommandRouter, FirstHandlerOnTheRouteRunsAndNobodyMeansDisabled) {
    std::vector<std::string> log;
    Target child("child", &log), frame("frame", &log), app("app", &log);
    // The route is given as a function that returns the targets in order, nearest first.
    CommandRouter router([&] { return std::vector<CommandTarget*>{&child, &frame, &app}; });
    child.Handle(32777);
    frame.Handle(32777);
    frame.Handle(32806);
    app.Handle(57665);

    // Both child and frame handle 32777, but only the child's entry appears in the log: routing
    // stops at the first handler.
    EXPECT_TRUE(router.Issue(32777));
    EXPECT_TRUE(router.Issue(32806));
    EXPECT_TRUE(router.Issue(57665));
    EXPECT_FALSE(router.Issue(32811)) << "a command nobody handles does nothing";
    EXPECT_EQ(log, (std::vector<std::string>{"child 32777", "frame 32806", "app 57665"}));

    EXPECT_TRUE(router.Query(57665).Enabled());
    EXPECT_FALSE(router.Query(32811).Enabled());
    // An empty Checked means that no rule spoke about a mark, which differs from a mark that is
    // off.
    EXPECT_FALSE(router.Query(32811).Checked().has_value());
}

TEST(CommandRouter, EnablingRules) {
    std::vector<std::string> log;
    Target child("child", &log), frame("frame", &log);
    CommandRouter router([&] { return std::vector<CommandTarget*>{&child, &frame}; });
    bool levelAboveZero = false;
    bool statusBarShown = true;

    // A rule decides even for a command another target runs.
    child.Handle(1043);
    frame.Commands().OnUpdate(1043, [&](CommandState& s) { s.Enable(levelAboveZero); });
    // A rule that only marks leaves enabling to the handler's presence.
    frame.Handle(32812);
    frame.Commands().OnUpdate(32812, [&](CommandState& s) { s.Check(statusBarShown); });
    // A rule that decides nothing keeps the mark shown so far.
    frame.Handle(32789);
    frame.Commands().OnUpdate(32789, [](CommandState&) {});
    // A rule without a handler can enable a command nobody runs.
    frame.Commands().OnUpdate(32809, [](CommandState& s) { s.Enable(); });
    // The first rule on the route wins over later ones.
    child.Commands().OnUpdate(32777, [](CommandState& s) { s.Enable(false); });
    frame.Handle(32777);
    frame.Commands().OnUpdate(32777, [](CommandState& s) { s.Enable(true); });

    EXPECT_FALSE(router.Query(1043).Enabled());
    // Issue consults the rule as well: while the level flag is false it returns false and the
    // child's handler does not run.
    EXPECT_FALSE(router.Issue(1043)) << "disabled commands cannot be invoked";
    levelAboveZero = true;
    EXPECT_TRUE(router.Query(1043).Enabled());
    EXPECT_TRUE(router.Issue(1043));

    CommandState status = router.Query(32812);
    EXPECT_TRUE(status.Enabled());
    EXPECT_EQ(status.Checked(), true);
    statusBarShown = false;
    EXPECT_EQ(router.Query(32812).Checked(), false);

    EXPECT_TRUE(router.Query(32789).Enabled());
    // The second argument is the mark shown so far. The empty rule leaves it at true, and without
    // the argument the mark stays unset.
    EXPECT_EQ(router.Query(32789, true).Checked(), true);
    EXPECT_FALSE(router.Query(32789).Checked().has_value());

    EXPECT_TRUE(router.Query(32809).Enabled());
    // Enabled by its rule, yet no target has a handler for it, so issuing it still reports false.
    EXPECT_FALSE(router.Issue(32809));
    EXPECT_FALSE(router.Query(32777).Enabled());
    // Just one issue got through, the 1043 after the level flag was raised.
    EXPECT_EQ(log, (std::vector<std::string>{"child 1043"}));
}

TEST(CommandRouter, RangesServeNumberedFamilies) {
    CommandMap map;
    std::vector<int> ran;
    // Both ends belong to the range: 104 and 119 run, while 120 finds no handler.
    map.OnRange(104, 119, [&](int c) { ran.push_back(c); });
    map.OnUpdateRange(104, 119, [](int c, CommandState& s) { s.Enable(c % 2 == 0); });
    EXPECT_TRUE(map.Run(104));
    EXPECT_TRUE(map.Run(119));
    EXPECT_FALSE(map.Run(120));
    CommandState odd;
    // Update returns true because a rule covered the command, whatever it decided. For 105 the
    // remainder is 1, so the rule disables it.
    EXPECT_TRUE(map.Update(105, odd));
    EXPECT_FALSE(odd.Enabled());
    EXPECT_EQ(ran, (std::vector<int>{104, 119}));
}

// A child window that handles one command, as the guide handles Top.
class CommandWindow : public ChildWindow {
public:
    // The handler copies the log pointer and the number, so the log must live longer than the
    // window.
    CommandWindow(FrameWindow& frame, int command, std::vector<std::string>* log)
        : ChildWindow(frame, ChildStyle{}) {
        Commands().On(command,
                      [log, command] { log->push_back("window " + std::to_string(command)); });
    }
};

TEST(FrameCommands, RouteStartsAtTheActiveChildWindow) {
    std::vector<std::string> log;
    FrameWindow frame;
    Target app("app", &log);
    // The application target is the last stop on the route and is reached when neither the active
    // window nor the frame handles the command.
    frame.SetApplicationTarget(&app);
    app.Handle(57664);
    frame.Commands().On(32777, [&] { log.push_back("frame 32777"); });
    frame.show();
    CommandWindow guide(frame, 32776, &log);
    CommandWindow chart(frame, 32777, &log);
    guide.ShowWindow();
    chart.ShowWindow();

    guide.Activate();
    EXPECT_TRUE(frame.QueryCommand(32776).Enabled());
    EXPECT_TRUE(frame.IssueCommand(32776));
    EXPECT_TRUE(frame.IssueCommand(32777)) << "the frame handles Back for the guide";
    chart.Activate();
    // The guide is still open, but it is no longer the active child, so its handler is off the
    // route.
    EXPECT_FALSE(frame.QueryCommand(32776).Enabled()) << "Top belongs to the guide alone";
    EXPECT_FALSE(frame.IssueCommand(32776));
    EXPECT_TRUE(frame.IssueCommand(32777));
    EXPECT_TRUE(frame.IssueCommand(57664));
    // Command 32777 appears twice with different owners: the frame ran it while the guide was
    // active, the chart's own handler once the chart was.
    EXPECT_EQ(log, (std::vector<std::string>{"window 32776", "frame 32777", "window 32777",
                                             "app 57664"}));
}

TEST(FrameCommands, MenusFromTablesAreRefreshedWhenOpened) {
    FrameWindow frame;
    int level = 0;
    bool statusShown = true;
    int newGames = 0;
    frame.Commands().On(32806, [&] { ++newGames; });
    frame.Commands().On(1043, [] {});
    frame.Commands().OnUpdate(1043, [&](CommandState& s) { s.Enable(level > 0); });
    frame.Commands().On(32812, [&] { statusShown = !statusShown; });
    frame.Commands().OnUpdate(32812, [&](CommandState& s) { s.Check(statusShown); });
    frame.SetCommandTexts({{32806, "Start a new game.\nNew Game"}, {32812, "Show or hide."}});
    // A tab in an item's text separates the label from the key shown beside it. An entry with
    // kSeparator becomes a separator action and takes a place in the menu's list, here index 1.
    frame.SetMenus(
        {{"&File", {{"&New Game\tCtrl+N", 32806}, {"", kSeparator}, {"E&xit \tCtrl+X", 57665}}},
         {"&View", {{"&Status Bar", 32812}, {"Fix", 1043}}}});

    const QList<QAction*> menus = frame.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    QMenu* file = menus[0]->menu();
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    QAction* newGame = frame.ActionFor(32806);
    EXPECT_EQ(newGame->text(), QStringLiteral("&New Game\tCtrl+N"));
    EXPECT_EQ(newGame->statusTip(), QStringLiteral("Start a new game."));
    EXPECT_EQ(newGame->toolTip(), QStringLiteral("New Game"));
    EXPECT_TRUE(newGame->shortcut().isEmpty()) << "keys go through the accelerator table only";
    EXPECT_EQ(frame.ActionFor(32812)->statusTip(), QStringLiteral("Show or hide."));

    // Emitting the signal stands for opening the menu, which is when its actions take their states
    // from the route.
    emit menus[0]->menu()->aboutToShow();
    emit menus[1]->menu()->aboutToShow();
    EXPECT_TRUE(newGame->isEnabled());
    EXPECT_FALSE(frame.ActionFor(57665)->isEnabled()) << "nobody handles Exit in this test";
    EXPECT_FALSE(frame.ActionFor(1043)->isEnabled());
    EXPECT_TRUE(frame.ActionFor(32812)->isChecked());

    level = 1;
    // Triggering the action runs the frame's handler, which flips the flag to false, and the mark
    // must follow without the menu being opened again.
    frame.ActionFor(32812)->trigger();
    EXPECT_FALSE(statusShown);
    EXPECT_FALSE(frame.ActionFor(32812)->isChecked()) << "the rule sets the mark after a toggle";
    // The level changed after the menu was opened, so its action needs a refresh before it can
    // show the new state.
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.ActionFor(1043)->isEnabled());

    newGame->trigger();
    EXPECT_EQ(newGames, 1);
}

TEST(FrameCommands, StatesAreRefreshedWhenTheProgramFallsIdle) {
    FrameWindow frame;
    bool reward = false;
    frame.Commands().On(32809, [] {});
    frame.Commands().OnUpdate(32809, [&](CommandState& s) { s.Enable(reward); });
    // No menu or toolbar names this command, yet the frame supplies an action for it and keeps it
    // up to date.
    QAction* action = frame.ActionFor(32809);
    frame.UpdateCommandStates();
    // Makes sure the action starts disabled, so that the later check can only pass through a
    // refresh.
    ASSERT_FALSE(action->isEnabled());

    reward = true;
    // What the event loop announces just before it waits for the next event.
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
    EXPECT_TRUE(action->isEnabled());
}

TEST(FrameCommands, CloseRequestsAreDecidedByTheFrame) {
    struct Frame : FrameWindow {
        int requests = 0;
        bool agree = false;
        // Counts each request and closes only if told to, which separates being asked from
        // agreeing.
        void OnCloseRequest() override {
            ++requests;
            if (agree) {
                CloseForGood();
            }
        }
    } frame;
    frame.show();
    // Refusing is simply not calling CloseForGood, and the frame then stays visible.
    frame.RequestClose();
    EXPECT_EQ(frame.requests, 1);
    EXPECT_TRUE(frame.isVisible());
    frame.agree = true;
    // Qt's own close() goes through the same hook. The count rises by just one, so CloseForGood
    // does not ask a second time.
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(frame.requests, 2);
    EXPECT_FALSE(frame.isVisible());
}

}  // namespace
}  // namespace ink
