/*
 * Lets the player pick a printer in Qt's dialog and wraps it in a print job, and reports the
 * logical resolution of the primary screen.
 */
#include "platform/ui/PrinterChooser.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include "platform/ui/PrinterJob.h"

namespace ink {

std::unique_ptr<PrintJob> PrinterChooser::ChoosePrinter(QWidget* owner) {
    // The dialog writes the player's choices into this object, so the same printer must move into
    // the job. On cancel it is destroyed here.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), owner);
    // One page, no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return std::make_unique<PrinterJob>(std::move(printer));
}

QSize PrinterChooser::ScreenDotsPerInch() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        // Without a screen the answer is a fixed 96 by 96 rather than an empty size.
        return QSize(96, 96);
    }
    return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
}

}  // namespace ink
