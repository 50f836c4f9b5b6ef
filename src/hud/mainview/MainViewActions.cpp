// The main view's buttons and the actions behind them: feature windows, the sit, run-state,
// ride and auto-combat buttons, leaving an instance, the target button, the item flying into
// the bag and the incident tips.
#include <algorithm>
#include <string>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemRows.h"
#include "hud/HudHooks.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "hud/mainview/ShownWidgets.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Tween.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"

namespace {

// Interface texts of the buttons' prompts.
constexpr uint32_t kTextFunctionUnlockLevel = 824;   // Common_FunctionUnlockLevel
constexpr uint32_t kTextRunStateForbidden = 3650;    // Main_View_Ji
constexpr uint32_t kTextRunStateModeRefused = 3653;  // Main_View_ModelCantUseJi
constexpr uint32_t kTextRunStateInCombat = 3654;     // Main_View_InCombat
constexpr uint32_t kTextCurrentStateRefused = 3655;  // Main_View_CurStateCantUseJi
constexpr uint32_t kTextDuelling = 6563;             // ScriptText664
constexpr uint32_t kTextConfirm = 802, kTextCancel = 800;
// Comes to 10, the first level at which the buttons answer without a prompt. It is derived from
// kLastLockedLevel so that the level named in the prompt and the test in LockedUntilLevel10 change
// together.
constexpr int32_t kUnlockLevel = MainView::kLastLockedLevel + 1;
constexpr uint32_t kFirstBagSlot = 30;
// Serves as the key for both CancelInvoke and Invoke. The two calls must use the same text, or a
// click would leave the earlier timer running and the target list would be emptied too soon.
constexpr const char* kClearTargetsInvoke = "ClearTargetListButShowChose";

// Without a main layer the request is dropped silently, so the click handlers need no check of
// their own.
void PushForm(const char* name) {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(name, nullptr);
}

void Bubble(uint32_t textId) { PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId), true); }

MainViewHeroState HeroState() { return AskHook(MainViewHooks::Get().HeroActionState, MainViewHeroState{}); }

// A hero at level 9 fails the test 9 > 9 and gets the bubble naming level 10; from level 10 on the
// function returns without a prompt. The fallback level 0 counts as locked.
void LockedUntilLevel10() {
    if (AskHook(HudHooks::Get().HeroLevel, int32_t{0}) > MainView::kLastLockedLevel) return;
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kTextFunctionUnlockLevel, {kUnlockLevel}), true);
}

// The first refusal of the run-state button; 0 lets the spell run.
uint32_t RunStateRefusal(const MainViewHeroState& hero) {
    // The order of the tests is the priority of the messages, because only the first match is
    // reported. A hero who is casting and in combat is told about the current state (3655), not
    // about the combat (3654).
    if (!hero.allowRunState) return kTextRunStateForbidden;
    if (hero.casting) return kTextCurrentStateRefused;
    if (hero.dueling) return kTextDuelling;
    if (hero.autoControl) return kTextCurrentStateRefused;
    if (!hero.peaceMode) return kTextRunStateModeRefused;
    if (hero.inCombat) return kTextRunStateInCombat;
    return 0;
}

} // namespace

// --- feature windows ---

void MainView::OnClickCharacterHead() { PushForm("tazo_CharacterView"); }

// Works only in a debug start. The experience reported by the hook becomes the second argument of
// the command, so 500 is sent as "1,500".
void MainView::OnClickUpLevel() {
    const AppStart* start = AppStart::Instance();
    if (!start || !start->isDebug) return;
    const auto exp = static_cast<uint32_t>(AskHook(MainViewHooks::Get().HeroLevelUpExp, uint64_t{0}));
    RunHook(MainViewHooks::Get().SendGMCommand, std::string("GainCheque"), "1," + std::to_string(exp));
}

