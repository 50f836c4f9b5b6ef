// The local player's small state: titles, the quick-use, fly-to-bag and quick-buy queues,
// fishing, the treasure-map, wild-boss and loot-bonus state, the function-lock test and the
// ornament records.
#include <algorithm>
#include <string>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SystemRows.h"
#include "net/XGameSession.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "world/AnimationComponentView.h"
#include "world/Hero.h"
#include "world/HeroStateHooks.h"

namespace {

// Linear search, so the lists that use it keep their insertion order, which both the newest-first
// and the oldest-first reads below depend on.
bool HeroSmallStateContains(const std::vector<uint32_t>& list, uint32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

} // namespace

// --- titles ---

void Hero::ChangeTitleId(ETitleSlot slot, uint32_t id) {
    // Valid slots are 0 to 3. HTS_COUNT and HTS_SHOWSLOT are both 4, so passing either one is
    // logged and changes nothing, and no event is posted.
    const auto index = static_cast<size_t>(slot);
    if (index >= m_currtitle.size()) {
        plaf::Log::Error("Hero::ChangeTitleId: no title slot " + std::to_string(index));
        return;
    }
    m_currtitle[index] = id;
    // The flag follows the id just written, whatever the other slots hold.
    m_bIsShowTitle = id != 0;
    MPEventManager::Post(MPETypes::PLAYER_TITLE_SET, Guid().value);
    MPEventManager::Post(MPETypes::CHANGE_HEAD_SHOW, Guid().value);
}

// Searches the owned titles, not the slots, so a title counts whether or not it is worn.
bool Hero::HaveTitle(uint32_t nTitleId) const {
    return std::any_of(m_OweTitles.begin(), m_OweTitles.end(),
                       [nTitleId](const SPlayerTitle& title) { return title.id == nTitleId; });
}

// --- quick-use suggestions, fly-to-bag queue, quick-buy orders ---

void Hero::AddDisplayItem(const WorldItem* pItem) {
    // A null item and an item without a prototype both end here; neither reaches the list.
    const ItemPrototype* proto = pItem ? pItem->GetItemProto() : nullptr;
    if (!proto) return;
    // Both sides are widened to 64 bits so that they compare by value whatever their signedness. A
    // level equal to the requirement passes.
    if (static_cast<int64_t>(GetLevel()) < static_cast<int64_t>(proto->itemReqLevel)) return;
    // A required career of 0 means that every career may use the item.
    if (proto->itemReqCareer != 0 && proto->itemReqCareer != static_cast<uint32_t>(Career())) return;
    if (!proto->itemFlags.isShortcutUse) return;
    const uint32_t typeId = pItem->GetItemTypeID();
    // The list holds type ids, not single items, so a second stack of the same type adds nothing
    // and the first entry keeps its place.
    if (!HeroSmallStateContains(m_DisplayItem, typeId)) m_DisplayItem.push_back(typeId);
}

// Newest first: after adding 5 and then 7 this gives 7, and once 7 is deleted it gives 5. 0 means
// that nothing is suggested.
uint32_t Hero::GetDisplayItem() const { return m_DisplayItem.empty() ? 0 : m_DisplayItem.back(); }

// AddDisplayItem keeps the ids unique, so erasing the first match removes the type entirely. An
// unknown id is ignored.
void Hero::DelDisplayItem(uint32_t uItemID) {
    auto it = std::find(m_DisplayItem.begin(), m_DisplayItem.end(), uItemID);
    if (it != m_DisplayItem.end()) m_DisplayItem.erase(it);
}

// Duplicates are kept, unlike in the other two lists, because each DeleteFlyItemID call takes off
// just one entry.
void Hero::AddFlyItemID(uint32_t ItemID) {
    m_FlyItemList.push_back(ItemID);
    RunHook(HeroStateHooks::Get().ItemFlyToBackPack, m_FlyItemList.front());
}

// The landed item is the front one. It must be erased before the hook runs, so that the hook gets
// the next item: {5, 7} becomes {7} and 7 starts to fly.
void Hero::DeleteFlyItemID() {
    if (m_FlyItemList.empty()) return;
    m_FlyItemList.erase(m_FlyItemList.begin());
    if (!m_FlyItemList.empty()) RunHook(HeroStateHooks::Get().ItemFlyToBackPack, m_FlyItemList.front());
}

// Every new order is its own event, so that none is lost to another in the same frame.
void Hero::AddQuickBuyOrder(uint32_t id) {
    if (HeroSmallStateContains(mQuickBuyList, id)) return;
    mQuickBuyList.push_back(id);
    MPEventManager::Post(MPETypes::QUICK_BUY_ORDER_UPDATE, 0);
}

// Only a real removal restarts the check time; an id that is not queued leaves it as it was.
void Hero::RemoveQuickBuyOrder(uint32_t id) {
    auto it = std::find(mQuickBuyList.begin(), mQuickBuyList.end(), id);
    if (it == mQuickBuyList.end()) return;
    mQuickBuyList.erase(it);
    fQuickBuyCheckTime = static_cast<float>(plaf::Clock::AppTime());
}

// Oldest first, the reverse of GetDisplayItem; 0 when no order waits.
uint32_t Hero::GetQuickBuyOrder() const { return mQuickBuyList.empty() ? 0 : mQuickBuyList.front(); }

// With the countdown at 0, the next Hero::UpdateQuickBuy runs its medicine check at once, provided
// that the maximum HP is not 0.
void Hero::ClearQuickBuy() {
    mQuickBuyList.clear();
    fQuickBuyUpdateTime = 0;
    fQuickBuyCheckTime = 0;
}

// --- fishing ---

void Hero::CancelFish() {
    // With a session only the finish request is sent and the start time is not touched here;
    // without one the start time is cleared locally.
    if (!IsFishing()) return;
    if (m_GameSession) m_GameSession->SendFinishFish();
    else FishStartTime(0);
    // The steps below only change what is seen, so a hero without a controller has still ended the
    // fishing above.
    if (!mController) return;
    HeroStateHooks& hooks = HeroStateHooks::Get();
    RunHook(hooks.SetFishRod, *mController, 0u, 0.0f);
    if (AnimationComponentView* animation = AskHook<AnimationComponentView*>(hooks.ControllerAnimation, nullptr, *mController))
        animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
}

// --- other state ---

void Hero::TreasureState(uint32_t state) {
    // Setting the current state again posts no event.
    if (state == m_nTreasureMapState) return;
    MPEventManager::Post(MPETypes::AUTO_COMBAT_STATE_CHANGE);
    m_nTreasureMapState = state;
}

// Emptying the optional, rather than zeroing its members, is what marks the hero as outside a
// wild-boss map.
void Hero::ResetWildBossStatus() {
    m_WildBossStatus.reset();
    m_XueMoBoxPlayerGuid = ObjGUID::ObjGUID_NULL;
    m_XueMoBoxPlayerGangId = SIDUID::SIDUID_NULL;
}

void Hero::ClearBonusPlayer() {
    m_LootBonusPlayer.clear();
    MPEventManager::Post(MPETypes::BONUS_PLAYER);
}

// True means unlocked. With the port's slot empty the answer is false, so the function counts as
// locked.
bool Hero::ClickCheckIsLocked(uint32_t nFormType, bool IsSendMsg) const {
    const bool unlocked = AskHook<bool>(GameStatePort::Get().IsFunctionUnlocked, false, nFormType);
    if (unlocked || !IsSendMsg) return unlocked;
    // Without a table row there is no level to name, so the result is false and no prompt appears.
    const functionlock* row = DBMgr::Instance().tblFunctionlock->GetEntry(nFormType);
    if (!row) return false;
    const std::vector<FormatArg> level{FormatArg(row->Condition_level)};
    RunHook(PromptPort::Get().PopPromptBubblingBox, DataManager::GetText4UI(Text4UI::Common_LevelIsNotEnoughTip, level),
            false);
    return false;
}

// --- ornament records ---

void HeroState::HunyuInfo::LoadInfo(NetBuffer& pck) {
    // The reads must stay in wire order. Iseuqiped is not in the record and keeps its value.
    Index = pck.Read<uint32_t>();
    ID = pck.Read<uint32_t>();
}

void HeroState::YangChengAttrInfo::LoadInfo(NetBuffer& pck) {
    // The fields are filled one by one, so a record cut short after Index leaves the new Index
    // beside the old Level and Progress.
    Index = pck.Read<uint32_t>();
    Level = pck.Read<uint32_t>();
    Progress = pck.Read<uint32_t>();
}
