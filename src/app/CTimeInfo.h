// Time windows of an activity or calendar line, read against the server clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One daily window. Hours and minutes are of the server's wall clock.
class CTimeItem {
public:
    int32_t mWeekStart = 0;
    int32_t mWeekEnd = 0;
    int32_t mHourStart = 0;
    int32_t mHourEnd = 0;
    int32_t mMinuteStart = 0;
    int32_t mMinuteEnd = 0;
    int32_t mReadyToEndMinute = 0;  // start plus the ready phase, carried into the hour at 60
    int32_t mReadyToEndHour = 0;
    int32_t mStartOffset = 0;
    int32_t mEndOffset = 0;
    bool m_bSunDayLast = false;

    // Seconds from midnight.
    int32_t StartSecondOfDay() const { return (mHourStart * 60 + mMinuteStart) * 60; }
    int32_t EndSecondOfDay() const { return (mHourEnd * 60 + mMinuteEnd) * 60; }
};

class CTimeInfo {
public:
    // No windows.
    CTimeInfo() = default;
    // `weekDays` lists the days the windows apply on (0 or 7 is Sunday, 1 Monday ... 6 Saturday);
    // absent or empty means every day. The general time text's parser (InitTimeInfo) has no
    // body and its form is left open, so none is invented: such a text gives no windows.
    CTimeInfo(std::optional<std::vector<uint8_t>> weekDays, std::string_view timeText, std::string des);

    // The windows of a `GameTime` row: row 39 has its own format, the rest the general one.
    static CTimeInfo FromGameTimeRow(uint32_t id, std::optional<std::vector<uint8_t>> weekDays,
                                     std::string_view timeText);

    // Today (the server date) is one of the window days.
    bool IsTodayEnable() const;
    // Now lies inside one of today's windows.
    bool IsInTimeZones() const;
    // Every window of today has ended (also when there are none).
    bool IsEndToday() const;
    // The window of today that has not ended yet (its end second still counts), the earliest
    // starting one: a running window comes before the ones still to start. Null when every
    // window has ended.
    const CTimeItem* GetNextStartTimeItem() const;

    std::vector<CTimeItem> timeItems;
    std::optional<std::vector<uint8_t>> weekDays;
    std::string des;

private:
    // The general time text: no format is defined for it, so it yields no windows.
    void InitTimeInfo(std::string_view timeText);
    // Rows 29, 35 and 42: likewise no windows.
    void InitSpecialTimeInfo(std::string_view timeText);
    // Row 39: "<unused>,<duration seconds>,<h:m>;<h:m>;..." -- one window of that duration per start.
    void InitRowTimeInfo39(std::string_view timeText);
};
