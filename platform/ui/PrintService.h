#pragma once

#include <QSize>
#include <memory>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Surface.h"

class QWidget;

namespace ink {

// One print job on the printer the player chose. Calls come in the order
// StartDocument, then StartPage and EndPage for each page, then EndDocument;
// each answers whether it worked. Coordinates are the printer's pixels from
// the top left of the printable area.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual QSize DotsPerInch() const = 0;
    virtual QSize PageSizePixels() const = 0;
    virtual bool StartDocument(std::string_view name) = 0;
    virtual bool StartPage() = 0;
    // Copies `source` of the surface onto `dest`, scaled by dropping or
    // repeating whole pixels.
    virtual bool StretchSurface(const Surface& surface, const Rect& source, const Rect& dest) = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDocument() = 0;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // Shows the print dialog; nothing when the player does not confirm.
    virtual std::unique_ptr<PrintJob> ChoosePrinter(QWidget* owner) = 0;
    virtual QSize ScreenDotsPerInch() const = 0;
};

}  // namespace ink
