// The activity state's questions: switches, counts (never below 0), the hero's service row,
// the finish kind, the hall status, the link guard and the opening tips.
#include <algorithm>

#include "app/CTimeZoneMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/MapRows.h"
#include "data/rows/SystemRows.h"
#include "data/rows/VipWelfareRows.h"
#include "features/activities/ActivityMgr.h"
#include "frontend/settings/GameSetting.h"
#include "platform/HookSlot.h"
#include "ui/ports/HeroPort.h"

namespace {

// Service table keys are type * 1000 plus a VIP level or a purchase count, so that second part
// must stay below 1000 or it runs into the next type's keys.
constexpr uint32_t kServiceKeyStep = 1000;
constexpr uint32_t kUrlGuardActivities = 10175;  // activity ids whose link is refused ...
constexpr uint32_t kUrlGuardMaps = 10176;        // ... in the map at the same position
constexpr uint32_t kWhiteTigerHallMapType = 19;
constexpr uint32_t kSongJinBattleMapType = 24;
constexpr uint32_t kDontActivityPrompt = 3;  // MessageBox::DontPromptType::DONT_ACTIVITY_PROMPT

// Unsigned subtraction that stops at 0: 3 - 5 would wrap to 4294967294 and show as a huge count.
uint32_t Minus(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

template <class Row> const Row* Entry(const TableRef<Row>& table, uint64_t key) { return table->GetEntry(key); }

} // namespace

// The pointer goes into the map and dies when a reply replaces the map or a character's entry
// clears it, so use it at once and don't store it.
const VipServiceInfo* ActivityMgr::Service(uint32_t type) const {
    auto found = m_allServices.find(type);
    return found != m_allServices.end() ? &found->second : nullptr;
}

// --- switches ---

SwitchType ActivityMgr::GetActivityEnumName(uint32_t type) {
    // The server numbers its switches apart from the activity ids, so this table joins the two. A
    // new activity with a switch needs a line here; otherwise it falls to SwitchTypeNone.
    switch (static_cast<VipServiceType>(type)) {
    case VipServiceType::DemonSquare: return SwitchType::SwitchTypeDevilSquare;
    case VipServiceType::BloodyCastle: return SwitchType::SwitchTypeBloodyCastle;
    case VipServiceType::RedFortress: return SwitchType::SwitchTypeRedFortress;
    case VipServiceType::PhantomTemple: return SwitchType::SwitchTypePhantomTemple;
    case VipServiceType::SoulSquare: return SwitchType::SwitchTypeSoulSquare;
    case VipServiceType::WolfSpiritSortress: return SwitchType::SwitchTypeWolfSpiritSortress;
    case VipServiceType::ImperialFortress: return SwitchType::SwitchTypeImperialFortress;
    case VipServiceType::RefineTower: return SwitchType::SwitchTypeRefineTower;
    case VipServiceType::Siege: return SwitchType::SwitchTypeGuildWar;
    case VipServiceType::Medusa: return SwitchType::SwitchTypeMedusa;
    case VipServiceType::SpiderHatch: return SwitchType::SwitchTypeSpiderHatch;
    case VipServiceType::DrevanInvasion: return SwitchType::SwitchTypeDrevanInvasion;
    case VipServiceType::DragonInvasion: return SwitchType::SwitchTypeDragonInvasion;
    default: return SwitchType::SwitchTypeNone;
    }
}

int32_t ActivityMgr::GetActivitySwitch(uint32_t type) const {
    // No switch list yet means open, so activities aren't shut before the push arrives. An id
    // absent from a list that did arrive also answers 1.
    if (m_activitySwitches.empty()) return 1;
    auto found = m_activitySwitches.find(static_cast<int32_t>(GetActivityEnumName(type)));
    // The server's value is returned as it is. GetActivityIsSwitch wants exactly 1, while the tips
    // push accepts anything but 0.
    return found != m_activitySwitches.end() ? found->second : 1;
}

// --- counts ---

const ActivityMgr::Activity* ActivityMgr::GetActivity(uint32_t id) const {
    // Null means no record for this id, which differs from a record of zeros. The pointer is good
    // only until the map is next replaced or cleared.
    auto found = m_allActivities.find(id);
    return found != m_allActivities.end() ? &found->second : nullptr;
}

uint32_t ActivityMgr::GetDifficultVal(uint32_t type) const {
    const Activity* record = GetActivity(type);
    return record ? record->difficultyVal : 0;
}

uint32_t ActivityMgr::GetActivityCurCount(uint32_t id) const {
    const VipServiceInfo* info = Service(id);
    return info ? info->useCount : 0;
}

uint32_t ActivityMgr::GetActivityMaxCount(uint32_t id) const {
    const VipServiceInfo* info = Service(id);
    // This sum takes benefitCount where GetActivityTotalCount takes growCount, so the two can
    // differ for one service.
    return info ? info->buyCount + info->accuCount + info->benefitCount : 0;
}

uint32_t ActivityMgr::GetActivityTotalCount(uint32_t type) const {
    const VipServiceInfo* info = Service(type);
    return info ? info->accuCount + info->growCount + info->buyCount : 0;
}

uint32_t ActivityMgr::GetActivityCurCanDoCount(uint32_t type) const {
    const VipServiceInfo* info = Service(type);
    // What can be done now, purchases already made included: accu 2, grow 1, buy 3 and use 4 leave
    // 2.
    return info ? Minus(info->accuCount + info->growCount + info->buyCount, info->useCount) : 0;
}

uint32_t ActivityMgr::GetAvtivityCanDoCountWithoutBuyCount(uint32_t type) const {
    const VipServiceInfo* info = Service(type);
    // The sum itself, with the uses not taken off.
    return info ? info->accuCount + info->growCount : 0;
}

uint32_t ActivityMgr::GetActivityTotalCanDoCount(uint32_t type) const {
    const VipServiceInfo* info = Service(type);
    const vipservice* row = GetVipServiceTblInfo(type);
    if (!info || !row) return 0;
    // What could still be done if every purchase the row allows were made: use_count 3, buy_count
    // 2, growCount 1 and useCount 4 leave 2. It draws on the table's limits, not on the purchases
    // made, so without a row for the type the answer is 0.
    return Minus(row->use_count + row->buy_count + info->growCount, info->useCount);
}

uint32_t ActivityMgr::GetServiceBuyCount(uint32_t type) const {
    const VipServiceInfo* info = Service(type);
    return info ? info->buyCount : 0;
}

const vipservicecost* ActivityMgr::GetServiceCost(uint32_t type) const {
    // The key holds the purchases made so far, so the price can rise with each one: type 5 bought
    // twice looks up 5002. The type is widened first, so the product can't wrap 32 bits.
    return DBMgr::Instance().tblVipservicecost->GetLowerBoundEntry(static_cast<uint64_t>(type) * kServiceKeyStep + GetServiceBuyCount(type));
}

const vipservice* ActivityMgr::GetVipServiceTblInfo(uint32_t type) const {
    const uint32_t vipLevel = AskHook(HeroPort::Get().VipLevel, 0u);
    // Type 5 at VIP level 3 looks up 5003. The search may end on a row with another key, even one
    // of another type, hence the servicetype check below. The level is asked on each call, so the
    // answer follows the hero's level.
    const vipservice* row = DBMgr::Instance().tblVipservice->GetReverseLowerBoundEntry(vipLevel + static_cast<uint64_t>(type) * kServiceKeyStep);
    return row && row->servicetype == type ? row : nullptr;
}

uint32_t ActivityMgr::GetVipServiceIsShow(uint32_t type) const {
    const vipservice* row = GetVipServiceTblInfo(type);
    return row ? row->show : 0;
}

// --- finish kind and status ---

ActivityFinishType ActivityMgr::GetActivityFinishType(uint32_t id) {
    const activity_prototype* row = Entry(DBMgr::Instance().tblActivityPrototype, id);
    if (!row) return ActivityFinishType::NotActivity;
    // A zero condition decides before the type is looked at: a row of type 2 with condition 0 is
    // Normal, not NeverFinish.
    if (row->Finsh_Condition == 0) return ActivityFinishType::Normal;
    switch (row->type) {
    case 1: return ActivityFinishType::TimeCtrlFinish;
    case 2: return ActivityFinishType::NeverFinish;
    default: return ActivityFinishType::Normal;
    }
}

ActivityStatus ActivityMgr::GetActivityStatus(uint32_t id) const {
    if (id == 0) return ActivityStatus::NotActivity;
    std::shared_ptr<const CTimeInfo> window = CTimeZoneMgr::GetTimeInfo(id);
    // An activity without a time window gets a default one, so the questions below always have an
    // object to ask and its defaults decide.
    if (!window) window = std::make_shared<const CTimeInfo>();
    const uint32_t can = GetActivityCurCanDoCount(id);
    const uint32_t total = GetActivityTotalCanDoCount(id);
    const ActivityFinishType finish = GetActivityFinishType(id);
    // Comes before the window tests: an activity that never finishes can be done whatever its
    // hours and counts.
    if (finish == ActivityFinishType::NeverFinish) return ActivityStatus::CanDo;
    if (!window->IsTodayEnable()) return ActivityStatus::UnenableToday;
    const bool ended = window->IsEndToday();
    // Being outside the opening hours is true both before and after them. The end flag tells the
    // two apart, so that a finished day isn't shown as waiting.
    if (!window->IsInTimeZones() && !ended) return ActivityStatus::WaitingOpen;
    if (ended) return ActivityStatus::End;
    // An activity ended by time ignores the counts while its window is open.
    if (can != 0 || finish == ActivityFinishType::TimeCtrlFinish) return ActivityStatus::CanDo;
    // Nothing is left to do now, so the total decides. With use_count 2, buy_count 1 and no
    // growth, two uses leave a total of 1 and give CanBuy; after one purchase and a third use the
    // total is 0 and gives AllFinish.
    return total == 0 ? ActivityStatus::AllFinish : ActivityStatus::CanBuy;
}

// --- the link guard ---

bool ActivityMgr::IsActivityCanProcessUrl(const activity_prototype* activity) {
    if (!activity) return false;
    const auto& mapInfo = GameStatePort::Get().CurrentMapInfo;
    const MapInfo* map = mapInfo ? mapInfo() : nullptr;
    // With no hook or no current map the type is 0, which matches neither special map below.
    const uint32_t mapType = map ? map->type : 0;
    // These two activities are tied to a map type, not a map id: the link is refused while the
    // hero already stands in such a map.
    if (activity->id == static_cast<uint32_t>(VipServiceType::WhiteTigerHall) && mapType == kWhiteTigerHallMapType) return false;
    if (activity->id == static_cast<uint32_t>(VipServiceType::SongJinBattle) && mapType == kSongJinBattleMapType) return false;
    const TableRef<GlobalValue>& globals = DBMgr::Instance().tblGlobalValue;
    const GlobalValue* ids = Entry(globals, kUrlGuardActivities);
    if (!ids) return true;
    // The two lists are read in parallel. With activities {12, 15} and maps {100, 200}, activity
    // 15 is refused in map 200 and allowed in map 100. If an id is listed twice, only its first
    // position counts.
    auto at = std::find(ids->u32Vals.begin(), ids->u32Vals.end(), activity->id);
    if (at == ids->u32Vals.end()) return true;
    const GlobalValue* maps = Entry(globals, kUrlGuardMaps);
    const size_t index = static_cast<size_t>(at - ids->u32Vals.begin());
    if (!maps || index >= maps->u32Vals.size()) return true;  // a shorter map list allows the link
    return maps->u32Vals[index] != AskHook(GameStatePort::Get().MAPID, 0u);
}

// --- opening tips ---

void ActivityMgr::SetActivityTipsData(uint32_t activityID, uint64_t countDownTime) {
    // One tip is kept per activity. An existing one is updated in place, so whoever holds its
    // shared pointer sees the new values and its place in the list stays.
    auto found = std::find_if(MessageList.begin(), MessageList.end(),
                              [activityID](const auto& tip) { return tip->m_activityProtoId == activityID; });
    std::shared_ptr<ActivityTipsData> tip;
    if (found != MessageList.end()) {
        tip = *found;
    } else {
        tip = std::make_shared<ActivityTipsData>();
        tip->m_activityProtoId = activityID;  // so that a later tip of an activity without a row finds it
        MessageList.push_back(tip);
    }
    const activity_prototype* row = Entry(DBMgr::Instance().tblActivityPrototype, activityID);
    // Without a table row the tip stays listed, but its name, time and show state aren't touched.
    if (!row) return;
    tip->m_mapName = DataManager::GetActivityName(row->id);
    tip->m_activityProtoId = row->id;
    // The player's "don't prompt" setting is read at each push, so a change to it reaches a tip
    // when that tip is next set.
    const bool show = GameSetting::Instance().CheckNeedPrompt(kDontActivityPrompt);
    tip->isCloseBtn = show;
    tip->SetCanShow(show, false);
    tip->m_time = countDownTime;
}

// The list is a snapshot, but its tips are shared with MessageList: changing one changes the
// manager's own.
std::vector<std::shared_ptr<ActivityTipsData>> ActivityMgr::ShownTips() const {
    std::vector<std::shared_ptr<ActivityTipsData>> shown;
    for (const auto& tip : MessageList)
        if (tip->IsNeedShow()) shown.push_back(tip);
    return shown;
}
