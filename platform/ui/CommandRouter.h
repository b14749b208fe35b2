#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/CommandState.h"
#include "platform/ui/CommandTarget.h"

namespace ink {

// Sends a command along a route of targets (the active child window, the
// frame, the application) and asks the same route whether it is enabled.
class CommandRouter {
public:
    // The route is asked for afresh each time, since the active child changes.
    using RouteSource = std::function<std::vector<CommandTarget*>()>;

    explicit CommandRouter(RouteSource route) : route_(std::move(route)) {}

    // The first rule on the route decides; without one, or when the rule
    // leaves enabling open, the command is enabled exactly when some target
    // on the route handles it. `shownCheck` is the mark shown so far, kept
    // unless a rule changes it.
    CommandState Query(int command, std::optional<bool> shownCheck = std::nullopt) const;
    // Runs the command on the first target that handles it, but only while
    // it is enabled: disabled commands cannot be invoked by keys either.
    bool Issue(int command);

private:
    RouteSource route_;
};

}  // namespace ink
