// The client's copy of the server's activity state: the service counters and progress
// records of every activity, the liveness points and claimed boxes, the daily activities
// finished today, the days left of the activity agent, the server's switches and the
// opening tips of the main screen. It sends the activity requests, reads their replies and
// the switch and tips pushes, and answers the windows' count, status and table questions.
// It also holds, as plain fields, what the arena and boss-ranking handlers fill. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "combat/records/SelfDamageInfo.h"
#include "features/activities/ActivityTipsData.h"
#include "features/activities/ActivityTypes.h"
#include "features/activities/ArenaRecords.h"
#include "features/activities/RankRecords.h"
#include "features/activities/VipServiceInfo.h"

class NetBuffer;
class activity_prototype;
class vipservice;
class vipservicecost;

class ActivityMgr {
public:
    // Made on first use.
    static ActivityMgr& Instance();

    class Activity {
    public:
        uint32_t finishCount = 0;
        uint32_t difficultyVal = 0;
        uint32_t missCount = 0;
        friend bool operator==(const Activity&, const Activity&) = default;
    };

    // --- requests (an RPC error or a non-zero result changes nothing and raises nothing) ---
    // 369 then 366: every progress record and every service counter.
    void GetActivityData();
    void LoadAllActivity() { GetActivityData(); }
    void GetOneServiceInfo(VipServiceType id);                         // 367
    void BuyService(VipServiceType id, CostType costType);             // 368
    void WipeOutActivity(VipServiceType activityId);                   // 372
    void FindResource(VipServiceType activityId, FindResType type);    // 373
    void ReceiveLivenessPrize(uint32_t liveness);                      // 371
    void UnlockButler(uint32_t id, UnlockButlerType type);             // 374
    void GetOneActivityInfo(VipServiceType id);                        // 370

    // --- the replies (public for the request layer and the tests) ---
    void RefreshActivityDataHandler(NetBuffer& reply);
    void VipServicesGetAllHandler(NetBuffer& reply);
    void GetOneServiceHandler(uint32_t id, NetBuffer& reply);
    void FindResourceHandler(uint32_t id, NetBuffer& reply);
    void GetOneActivityHandler(uint32_t id, NetBuffer& reply);
    void ReceiveLivenessPrizeHandler(NetBuffer& reply);
    void UnlockButlerHandler(NetBuffer& reply);

    // --- server pushes ---
    // 853: one byte skipped, then {i32 switch id, i32 value} to the end; a repeated id keeps
    // its first value. The list is replaced only once it is read whole.
    void HandleActivitySwitchesData(NetBuffer& packet);
    // 786: {u8 activity id, u64 time, u32 seconds} to the end; a tip for each activity whose
    // switch is non-zero (a later record of one activity wins), counting down to time +
    // seconds, kept within what a TimeSpan holds; raises 73.
    void GetActivityTipsData(NetBuffer& packet);

    // At a character's entry: the counters, progress records, liveness, finished list and agent
    // days emptied, then GetActivityData. The switches and tips stay: the server pushes them
    // for the whole server, and they may arrive before the entry is handled.
    void OnCharacterEntered();

    // --- queries ---
    int32_t GetActivitySwitch(uint32_t type) const;
    bool GetActivityIsSwitch(uint32_t type) const { return GetActivitySwitch(type) == 1; }
    static SwitchType GetActivityEnumName(uint32_t type);
    const Activity* GetActivity(uint32_t id) const;
    uint32_t GetDifficultVal(uint32_t type) const;
    uint32_t GetActivityCurCount(uint32_t id) const;
    uint32_t GetActivityMaxCount(uint32_t id) const;
    uint32_t GetActivityTotalCount(uint32_t type) const;
    uint32_t GetActivityCurCanDoCount(uint32_t type) const;
    uint32_t GetAvtivityCanDoCountWithoutBuyCount(uint32_t type) const;
    uint32_t GetActivityTotalCanDoCount(uint32_t type) const;
    uint32_t GetServiceBuyCount(uint32_t type) const;
    const vipservicecost* GetServiceCost(uint32_t type) const;
    const vipservice* GetVipServiceTblInfo(uint32_t type) const;
    uint32_t GetVipServiceIsShow(uint32_t type) const;
    bool IsNeedShowActivityCount(uint32_t type) const { return GetVipServiceTblInfo(type) != nullptr; }
    static ActivityFinishType GetActivityFinishType(uint32_t id);
    static ActivityFinishType IsActivityCantFinish(uint32_t id) { return GetActivityFinishType(id); }
    ActivityStatus GetActivityStatus(uint32_t id) const;
    static bool IsActivityCanProcessUrl(const activity_prototype* activity);
    void UnlockTimeStampToLeftTime(uint64_t t);
    void SetActivityTipsData(uint32_t activityID, uint64_t countDownTime);
    uint32_t ManagerLeftDays() const { return m_ManagerLeftDays; }
    uint32_t activeValue() const { return m_ActiveValue; }
    // The tips whose IsNeedShow holds, in list order.
    std::vector<std::shared_ptr<ActivityTipsData>> ShownTips() const;

    uint32_t m_ManagerLeftDays = 0;
    std::map<uint32_t, VipServiceInfo> m_allServices;
    std::map<uint32_t, Activity> m_allActivities;
    std::vector<uint32_t> m_livenessReceives;
    uint32_t m_ActiveValue = 0;
    std::vector<uint32_t> m_finishedDailyActive;

    // --- arena and boss ranking (filled by their handlers) ---
    std::vector<BattleLogContent> battle_LogList;
    std::vector<ArenaMember> arenaMembersList;
    ArenaPlayerInfo arenaPlayer;
    std::vector<ArenaGloriesInfo> arenaGloriesInfos;
    std::function<void(bool, uint32_t, uint32_t)> OnFinishedChallenge;
    std::function<void(uint32_t, bool)> OnStartFight;
    std::vector<RankLooter> teamRankLooters;
    SelfDamageInfo selfDamageInfo;
    std::function<void(int8_t, bool)> onLeaveBossRange;

    // --- opening tips and switches ---
    std::vector<std::shared_ptr<ActivityTipsData>> MessageList;
    std::map<uint8_t, uint64_t> m_ActivityTipsData;
    std::map<int32_t, int32_t> m_activitySwitches;

private:
    const VipServiceInfo* Service(uint32_t type) const;
    static void RaiseRefresh();
};
