/*
 * Declares a print job that owns both its printer and the painter working on it.
 */
#pragma once

#include <QPainter>
#include <memory>

#include "platform/ui/PrintService.h"

class QPrinter;

namespace ink {

// A print job on a QPrinter.
class PrinterJob : public PrintJob {
public:
    explicit PrinterJob(std::unique_ptr<QPrinter> printer);
    ~PrinterJob() override;

    QSize DotsPerInch() const override;
    QSize PageSizePixels() const override;
    bool StartDocument(std::string_view name) override;
    bool StartPage() override;
    bool StretchSurface(const Surface& surface, const Rect& source, const Rect& dest) override;
    bool EndPage() override;
    bool EndDocument() override;

    QPrinter& Printer() { return *printer_; }

private:
    // Declared before the painter, so that the painter is destroyed first, while its device still
    // exists.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    // Pages begun in the current document; StartDocument sets it back to 0.
    int pagesStarted_ = 0;
};

}  // namespace ink
