/*
 * Runs the main screen: its side tables, folding menu, two skill-bar modes, quick-use slots and
 * button messages. Awake registers the side tables and reopens the last one, OnOpen puts menu and
 * bars in order, OnReset redraws the parts, and OnFrame keeps the running values current. Button
 * clicks arrive by name in ReceiveUiMessage. MenuIsUnfold and m_IsFirstMode together decide which
 * bars show, so code that changes either must call ActiveSkill and ActiveQuickUse afterwards. Hero
 * and map data come through hooks, whose defaults stand for having no map or hero.
 */
#include "hud/mainview/MainView.h"

#include <algorithm>
#include <cmath>

#include "app/AppGame.h"
#include "app/CTimeZoneMgr.h"
#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "hud/guides/TutorialComponent.h"
#include "hud/mainview/MainViewHooks.h"
#include "hud/mainview/ShownWidgets.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiTools.h"
#include "ui/UILayerStack.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/HeroPort.h"

namespace {

// Set in Awake and read by Instance(), so callers must expect null before the view has awoken.
plaf::Ref<MainView> gMainView;

using mainview::IsShown;

// The last argument is the answer while the hook is empty: no map here, and below no controller
// and map type 0.
const MapInfo* CurrentMap() { return AskHook(GameStatePort::Get().CurrentMapInfo, static_cast<const MapInfo*>(nullptr)); }
bool HeroHasController() { return AskHook(MainViewHooks::Get().HeroHasController, false); }
uint32_t InstanceMapType() { return AskHook(MainViewHooks::Get().InstanceMapType, 0u); }

void TutorialCheckForms() {
    if (!HeroHasController()) return;
    if (TutorialComponent* tutorial = TutorialComponent::Local()) tutorial->CheckForm();
}

// Turns the first sprite under `object` about z from `from` to `to` degrees over 0.2 s.
void TurnSprite(plaf::GameObject* object, float from, float to) {
    if (!object) return;
    plaf::Sprite* sprite = object->GetComponentInChildren<plaf::Sprite>(true);
    if (!sprite) return;
    plaf::GameObject* go = sprite->GetGameObject();
    // Begin is given only the target angle, so the start angle has to be in place first.
    go->GetTransform().SetLocalEulerAngles({0, 0, from});
    plaf::TweenRotation::Begin(go, 0.2f, plaf::Euler(0, 0, to));
}

} // namespace

// Static, so the choice of side table outlives the view and the next Awake opens it again.
std::string MainView::m_sLastShowTable;
bool MainView::isActivityAuctionOpen = false;
int64_t MainView::ActivityAuctiontime = 0;

const std::vector<std::string>& MainView::SideTables() {
    static const std::vector<std::string> tables = {
        "QuestTable",        "TeamTable",        "HostingTable",
        "UnfetteredValleyTable", "WhiteTigerHallTable", "RebelCopyTable",
        "FairylandTable",    "JuyiTingTable",    "TreasureCaveTable",
        "WulinLeaderWarSituationTable", "zov_FunnyArenaSnowBattleForm", "ChengChongTable",
        "zov_GangWarAttr", "GrabCityTable"};
    return tables;
}

MainView* MainView::Instance() { return gMainView.Get(); }

