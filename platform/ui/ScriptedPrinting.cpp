/*
 * Plays the printer for tests. ChoosePrinter counts the dialog and, if set to confirm, returns a
 * job that logs its printing steps and paints into pictures. The log and the pictures belong to
 * the ScriptedPrinting, so they outlast a job and add up over several, but the ScriptedPrinting
 * must outlive its jobs.
 */
#include "platform/ui/ScriptedPrinting.h"

#include <QPainter>
#include <string>

namespace ink {

class ScriptedPrinting::Job : public PrintJob {
public:
    explicit Job(ScriptedPrinting& owner) : owner_(owner) {}

    QSize DotsPerInch() const override { return owner_.printerDpi_; }
    QSize PageSizePixels() const override { return owner_.pageSize_; }

    bool StartDocument(std::string_view name) override {
        return Record(Step::StartDocument, "StartDocument " + std::string(name));
    }
    bool StartPage() override {
        if (!Record(Step::StartPage, "StartPage")) {
            return false;
        }
        // A page picture is added only when the step succeeds; a failed StartPage leaves just its
        // entry in the log.
        QImage page(owner_.pageSize_, QImage::Format_RGB32);
        page.fill(Qt::white);
        owner_.pages_.push_back(std::move(page));
        return true;
    }
    bool StretchSurface(const Surface& surface, const Rect& s, const Rect& d) override {
        const std::string call = "Stretch " + std::to_string(s.left) + "," + std::to_string(s.top) +
                                 " " + std::to_string(s.Width()) + "x" +
                                 std::to_string(s.Height()) + " -> " + std::to_string(d.left) +
                                 "," + std::to_string(d.top) + " " + std::to_string(d.Width()) +
                                 "x" + std::to_string(d.Height());
        // Record runs first, so the call is logged even when no page was started.
        if (!Record(Step::Stretch, call) || owner_.pages_.empty()) {
            return false;
        }
        // Drawing goes to the page started last.
        QPainter p(&owner_.pages_.back());
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(d.left, d.top, int(d.Width()), int(d.Height())), surface.Image(),
                    QRect(s.left, s.top, int(s.Width()), int(s.Height())));
        return true;
    }
    bool EndPage() override { return Record(Step::EndPage, "EndPage"); }
    bool EndDocument() override { return Record(Step::EndDocument, "EndDocument"); }

private:
    // Logs the call, then answers false if its step is the one chosen with FailAt. After
    // FailAt(Step::EndPage), "EndPage" is logged and fails while the other steps succeed.
    // Step::None fails nothing, since no call passes it.
    bool Record(Step step, std::string call) {
        owner_.calls_.push_back(std::move(call));
        return owner_.failAt_ != step;
    }

    ScriptedPrinting& owner_;
};

std::unique_ptr<PrintJob> ScriptedPrinting::ChoosePrinter(QWidget*) {
    // Counted before the answer, so a cancelled dialog counts too.
    ++dialogsShown_;
    if (!confirm_) {
        return nullptr;
    }
    return std::make_unique<Job>(*this);
}

}  // namespace ink
