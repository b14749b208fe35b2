#include "platform/ui/LiveAnnouncements.h"

#include "platform/TextCodec.h"

namespace ink {
namespace {

// Drawn as nothing: it is there only for assistive technology, which skips
// hidden widgets, so it is shown at one pixel in the owner's corner.
class AnnouncerWidget : public QWidget {
public:
    AnnouncerWidget(QWidget* parent, const QString& text) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        setAccessibleName(text);
        setAccessibleDescription(LiveAnnouncements::kRole);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

void LiveAnnouncements::SetOwner(QWidget* owner) {
    for (QPointer<QWidget>& w : shown_) {
        delete w.data();
    }
    shown_.clear();
    owner_ = owner;
}

void LiveAnnouncements::Announce(const std::string& text) {
    if (!owner_) {
        return;
    }
    auto* told = new AnnouncerWidget(owner_, FromCp1252(text));
    told->show();
    shown_.emplace_back(told);
    while (shown_.size() > kKept) {
        delete shown_.front().data();
        shown_.pop_front();
    }
}

}  // namespace ink
