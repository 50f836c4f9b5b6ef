// Server date and time, time stamps as local dates, and the activity time windows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CTimeInfo.h"
#include "app/DateTime.h"

class CTimeZoneMgr {
public:
    // The device clock moved to the server's time-zone offset and corrected by the server clock
    // offset (AppTime::RealServerDateTime); day of week Sunday 0.
    static DateTime curTime();
    // Midnight of the current server date.
    static DateTime todayStart();
    // The stamp's low 32 bits as Unix seconds, in the device's time zone (0 gives the local epoch).
    static DateTime GetDateTimeByStamp(uint64_t stamp);

    // What the time windows are built from: a `GameTime` row's week days and times text.
    struct GameTimeRow {
        std::optional<std::vector<uint8_t>> actvtDays;
        std::string strTimes;
        std::vector<uint8_t> actvtHours;  // the hours of an hourly activity (empty: any hour)
    };
    // Looks up the `GameTime` row of an id; none when the table has no such row.
    using GameTimeLoader = std::function<std::optional<GameTimeRow>(uint32_t id)>;
    // Installed by the table layer once it exists; without one there are no time windows.
    static void SetGameTimeLoader(GameTimeLoader loader);

    // The `GameTime` row of `id` through the loader; none without a loader or a row.
    static std::optional<GameTimeRow> GetGameTimeRow(uint32_t id);
    // The windows of the `GameTime` row of `id`, or null when there is no row.
    static std::shared_ptr<const CTimeInfo> GetTimeInfo(uint32_t id);
    // Puts windows built elsewhere in place of the windows of `id` (a feature with its own
    // windows, tests); the next loader change or LoadAllTimes forgets them.
    static void SetTimeInfo(uint32_t id, std::shared_ptr<const CTimeInfo> info);
    // "hh:mm--hh:mm" of the window's start and end, two digits each. No day text is written,
    // so the flag that would leave out today's day changes nothing.
    static std::string GetTimeStringByTimeItem(const CTimeItem& timeItem, bool notShowStartDayForToday);
    // Rebuilds the windows of every row with an id up to 999.
    static void LoadAllTimes();
    // Forgets the loader and every built window (tests, log-out of the tables).
    static void Reset();
};