void MainView::Awake() {
    TableForm::Awake();
    // The tables are registered closed, and before the request below, which asks for one of them
    // by name.
    for (const std::string& key : SideTables()) AddChild(key, false);
    // The request gets its own copy of the name, because SetNextTable writes to m_sLastShowTable.
    RequestTable(m_sLastShowTable.empty() ? "QuestTable" : std::string(m_sLastShowTable));
    m_bReceiveHeroAttrChange = true;
    gMainView = plaf::Ref<MainView>(this);
    plaf::Pointer::Listen(*this, *this);
    const AppGame* game = AppGame::Instance();
    plaf::SetActive(lbl_fps, game && game->isShowFps);
    AddLockRelation();
    plaf::SetActive(m_objGangHintRed, false);
    if (plaf::GameObject* top = TopRightGO.Get())
        if (plaf::GameObject* grid = top->FindByPath("HiddenRoot/AllBtns/gridBtns1")) grid->SetActive(true);
    // The team toggle stays disabled until OnClickTeamTable enables it.
    if (plaf::Toggle* team = m_ButtonSubQuest.m_tgTeamPanel.Get()) team->SetEnabled(false);
    CheckAttrTitleRedDot();
    // The lowest hero level at which OnFrame shows the skill change button. It is read once here,
    // so a later change of the global value has no effect on this view.
    mPlayerLimitLevel = static_cast<int32_t>(DataManager::GetGlobalValueValue(static_cast<global_value_Id>(10308)));
}

void MainView::SetNextTable(const std::string& keyname, bool isImme, bool isForce) {
    TableForm::SetNextTable(keyname, isImme, isForce);
    // Recorded for each table change, whoever asks for it. IsNotShowTeamView and IsNotGrabCityView
    // read it as well as the current table.
    m_sLastShowTable = keyname;
}

void MainView::OnFirstFrame() {
    TableForm::OnFirstFrame();
    // The adapt list is set up once per view. AdaptIphoneX does nothing until this flag is set, so
    // it does not work on a list that was not prepared.
    if (isInitIphonexAdaptList) return;
    isInitIphonexAdaptList = true;
    if (AppGame* app = AppGame::Instance()) app->InitAdaptInfo(iphonexAdaptList);
}

void MainView::AdaptIphoneX() {
    if (!isInitIphonexAdaptList) return;
    if (AppGame* app = AppGame::Instance()) app->AdaptIphoneX(iphonexAdaptList, plaf::DeviceInfo::Current().orientation);
}

void MainView::OnOpen() {
    TableForm::OnOpen();
    if (plaf::GameObject* menu = HideBtns.Get())
        if (plaf::Widget* w = menu->GetComponent<plaf::Widget>()) w->SetAlpha(1);
    // Brings the objects in line with MenuIsUnfold, which keeps its value while the view is
    // closed. It also accepts menu clicks again.
    ResetMenuPos();
    plaf::SetActive(GBHitNum, false);
    ShowMimimap();
    m_fLatestPK = AskHook(MainViewHooks::Get().ResetHeroOnOpen, 0.0f);
    isOpenAngeView = false;
    bHasCheckedDownload = false;
    plaf::SetActive(m_SoloCD, false);
    if (!MenuIsUnfold) RunHook(MainViewHooks::Get().ChatStrip, ChatStripStep::Open);
    // The callback holds this view's pointer and is registered under it; OnClose removes it by the
    // same key.
    if (AppGame* app = AppGame::Instance(); app && app->mIsIphoneX) app->AddAdaptIphoneXFunc(this, [this] { AdaptIphoneX(); });
    RefreshInstanceExitBtn();
    // The refresh event is put off by one second instead of being raised during opening.
    Invoke("InvokeCallFunc", 1, [this] { InvokeCallFunc(); });
    SetLevelrewardbtn();
    // In the second mode the bar starts again at its first page on each opening.
    ActiveSkill(0);
    ActiveQuickUse();
}

// Runs the opening steps for a view that is already active; an inactive one is left alone.
void MainView::OpenCarried() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    OnOpen();
}

void MainView::OnClose() {
    TableForm::OnClose();
    HideDisplayFlyItems();
    if (AppGame* app = AppGame::Instance(); app && app->mIsIphoneX) app->RemoveAdaptIphoneXFunc(this);
}

void MainView::OnDisabled() {
    CancelInvoke("FreshCareers");
    HideDisplayFlyItems();
}

void MainView::OnDestroyed() {
    // The fly items are hidden before the base class tears the form down.
    HideDisplayFlyItems();
    TableForm::OnDestroyed();
}

