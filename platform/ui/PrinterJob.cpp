/*
 * Runs a print job through one QPainter that stays open on the printer from StartDocument to
 * EndDocument. An active painter is the sign of an open document: starting a page, drawing and
 * ending all fail without it.
 */
#include "platform/ui/PrinterJob.h"

#include <QPrinter>

#include "platform/TextCodec.h"

namespace ink {

PrinterJob::PrinterJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

PrinterJob::~PrinterJob() {
    // A job dropped halfway ends its document here, while the printer still exists.
    if (painter_.isActive()) {
        painter_.end();
    }
}

QSize PrinterJob::DotsPerInch() const {
    return QSize(printer_->logicalDpiX(), printer_->logicalDpiY());
}

QSize PrinterJob::PageSizePixels() const {
    return QSize(printer_->width(), printer_->height());
}

bool PrinterJob::StartDocument(std::string_view name) {
    printer_->setDocName(FromCp1252(name));
    pagesStarted_ = 0;
    return painter_.begin(printer_.get());
}

bool PrinterJob::StartPage() {
    if (!painter_.isActive()) {
        return false;
    }
    // The first page is open once the document starts.
    const bool ok = pagesStarted_ == 0 || printer_->newPage();
    // The first call finds 0 and only counts; the second finds 1 and asks the printer for a new
    // page.
    ++pagesStarted_;
    return ok;
}

bool PrinterJob::StretchSurface(const Surface& surface, const Rect& source, const Rect& dest) {
    if (!painter_.isActive() || source.Width() <= 0 || source.Height() <= 0 || dest.Width() <= 0 ||
        dest.Height() <= 0) {
        return false;
    }
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.drawImage(QRect(dest.left, dest.top, int(dest.Width()), int(dest.Height())),
                       surface.Image(),
                       QRect(source.left, source.top, int(source.Width()), int(source.Height())));
    return true;
}

bool PrinterJob::EndPage() {
    // Nothing is closed here: the page ends with the next newPage or with the document.
    return painter_.isActive();
}

bool PrinterJob::EndDocument() {
    // A second call returns false, because the painter is no longer active.
    return painter_.isActive() && painter_.end();
}

}  // namespace ink
