#pragma once

#include <string>
#include <vector>

namespace ink {

// What a screen reader is told as play goes on: an answer judged, the
// congratulation, a hint's step. The windows' own changes (focus, a field
// corrected) reach it through their accessible interfaces instead.
class AnnouncementService {
public:
    virtual ~AnnouncementService() = default;
    virtual void Announce(const std::string& text) = 0;
};

// For tests: remembers every announcement in order.
class RecordingAnnouncements : public AnnouncementService {
public:
    void Announce(const std::string& text) override { said.push_back(text); }
    std::vector<std::string> said;
};

}  // namespace ink
