/*
 * Connects the main screen to the rest of the game in two ways. Install registers the component
 * classes of the screen with the factory, binding field names to members, and then fills hook
 * slots with small functions through which other code reaches the screen, the hero's quests and
 * the auto combat. Functions that need the window or the view look it up on each call, so Install
 * can run before either exists. The fills share gFills, which lets Uninstall take them back
 * together.
 */
#include "hud/main/HudMainModule.h"

#include <string>

#include "app/FrameHooks.h"
#include "combat/input/SkillGroupCtrl.h"
#include "control/GameState.h"
#include "features/guild/siege/SiegeHooks.h"
#include "features/guild/team/TeamHooks.h"
#include "features/social/ChatHooks.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/quests/QuestStorage.h"
#include "hud/main/HudWidgets.h"
#include "hud/main/InteractiveSearch.h"
#include "hud/main/MainTeamSlot.h"
#include "hud/main/TopHiddentComponent.h"
#include "hud/main/MainWindow.h"
#include "hud/main/MainWindowItemFills.h"
#include "hud/main/MainWindowNeighbours.h"
#include "hud/mainview/MainView.h"
#include "platform/GameObject.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RefSetters.h"
#include "ui/UiClassFields.h"
#include "ui/ports/HudPort.h"
#include "world/Hero.h"
#include "world/HeroActivityHooks.h"

