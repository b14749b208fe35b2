/*
 * Answers accessibility queries for a picture window by asking the window for its description at
 * each query, so no copy here can go stale.
 */
#include "pictures/PictureAccessible.h"

#include <QAccessibleWidget>

#include "pictures/CContent.h"
#include "platform/TextCodec.h"
#include "platform/ui/AccessibleFactory.h"

namespace ink {
namespace {

class PictureAccessible : public QAccessibleWidget {
public:
    PictureAccessible(QWidget* client, CContent& window)
        : QAccessibleWidget(client, QAccessible::Graphic), window_(window) {}

    QString text(QAccessible::Text t) const override {
        const PictureDescription& d = window_.Description();
        switch (t) {
            case QAccessible::Name:
                // Only the title decides: a description with a line but no title still takes the
                // caption as its name.
                return FromCp1252(d.title.empty() ? window_.Caption() : d.title);
            case QAccessible::Description:
                return FromCp1252(d.line);
            default:
                return QAccessibleWidget::text(t);
        }
    }

private:
    // Held by reference, so the window must outlive this object.
    CContent& window_;
};

}  // namespace

void MakePictureAccessible(CContent& window) {
    CContent* w = &window;
    SetAccessibleMaker(window.Client(), [w](QWidget* client) -> QAccessibleInterface* {
        return new PictureAccessible(client, *w);
    });
}

}  // namespace ink
