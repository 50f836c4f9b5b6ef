// The main view's entries of time-limited content: the activity-auction button, the
// operating-activity entries (three top-left groups, the gift-bag and featured entries) with
// their red dots, the level-reward button and the battlefield layout.
#include "hud/mainview/MainView.h"

#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/OperatingRows.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "resources/SfxUILoader.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/HeroPort.h"

namespace {

// Decides which time-limited entries the main view shows and how they look.
// RefreshOperatingActivityData is the full pass: GetOperatActivityData takes the entries from a
// hook, filters them with ListedActivity and sorts them by nGroup into member lists, from which
// the gift-bag and featured buttons are then set. The first entry of a list supplies the button's
// icon, name and effect, while the whole list decides its red dot. The lists stay in the view
// between passes, so a later red-dot check reads what the last pass left. The auction button
// follows its own flag and end time.
constexpr uint32_t kGiftBagEmptyText = 8089;  // OperateActivity_Text90
constexpr uint32_t kAuctionTimeText = 2454;   // StoreView_AuctionTime
constexpr uint32_t kMonthCardsValue = 10241, kLevelRewardValue = 10305;

uint32_t HeroLevel() { return AskHook(HeroPort::Get().Level, 0u); }

// A button or child that the template lacks is skipped, so callers can pass the result of Get()
// unchecked.
void SetChildShown(plaf::GameObject* button, const char* child, bool shown) {
    if (!button) return;
    if (plaf::GameObject* c = button->FindByPath(child)) c->SetActive(shown);
}

void SetChildText(plaf::GameObject* button, const char* child, const std::string& text) {
    plaf::GameObject* c = button ? button->FindByPath(child) : nullptr;
    if (plaf::Label* label = c ? c->GetComponent<plaf::Label>() : nullptr) label->SetText(text);
}

void SetChildSfx(plaf::GameObject* button, const std::string& name) {
    plaf::GameObject* c = button ? button->FindByPath("sfx") : nullptr;
    if (SfxUILoader* loader = c ? c->GetComponent<SfxUILoader>() : nullptr) loader->SetSfxName(name);
}

// Icon, name and effect of an entry from fields 0 to 2 of the activity's client parameters.
void ShowEntryParams(plaf::GameObject* button, const OperatingEntry& entry) {
    if (!button || !entry.m_pProto) return;
    const std::vector<std::string> fields = PlafHelper::ParseParams(entry.m_pProto->strClientParams);
    // Parameters shorter than expected give empty texts instead of a read past the end: with two
    // fields, icon and name are set and the effect name becomes empty.
    auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    if (plaf::GameObject* icon = button->FindByPath("btnIcon"))
        if (plaf::Sprite* sprite = icon->GetComponent<plaf::Sprite>()) sprite->spriteName = field(0);
    SetChildText(button, "btnName", field(1));
    SetChildSfx(button, field(2));
}

// Null means either an empty list or a first item of another type, so one pointer test covers both
// for the callers.
const OperatingEntry* FirstEntry(const CodeShare::UIItemDataList& list) {
    return list.empty() ? nullptr : dynamic_cast<const OperatingEntry*>(list.front().get());
}

} // namespace

// --- activity auction ---

void MainView::UpdateActivityAuction() {
    if (!isActivityAuctionOpen) return;
    // The comparison uses the member ending in an underscore, not the static of nearly the same
    // name, which is only zeroed below. It is strict, so at the exact end tick the auction already
    // counts as over.
    if (ActivityAuctiontime_.Ticks() > CTimeZoneMgr::curTime().Ticks()) {
        ActivityAuction();
        return;
    }
    ActivityAuctiontime = 0;
    if (plaf::GameObject* button = m_ButtonGridMain.btn_ActivityAuction.Get()) button->SetActive(false);
    // With the flag down, later calls return at the top, so the button is hidden once per auction
    // and not on each update.
    isActivityAuctionOpen = false;
}

// Shows the button without looking at the flag or the end time; UpdateActivityAuction makes those
// tests before calling it.
void MainView::ActivityAuction() {
    plaf::GameObject* button = m_ButtonGridMain.btn_ActivityAuction.Get();
    if (!button) return;
    button->SetActive(true);
    SetChildText(button, "btnName", DataManager::GetText4UI(kAuctionTimeText));
    SetChildSfx(button, "sfx_tongyong_gongneng_kaiqi_1");
}

void MainView::RefreshActivityAuctionBtn() {
    ActivityAuction();
    ActivityAuctionTest();
}

// --- operating activities ---