// Redraws from current data after the base reset. ResetLeftTable may switch the side table,
// according to the map type.
void MainView::OnReset() {
    TableForm::OnReset();
    RefreshHPMP();
    ResetCareerIcon();
    RefreshAutoControl();
    ResetLeftTable();
    RefreshMapName();
    ResetSpecialBtn();
    SetMapSpecialUIShow();
    CheckEnterMapTips();
    RefreshOperatingActivityData();
    OutchengchongTown();
    SetLevelrewardbtn();
    ActivityAuctionTest();
    RunHook(MainViewHooks::Get().ChatStrip, ChatStripStep::PlaceFirstQuickUse);
}

void MainView::OnFrame() {
    // Without a map or a hero controller the base class's frame step is skipped too, not only the
    // labels.
    if (!CurrentMap() || !HeroHasController()) return;
    if (plaf::Label* pos = lblHeroPos.Get()) {
        const plaf::Vector3 p = AskHook(MainViewHooks::Get().HeroPosition, plaf::Vector3{});
        // Coordinates are shown in tenths of a unit and cut toward zero: x 12.37 appears as 123,
        // and x -0.05 as 0.
        pos->SetText(std::to_string(static_cast<int>(p.x * 10)) + "," + std::to_string(static_cast<int>(p.z * 10)));
    }
    TableForm::OnFrame();
    RunHook(MainViewHooks::Get().HostingAuto);
    RefreshTimeAndPower();
    UpdateActivityAuction();
    // Shown from the limit level itself on, and only while the menu is folded. The level is cast
    // so that both sides of the comparison are signed.
    if (plaf::GameObject* change = m_ChangeSkillBtn.Get())
        change->SetActive(!MenuIsUnfold && static_cast<int32_t>(AskHook(HeroPort::Get().Level, 0u)) >= mPlayerLimitLevel);
    const DateTime now = CTimeZoneMgr::curTime();
    if (now.DayOfWeek() == 1 && now.Hour() == 5 && now.Minute() == 5 && now.Second() == 0) CTimeZoneMgr::LoadAllTimes();
}

