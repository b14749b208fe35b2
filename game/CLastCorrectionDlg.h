#pragma once

#include <functional>
#include <string>

#include "platform/Messages.h"
#include "platform/ui/Dialog.h"

namespace ink {

// "Last Correction": the last corrected stretch before and after, and a way
// to see its rule again in the guide.
class CLastCorrectionDlg : public Dialog {
    Q_OBJECT
public:
    static constexpr int kErrorText = 1006;
    static constexpr int kCorrectionText = 1007;
    static constexpr int kViewRule = 102;

    // showRule asks the guide to show and blink the rule's button.
    CLastCorrectionDlg(const std::string& uncorrected, const std::string& corrected,
                       const std::string& code, std::function<int(const std::string&)> showRule,
                       MessageService& messages, QWidget* owner);

    // Runs of blanks become one blank.
    static std::string SingleSpaced(std::string text);

protected:
    void OnInit() override;
    void OnControl(int id, ControlEvent event) override;

private:
    std::string uncorrected_;
    std::string corrected_;
    std::string code_;
    std::function<int(const std::string&)> showRule_;
    MessageService& messages_;
};

}  // namespace ink
