#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Announcements.h"

namespace ink {

// Announcements for a screen reader: a status object inside the owner
// window whose name becomes each announcement, with a name-changed event
// even when the same text comes twice ("Not this rule" after "Not this
// rule"). Without an owner nothing is told.
class LiveAnnouncements : public AnnouncementService {
public:
    void SetOwner(QWidget* owner);
    void Announce(const std::string& text) override;
    // The status object, for tests and the accessible tree.
    QWidget* Announcer() const { return announcer_; }

private:
    QPointer<QWidget> announcer_;
};

}  // namespace ink