// Looks the name up in three lists in turn: methods, windows, then names that do nothing. The
// result tells whether the name is known, not whether anything happened.
bool MainView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Action = void (MainView::*)();
    static const std::pair<std::string_view, Action> actions[] = {
        {"OnClickUnfoldMenu", &MainView::OnClickUnfoldMenu},
        {"OnClickChangeSkillBtn", &MainView::OnClickChangeSkillBtn},
        {"OnClickQuestTable", &MainView::OnClickQuestTable},
        {"OnClickTeamTable", &MainView::OnClickTeamTable},
        {"OnClickShowTopLeftOpratActivity", &MainView::OnClickShowTopLeftOpratActivity},
        {"OnClickOpenGiftBagForm", &MainView::OnClickOpenGiftBagForm},
        {"OnClickOpenWonderfulForm", &MainView::OnClickOpenWonderfulForm},
        {"OnClickLevelrewardbtn", nullptr},
        {"OnClickActivityAuction", nullptr},
        {"OnClickCharacterHead", &MainView::OnClickCharacterHead},
        {"OnClickUpLevel", &MainView::OnClickUpLevel},
        {"OnClickOpenBag", &MainView::OnClickOpenBag},
        {"OnClickMount", &MainView::OnClickMount},
        {"OnClickOpenSkill", &MainView::OnClickOpenSkill},
        {"OnClickSit", &MainView::OnClickSit},
        {"OnClickRunState", &MainView::OnClickRunState},
        {"OnClickRide", &MainView::OnClickRide},
        {"OnClickGuaJi", &MainView::OnClickGuaJi},
        {"OnClickLeaveDungeon", &MainView::OnClickLeaveDungeon},
        {"OnClickHangUp", &MainView::OnClickHangUp},
        {"OnClickCloseIncidentTip", &MainView::OnClickCloseIncidentTip},
        {"OnClickSwitchTarget", &MainView::OnClickSwitchTarget},
        {"OnClickChangeTargetBtn", &MainView::OnClickChangeTargetBtn},
        {"OnClickConvene", &MainView::OnClickConvene},
        {"OnClickFriend", &MainView::OnClickFriend},
    };
    for (const auto& [name, action] : actions) {
        if (name != message) continue;
        // A null action still counts as handled, so the search ends here without effect.
        if (action) (this->*action)();
        return true;
    }
    // Buttons that open a feature window by its template name.
    static const std::pair<std::string_view, const char*> windows[] = {
        {"OnClickFlowerRank", "zov_FlowerTableView"},    {"OnClickPractice", "tazo_PracticeView"},
        {"OnClickLifeSkill", "zov_LifeSkillForm"},       {"OnClickBenifitView", "Zov_VipTableForm"},
        {"OnClickActivityView", "tazo_ActivityView"},    {"OnClickStore", "Zov_StoreTableForm"},
        {"OnClickCareerSelector", "yurk_CareerSelector"}, {"OnClickOpenFashion", "tazo_FashionTableForm"},
        {"OnClickOpenFaction", "tazo_FactionView"},
    };
    for (const auto& [name, window] : windows) {
        if (name != message) continue;
        // Without a main layer the window is not opened, yet the message is still reported as
        // handled.
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(window, nullptr);
        return true;
    }
    // Buttons of the template without an action in this client.
    static const std::string_view idle[] = {
        "OnClickTestFunc",       "OnClickOpenRankView",      "OnClickElf",           "OnClickSynthesis",
        "OnClickWelfareView",    "OnClickOpenMap",           "OnClickOpenRechargeView", "OnClickedTreasureBox",
        "OnClickOpenChar",       "OnClickStrengthen",        "OnClickOpenCharTitle", "OnClickOpenAchievement",
        "OnClickOpenCapeView",   "OnclickTestButton",        "OnClickOpenSetting",   "OnClickOpenArenaView",
        "OnClickOpenFlowerCardListView", "OnClickGrabCitySummon",
    };
    return std::find(std::begin(idle), std::end(idle), message) != std::end(idle);
}

// --- menu fold ---

void MainView::OnClickUnfoldMenu() {
    // Clicks are dropped while a fold is under way. OpenUnfold, CloseUnfold and ResetMenuPos set
    // the flag again.
    if (!m_OnClickHasFinished) return;
    if (MenuIsUnfold) {
        MenuIsUnfold = false;
        plaf::SetActive(CloseBg, false);
        TurnSprite(m_btnUnfoldMenu.Get(), 90, 0);
        // CloseUnfold below sets this back to true; without that, the next click would stop at the
        // check above.
        m_OnClickHasFinished = false;
        plaf::SetActive(HideBtns, false);
        CloseUnfold();
        RunHook(MainViewHooks::Get().ChatStrip, ChatStripStep::MarkDirty);
    } else {
        MenuIsUnfold = true;
        plaf::SetActive(CloseBg, true);
        TurnSprite(m_btnUnfoldMenu.Get(), 0, 90);
        RunHook(MainViewHooks::Get().ChatStrip, ChatStripStep::HideSlots);
        plaf::SetActive(HideBtns, true);
        OpenUnfold();
        if (plaf::Grid* grid = m_btnGrid.Get()) grid->Reposition();
    }
    // These calls read MenuIsUnfold, so they must come after it has been flipped.
    ActiveSkill(0);
    ActiveQuickUse();
    SetLevelrewardbtn();
}

void MainView::OpenUnfold() {
    m_OnClickHasFinished = true;
    TutorialCheckForms();
}

