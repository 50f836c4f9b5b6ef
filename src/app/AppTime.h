// The server clock as the client sees it.
#pragma once

#include <cstdint>

#include "app/DateTime.h"

class AppTime {
public:
    // Unix seconds of the server clock: (device ms + offset ms) / 1000, truncated toward zero.
    static int64_t RealServerTime();
    // Takes the server time in Unix ms and stores its difference to the device clock. A time
    // outside the calendar's years 1 to 9999 counts as the nearer end (so does a start time).
    static void SetRealServerTime(int64_t serverUnixMs);
    static int64_t OffsetServerTime();  // ms
    // The server clock in Unix ms.
    static int64_t RealServerTimeMs();
    // The server clock as a wall time in the server's time zone (see SetOffsetServerTZ).
    static DateTime RealServerDateTime();

    static void SetOffsetServerTZ(int32_t seconds);
    static int32_t OffsetServerTZ();
    // Stores the server's opening time and derives its start day: the midnight, in the server's
    // time zone (set it first), that begins the opening date, as Unix seconds.
    static void SetStartServerTime(int64_t unixSeconds);
    static int64_t StartServerTime();
    static int64_t StartServerDay();

    // The frame's game (scaled) delta time in seconds, written by the frame loop.
    static float deltaTime;

    // Forgets every offset (tests).
    static void Reset();
};