void MainView::OnClickOpenBag() {
    PushForm("tazo_BagTableForm");
    // Sent on each click that finds a session; nothing here remembers whether the bag was opened
    // before.
    if (GameSession* session = GameSession::Instance()) session->SendFristOpenBagUI();
}

void MainView::OnClickMount() { LockedUntilLevel10(); }

void MainView::OnClickOpenSkill() { LockedUntilLevel10(); }

// --- the hero's toggles ---

void MainView::OnClickSit() { RunHook(MainViewHooks::Get().CastSitSpell); }

void MainView::OnClickRunState() {
    // The result is both the verdict and the text id, which is why 0 is reserved for "allowed" and
    // cannot be used as a refusal text.
    if (const uint32_t refusal = RunStateRefusal(HeroState())) {
        Bubble(refusal);
        return;
    }
    RunHook(MainViewHooks::Get().CastRunStateSpell);
}

void MainView::OnClickRide() {
    const MainViewHeroState hero = HeroState();
    if (!hero.allowRide || hero.spellMountCastable) return;
    if (hero.casting || hero.autoControl) Bubble(kTextCurrentStateRefused);
}

void MainView::OnClickGuaJi() { RunHook(MainViewHooks::Get().ToggleAutoCombat); }

// --- leaving an instance ---

uint32_t MainView::LeaveDungeonTextId(uint32_t mapType) {
    switch (mapType) {
    case 14: return 1237;  // Arena_LeaveArena
    case 21:
    case 22:
    case 23: return 855;   // Common_LeaveInstMap
    case 26: return 6678;  // zov_SecretPlaceView_Leave
    case 28: return 6674;  // zov_ChengChongTable_LeaveCCZ
    default: return 0;
    }
}

void MainView::OnClickLeaveDungeon() {
    // The map type is read at the click, not kept. Type 22 gives text 855; a type without a case
    // gives 0, and the box then opens with an empty message but can still be confirmed.
    const uint32_t textId = LeaveDungeonTextId(AskHook(MainViewHooks::Get().InstanceMapType, 0u));
    const std::string text = textId ? DataManager::GetText4UI(textId) : std::string();
    // The box can still be open when the view is gone, so the callback holds a Ref and resolves it
    // on confirmation. If the view no longer exists, the leave request is sent directly and the
    // player is not stuck in the instance.
    plaf::Ref<MainView> self(this);
    MessageManager::Instance().PopMsgBox(
        text, DataManager::GetText4UI(kTextConfirm),
        [self](MessageBox* box) {
            if (MainView* view = self.Get()) view->ConfirmLeaveDungeon(box);
            else if (GameSession* session = GameSession::Instance()) session->SendLeaveInstance();
        },
        DataManager::GetText4UI(kTextCancel), nullptr, nullptr, nullptr, true, true);
}

void MainView::ConfirmLeaveDungeon(MessageBox*) {
    if (GameSession* session = GameSession::Instance()) session->SendLeaveInstance();
}

// --- incident tips ---

void MainView::OnClickHangUp() {
    if (!incidentTypeList.empty()) ShowIncidentTips(IncidentTipType::NORMAL);
}

void MainView::OnClickCloseIncidentTip() {
    incidentTipsCountDown = 0;
    if (mType == IncidentTipType::BAG_FULL)
        ShowIncidentTips(IncidentTipType::BAG_FULL);
    else if (!incidentTypeList.empty())
        ShowIncidentTips(IncidentTipType::NORMAL);
}

void MainView::ShowIncidentTips(IncidentTipType oldType) {
    auto has = [this](IncidentTipType type) {
        return std::find(incidentTypeList.begin(), incidentTypeList.end(), type) != incidentTypeList.end();
    };
    // The search before the push keeps BAG_FULL in the list at most once, however often this runs
    // while the bag stays full.
    if (AskHook(MainViewHooks::Get().IsBagFull, false) && !has(IncidentTipType::BAG_FULL))
        incidentTypeList.push_back(IncidentTipType::BAG_FULL);
    // Must come after the push above: closing a bag-full tip then removes the entry even if the
    // bag is still full and this same call has just added it.
    if (oldType == IncidentTipType::BAG_FULL) std::erase(incidentTypeList, IncidentTipType::BAG_FULL);
    isLoginSuccess = false;
    incidentTipsCountDown = 0;
    mType = IncidentTipType::NORMAL;
}