// Ends the folding: shows the bar of the current mode, hides the menu and lets the tutorial check
// its form again. It is also reached from ResetMenuPos, so it must bear being called with the menu
// already folded.
void MainView::CloseUnfold() {
    m_OnClickHasFinished = true;
    plaf::SetActive(SocalaGo, true);
    plaf::SetActive(BottomRightGo, m_IsFirstMode);
    plaf::SetActive(BottomRightGo2, !m_IsFirstMode);
    plaf::SetActive(HideBtns, false);
    TutorialCheckForms();
}

void MainView::ResetMenuPos() {
    if (MenuIsUnfold) {
        if (plaf::GameObject* menu = HideBtns.Get()) {
            menu->SetActive(true);
            // The grids are gathered with inactive ones included, so sections that are switched
            // off are laid out as well.
            for (plaf::Grid* grid : plaf::UiTools::ComponentsInChildren<plaf::Grid>(*menu, true)) grid->Reposition();
            menu->GetTransform().SetLocalPosition({});
        }
    } else {
        plaf::SetActive(HideBtns, false);
        CloseUnfold();
    }
    m_OnClickHasFinished = true;
}

bool MainView::IsPlayingAnimation() const {
    // The menu's tween counts only while the menu object is active; otherwise the base class alone
    // decides.
    if (plaf::GameObject* menu = HideBtns.Get(); menu && menu->ActiveSelf())
        if (const auto* tween = menu->GetComponent<plaf::TweenPosition>(); tween && tween->Enabled()) return true;
    return TableForm::IsPlayingAnimation();
}

bool MainView::IsOpenState(const std::string& name) const {
    // Names are matched by substring and the first hit wins. The spelling "unflodmenu" is part of
    // the match and must agree with the name passed in.
    if (name.find("unflodmenu") != std::string::npos) return MenuIsUnfold;
    if (name.find("btn_HiddenBtn") != std::string::npos) return true;  // the top bar's fold is not built here
    if (name.find("btn_guaji") != std::string::npos) {
        const AppGame* game = AppGame::Instance();
        return game && game->IsAutoControl();
    }
    return false;
}

// --- skill-bar modes ---

void MainView::ActiveSkill(int idx) {
    plaf::SetActive(BottomRightGo, m_IsFirstMode);
    plaf::SetActive(BottomRightGo2, !m_IsFirstMode && !MenuIsUnfold);
    if (!m_IsFirstMode) ActivePartSkill(idx);
}

void MainView::ActivePartSkill(int idx) {
    // An index out of range keeps the current page, and with no pages any index is out of range.
    if (idx < 0 || idx >= PageCount()) return;
    SecondSkillPartIndex = idx;
    for (int page = 0; page < PageCount(); ++page) {
        plaf::SetActive(SecondSkillPart[static_cast<size_t>(page)], page == idx);
        // There may be fewer markers than pages; pages beyond the marker list just have none.
        if (static_cast<size_t>(page) < SecondSkillPartMsg.size())
            if (plaf::Sprite* marker = SecondSkillPartMsg[static_cast<size_t>(page)].Get())
                marker->spriteName = page == idx ? "jinengtiao_1" : "jinengtiao_2";
    }
}

void MainView::ActiveQuickUse() {
    // Only the first mode's quick-use slots give way to the unfolded menu; those of the second
    // mode depend on the mode alone.
    plaf::SetActive(m_quickUseObj, m_IsFirstMode && !MenuIsUnfold);
    plaf::SetActive(m_quickUseObj2, !m_IsFirstMode);
    if (!m_IsFirstMode) RunHook(MainViewHooks::Get().ChatStrip, ChatStripStep::PlaceSecondQuickUse);
}

void MainView::OnClickChangeSkillBtn() {
    // Flipped first, since the arrow's turn and both calls below work from the new mode.
    m_IsFirstMode = !m_IsFirstMode;
    if (m_IsFirstMode) TurnSprite(m_ChangeSkillBtn.Get(), -90, 0);
    else TurnSprite(m_ChangeSkillBtn.Get(), 0, -90);
    ActiveSkill(0);
    ActiveQuickUse();
}

