/*
 * Draws the list cells of the activity map and the maze's item cell. Each cell fetches its own
 * record type on reset and, when there is none, stops before touching its widgets. Records hold
 * ids and plain values; use counts and visibility are asked of ActivityMgr, and item details are
 * looked up in the item table, at drawing time.
 */
#include "features/activities/views/InstanceCells.h"

#include <array>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/ActivityTypes.h"
#include "features/activities/views/InstanceText.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

namespace {

// The member names of VipServiceType, by value.
constexpr std::array<const char*, static_cast<size_t>(VipServiceType::Count) + 1> kServiceNames = {
    "None", "DemonSquare", "BloodyCastle", "RedFortress", "DailyQuest", "PhantomTemple", "SoulSquare",
    "DailyActive", "WolfSpiritSortress", "FamilyQuest", "ImperialFortress", "RefineTower", "Maze", "Siege",
    "Medusa", "SpiderHatch", "DrevanInvasion", "DragonInvasion", "AncientBattlefield", "Arena", "MoneyTree",
    "PrayBlessing", "BossTreasure", "Bandit", "VolunteerArmy", "GuildChuanGong", "KeJuXiangShi", "KeJuDianShi",
    "JinMengBattle", "WhiteTigerHall", "XiaoYaoGu", "Level1KTower", "Level1KTowerGuardian", "GuildInsertFlag",
    "VolunteerArmyMap", "SongJinBattle", "TreasureCaveMap", "TreasureMap", "GuildPlantSeed", "PlayBoss",
    "Fishing", "CommerceQuest", "FunnySports", "ChenChongTown", "TerritoryWar", "Count"};

// The type is the index into the name list: 1 gives "DemonSquare", and a value past the end gives
// its digits. The list must stay in the enum's order. Too many names fail to compile, but too few
// leave null pointers at the end, from which no string may be built.
std::string ServiceSpriteName(uint32_t type) {
    return type < kServiceNames.size() ? kServiceNames[type] : std::to_string(type);
}

} // namespace

// The counters go by activity id but the visibility goes by service type, so the two ids must not
// be swapped. Nothing is stored here, so each call gives the current value.
uint32_t ReplicaData::entrance() const { return ActivityMgr::Instance().GetActivityCurCount(actvtID); }
uint32_t ReplicaData::entranceMax() const { return ActivityMgr::Instance().GetActivityMaxCount(actvtID); }
bool ReplicaData::m_isShow() const { return ActivityMgr::Instance().GetVipServiceIsShow(levelId) != 0; }

void CopyNameSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<ReplicaData>();
    if (!record) return;
    // The description key is the activity id times 1000: activity 12 reads entry 12000.
    plaf::SetText(m_name, DataManager::GetBenefitDesc(record->actvtID * 1000));
    if (plaf::Label* entrance = m_entrance.Get()) {
        const bool shown = record->m_isShow();
        // Set in both directions, so a label hidden for one record comes back when the cell draws
        // another.
        entrance->GetGameObject()->SetActive(shown);
        if (shown) entrance->SetText(DataManager::GetText4UI(kUsesText, {record->entrance(), record->entranceMax()}));
    }
    if (plaf::Sprite* bg = m_activityBg.Get()) bg->spriteName = ServiceSpriteName(record->levelId);
}

void CopyLevelSlot::OnReset() {
    UIItemSlot::OnReset();
    auto band = GetItemData<LevelData>();
    if (!band) return;
    // An upper bound not above the lower one means no bound, and the record itself is changed to
    // say so. It also keeps the subtraction below from running under 0.
    if (band->minLevel >= band->maxLevel) band->maxLevel = 0;
    plaf::SetText(m_count, std::to_string(band->count));
    // maxLevel belongs to the next band, so 150 and 220 show as "150 ~ 219", while 400 with no
    // bound shows as "400".
    plaf::SetText(m_level, band->maxLevel == 0 ? std::to_string(band->minLevel)
                                               : StringBuilderManager::Format("{0} ~ {1}", band->minLevel, band->maxLevel - 1));
}

std::string CopyTimeSlot::HoursAndMinutes(const std::string& time) {
    const size_t first = time.find(':');
    if (first == std::string::npos) return time;
    const size_t second = time.find(':', first + 1);
    // Cuts at the second colon: "09:30:00" becomes "09:30", and "09:30", having only one, comes
    // back whole.
    return second == std::string::npos ? time : time.substr(0, second);
}

void CopyTimeSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<TimeData>();
    if (!record) return;
    plaf::SetText(m_time, HoursAndMinutes(record->time));
    plaf::SetText(m_hour, record->hour);
}

void ReqRewardItemSlot::OnReset() {
    UIItemSlot::OnReset();
    slotData = GetItemData<MazeSelectViewItemSlot>();
    if (!slotData) return;
    // The prototype is a plain pointer to the table's row, which the cell doesn't own. For an
    // unknown type it is null: icon and quality frame then stay as they were, but the count is
    // still written.
    data = DBMgr::Instance().tblItemPrototype->GetEntry(slotData->itemTypeId);
    // A stand-alone item built from type and count, kept so that a click has something to show
    // tips for.
    item = Item::FakeFromItemTypeID(slotData->itemTypeId, slotData->count, 0);
    if (data) {
        if (plaf::Sprite* icon = mIcon.Get()) DataManager::GetIconPath(data->itemIconId, icon, true);
        if (plaf::Sprite* quality = mQuality.Get()) quality->spriteName = DataManager::GetQualitySpriteName(data->itemQuality);
    }
    plaf::SetText(numLbl, std::to_string(slotData->count));
}

void ReqRewardItemSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (item && layer) layer->ShowItemTips(item, CodeShare::TipsOpenType::None);
}
