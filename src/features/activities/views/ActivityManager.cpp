/*
 * Checks whether the hero may enter an activity through an NPC and opens the matching window. The
 * checks share one constant table that maps a function type to its activity, level bands and item
 * keys. The level check also yields the hero's band, which the item check needs for its key, so
 * the level check has to run first. Absent level or item configuration counts as a met condition,
 * whereas an unlisted function type fails the time check.
 */
#include "features/activities/views/ActivityManager.h"

#include <any>
#include <memory>

#include "app/CGameTimeMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/SystemRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/items/ItemStorage.h"
#include "features/items/storage/ItemStorageFlag.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/Hero.h"

namespace {

// What the gate uses of each function type: the activity, the band list and the item key base.
struct GateRow {
    CharFuncType funcType;
    VipServiceType activity;
    // Key of the global value row that holds the lower level bound of each band.
    uint32_t bandKey;
    // Added to the one-based band to form the activity_consume key: band 3 with base 1000 reads
    // row 1003.
    uint32_t itemKeyBase;
};
constexpr GateRow kGateRows[] = {
    {CharFuncType::DemonSquare, VipServiceType::DemonSquare, 6, 1000},
    {CharFuncType::BloodyCastle, VipServiceType::BloodyCastle, 11, 2000},
    {CharFuncType::PhantomTemple, VipServiceType::PhantomTemple, 70, 5000},
    {CharFuncType::SoulSquare, VipServiceType::SoulSquare, 79, 6000},
    {CharFuncType::ImperialFortress, VipServiceType::ImperialFortress, 137, 10000},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a type that is
// not listed.
const GateRow* GateRowOf(uint32_t funcType) {
    for (const GateRow& row : kGateRows)
        if (static_cast<uint32_t>(row.funcType) == funcType) return &row;
    return nullptr;
}

// Without a main layer the request is dropped.
void Push(const std::string& name, CodeShare::FormParamterPtr params) {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(name, params);
}

} // namespace

void ActivityManager::ShowActivityForm(const Creature& pCreature, const npc_function& npcFun, bool isTalkPause) {
    const bool on = CheckActivitySwitch(npcFun.funcType);
    int32_t band = 0;
    const bool levelOk = CheckActivityNeedLevel(npcFun.funcType, band);
    NotEnoughConditionState state = NotEnoughConditionState::None;
    // The first failed condition is the one reported and later checks are not run. A type without
    // a gate row passes the level check with band 0, then fails the state check and is reported as
    // TimeWrong.
    if (!levelOk) state = NotEnoughConditionState::LvNotEnough;
    else if (!CheckActivityState(npcFun.funcType)) state = NotEnoughConditionState::TimeWrong;
    else if (!CheckActivityNeedItem(npcFun.funcType, static_cast<uint32_t>(band))) state = NotEnoughConditionState::ItemNotEnough;
    if (state == NotEnoughConditionState::None) {
        // The form arguments carry the addresses of the creature and the function row, so both
        // must outlive the form's use of them.
        if (on)
            Push("SoulSquareForm", std::make_shared<CodeShare::FormParamter>(std::any(&pCreature), std::any(&npcFun),
                                                                             std::any(isTalkPause)));
        return;
    }
    // The argument order differs from the join window: function row first, then the reason, then
    // the creature.
    Push("NpcNotEnoughConditionForm", std::make_shared<CodeShare::FormParamter>(std::any(&npcFun), std::any(state),
                                                                                std::any(&pCreature), std::any(isTalkPause)));
}

bool ActivityManager::CheckActivitySwitch(uint32_t funcType) {
    const GateRow* row = GateRowOf(funcType);
    // An unlisted function type counts as switched off.
    return row && ActivityMgr::Instance().GetActivityIsSwitch(static_cast<uint32_t>(row->activity));
}

bool ActivityManager::CheckActivityNeedLevel(uint32_t funcType, int32_t& activityLv) {
    activityLv = 0;
    const GateRow* row = GateRowOf(funcType);
    // With no gate row or no band row the level is unrestricted, and the band stays 0.
    if (!row) return true;
    const GlobalValue* bands = DBMgr::Instance().tblGlobalValue->GetEntry(row->bandKey);
    if (!bands) return true;
    const auto level = static_cast<uint32_t>(Hero::Instance().Level());
    const auto& v = bands->u32Vals;
    const size_t n = v.size();
    // The first matching band wins, and the last one is open-ended. With bounds 10, 50 and 100,
    // level 49 gives band 1, level 50 band 2 and level 120 band 3; level 5 lies below all of them
    // and fails.
    for (size_t i = 1; i <= n; ++i) {
        const bool last = i == n;
        // The upper bound v[i] - 1 in unsigned 32 bits: an entry 0 never caps a band.
        if (v[i - 1] <= level && (last || level <= static_cast<uint32_t>(v[i] - 1u))) {
            activityLv = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

bool ActivityManager::CheckActivityState(uint32_t funcType) {
    switch (static_cast<CharFuncType>(funcType)) {
    case CharFuncType::DemonSquare:
    case CharFuncType::BloodyCastle:
        // GateRowOf is dereferenced without a null check, which holds because each type with such
        // a case is listed in kGateRows. Removing a row there means removing its case here.
        return CGameTimeMgr::GetXActvtTimeStatus(static_cast<uint32_t>(GateRowOf(funcType)->activity)) == ActivityState::Prepare;
    case CharFuncType::PhantomTemple:
    case CharFuncType::SoulSquare:
        return CGameTimeMgr::GetActvtTimeStatus(static_cast<uint32_t>(GateRowOf(funcType)->activity)) == ActivityState::Prepare;
    // This type has no time restriction in the gate; the other conditions still apply.
    case CharFuncType::ImperialFortress: return true;
    default: return false;
    }
}

bool ActivityManager::CheckActivityNeedItem(uint32_t funcType, uint32_t activityLv) {
    const GateRow* row = GateRowOf(funcType);
    // Band 2 with base 2000 reads row 2002. Without a row for the key, no item is required.
    const uint32_t key = row ? activityLv + row->itemKeyBase : 0;
    const activity_consume* consume = DBMgr::Instance().tblActivityConsume->GetEntry(key);
    if (!consume) return true;
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    // The listed items are alternatives: enough of one of them is sufficient. The loop ends with
    // the shorter of the two lists, and an empty list or a missing storage fails the check.
    for (size_t k = 0; k < consume->itemIds.size() && k < consume->itemNums.size(); ++k)
        if (storage && storage->IsItemEnough(consume->itemIds[k], consume->itemNums[k], ItemStorageFlag::ISF_ENABLE_CONSUMABLE))
            return true;
    return false;
}
