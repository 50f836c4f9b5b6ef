// The siege war's times: a `GuildWar` stage's time of day and the count-down texts.
#pragma once

#include <cstdint>
#include <string>

#include "app/TimeSpan.h"

namespace siegetime {

// The `GuildWar` row of the battle.
inline constexpr uint32_t kBattleStageRow = 5;

// "hour:minute" as a time of day; anything else is midnight.
TimeSpan StageTime(const std::string& text);
// The time of day of `GuildWar` row `stage` (midnight without the row).
TimeSpan StageTimeOfRow(uint32_t stage);
// "{hours}:{minutes}:{seconds}" with the days counted in the hours, no leading zeros; a
// negative span reads as 0:0:0.
std::string SpanText(TimeSpan span);

} // namespace siegetime
