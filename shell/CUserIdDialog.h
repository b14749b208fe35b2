#pragma once

#include <string>

#include "platform/Messages.h"
#include "platform/ui/Dialog.h"

namespace ink {

// "User ID": the three characters the player's statistics log is named by.
// Closing it without OK leaves enteredId empty; the caller decides.
class CUserIdDialog : public Dialog {
    Q_OBJECT
public:
    static constexpr int kId = 1003;

    CUserIdDialog(MessageService& messages, QWidget* owner);

    std::string enteredId;

protected:
    void OnInit() override;
    void OnOk() override;

private:
    MessageService& messages_;
};

}  // namespace ink