void MainView::OnDragStart(const plaf::Vector2& pointer) { m_StartPos = pointer; }

void MainView::OnDrag(const plaf::Vector2& pointer) {
    // isDragBegin means this drag has already turned a page. It holds until OnDragEnd, so one
    // swipe moves one page at most, however long it gets.
    if (m_IsFirstMode || isDragBegin) return;
    m_EndPos = pointer;
    const float dx = m_EndPos.x - m_StartPos.x, dy = m_EndPos.y - m_StartPos.y;
    // The swipe must be longer than kSwipeDistance and must have started inside the corner area;
    // where it ends does not matter. The length is tested first, which spares short moves the
    // camera lookup.
    if (std::sqrt(dx * dx + dy * dy) <= kSwipeDistance || !IsCanDrag(m_StartPos)) return;
    // In effect true when dx + dy is above 0. A move of (30, -10) or (-10, 30) goes back a page,
    // while (-30, 10) or (10, -30) goes forward.
    const bool back = (dx > 0 && dy > 0) || (dy > 0 && dy > std::fabs(dx)) || (dx > 0 && dx > std::fabs(dy));
    const int step = back ? -1 : 1;
    // The first and last pages do not wrap round. With no pages the inner max keeps the upper
    // bound at 0, because std::clamp must not get an upper bound below the lower one.
    SecondSkillPartIndex = std::clamp(SecondSkillPartIndex + step, 0, std::max(PageCount() - 1, 0));
    ActiveSkill(SecondSkillPartIndex);
    // Set even if the clamp kept the same page, so a swipe past the end is used up as well.
    isDragBegin = true;
}

void MainView::OnDragEnd() { isDragBegin = false; }

// Projects the four corner objects to screen pixels and tests the point strictly between them, so
// a point on an edge is outside. A missing camera or corner gives false, which turns swiping off.
bool MainView::IsCanDrag(const plaf::Vector2& pos) const {
    plaf::GameObject* cameraObject = plaf::GameObject::Find("UICamera");
    const plaf::Camera* camera = cameraObject ? cameraObject->GetComponent<plaf::Camera>() : nullptr;
    if (!camera || !Top.Get() || !Bottom.Get() || !Left.Get() || !Right.Get()) return false;
    auto screen = [camera](const plaf::Ref<plaf::GameObject>& corner) {
        return camera->WorldToScreenPoint(corner.Get()->GetTransform().Position());
    };
    const float left = screen(Left).x, right = screen(Right).x, bottom = screen(Bottom).y, top = screen(Top).y;
    return pos.x > left && pos.x < right && pos.y > bottom && pos.y < top;
}

// --- side tables ---

void MainView::ResetLeftTable() {
    if (!CurrentMap()) return;
    // Switched off first, then on again only by types 20, 23 and 31, so it does not linger from
    // the previous map.
    plaf::SetActive(btn_Convene, false);
    ShowTableBtnList();
    const uint32_t type = InstanceMapType();
    bool markDirty = true;
    switch (type) {
    case 14: case 21: case 22:
        // These types request no table and hide the panel; the current table is still marked for
        // redraw below.
        SetTaskActive(false);
        break;
    case 19:
        RequestTable("WhiteTigerHallTable");
        SetTaskActive(true);
        break;
    case 20: case 31:
        RequestTable("UnfetteredValleyTable");
        SetTaskActive(true);
        plaf::SetActive(btn_Convene, true);
        break;
    case 23:
        RequestTable("RebelCopyTable");
        SetTaskActive(true);
        plaf::SetActive(btn_Convene, true);
        break;
    case 24:
        RequestTable("SJAtrrEasyBrowsingView");
        SetTaskActive(true);
        break;
    case 25:
        RequestTable("TreasureCaveTable");
        SetTaskActive(true);
        break;
    // Types 26 to 28 leave the panel's visibility as it is and skip the redraw mark on the current
    // table.
    case 26: RequestTable("FairylandTable"); markDirty = false; break;
    case 27: RequestTable("JuyiTingTable"); markDirty = false; break;
    case 28: RequestTable("ChengChongTable"); markDirty = false; break;
    case 29: case 30:
        RequestTable("zov_FunnyArenaSnowBattleForm");
        SetTaskActive(true);
        break;
    default:
        RequestTable("QuestTable");
        SetTaskActive(true);
        break;
    }
    if (markDirty)
        if (TableForm* current = GetCurTable()) current->Dirty(false);
}

