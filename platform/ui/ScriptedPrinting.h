#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "platform/ui/PrintService.h"

namespace ink {

// For tests: a printer with chosen resolution and page size that records the
// calls of its jobs and draws their pages into pictures.
class ScriptedPrinting : public PrintService {
public:
    enum class Step { None, StartDocument, StartPage, Stretch, EndPage, EndDocument };

    std::unique_ptr<PrintJob> ChoosePrinter(QWidget* owner) override;
    QSize ScreenDotsPerInch() const override { return screenDpi_; }

    void SetConfirm(bool confirm) { confirm_ = confirm; }
    void SetPrinter(QSize dotsPerInch, QSize pageSize) {
        printerDpi_ = dotsPerInch;
        pageSize_ = pageSize;
    }
    void SetScreenDotsPerInch(QSize dpi) { screenDpi_ = dpi; }
    // The step that fails in the next jobs.
    void FailAt(Step step) { failAt_ = step; }

    int DialogsShown() const { return dialogsShown_; }
    // "StartDocument HTF Print", "StartPage", "Stretch 0,0 300x40 -> 10,20 600x80",
    // "EndPage", "EndDocument".
    const std::vector<std::string>& Calls() const { return calls_; }
    // Pages as printed, white where nothing was drawn.
    const std::vector<QImage>& Pages() const { return pages_; }

private:
    class Job;

    bool confirm_ = true;
    QSize printerDpi_{600, 600};
    QSize pageSize_{4800, 6600};
    QSize screenDpi_{96, 96};
    Step failAt_ = Step::None;
    int dialogsShown_ = 0;
    std::vector<std::string> calls_;
    std::vector<QImage> pages_;
};

}  // namespace ink
