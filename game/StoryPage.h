#pragma once

#include "hypertext/HtfPage.h"

namespace ink {

// The story window's page: fields take their game meaning here. A click
// selects an uncorrected field; the selection is drawn as an inversion.
class StoryPage : public HtfPage {
public:
    StoryPage(MessageService& messages, const FileLookup& files);

    // Clears savePrompted, then loads as every page does, with the level rule.
    LoadResult LoadStory(std::string_view path, int32_t scrollPos, int reportFailure, int level,
                         const std::string& codePrefix);
    // The level rule: content errors are left out at the Beginning level,
    // errorless stretches below the Advanced one; codes of another prefix
    // are never left out.
    static FieldFilter LevelRule(int32_t level, std::string codePrefix);

    void OnFieldClick(StoryField& field) override { SelectField(field); }
    // The keyboard stops at the fields a click can select, in reading order.
    std::vector<FocusStop> FocusOrder() const override;
    void SelectField(StoryField& field);
    void SelectFirstError();
    // Errors of the story not yet corrected: fields that take part at this
    // level, are uncorrected and are not errorless.
    int32_t UncorrectedErrors() const;
    // Advanced level: plain text becomes errorless fields; adds one to count
    // for each field made.
    void GenerateErrorlessFields(int32_t& count);

    int32_t savePrompted = 0;
};

}  // namespace ink
