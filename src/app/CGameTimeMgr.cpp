/*
 * Works out from a times row and the server clock whether an activity is preparing, playing or
 * idle, and when it triggers next. Each query reads its row afresh, turns the current time into
 * seconds of the day and compares it with the row's triggers. Triggers that began yesterday are
 * held as negative seconds, so an activity can run past midnight.
 */
#include "app/CGameTimeMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/CTimeZoneMgr.h"
#include "platform/Log.h"

namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int kLastHour = 23;

// The decimal numbers of a times text, each followed by one delimiter (the last one may end
// the text); none when it does not read.
std::optional<std::vector<int64_t>> ReadNumbers(const std::string& text) {
    std::vector<int64_t> numbers;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        int64_t value = 0;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            value = value * 10 + (text[end] - '0');
            // Checked at every digit, so the multiplication stays far inside 64 bits however long
            // the number is.
            if (value > 0xFFFFFFFFll) return std::nullopt;
            ++end;
        }
        // Two delimiters in a row, or a space after a comma, make the whole text unreadable. An
        // empty text gives an empty list, which ReadRow then refuses as too short.
        if (end == at) return std::nullopt;
        numbers.push_back(value);
        at = end + 1;  // one delimiter
    }
    return numbers;
}

struct Row {
    std::vector<int64_t> numbers;
    std::vector<uint8_t> hours;
};

// `least` is how many numbers the caller will index without a further check. A missing row gives
// none without a log line; a bad text is logged.
std::optional<Row> ReadRow(uint32_t type, size_t least) {
    std::optional<CTimeZoneMgr::GameTimeRow> row = CTimeZoneMgr::GetGameTimeRow(type);
    if (!row) return std::nullopt;
    std::optional<std::vector<int64_t>> numbers = ReadNumbers(row->strTimes);
    if (!numbers || numbers->size() < least) {
        plaf::Log::Error("Error on parse GameTime table!");
        return std::nullopt;
    }
    return Row{std::move(*numbers), row->actvtHours};
}

// Seconds into the server's day.
int64_t NowOfDay() {
    const DateTime now = CTimeZoneMgr::curTime();
    return (now.Hour() * 60 + now.Minute()) * 60 + now.Second();
}

bool HourListed(const std::vector<uint8_t>& hours, int64_t hour) {
    // An empty list means no restriction: every hour counts as listed.
    return hours.empty() || std::find(hours.begin(), hours.end(), static_cast<uint8_t>(hour)) != hours.end();
}

CGameTimeMgr::TriggerPoint Point(int64_t secondOfDay) {
    CGameTimeMgr::TriggerPoint point;
    // The weekday is today's, so the second passed in must lie within today.
    point.wday = static_cast<int8_t>(CTimeZoneMgr::curTime().DayOfWeek());
    point.hour = static_cast<uint8_t>(secondOfDay / kSecondsPerHour);
    point.min = static_cast<uint8_t>(secondOfDay / 60 % 60);
    point.sec = static_cast<uint8_t>(secondOfDay % 60);
    return point;
}

// The daily trigger points of a daily row, as seconds of the day.
std::vector<int64_t> DailyTriggers(const Row& row) {
    std::vector<int64_t> triggers;
    // The first three numbers are lengths, not triggers, and an incomplete triple at the end is
    // ignored: eight numbers hold one trigger.
    for (size_t i = 3; i + 2 < row.numbers.size(); i += 3)
        triggers.push_back((row.numbers[i] * 60 + row.numbers[i + 1]) * 60 + row.numbers[i + 2]);
    return triggers;
}

// The hourly trigger as seconds of the day that most recently passed (it may be yesterday's
// last one, then negative).
int64_t LastHourlyTrigger(const Row& row, int64_t now) {
    const int64_t offset = row.numbers[0] * 60 + row.numbers[1];
    const int64_t thisHour = now / kSecondsPerHour * kSecondsPerHour + offset;
    // With "30,0,600" the offset is 1800. At 00:10 (600) this hour's trigger is still to come, so
    // the result is -1800, yesterday's 23:30; at 00:40 (2400) it is 1800.
    return thisHour <= now ? thisHour : thisHour - kSecondsPerHour;
}

} // namespace

std::optional<CGameTimeMgr::TriggerPoint> CGameTimeMgr::GetActvtStatusNextTime(uint32_t type) {
    std::optional<Row> row = ReadRow(type, 3);
    if (!row) return std::nullopt;
    const int64_t now = NowOfDay();
    const int64_t last = LastHourlyTrigger(*row, now);
    const int64_t offset = row->numbers[0] * 60 + row->numbers[1];
    // Starts at the hour after the last trigger: 37800 (10:30) gives 11. A last trigger of -1800
    // divides to 0 and nothing is added, so today's hour 0 is still tried.
    for (int64_t hour = last / kSecondsPerHour + (last < 0 ? 0 : 1); hour <= kLastHour; ++hour)
        if (hour >= 0 && HourListed(row->hours, hour)) return Point(hour * kSecondsPerHour + offset);
    return std::nullopt;
}

ActivityState CGameTimeMgr::GetActvtTimeStatus(uint32_t type) {
    std::optional<Row> row = ReadRow(type, 3);
    if (!row) return ActivityState::None;
    const int64_t now = NowOfDay();
    const int64_t st = LastHourlyTrigger(*row, now);
    // Wraps yesterday's trigger into the day, so that -1800 is looked up as hour 23.
    const int64_t stHour = (st + kSecondsPerDay) % kSecondsPerDay / kSecondsPerHour;
    // The end is exclusive: a duration of 600 is over exactly 600 seconds after the trigger.
    if (now >= st + row->numbers[2] || !HourListed(row->hours, stHour)) return ActivityState::None;
    if (row->numbers.size() < 4) return ActivityState::Play;
    return now < st + row->numbers[3] ? ActivityState::Prepare : ActivityState::Play;
}

std::optional<CGameTimeMgr::TriggerPoint> CGameTimeMgr::GetXActvtStatusNextTime(uint32_t type) {
    std::optional<Row> row = ReadRow(type, 3);
    if (!row) return std::nullopt;
    const int64_t now = NowOfDay();
    for (int64_t trigger : DailyTriggers(*row))
        if (trigger > now) return Point(trigger);
    return std::nullopt;
}

ActivityState CGameTimeMgr::GetXActvtTimeStatus(uint32_t type) {
    std::optional<Row> row = ReadRow(type, 3);
    if (!row) return ActivityState::None;
    const int64_t now = NowOfDay();
    for (int64_t trigger : DailyTriggers(*row)) {
        // A trigger still to come today counts from yesterday. For 23:50 (85800) at 00:05 (300),
        // pt is -600; with a = 600 and b = 1200 the activity runs until 600, and preparation ended
        // at 0, so the state is Play.
        const int64_t pt = trigger <= now ? trigger : trigger - kSecondsPerDay;
        if (now < pt + row->numbers[1]) return now < pt + row->numbers[0] ? ActivityState::Prepare : ActivityState::Play;
    }
    return ActivityState::None;
}
