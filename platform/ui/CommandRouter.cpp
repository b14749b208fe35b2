/*
 * Query walks the route for a rule, then, if enabling is still open, for a handler. Issue passes
 * through Query first and then runs the command.
 */
#include "platform/ui/CommandRouter.h"

namespace ink {

CommandState CommandRouter::Query(int command, std::optional<bool> shownCheck) const {
    CommandState state;
    if (shownCheck) {
        state.Check(*shownCheck);
    }
    // Both passes below use this one route, so they see the same targets.
    const std::vector<CommandTarget*> route = route_();
    for (const CommandTarget* target : route) {
        if (target && target->UpdateCommand(command, state)) {
            break;
        }
    }
    if (!state.EnableDecided()) {
        bool handled = false;
        for (const CommandTarget* target : route) {
            if (target && target->HandlesCommand(command)) {
                handled = true;
                break;
            }
        }
        state.Enable(handled);
    }
    return state;
}

bool CommandRouter::Issue(int command) {
    if (!Query(command).Enabled()) {
        return false;
    }
    // The route is fetched again here; null entries are skipped.
    for (CommandTarget* target : route_()) {
        if (target && target->RunCommand(command)) {
            return true;
        }
    }
    return false;
}

}  // namespace ink