bool MainView::ListedActivity(const OperatingEntry& entry) {
    const OperatingActivity* proto = entry.m_pProto;
    if (entry.isComplete || !proto) return false;
    // The end second itself still counts: an entry is dropped only once the server time has passed
    // nShowEndTime.
    if (proto->nShowEndTime < AppTime::RealServerTime()) return false;
    const uint32_t level = HeroLevel();
    // A requirement of 0 means none. With 30 required, level 29 hides the entry and level 30 lists
    // it; the fallback level 0 hides each entry that has a requirement.
    if (proto->nShowReqLevel != 0 && level < proto->nShowReqLevel) return false;
    // The VIP requirement is compared with the character level, as the server expects.
    if (proto->nShowReqVipLevel != 0 && level < proto->nShowReqVipLevel) return false;
    return true;
}

void MainView::GetOperatActivityData() {
    // Clearing comes first not just to avoid duplicates: the sorting of group 1 below depends on
    // whether lists 1 and 2 are still empty.
    OpratTopLeftList1.clear();
    OpratTopLeftList2.clear();
    OpratTopLeftList3.clear();
    giftBagSetMealList.clear();
    WonderfulList.clear();
    for (const std::shared_ptr<OperatingEntry>& entry :
         AskHook(MainViewHooks::Get().OperatingActivities, std::vector<std::shared_ptr<OperatingEntry>>{})) {
        // ListedActivity rejects an entry without a prototype, which is what allows m_pProto to be
        // read below without another test.
        if (!entry || !ListedActivity(*entry)) continue;
        switch (entry->m_pProto->nGroup) {
        case 1:
            // The first entry goes to list 1, the second to list 2 and the rest to list 3, so five
            // entries are split 1, 1 and 3 in the order the hook returns them.
            if (OpratTopLeftList1.empty()) OpratTopLeftList1.push_back(entry);
            else if (OpratTopLeftList2.empty()) OpratTopLeftList2.push_back(entry);
            else OpratTopLeftList3.push_back(entry);
            break;
        case 2: giftBagSetMealList.push_back(entry); break;
        case 3: WonderfulList.push_back(entry); break;
        default: break;
        }
    }
    if (CodeShare::UIItemGrid* grid = OpratTopLeftGrid1.Get()) {
        grid->DataProvider(&OpratTopLeftList1);
        // List 1 is filled first, so if it is empty there is no group 1 entry at all.
        if (plaf::GameObject* parent = grid->GetGameObject()->Parent()) parent->SetActive(!OpratTopLeftList1.empty());
    }
    if (CodeShare::UIItemGrid* grid = OpratTopLeftGrid2.Get()) grid->DataProvider(&OpratTopLeftList2);
    if (CodeShare::UIItemGrid* grid = OpratTopLeftGrid3.Get()) grid->DataProvider(&OpratTopLeftList3);
}

void MainView::RefreshOperatingActivityData() {
    // Has to run first, since the two calls after it read the lists it fills.
    GetOperatActivityData();
    SetGiftBagSetMealEntry(giftBagSetMealList);
    SetWonderfulEntry(WonderfulList);
}

// Rebuilds only the featured list, with the same filter as the full pass; the gift-bag and
// top-left lists keep their content.
void MainView::RefreshWonderfulData() {
    WonderfulList.clear();
    for (const std::shared_ptr<OperatingEntry>& entry :
         AskHook(MainViewHooks::Get().OperatingActivities, std::vector<std::shared_ptr<OperatingEntry>>{}))
        if (entry && ListedActivity(*entry) && entry->m_pProto->nGroup == 3) WonderfulList.push_back(entry);
    SetWonderfulEntry(WonderfulList);
}

void MainView::SetGiftBagSetMealEntry(const CodeShare::UIItemDataList& itemList) {
    plaf::GameObject* button = m_ButtonGridMain.btn_GiftBag.Get();
    if (!button) return;
    if (itemList.empty()) {
        plaf::GameObject* vip = m_btnVip.Get();
        // With no gift bag on offer the button follows the VIP button and carries a general name,
        // so the VIP button's state must be settled before this runs.
        button->SetActive(vip && vip->ActiveSelf());
        SetChildText(button, "btnName", DataManager::GetText4UI(kGiftBagEmptyText));
        return;
    }
    button->SetActive(true);
    if (const OperatingEntry* first = FirstEntry(itemList)) {
        // This check reads the member giftBagSetMealList, not itemList, so a caller has to pass
        // that member or a list with the same content for the dot to match the button.
        CheckGiftBagRedDot();
        ShowEntryParams(button, *first);
    }
}

