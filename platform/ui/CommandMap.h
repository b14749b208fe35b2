#pragma once

#include <functional>
#include <vector>

#include "platform/ui/CommandState.h"

namespace ink {

// The commands one window handles and the enabling rules beside them. A
// command may have a handler, a rule, or both; ranges serve families of
// numbered commands.
class CommandMap {
public:
    using Handler = std::function<void(int command)>;
    using Rule = std::function<void(int command, CommandState& state)>;

    void On(int command, std::function<void()> handler);
    void OnUpdate(int command, std::function<void(CommandState&)> rule);
    void OnRange(int first, int last, Handler handler);
    void OnUpdateRange(int first, int last, Rule rule);

    bool Handles(int command) const;
    // Runs the handler; false when there is none.
    bool Run(int command) const;
    // Applies the rule; false when there is none.
    bool Update(int command, CommandState& state) const;

private:
    struct HandlerEntry {
        int first;
        int last;
        Handler handler;
    };
    struct RuleEntry {
        int first;
        int last;
        Rule rule;
    };
    const HandlerEntry* FindHandler(int command) const;

    std::vector<HandlerEntry> handlers_;
    std::vector<RuleEntry> rules_;
};

}  // namespace ink