// --- targets ---

void MainView::OnClickSwitchTarget() { RunHook(MainViewHooks::Get().SwitchChooseTarget); }

void MainView::OnClickChangeTargetBtn() {
    // Each click restarts the countdown. With clicks at 0 s and 2 s the list is emptied at 5 s,
    // not at 3 s, so quick clicking keeps going through the same list.
    CancelInvoke(kClearTargetsInvoke);
    Invoke(kClearTargetsInvoke, kTargetListSeconds, [this] { ClearTargetListButShowChose(); });
    RunHook(MainViewHooks::Get().ChooseNextTarget, m_TargetList, kTargetRange, mLastPkMode);
}

// Also drops the hero's current selection, which the timed ClearTargetListButShowChose leaves
// alone.
void MainView::ClearTargetList() {
    m_TargetList.clear();
    RunHook(MainViewHooks::Get().ClearHeroSelection);
}

void MainView::OnClickConvene() { RunHook(MainViewHooks::Get().Convene); }

// --- the item flying into the bag ---

void MainView::ItemFlyToBackPack(uint32_t ItemID) {
    // A request made during a flight is ignored and not stored here, and the hook's queue is left
    // as it is.
    if (ItemIsFlying) return;
    const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(ItemID);
    if (!proto) {
        // An item without a prototype cannot fly; dropping it lets the next one go.
        RunHook(MainViewHooks::Get().DeleteFlyItemID);
        return;
    }
    plaf::Sprite* icon = ItemGetFly.Get();
    // Leaves before the flag is raised, so a view without the fly sprite does not mark itself as
    // busy.
    if (!icon) return;
    ItemIsFlying = true;
    plaf::SetActive(ItemGetFly, true);
    // Begin below is given only the destination, so the start has to be set first. A reused icon
    // would otherwise still lie at kFlyTo from its last flight and not move.
    icon->GetGameObject()->GetTransform().SetLocalPosition(kFlyFrom);
    if (plaf::Sprite* frame = ItemGetFlyBg.Get())
        frame->spriteName = AskHook(ItemPort::Get().GetSpriteNameByQuality, std::string(), proto->itemQuality);
    DataManager::GetIconPath(proto->itemIconId, icon, true);
    plaf::TweenPosition* flight = plaf::TweenPosition::Begin(icon->GetGameObject(), kFlySeconds, kFlyTo);
    if (!flight) return;
    flight->method = plaf::Tweener::Method::EaseOut;
    plaf::Ref<MainView> self(this);
    // Holding a Ref instead of a plain this lets a tween that ends after the view's destruction do
    // nothing.
    flight->onFinished = {[self] {
        if (MainView* view = self.Get()) view->HideFlyItem();
    }};
}

void MainView::HideFlyItem() {
    plaf::SetActive(ItemGetFly, false);
    // Cleared before the hook runs: if removing the finished item starts the next one at once,
    // ItemFlyToBackPack must not find the flag still set and refuse it.
    ItemIsFlying = false;
    RunHook(MainViewHooks::Get().DeleteFlyItemID);
}

// Empties the hero's whole queue, whereas HideFlyItem removes just the item that has landed.
void MainView::HideDisplayFlyItems() {
    ItemIsFlying = false;
    RunHook(MainViewHooks::Get().ClearFlyItems);
}

void MainView::OpenCountDownTime() {
    // Written before the window is pushed, so the freeze time is already in place when the
    // countdown opens.
    if (AppGame* app = AppGame::Instance()) app->m_MapFreezeTime = kMapFreezeSeconds;
    PushForm("yurk_MapCountDown");
}