namespace HudMainModule {

namespace {

// Holds the fills from Install until Uninstall. A slot set without going through it would not be
// reached by ClearAll and would keep its function after the module is uninstalled.
plaf::HookFills gFills;

// The tips belong to MainView, not to MainWindow. A missing view and a missing object both give
// null, so callers have one pointer to check.
plaf::GameObject* ActRemindTips() {
    MainView* view = MainView::Instance();
    return view ? view->actRemindTips.Get() : nullptr;
}

// The hero's activity reminder shows and hides the main screen's tips and re-lays its buttons.
void FillActivityReminder() {
    HeroActivityHooks& hooks = HeroActivityHooks::Get();
    // Missing tips answer false, the same as hidden ones.
    gFills.Fill(hooks.IsActRemindTipsShown, [] {
        plaf::GameObject* tips = ActRemindTips();
        return tips && tips->ActiveSelf();
    });
    gFills.Fill(hooks.ShowActRemindTips, [](bool shown) {
        if (plaf::GameObject* tips = ActRemindTips()) tips->SetActive(shown);
    });
    gFills.Fill(hooks.SetLevelrewardbtn, [] {
        if (MainView* view = MainView::Instance()) view->SetLevelrewardbtn();
    });
    // The table name is a static member, so it is stored even while no main view exists.
    gFills.Fill(hooks.SetLastShowTable, [](const std::string& tableName) { MainView::m_sLastShowTable = tableName; });
}

} // namespace

void Install() {
    // Uninstall takes back the hook fills further down but leaves these registrations in the
    // factory.
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<MainWindow>("MainWindow");
        // The shared table form fields go into the same registration, ahead of the window's own.
        CodeShare::TableFormFields(b);
        // Each string is the name the factory knows the member by, separate from the C++ name.
        // Renaming a member does not rename its string, so odd spellings such as "friednRedDot"
        // have to be kept on the string side unless whatever uses that name changes too. A member
        // without a Field line is not bound by this chain.
        b
            .Field("m_fpsLbl", &MainWindow::m_fpsLbl)
            .Field("m_mainView", &MainWindow::m_mainView)
            .Field("hpSlider", &MainWindow::hpSlider)
            .Field("mpSlider", &MainWindow::mpSlider)
            .Field("agSlider", &MainWindow::agSlider)
            .Field("sdSlider", &MainWindow::sdSlider)
            .Field("expSlider", &MainWindow::expSlider)
            .Field("stewardExpSlider", &MainWindow::stewardExpSlider)
            .Field("m_hpSprite", &MainWindow::m_hpSprite)
            .Field("agLabel", &MainWindow::agLabel)
            .Field("sdLabel", &MainWindow::sdLabel)
            .Field("hpLbl", &MainWindow::hpLbl)
            .Field("mpLbl", &MainWindow::mpLbl)
            .Field("lblexp", &MainWindow::lblexp)
            .Field("m_name", &MainWindow::m_name)
            .Field("level", &MainWindow::level)
            .Field("headicon", &MainWindow::headicon)
            .Field("mTextList", &MainWindow::mTextList)
            .Field("mSkillGroupCtrl", &MainWindow::mSkillGroupCtrl)
            .Field("m_btnMenuTweener", &MainWindow::m_btnMenuTweener)
            .Field("m_BtnTopMenuTweener", &MainWindow::m_BtnTopMenuTweener)
            .Field("mUIPositionTweener", &MainWindow::mUIPositionTweener)
            .Field("MenuBtnTog", &MainWindow::MenuBtnTog)
            .Field("select", &MainWindow::select)
            .Field("m_MyTeamMenberGrid", &MainWindow::m_MyTeamMenberGrid)
            .Field("m_smallTable", &MainWindow::m_smallTable)
            .Field("m_teamObj", &MainWindow::m_teamObj)
            .Field("TeamObj", &MainWindow::TeamObj)
            .Field("teamRedDot", &MainWindow::teamRedDot)
            .Field("taskFinishPanel", &MainWindow::taskFinishPanel)
            .Field("m_MapBottomBtns", &MainWindow::m_MapBottomBtns)
            .Field("m_ExitDuelBtn", &MainWindow::m_ExitDuelBtn)
            .Field("npcDisable", &MainWindow::npcDisable)
            .Field("taskWindow", &MainWindow::taskWindow)
            .Field("gameCopyInfoView", &MainWindow::gameCopyInfoView)
            .Field("phantomTempleView", &MainWindow::phantomTempleView)
            .Field("soulSquareView", &MainWindow::soulSquareView)
            .Field("m_wolfSoulBattleView", &MainWindow::m_wolfSoulBattleView)
            .Field("demonSquareMainView", &MainWindow::demonSquareMainView)
            .Field("fakeDemonSquareView", &MainWindow::fakeDemonSquareView)
            .Field("imperialFortressView", &MainWindow::imperialFortressView)
            .Field("mazeTaskWindow", &MainWindow::mazeTaskWindow)
            .Field("refineTowerTaskWindow", &MainWindow::refineTowerTaskWindow)
            .Field("siegeWarTaskWindow", &MainWindow::siegeWarTaskWindow)
            .Field("duleViewTaskWindow", &MainWindow::duleViewTaskWindow)
            .Field("m_spiderHatachView", &MainWindow::m_spiderHatachView)
            .Field("m_ancientBattleFieldView", &MainWindow::m_ancientBattleFieldView)
            .Field("taskBtn", &MainWindow::taskBtn)
            .Field("RoleTaskBtn", &MainWindow::RoleTaskBtn)
            .Field("GameCopyInfoBtn", &MainWindow::GameCopyInfoBtn)
            .Field("SoulSquareBtn", &MainWindow::SoulSquareBtn)
            .Field("PhantomTempMainBtn", &MainWindow::PhantomTempMainBtn)
            .Field("WolfSoulBattleBtn", &MainWindow::WolfSoulBattleBtn)
            .Field("DemonSquareBtn", &MainWindow::DemonSquareBtn)
            .Field("FakeDemonSquareBtn", &MainWindow::FakeDemonSquareBtn)
            .Field("ImperialFortressBtn", &MainWindow::ImperialFortressBtn)
            .Field("MazeTaskBtn", &MainWindow::MazeTaskBtn)
            .Field("RefineTowerTaskBtn", &MainWindow::RefineTowerTaskBtn)
            .Field("SiegeWarTaskBtn", &MainWindow::SiegeWarTaskBtn)
            .Field("DuelBtn", &MainWindow::DuelBtn)
            .Field("m_spiderHatachBtn", &MainWindow::m_spiderHatachBtn)
            .Field("m_ancientBattleFieldBtn", &MainWindow::m_ancientBattleFieldBtn)
            .Field("heroBuffGrid", &MainWindow::heroBuffGrid)
            .Field("BuffTipsGrid", &MainWindow::BuffTipsGrid)
            .Field("ActivityTipsGrid", &MainWindow::ActivityTipsGrid)
            .Field("heroBuffTips", &MainWindow::heroBuffTips)
            .Field("buffTipsBg", &MainWindow::buffTipsBg)
            .Field("hiddenBtn", &MainWindow::hiddenBtn)
            .Field("hiddenBtnT", &MainWindow::hiddenBtnT)
            .Field("m_chatNpcObj", &MainWindow::m_chatNpcObj)
            .Field("m_sprAutoCombat", &MainWindow::m_sprAutoCombat)
            .Field("m_curTime", &MainWindow::m_curTime)
            .Field("friednRedDot", &MainWindow::friednRedDot)
            .Field("friednframe", &MainWindow::friednframe)
            .Field("emailFrame", &MainWindow::emailFrame)
            .Field("mount_Root", &MainWindow::mount_Root)
            .Field("mountName", &MainWindow::mountName)
            .Field("mountHpSlider", &MainWindow::mountHpSlider);
    }
    {
        auto b = factory.Register<MainTeamSlot>("MainTeamSlot");
        // The helper depends on the kind of class: slot fields here, table form fields for
        // MainWindow, GameTipTable and AnnouncementFrom, and plain form fields for TipButton.
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblName", &MainTeamSlot::m_lblName).Field("m_lblLevel", &MainTeamSlot::m_lblLevel);
    }
    // No shared helper is used here or for NextFunctionRoot, so the fields listed are all that
    // these two registrations bind.
    factory.Register<TopHiddentComponent>("TopHiddentComponent")
        .Field("gbHiddenArrow", &TopHiddentComponent::gbHiddenArrow)
        .Field("gbHiddenRoot", &TopHiddentComponent::gbHiddenRoot)
        .Field("arrowBtn", &TopHiddentComponent::arrowBtn);
    {
        auto b = factory.Register<GameTipTable>("GameTipTable");
        CodeShare::TableFormFields(b);
        b.Field("ShowedOffsetX", &GameTipTable::ShowedOffsetX).Field("HideOffsetX", &GameTipTable::HideOffsetX).Field("Pull", &GameTipTable::Pull);
    }
    {
        auto b = factory.Register<TipButton>("TipButton");
        CodeShare::FormFields(b);
        b.Field("m_targetGB", &TipButton::m_targetGB).Field("m_height", &TipButton::m_height);
    }
    factory.Register<NextFunctionRoot>("NextFunctionRoot")
        .Field("m_nextFunction1", &NextFunctionRoot::m_nextFunction1)
        .Field("m_nextFunction2", &NextFunctionRoot::m_nextFunction2)
        .Field("m_nextFunctionIcon", &NextFunctionRoot::m_nextFunctionIcon)
        .Field("m_nextFunctionIcon2", &NextFunctionRoot::m_nextFunctionIcon2)
        .Field("m_nextFunctionLevel", &NextFunctionRoot::m_nextFunctionLevel)
        .Field("m_nextFunctionLevel2", &NextFunctionRoot::m_nextFunctionLevel2)
        .Field("m_nextFunctionName", &NextFunctionRoot::m_nextFunctionName)
        .Field("m_nextFunctionModel2", &NextFunctionRoot::m_nextFunctionModel2);
    {
        auto b = factory.Register<AnnouncementFrom>("AnnouncementFrom");
        CodeShare::TableFormFields(b);
        b.Field("contentLable", &AnnouncementFrom::contentLable).Field("uIScrollView", &AnnouncementFrom::uIScrollView);
    }
    // Run is put into the slot directly, without a lambda. Uninstall pairs this fill with
    // InteractiveSearch::Reset.
    gFills.Fill(FrameHooks::Get().RefreshLocatableInteractiveBtn, &InteractiveSearch::Run);
    // The window is looked up when the call comes, not captured here, because it may open or close
    // at any time after Install. A request that finds no window is dropped, not kept for later.
    gFills.Fill(HudPort::Get().MainWindowShowChatPanel, [] {
        if (MainWindow* window = MainWindow::Instance()) window->ShowChatPanel();
    });
    gFills.Fill(HudPort::Get().MainViewShowChatGangPanel, [] {
        if (MainWindow* window = MainWindow::Instance()) window->ShowChatGangPanel();
    });
    // The chat router's lines of every channel but the whispers: the main window's strip, and the
    // strip of the main view that its template carries.
    gFills.Fill(ChatHooks::Get().ShowMainWindowChat, [](int32_t channel, const std::string& senderName, ObjGUID senderId,
                                                        const std::string& text, uint32_t vipLevel, uint32_t faction) {
        // The two strips are independent: each gets the line if its own window exists, so a
        // missing one does not cost the other the message.
        if (MainWindow* window = MainWindow::Instance())
            window->ShowChatMessage(channel, senderName, senderId, text, vipLevel, faction);
        // This strip takes the VIP level as a signed number, hence the cast; the other arguments
        // pass unchanged.
        if (ChatMiniForm* strip = ChatMiniForm::Instance())
            strip->ShowChatMessage(channel, senderName, senderId, text, static_cast<int32_t>(vipLevel), faction);
    });
    // The friends view's unread conversations and applications.
    gFills.Fill(ChatHooks::Get().ShowMainWindowFriendDot, [](bool shown) {
        if (MainWindow* window = MainWindow::Instance()) {
            // The dot and the frame follow the same flag but are checked one by one, so either may
            // be missing.
            if (plaf::GameObject* dot = window->friednRedDot.Get()) dot->SetActive(shown);
            if (plaf::GameObject* frame = window->friednframe.Get()) frame->SetActive(shown);
        }
    });
    // This slot works one way: it can hide the notice but has no flag to show it again.
    gFills.Fill(HudPort::Get().HideMailNotice, [] {
        if (MainWindow* window = MainWindow::Instance())
            if (plaf::GameObject* notice = window->emailFrame.Get()) notice->SetActive(false);
    });
    // The auto-combat buttons switch the auto combat of the in-world state.
    gFills.Fill(MainWindowNeighbours::Get().StartAutoCombat,
                [](uint32_t objType, uint32_t objID, bool isneedevent, bool isneedsetpos) {
                    // The call goes to the GameState singleton and not through the window, so it
                    // does not depend on a main window being open.
                    GameState::Instance().StartAutoCombat(objType, objID, isneedevent, isneedsetpos);
                });
    gFills.Fill(MainWindowNeighbours::Get().StopAutoCombatState, [] { GameState::Instance().StopAutoCombatState(); });
    // The hero's quests: whether one of a quest type is held.
    gFills.Fill(MainWindowNeighbours::Get().HasQuestOfType, [](uint32_t questTypeId) {
        QuestStorage* storage = Hero::Instance().GetQuestStorage();
        // A hero without quest storage counts as holding no such quest, so the caller gets false.
        return storage && storage->GetQuestLogByEntry(questTypeId) != nullptr;
    });
    FillActivityReminder();
    // The item fills go into the same gFills, so they end with the same ClearAll as the ones made
    // here.
    MainWindowItemFills::Fill(gFills);
    // The siege war switches between the normal and the siege task panel.
    gFills.Fill(SiegeHooks::Get().WindowOpen, [](bool judge) {
        MainWindow* window = MainWindow::Instance();
        if (!window) return;
        // The list holds pointers to the reference members, not to the objects. Each is resolved
        // inside the loop, and a missing object is skipped without holding up the other.
        for (const auto* object : {&window->taskWindow, &window->RoleTaskBtn})
            if (plaf::GameObject* go = object->Get()) go->SetActive(!judge);
        for (const auto* object : {&window->siegeWarTaskWindow, &window->SiegeWarTaskBtn})
            if (plaf::GameObject* go = object->Get()) go->SetActive(judge);
    });
    gFills.Fill(SiegeHooks::Get().TouchTaskPanel, [] {
        MainWindow* window = MainWindow::Instance();
        plaf::GameObject* panel = window ? window->siegeWarTaskWindow.Get() : nullptr;
        // A panel that is already on is left alone. One that is off is switched on and straight
        // off again, so it ends as it began but has been active once.
        if (!panel || panel->ActiveSelf()) return;
        panel->SetActive(true);
        panel->SetActive(false);
    });
    // The team window's join-request dot on the main window.
    gFills.Fill(TeamHooks::Get().ShowMainTeamRedDot, [](bool shown) {
        // Without a window the flag is dropped, not stored, so a window created later does not
        // learn it from here.
        if (MainWindow* window = MainWindow::Instance()) plaf::SetActive(window->teamRedDot, shown);
    });
}

void Uninstall() {
    // The hooks go first, so no call can come in through RefreshLocatableInteractiveBtn once the
    // search has been reset.
    gFills.ClearAll();
    InteractiveSearch::Reset();
    // This clears the whole of each listed group, whoever filled its slots, whereas ClearAll above
    // deals with the fills recorded in gFills.
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

// Lists the slot groups that Uninstall empties completely, so a group added here needs no further
// change there. HudPort, ChatHooks, SiegeHooks and the other groups filled by Install are not
// listed, so for them only the fills made through gFills are taken back.
std::vector<plaf::HookGroup*> SlotGroups() { return {&MainWindowNeighbours::Get()}; }

} // namespace HudMainModule
