/*
 * Keeps two independent lists of inclusive id ranges, one of handlers and one of enabling rules,
 * and answers by scanning them in the order of adding. The first matching range wins, so an entry
 * added later has no effect on ids that an earlier one covers.
 */
#include "platform/ui/CommandMap.h"

#include <utility>

namespace ink {

void CommandMap::On(int command, std::function<void()> handler) {
    // A single command is a range of length one, so one lookup serves both forms.
    OnRange(command, command, [h = std::move(handler)](int) { h(); });
}

void CommandMap::OnUpdate(int command, std::function<void(CommandState&)> rule) {
    OnUpdateRange(command, command, [r = std::move(rule)](int, CommandState& s) { r(s); });
}

void CommandMap::OnRange(int first, int last, Handler handler) {
    handlers_.push_back({first, last, std::move(handler)});
}

void CommandMap::OnUpdateRange(int first, int last, Rule rule) {
    rules_.push_back({first, last, std::move(rule)});
}

const CommandMap::HandlerEntry* CommandMap::FindHandler(int command) const {
    for (const HandlerEntry& e : handlers_) {
        if (command >= e.first && command <= e.last) {
            return &e;
        }
    }
    return nullptr;
}

bool CommandMap::Handles(int command) const {
    return FindHandler(command) != nullptr;
}

bool CommandMap::Run(int command) const {
    const HandlerEntry* e = FindHandler(command);
    if (!e) {
        return false;
    }
    // A copy: the handler may change this map, or destroy its owner's map.
    Handler handler = e->handler;
    handler(command);
    return true;
}

bool CommandMap::Update(int command, CommandState& state) const {
    for (const RuleEntry& e : rules_) {
        if (command >= e.first && command <= e.last) {
            // Unlike Run, this calls the stored rule in place, so a rule must not add rules to
            // this map.
            e.rule(command, state);
            return true;
        }
    }
    return false;
}

}  // namespace ink
