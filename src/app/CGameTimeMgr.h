// The trigger points of the timed activities, read from their `GameTime` rows (through
// CTimeZoneMgr's loader) on the server clock. A daily row's times text is "a,b,x,h,m,s,h,m,s..."
// (prepare seconds a, total seconds b, one unused value, then the daily trigger points); an
// hourly row's is "m,s,duration[,prepare]" (the trigger's minute and second each hour, the
// duration and the optional preparation in seconds). Numbers are decimal, each followed by
// one delimiter. A text that does not read gives None and no next time, and logs "Error on
// parse GameTime table!".
#pragma once

#include <cstdint>
#include <optional>

// The time state of an activity.
enum class ActivityState : uint32_t { None = 0, Prepare = 1, Play = 2 };

class CGameTimeMgr {
public:
    struct TriggerPoint {
        int8_t wday = 0;  // Sunday 0 .. Saturday 6
        uint8_t hour = 0;
        uint8_t min = 0;
        uint8_t sec = 0;
        friend bool operator==(const TriggerPoint&, const TriggerPoint&) = default;
    };

    // Hourly: this hour's trigger of the activity when it is still to come in a listed hour,
    // else the trigger of the next listed hour up to 23; none when no later hour remains today.
    static std::optional<TriggerPoint> GetActvtStatusNextTime(uint32_t type);
    // Hourly: None after the most recent trigger's duration or in an unlisted hour; Play
    // without a prepare length; else Prepare for the prepare seconds after the trigger, then Play.
    static ActivityState GetActvtTimeStatus(uint32_t type);
    // Daily: the first trigger point of today not yet reached; none when all have passed.
    static std::optional<TriggerPoint> GetXActvtStatusNextTime(uint32_t type);
    // Daily: for the first trigger point whose last occurrence pt has now < pt + b: Prepare
    // while now < pt + a, else Play; None when there is none.
    static ActivityState GetXActvtTimeStatus(uint32_t type);
};