void MainView::OnClickQuestTable() {
    const MapInfo* map = CurrentMap();
    // Type 24 works on the objects directly: the browsing view replaces its sibling tables, and no
    // table is requested. The return leaves the current table name untouched.
    if (map && map->type == 24) {
        if (plaf::GameObject* view = sJAtrrEasyBrowsingView.Get()) {
            if (plaf::GameObject* parent = view->Parent()) {
                for (const char* sibling : {"QuestTable", "TeamTable"})
                    if (plaf::GameObject* table = parent->FindByPath(sibling)) table->SetActive(false);
            }
            view->SetActive(true);
        }
        return;
    }
    switch (InstanceMapType()) {
    case 19: RequestTable("WhiteTigerHallTable"); return;
    case 20: case 31: RequestTable("UnfetteredValleyTable"); return;
    case 23: RequestTable("RebelCopyTable"); return;
    case 25: RequestTable("TreasureCaveTable"); return;
    case 26: RequestTable("FairylandTable"); return;
    case 27: RequestTable("JuyiTingTable"); return;
    case 28: RequestTable("ChengChongTable"); return;
    case 30: RequestTable("zov_FunnyArenaSnowBattleForm"); break;
    default: break;
    }
    // A click on the quest tab while its table is already current opens the full task window;
    // otherwise it only switches to the table.
    if (CurrentTable() == "QuestTable") {
        CodeShare::PushMainForm("tazo_TaskView", nullptr);
    } else {
        RequestTable("QuestTable");
    }
}

void MainView::OnClickTeamTable() {
    const MapInfo* map = CurrentMap();
    if (map && map->type == 24) {
        // The reverse of the type 24 case in OnClickQuestTable: the team table is shown and the
        // browsing view hidden. The normal table request below still follows.
        if (plaf::GameObject* view = sJAtrrEasyBrowsingView.Get()) {
            if (plaf::GameObject* parent = view->Parent())
                if (plaf::GameObject* table = parent->FindByPath("TeamTable")) table->SetActive(true);
            view->SetActive(false);
        }
    }
    if (plaf::Toggle* team = m_ButtonSubQuest.m_tgTeamPanel.Get()) team->SetEnabled(true);
    // The quest table is closed before the team table is requested.
    if (TableForm* quest = GetTable("QuestTable")) quest->SafeClose();
    RequestTable("TeamTable");
}

// Both the current table and the last recorded one must differ, so a change recorded but not yet
// current already counts as showing.
bool MainView::IsNotShowTeamView() const { return CurrentTable() != "TeamTable" && m_sLastShowTable != "TeamTable"; }
bool MainView::IsNotGrabCityView() const { return CurrentTable() != "GrabCityTable" && m_sLastShowTable != "GrabCityTable"; }

void MainView::SetTaskActive(bool isActive) { plaf::SetActive(m_TaskPanel, isActive); }
void MainView::ShowTableBtnList() { plaf::SetActive(tableBtnListObj, true); }
void MainView::HideTableBtnList() { plaf::SetActive(tableBtnListObj, false); }

