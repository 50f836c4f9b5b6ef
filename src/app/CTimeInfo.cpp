/*
 * Turns the times text of a table row into daily windows and answers questions about them against
 * the server's clock. The row number picks the parser, and the parser of row 39 appends to
 * timeItems. The queries change nothing in the object: they read the clock anew at each call and
 * compare seconds from midnight, so the same object can answer differently a moment later.
 */
#include "app/CTimeInfo.h"

#include <algorithm>
#include <charconv>

#include "app/CTimeZoneMgr.h"
#include "app/PlafHelper.h"
#include "app/TextFields.h"
#include "platform/Log.h"

namespace {

// Spaces at both ends are cut, then the whole rest must be one decimal number: " 12 " gives 12,
// while "12a", an empty text and a number too large for 32 bits give none.
std::optional<int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t NowSecondOfDay() {
    DateTime now = CTimeZoneMgr::curTime();
    return now.Hour() * 3600 + now.Minute() * 60 + now.Second();
}

} // namespace

CTimeInfo::CTimeInfo(std::optional<std::vector<uint8_t>> weekDays_, std::string_view timeText, std::string des_)
    : weekDays(std::move(weekDays_)), des(std::move(des_)) {
    InitTimeInfo(timeText);
}

CTimeInfo CTimeInfo::FromGameTimeRow(uint32_t id, std::optional<std::vector<uint8_t>> weekDays_,
                                     std::string_view timeText) {
    CTimeInfo info;
    info.weekDays = std::move(weekDays_);
    if (id == 39) info.InitRowTimeInfo39(timeText);
    else if (id == 29 || id == 35 || id == 42) info.InitSpecialTimeInfo(timeText);
    else info.InitTimeInfo(timeText);
    return info;
}

void CTimeInfo::InitTimeInfo(std::string_view) {}

void CTimeInfo::InitSpecialTimeInfo(std::string_view) {}

void CTimeInfo::InitRowTimeInfo39(std::string_view timeText) {
    std::vector<std::string_view> fields = SplitText(timeText, ',');
    auto fail = [] { plaf::Log::Error("Error on parse GameTime table!"); };
    std::optional<int32_t> duration = fields.size() > 2 ? ParseInt(fields[1]) : std::nullopt;
    if (!duration) return fail();
    for (std::string_view start : SplitText(fields[2], ';')) {
        std::vector<std::string_view> hm = SplitText(start, ':');
        std::optional<int32_t> hour = ParseInt(hm[0]);
        std::optional<int32_t> minute = hm.size() > 1 ? ParseInt(hm[1]) : std::nullopt;
        // One unreadable start stops the parse; windows already added for earlier starts stay in
        // the list.
        if (!hour || !minute) return fail();
        CTimeItem item;
        item.mHourStart = *hour;
        item.mMinuteStart = *minute;
        // The duration is cut to whole minutes: 10:30 with 5400 seconds gives 630 + 90 = 720, so
        // the window ends at 12:00.
        const int32_t endMinutes = *hour * 60 + *minute + *duration / 60;
        item.mHourEnd = endMinutes / 60;
        item.mMinuteEnd = endMinutes % 60;
        // This format has no ready phase, so the ready time ends at the start itself.
        item.mReadyToEndHour = *hour;
        item.mReadyToEndMinute = *minute;
        timeItems.push_back(item);
    }
}

bool CTimeInfo::IsTodayEnable() const {
    if (!weekDays || weekDays->empty()) return true;
    const int today = CTimeZoneMgr::curTime().DayOfWeek();
    // The remainder turns 7 into 0, the clock's number for Sunday, so both spellings match.
    return std::any_of(weekDays->begin(), weekDays->end(), [today](uint8_t d) { return d % 7 == today; });
}

bool CTimeInfo::IsInTimeZones() const {
    if (!IsTodayEnable()) return false;
    const int32_t now = NowSecondOfDay();
    return std::any_of(timeItems.begin(), timeItems.end(), [now](const CTimeItem& item) {
        // The end is exclusive: a window from 10:00 to 12:00 holds the seconds 36000 to 43199.
        return item.StartSecondOfDay() <= now && now < item.EndSecondOfDay();
    });
}

bool CTimeInfo::IsEndToday() const {
    const int32_t now = NowSecondOfDay();
    return std::all_of(timeItems.begin(), timeItems.end(),
                       [now](const CTimeItem& item) { return item.EndSecondOfDay() <= now; });
}

// Of two windows with the same start, the one listed first wins. The result points into timeItems,
// so it must not be kept past a change of that vector or the end of this object.
const CTimeItem* CTimeInfo::GetNextStartTimeItem() const {
    const int32_t now = NowSecondOfDay();
    const CTimeItem* next = nullptr;
    for (const CTimeItem& item : timeItems)
        if (now <= item.EndSecondOfDay() && (!next || item.StartSecondOfDay() < next->StartSecondOfDay()))
            next = &item;
    return next;
}
