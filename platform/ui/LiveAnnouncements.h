#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>

#include "platform/Announcements.h"

namespace ink {

// Announcements for a screen reader: each one appears as an object of its
// own inside the owner window, named by its text, so that a listener that
// reads the name when the object shows gets this announcement's text even
// when the next one follows at once. The last few stay; without an owner
// nothing is told.
class LiveAnnouncements : public AnnouncementService {
public:
    static constexpr size_t kKept = 4;
    static constexpr const char* kRole = "Announcement";

    void SetOwner(QWidget* owner);
    void Announce(const std::string& text) override;

private:
    QPointer<QWidget> owner_;
    std::deque<QPointer<QWidget>> shown_;
};

}  // namespace ink
