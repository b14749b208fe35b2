#pragma once

#include "platform/ui/CommandMap.h"
#include "platform/ui/CommandState.h"

namespace ink {

// Anything on a command route: a child window, the frame, the application.
// The defaults answer from the target's command map; a target may override
// them to decide at run time.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    virtual bool HandlesCommand(int command) const { return commands_.Handles(command); }
    virtual bool RunCommand(int command) { return commands_.Run(command); }
    // True when this target has an enabling rule for the command.
    virtual bool UpdateCommand(int command, CommandState& state) const {
        return commands_.Update(command, state);
    }

    CommandMap& Commands() { return commands_; }

private:
    CommandMap commands_;
};

}  // namespace ink
