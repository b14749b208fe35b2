#pragma once

#include <string>
#include <string_view>

#include "game/GameState.h"
#include "platform/FileLookup.h"
#include "platform/FileStore.h"
#include "platform/LocalTime.h"
#include "platform/Messages.h"

namespace ink {

// The log a teacher or parent reads: "stats\" + user ID + ".txt" in the
// program folder, one record appended each time a story is left.
std::string StatisticsLogName(std::string_view userId);

// The story's title in its caption: the text before the first colon.
std::string StoryTitle(std::string_view caption);

// One record, CR LF line ends: an empty line, "Started: ", story, level,
// counts per category, hints, wrong buttons, "Ended at ", and an empty line,
// so two empty lines part consecutive records.
std::string StatisticsRecordText(const GameState& state, std::string_view storyCaption,
                                 const LocalTime& ended);

// Appends a record for the game state to the user's log; does nothing when
// no user ID is set. The "stats" folder is made when missing and the log
// when it does not exist; nothing already in it changes. On success the next
// game is timed from `now`; on failure "Unable to save :stats:<ID>.txt file."
// is shown and the record is dropped.
bool AppendStatisticsRecord(GameState& state, std::string_view storyCaption, const LocalTime& now,
                            const FileLookup& files, FileStore& store, MessageService& messages);

}  // namespace ink