void MainView::SetMapSpecialUIShow() {
    m_switchList = AskHook(MainViewHooks::Get().MapSpecialSwitches, std::vector<bool>{});
    // Brought to exactly six entries, missing ones false. An empty hook therefore hides the first
    // six parts, and parts beyond the sixth are not touched.
    m_switchList.resize(6, false);
    for (size_t k = 0; k < m_CtrlPart.size() && k < m_switchList.size(); ++k) plaf::SetActive(m_CtrlPart[k], m_switchList[k]);
}

void MainView::RefreshInstanceExitBtn() {
    if (!CurrentMap() && GetGameObject()->ActiveInHierarchy()) return;
    const uint32_t type = InstanceMapType();
    plaf::SetActive(btn_ExitDungeon, type == 14 || type == 21 || type == 22 || type == 26 || type == 28);
}

// --- function locks ---

void MainView::AddLockRelation() { m_ButtonList.clear(); }

void MainView::FunctionLockDisplay() {
    for (auto& [id, button] : m_ButtonList) {
        // Id 0 and buttons that no longer exist are passed over.
        if (id == 0 || !button.Get()) continue;
        // While the hook is empty a function counts as locked, and its button is hidden.
        SetActiveAndReposition(button.Get(), AskHook(GameStatePort::Get().IsFunctionUnlocked, false, id));
    }
    if (!HeroHasController()) return;
    TutorialComponent* tutorial = TutorialComponent::Local();
    if (!tutorial) return;
    if (IsShown(m_ButtonGridHide.m_btnWander)) tutorial->CheckTriggerCondition(3);
    else tutorial->RemoveWaitCommand(3);
    tutorial->RemoveWaitCommand(5);
}

void MainView::SetActiveAndReposition(plaf::GameObject* gb, bool enable) {
    // An unchanged state returns at once, which saves the layout work when the locks are checked
    // again.
    if (!gb || gb->ActiveSelf() == enable) return;
    gb->SetActive(enable);
    // Only the nearest grid above the button is laid out again; grids further up are not reached
    // by this loop.
    for (plaf::GameObject* up = gb->Parent(); up; up = up->Parent()) {
        if (plaf::Grid* grid = up->GetComponent<plaf::Grid>()) {
            grid->Reposition();
            break;
        }
    }
    // With the menu folded this also runs CloseUnfold, so the bars are set by mode and the
    // tutorial checks its form.
    ResetMenuPos();
}

void MainView::LockMainViewFunction(uint32_t BtnIndex, bool bshow) {
    auto found = m_ButtonList.find(BtnIndex);
    if (found == m_ButtonList.end() || !found->second.Get()) return;
    plaf::GameObject* button = found->second.Get();
    // Locking does not hide the button, it only tints it; unlocking shows it and restores white.
    // FunctionLockDisplay, by contrast, hides locked buttons.
    if (bshow) button->SetActive(true);
    // The tint is 70, 81, 89 in steps of 255, and goes to the first sprite found, inactive ones
    // included.
    if (plaf::Sprite* sprite = button->GetComponentInChildren<plaf::Sprite>(true))
        sprite->color = bshow ? plaf::UiColor{1, 1, 1, 1} : plaf::UiColor{0.27450982f, 0.31764707f, 0.34901962f, 1};
}

void MainView::MakeButtonListSpirtePerfect() {
    for (plaf::GameObject* button :
         {m_ButtonGridMain.m_btnStore.Get(), m_ButtonGridFunction.m_btnSetting.Get(), m_ButtonGridMain.m_btnRank.Get()}) {
        if (!button) continue;
        for (plaf::Sprite* sprite : plaf::UiTools::ComponentsInChildren<plaf::Sprite>(*button, true))
            if (sprite->spriteName.find("_title") != std::string::npos) sprite->MakePixelPerfect();
    }
}

void MainView::InvokeCallFunc() {
    // The refresh is raised as an event on the bus rather than by a direct call, and is dropped if
    // there is no bus.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::RD_REFRESH_MAINVIEW));
}
