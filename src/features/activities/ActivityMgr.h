// The activity state as the server messages reach it. So far the opening prompts: the map
// of pending prompts (activity id to prompt time) that the prompt message replaces, the
// switch of each activity, and the prompt records. The activities code replaces this
// stand-in (switches by the activity's switch type, records from activity_prototype).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

class NetBuffer;

class ActivityMgr {
public:
    // Made on first use.
    static ActivityMgr& Instance();

    // --- activity opening prompts ---
    // Clears the pending prompts, then reads {u8 activityId, u64 time, u32 seconds} while
    // bytes remain: each activity that is switched on gets its prompt record and its prompt
    // time time + seconds (a later entry of the same activity wins); posts
    // OnActvtMessageStatusChanged (73). A cut entry throws the buffer's read error; what was
    // stored before it stays.
    void GetActivityTipsData(NetBuffer& packet);
    // Creates or updates the activity's prompt record with that time.
    void SetActivityTipsData(uint8_t activityId, uint64_t countDownTime);
    // 1 while the server has sent no switch list; otherwise the listed value (1 when the
    // activity is not listed).
    int GetActivitySwitch(uint8_t activityId) const;

    std::map<uint8_t, uint64_t> m_ActivityTipsData;  // pending prompts
    std::map<uint8_t, uint64_t> tipRecords;          // the prompt records made so far
    std::optional<std::map<uint8_t, int>> activitySwitches;
};
