#pragma once

#include "platform/ui/PrintService.h"

namespace ink {

// Qt's print dialog: a real printer, or a PDF file where there is none.
class PrinterChooser : public PrintService {
public:
    std::unique_ptr<PrintJob> ChoosePrinter(QWidget* owner) override;
    QSize ScreenDotsPerInch() const override;
};

}  // namespace ink
