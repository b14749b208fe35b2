#include "platform/ui/LiveAnnouncements.h"

#include <QAccessible>

#include "platform/TextCodec.h"
#include "platform/ui/AccessibleFactory.h"

namespace ink {
namespace {

// Drawn as nothing: it is there only for assistive technology, which skips
// hidden widgets, so it stays shown at one pixel in the owner's corner.
class AnnouncerWidget : public QWidget {
public:
    explicit AnnouncerWidget(QWidget* parent) : QWidget(parent) {
        setObjectName("announcements");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        setAccessibleDescription("Announcements");
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

void LiveAnnouncements::SetOwner(QWidget* owner) {
    delete announcer_.data();
    announcer_ = owner ? new AnnouncerWidget(owner) : nullptr;
    if (announcer_) {
        announcer_->show();
    }
}

void LiveAnnouncements::Announce(const std::string& text) {
    if (!announcer_) {
        return;
    }
    const QString name = FromCp1252(text);
    if (announcer_->accessibleName() == name) {
        QAccessibleEvent event(announcer_.data(), QAccessible::NameChanged);
        RaiseAccessibleEvent(event);
    } else {
        announcer_->setAccessibleName(name);
    }
}

}  // namespace ink
