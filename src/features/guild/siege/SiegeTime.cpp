/*
 * Parses a stage's clock text into a time span and formats a span as count-down text, keeping no
 * state.
 */
#include "features/guild/siege/SiegeTime.h"

#include <charconv>
#include <chrono>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/SiegeRows.h"

namespace siegetime {

TimeSpan StageTime(const std::string& text) {
    int hour = 0, minute = 0;
    const char* end = text.data() + text.size();
    auto [next, err] = std::from_chars(text.data(), end, hour);
    // Minutes are read only after an hour and a colon: "20:30" is 20 h 30 min, "20" is 20 h.
    if (err == std::errc() && next != end && *next == ':') std::from_chars(next + 1, end, minute);
    return std::chrono::hours(hour) + std::chrono::minutes(minute);
}

TimeSpan StageTimeOfRow(uint32_t stage) {
    const GuildWar* row = DBMgr::Instance().tblGuildWar->GetEntry(stage);
    return row ? StageTime(row->stagetime) : TimeSpan{};
}

std::string SpanText(TimeSpan span) {
    const int64_t total = span.count() > 0 ? std::chrono::duration_cast<std::chrono::seconds>(span).count() : 0;
    // 90061 seconds read as 25:1:1.
    return std::to_string(total / 3600) + ":" + std::to_string(total / 60 % 60) + ":" + std::to_string(total % 60);
}

} // namespace siegetime
