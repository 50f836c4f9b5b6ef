// The activity state the server's messages fill: the activity opening prompts, the activity
// switches, the boss-fight damage ranking with the local player's own row, and the arena's
// lists. The subscriber hooks are extension points: the handlers call each only when it is set.
// The activities code replaces this stand-in (switches looked up by the activity's switch type,
// prompt records from activity_prototype). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "combat/records/SelfDamageInfo.h"
#include "features/activities/ArenaRecords.h"
#include "features/activities/RankRecords.h"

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
    // activity is not listed). Until the activities table is read here, the activity id
    // stands for its switch type.
    int GetActivitySwitch(uint8_t activityId) const;

    std::map<uint8_t, uint64_t> m_ActivityTipsData;  // pending prompts
    std::map<uint8_t, uint64_t> tipRecords;          // the prompt records made so far

    // --- activity switches ---
    // One u8 (not a bound), then {i32 switch type, i32 value} up to the end; of a repeated
    // type the first value counts. The table is replaced only once the whole list is read: a
    // list cut short throws NetBufferOutOfRange and keeps the table held.
    void HandleActivitySwitchesData(NetBuffer& packet);
    // Switch type -> value, as the server sent them last.
    std::map<int32_t, int32_t> activitySwitches;
    // Whether the server has sent a switch list.
    bool hasActivitySwitches = false;

    // --- boss-fight damage ranking ---
    std::vector<RankLooter> teamRankLooters;
    SelfDamageInfo selfDamageInfo;

    // --- arena ---
    std::vector<ArenaMember> arenaMembersList;
    ArenaPlayerInfo arenaPlayer;
    std::vector<BattleLogContent> battle_LogList;
    std::vector<ArenaGloriesInfo> arenaGloriesInfos;

    // --- subscriber hooks (nothing in the client sets them) ---
    std::function<void(bool, uint32_t, uint32_t)> OnFinishedChallenge;
    std::function<void(uint32_t, bool)> OnStartFight;
    std::function<void(int8_t, bool)> onLeaveBossRange;
};
