#pragma once

#include <optional>

namespace ink {

// What one target on the route says about a command before a menu opens or
// while the program is idle. A rule that never calls Enable leaves the
// decision to the route: enabled exactly when someone handles the command.
// A rule that never calls Check leaves the mark as it was.
class CommandState {
public:
    void Enable(bool on = true) {
        enabled_ = on;
        enableDecided_ = true;
    }
    void Check(bool on = true) { checked_ = on; }

    bool Enabled() const { return enabled_; }
    bool EnableDecided() const { return enableDecided_; }
    const std::optional<bool>& Checked() const { return checked_; }

private:
    bool enabled_ = false;
    bool enableDecided_ = false;
    std::optional<bool> checked_;
};

}  // namespace ink