void MainView::SetWonderfulEntry(const CodeShare::UIItemDataList& itemList) {
    plaf::GameObject* button = m_ButtonGridMain.btn_Wonderful.Get();
    if (!button) return;
    button->SetActive(!itemList.empty());
    if (const OperatingEntry* first = FirstEntry(itemList)) {
        SetChildShown(button, "redDot", CheckOperaActivityRedDot(itemList));
        ShowEntryParams(button, *first);
    }
}

// One entry with hasShortHot is enough. Items of another type fail the cast and are passed over.
bool MainView::CheckOperaActivityRedDot(const CodeShare::UIItemDataList& itemList) {
    for (const CodeShare::UIItemDataPtr& item : itemList)
        if (const auto* entry = dynamic_cast<const OperatingEntry*>(item.get()); entry && entry->hasShortHot) return true;
    return false;
}

bool MainView::CheckMonthCardsRedDot() {
    const std::vector<uint32_t> keys = DataManager::GetGlobalValueU32Vals(static_cast<global_value_Id>(kMonthCardsValue));
    // Three keys are read below, so a shorter value means no dot; keys after the third are
    // ignored.
    if (keys.size() < 3) return false;
    const auto& unbought = MainViewHooks::Get().VipCardUnbought;
    return AskHook(unbought, false, keys[0], false) || AskHook(unbought, false, keys[1], false) ||
           AskHook(unbought, false, keys[2], true);
}

void MainView::CheckGiftBagRedDot() {
    SetChildShown(m_ButtonGridMain.btn_GiftBag.Get(), "redDot",
                  CheckMonthCardsRedDot() || CheckOperaActivityRedDot(giftBagSetMealList));
}

void MainView::OnClickShowTopLeftOpratActivity() {
    plaf::GameObject* group = OpratTopLeftGroup.Get();
    if (!group) return;
    plaf::GameObject* arrow = OpratTopLeftBtn.Get();
    const plaf::Vector3 at = group->GetTransform().LocalPosition();
    // The group's position is itself the open or shifted state; no flag is kept. At exactly the
    // origin a click moves it to x = -200, and from anywhere else back to the origin. The exact
    // comparison works because the position written here is a literal zero.
    const bool atOrigin = at.x == 0 && at.y == 0 && at.z == 0;
    group->GetTransform().SetLocalPosition(atOrigin ? plaf::Vector3{-200, 0, 0} : plaf::Vector3{});
    if (arrow) arrow->GetTransform().SetLocalEulerAngles({0, 0, atOrigin ? -90.0f : 90.0f});
}

void MainView::OnClickOpenGiftBagForm() {
    CodeShare::PushMainForm("zov_GiftBagSetMealForm", nullptr);
}

void MainView::OnClickOpenWonderfulForm() {
    CodeShare::PushMainForm("zov_WonderfulActivitieForm", nullptr);
}

// --- level reward and battlefield ---

void MainView::SetLevelrewardbtn() {
    plaf::GameObject* button = m_LevelRewardBtn.Get();
    if (!button) return;
    plaf::GameObject* tips = actRemindTips.Get();
    plaf::GameObject* change = m_ChangeSkillBtn.Get();
    // While the tips are active the button takes the height of the skill-change button, otherwise
    // that of the hidden tips. If the chosen object is missing, the button stays where it is; only
    // y is ever changed.
    plaf::GameObject* from = tips && tips->ActiveSelf() ? change : tips;
    if (from) {
        plaf::Vector3 p = button->GetTransform().LocalPosition();
        p.y = from->GetTransform().LocalPosition().y;
        button->GetTransform().SetLocalPosition(p);
    }
    // A missing value or one without its bounds shows no button.
    const std::vector<uint32_t> range = DataManager::GetGlobalValueU32Vals(static_cast<global_value_Id>(kLevelRewardValue));
    const uint32_t level = HeroLevel();
    // Both bounds are included and only the first and last values count. With 10 and 40 the button
    // shows at levels 10 and 40 and is hidden at 41; a single value shows it at that one level.
    button->SetActive(!range.empty() && level >= range.front() && level <= range.back());
}

// Puts the left quest column at its local origin, except without current map info or on map type
// 20, where its position is left as it was.
void MainView::ConfigBattleField() {
    if (!AskHook(GameStatePort::Get().CurrentMapInfo, static_cast<const MapInfo*>(nullptr))) return;
    if (AskHook(MainViewHooks::Get().InstanceMapType, 0u) == 20) return;
    if (plaf::GameObject* left = LeftQuestGO.Get()) left->GetTransform().SetLocalPosition({});
}
