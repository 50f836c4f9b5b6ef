// The main view's refreshes: its event and attribute tables, the head frame, clock and
// battery, the auto-combat and ride toggles, the special buttons, the combo hit number,
// the hit hint and the full-screen effects.
#include "hud/mainview/MainView.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "app/CTimeZoneMgr.h"
#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/rows/MapRows.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/SystemRows.h"
#include "hud/PromptBoxMgr.h"
#include "hud/TeamBoxes.h"
#include "hud/mainview/MainViewHooks.h"
#include "net/GameSession.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "resources/SfxUILoader.h"
#include "ui/DecimalParse.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/HeroPort.h"
#include "ui/text/LabelCells.h"

namespace {

// Hero attributes the view follows; the 64-bit ones are offset by the 64-bit start.
using U64 = ObjectProperties::UNIT64_PROPERTIES;
using P64 = ObjectProperties::PLAYER64_PROPERTIES;
using PP = ObjectProperties::PLAYER_PROPERTIES;
// Player cells keep their enum number as the attribute id, with no offset, unlike the 64-bit cells
// below.
constexpr uint32_t Cell(PP p) { return static_cast<uint32_t>(p); }
// The attribute id of a 64-bit cell: the 64-bit cells are numbered from 1000.
template <class E> constexpr uint32_t Attr64(E p) { return 1000 + static_cast<uint32_t>(p); }
// These ids serve as case labels in the one switch of myOnAttrDataChanged, so two constants that
// came out equal would stop the build. The offset of 1000 keeps the 64-bit cells apart from the
// small plain ids: a 64-bit cell numbered 4 arrives as attribute 1004.
constexpr uint32_t kHp64 = Attr64(U64::UNIT64_FIELD_HP), kHpMax64 = Attr64(U64::UNIT64_FIELD_HP_MAX);
constexpr uint32_t kMp64 = Attr64(U64::UNIT64_FIELD_MP), kMpMax64 = Attr64(U64::UNIT64_FIELD_MP_MAX);
constexpr uint32_t kFightValue64 = Attr64(P64::PLAYER64_FIELD_FIGHT_VALUE), kDoubleRich64 = Attr64(P64::PLAYER64_DOUBLE_RICH_VALUE);
constexpr uint32_t kExp64 = Attr64(P64::PLAYER64_FIELD_EXP), kLvUpExp64 = Attr64(P64::PLAYER64_FIELD_LVUP_EXP);
constexpr uint32_t kLevel = static_cast<uint32_t>(ObjectProperties::UNIT_PROPERTIES::UNIT_FIELD_LEVEL);
constexpr uint32_t kCareer = Cell(PP::PLAYER_FIELD_CAREER), kPkMode = Cell(PP::PLAYER_FIELD_PK_MODE);
constexpr uint32_t kVipLevel = Cell(PP::PLAYER_FIELD_VIP_LEVEL);
constexpr uint32_t kBattleTitle = Cell(PP::PLAYER_FIELD_BATTLE_TITLE);
// Added to the hero's battle title attribute to get a title id: a value of 5 gives 2905.
constexpr uint32_t kBattleTitleBase = 2900;
// A key into the global values, not the dialogue id itself; WelcomeNewCharacter looks the id up
// with it. kQuestTipExempt below is used the same way.
constexpr uint32_t kWelcomeDialogue = 10003;  // the NPC dialogue a new character first sees
constexpr uint32_t kQuestTipExempt = 10008;  // the quest type whose not-done text is not shown
constexpr uint32_t kEnterTipsGameTime = 39;
constexpr uint32_t kEnterTipsText = 5426;  // Activity_Text1

// Gives null when the slot is empty, so callers must test the result before reading the map.
const MapInfo* MainViewRefreshCurrentMap() { return AskHook(GameStatePort::Get().CurrentMapInfo, static_cast<const MapInfo*>(nullptr)); }
// With no current map the answer is false for every type, so a negated test such as the one in
// OutchengchongTown holds then too.
bool OnMapOfType(uint32_t type) {
    const MapInfo* map = MainViewRefreshCurrentMap();
    return map && map->type == type;
}

void Raise(MPETypes type) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(type));
}

// Gives null if the holder, its "sfx" child or the loader component is absent, so callers need
// just one test.
SfxUILoader* LoaderUnder(plaf::GameObject* holder) {
    plaf::GameObject* sfx = holder ? holder->FindByPath("sfx") : nullptr;
    return sfx ? sfx->GetComponent<SfxUILoader>() : nullptr;
}

// Spaces around the digits are trimmed first; text that does not parse gives an empty optional
// instead of zero.
std::optional<int64_t> Number(std::string_view text) { return CodeShare::ParseDecimal<int64_t>(TrimText(text)); }

// The clock's short time: hours and minutes, "HH:mm".
std::string ShortTime(const DateTime& t) {
    // "23:59" and its terminator take six bytes, and snprintf cuts off anything that would pass
    // the eight.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t.Hour(), t.Minute());
    return text;
}

std::string BarText(uint64_t value, uint64_t max) { return std::to_string(value) + " / " + std::to_string(max); }
// A maximum of 0 gives a full bar and avoids the division. Otherwise 50 of 200 gives 0.25. The
// division is done in double because the inputs are 64-bit, and the result is not clamped here, so
// a value above its maximum gives more than 1.
float BarValue(uint64_t value, uint64_t max) {
    return max >= 1 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(max)) : 1.0f;
}

} // namespace

// The base form handles the event first, then the view adds its own reaction. Most cases pass
// straight to a refresh method; those that read m_Params check its size and types before using it.
void MainView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::IsNewCharacter:
        WelcomeNewCharacter();
        break;
    case MPETypes::RefreshHeroAttributes:
        if (plaf::Label* label = lbl_fighting.Get())
            label->SetText(DataManager::FormatNum2Str(AskHook(MainViewHooks::Get().HeroFighting, 0.0), 1));
        break;
    case MPETypes::QUEST_BECANFINISHED:
        FunctionLockDisplay();
        // The quest type id travels in the low 32 bits of the 64-bit UID, so the upper half is
        // masked off.
        ShowQuestNotDone(static_cast<uint32_t>(args.UID & 0xffffffffu));
        break;
    case MPETypes::QUEST_POPTIP:
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // sender must store a std::string: a bare character pointer does not match and shows
        // nothing.
        if (!args.m_Params.empty())
            if (const auto* text = std::any_cast<std::string>(&args.m_Params[0]); text && !text->empty())
                PromptBoxMgr::PopPromptMsgBox(*text, 5, nullptr);
        break;
    case MPETypes::TEAM_UPDATE:
        // A hidden convene button is left alone; its background is also refreshed by
        // ResetSpecialBtn.
        if (plaf::GameObject* convene = btn_Convene.Get(); convene && convene->ActiveSelf()) RefreshConveneBtnBg();
        break;
    case MPETypes::TEAM_INVITATION:
        OnTeamInvitation();
        break;
    case MPETypes::TEAM_INVITEFOLLOW:
        OnTeamInviteFollow();
        break;
    case MPETypes::BENEFIT_UPDATE:
        SetLevelrewardbtn();
        break;
    case MPETypes::START_AUTO_COMBAT:
    case MPETypes::END_AUTO_COMBAT:
        RefreshAutoControl();
        break;
    case MPETypes::HIT_NUM:
        ShowHitNum(args.UID);
        break;
    case MPETypes::FUNCTION_UNLOCK:
        FunctionLockDisplay();
        break;
    case MPETypes::LEAVE_BOSS_AREA:
        // The reverse of BOSS_RANK_UPDATE below: that case hides the button list and requests the
        // war situation table, this one shows the list again and requests the quest table. Both
        // act only on maps of type 15.
        if (OnMapOfType(15)) {
            ShowTableBtnList();
            RequestTable("QuestTable");
        }
        break;
    case MPETypes::RESET_MAIN_TOGGLE: {
        // The event carries a bool for the new state, then a uint32_t spell id. The types must
        // match exactly, so an id stored as a signed int makes the cast give null and the event is
        // dropped.
        if (args.m_Params.size() < 2) break;
        const auto* on = std::any_cast<bool>(&args.m_Params[0]);
        const auto* spell = std::any_cast<uint32_t>(&args.m_Params[1]);
        if (!on || !spell) break;
        // Two spell ids drive the same sit toggle.
        if (*spell == kSitSpell || *spell == kSitSpell2) {
            if (plaf::Toggle* sit = m_tglSit.Get()) {
                sit->SetValue(*on);
                // The hero's flag is taken from the toggle after it is set, not from the event, so
                // the two agree even if the toggle ends up with another value.
                RunHook(MainViewHooks::Get().SetHeroUseSit, sit->Value());
            }
        } else if (*spell == kRunSpell) {
            if (plaf::Toggle* run = m_tglRun.Get()) {
                run->SetValue(*on);
                RunHook(MainViewHooks::Get().SetHeroUseWindWalk, run->Value());
            }
        }
        break;
    }
    case MPETypes::RED_DOT_UPDATE:
        TableForm::RefreshRedDot();
        break;
    case MPETypes::RD_REFRESH_ATTRTITLE:
        CheckAttrTitleRedDot();
        break;
    case MPETypes::EXAM_GUILD_ENTERFLAG:
        // The exam button is shown by the enter event and hidden by the leave event or by
        // ResetSpecialBtn.
        if (plaf::GameObject* exam = btn_GuildExam.Get()) exam->SetActive(true);
        break;
    case MPETypes::EXAM_GUILD_LEAVEFLAG:
        if (plaf::GameObject* exam = btn_GuildExam.Get()) exam->SetActive(false);
        break;
    case MPETypes::BOSS_RANK_UPDATE:
        if (OnMapOfType(15)) {
            HideTableBtnList();
            RequestTable("WulinLeaderWarSituationTable");
        }
        break;
    case MPETypes::OPERATING_ACTIVITY_REFRESH:
    case MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL:
        RefreshOperatingActivityData();
        break;
    case MPETypes::OPERATING_ACTIVITY_REFRESH_SHORT_HOT:
        RefreshWonderfulData();
        break;
    case MPETypes::VIP_CARD_REFRESH:
    case MPETypes::VIP_PRIVIEGE_REWARD_GET_SUCCESS:
        CheckGiftBagRedDot();
        break;
    default:
        break;
    }
}

void MainView::myOnAttrDataChanged(uint32_t attrId) {
    TableForm::myOnAttrDataChanged(attrId);
    // While the view is inactive only the base form sees the change. Nothing below runs then, so
    // whatever shows the view again must refresh it rather than count on missed changes.
    if (!GetGameObject()->ActiveSelf()) return;
    switch (attrId) {
    // A change of a current value or of its maximum redraws both bars, then gives the hero's
    // automatic medicine use a chance to run.
    case kHp64: case kHpMax64: case kMp64: case kMpMax64:
        RefreshHPMP();
        RunHook(MainViewHooks::Get().AutoUseMedicine);
        break;
    case kDoubleRich64:
        Raise(MPETypes::RD_REFRESH_CAPEVIEW);
        break;
    case kLevel:
        // A new level can open functions and rewards, so the locks and the reward button are
        // updated before the event goes out to other listeners.
        FunctionLockDisplay();
        SetLevelrewardbtn();
        Raise(MPETypes::RD_REFRESH_SHENWU_JINGCUI);
        break;
    case kCareer:
        ResetCareerIcon();
        break;
    case kFightValue64:
        if (plaf::Label* label = lbl_fighting.Get())
            label->SetText(DataManager::FormatNum2Str(AskHook(MainViewHooks::Get().HeroFighting, 0.0), 1));
        break;
    case kExp64: case kLvUpExp64:
        RefreshExpBar();
        SetLevelrewardbtn();
        break;
    case kBattleTitle:
        ShowBattleTitle();
        break;
    case kPkMode:
        RefreshPKMode();
        break;
    case kVipLevel:
        // Nothing is redrawn here; the change only sends a list request, and without a session it
        // is dropped.
        if (GameSession* session = GameSession::Instance()) session->SendOperatingGetList(-1);
        break;
    default:
        break;
    }
}

// --- head frame ---

void MainView::RefreshHPMP() {
    // All four widgets draw from this one reading, so a slider and its label can't show different
    // moments.
    const MainViewBars bars = AskHook(MainViewHooks::Get().HeroBars, MainViewBars{});
    if (plaf::Sprite* head = HeadIcon.Get()) {
        // The hook sets the head sprite first, so that MakePixelPerfect works on the new image
        // rather than the previous one.
        RunHook(MainViewHooks::Get().SetHeroHeadIcon, head);
        head->MakePixelPerfect();
    }
    if (plaf::Slider* hp = Hp.Get()) hp->SetValue(BarValue(bars.hp, bars.maxHp));
    if (plaf::Label* label = lbl_hp.Get()) label->SetText(BarText(bars.hp, bars.maxHp));
    if (plaf::Slider* mp = SliderMp.Get()) mp->SetValue(BarValue(bars.mp, bars.maxMp));
    if (plaf::Label* label = lbl_mp.Get()) label->SetText(BarText(bars.mp, bars.maxMp));
}

void MainView::ResetCareerIcon() {
    if (plaf::Sprite* career = m_CareerIcon.Get()) career->MakePixelPerfect();
    if (plaf::Sprite* head = HeadIcon.Get()) RunHook(MainViewHooks::Get().SetHeroHeadIcon, head);
}

// The PK-mode window (zov_pkModeView) is the teams' and refreshes itself when it opens.
void MainView::RefreshPKMode() {
    RunHook(MainViewHooks::Get().CheckPkMode);
    RunHook(MainViewHooks::Get().RefreshPKModeSwitch);
}

void MainView::ShowBattleTitle() {
    const int32_t value = AskHook(HeroPort::Get().GetS32Value, 0, kBattleTitle);
    // The sum is made in unsigned arithmetic, where wrapping is well defined, and is then cut to
    // the 16 bits the hook takes.
    const auto titleId = static_cast<uint16_t>(static_cast<uint32_t>(value) + kBattleTitleBase);
    // False means the hero has no player controller; no title was set, so the name update event is
    // not raised.
    if (!AskHook(MainViewHooks::Get().SetHeroShowTitleId, false, titleId)) return;
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPEventArgs(MPETypes::PLAYER_UPDATE_GANG_NAME, AskHook(HeroPort::Get().Guid, ObjGUID{}).value));
}

void MainView::RefreshMapName() {
    const MapInfo* map = MainViewRefreshCurrentMap();
    if (!map) return;
    if (plaf::Label* name = lblMapName.Get()) name->SetText(DataManager::GetMapName(map->Id));
}

float MainView::PowerStep(float b) {
    if (b > 0.8f) return 1;
    if (b > 0.6f) return 0.8f;
    if (b > 0.4f) return 0.6f;
    if (b > 0.2f) return 0.4f;
    if (b > 0.1f) return 0.2f;
    return 0;
}

void MainView::RefreshTimeAndPower() {
    if (plaf::Label* clock = m_TimeNow.Get()) clock->SetText(ShortTime(CTimeZoneMgr::curTime()));
    if (plaf::Slider* power = m_PowerValue.Get()) power->SetValue(PowerStep(plaf::DeviceInfo::Current().batteryLevel));
}

// --- auto combat and ride ---

void MainView::RefreshAutoControl() {
    // The toggle is a mirror of the game's auto control state, off when there is no game object.
    // The icon follows the toggle, so without a toggle the icon is not touched.
    const AppGame* game = AppGame::Instance();
    if (plaf::Toggle* guaji = m_tglGuaji.Get()) {
        guaji->SetValue(game && game->IsAutoControl());
        SetAutoFightingIcon(guaji->Value());
    }
}

void MainView::SetAutoFightingIcon(bool isshow) {
    plaf::GameObject* holder = m_sfxAutofighting.Get();
    SfxUILoader* loader = LoaderUnder(holder);
    if (!loader) return;
    // The name is set before the object is activated, so the effect does not come up under an old
    // name. Hiding leaves the name as it is.
    if (isshow) loader->SetSfxName("sfx_ui_zidongzhandou");
    loader->GetGameObject()->SetActive(isshow);
}

void MainView::ChangeRideBtnState(bool status) {
    if (plaf::Toggle* ride = m_tglRide.Get()) ride->SetValue(status);
    // Must follow SetValue, because the position of the effect is chosen from the ride toggle's
    // current value.
    SetSFXAutofighting();
}

void MainView::SetSFXAutofighting() {
    plaf::GameObject* holder = m_sfxAutofighting.Get();
    if (!holder) return;
    plaf::Transform& t = holder->GetTransform();
    const plaf::Toggle* ride = m_tglRide.Get();
    // With the ride toggle on, only the height changes, to 420, and x and z are kept. With it off
    // or absent, the whole position goes back to (0, 350, 0).
    if (ride && ride->Value()) {
        plaf::Vector3 p = t.LocalPosition();
        p.y = 420;
        t.SetLocalPosition(p);
    } else {
        t.SetLocalPosition({0, 350, 0});
    }
}

void MainView::RefreshConveneBtnBg() {
    // There are three answers: show, hide, or none outside a party. With none the background keeps
    // its present state.
    const std::optional<bool> shown = AskHook(MainViewHooks::Get().ConveneShown, std::optional<bool>());
    plaf::GameObject* convene = btn_Convene.Get();
    plaf::GameObject* bg = convene ? convene->FindByPath("bg") : nullptr;
    if (shown && bg) bg->SetActive(*shown);
}

// --- the new character's welcome, quest prompt and team questions ---

void MainView::WelcomeNewCharacter() {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    const uint32_t dialogue = DataManager::GetGlobalValueValue(static_cast<global_value_Id>(kWelcomeDialogue));
    // The callback looks the layer up again instead of capturing `main`, so it does not depend on
    // that pointer still being valid when it runs.
    main->StartDialogue(0, dialogue, [] {
        if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->PushForm("zov_WelcomeView", nullptr);
    }, false);
}

void MainView::ShowQuestNotDone(uint32_t questTypeId) {
    const RuleQuestLog* log = AskHook(QuestNpcPort::Get().CreateAndGetFakeQuestLog, static_cast<const RuleQuestLog*>(nullptr), questTypeId);
    if (!log) return;
    const std::string text = log->QuestNotDone();
    // One quest type, read from the global values, never gets this prompt, even if its log has
    // text.
    if (text.empty() || questTypeId == DataManager::GetGlobalValueValue(static_cast<global_value_Id>(kQuestTipExempt))) return;
    PromptBoxMgr::PopPromptMsgBox(text, 5, nullptr);
}

void MainView::OnTeamInvitation() { TeamBoxes::PopTeamInvitation(true); }

void MainView::OnTeamInviteFollow() {
    const std::string leader = AskHook(MainViewHooks::Get().FollowLeaderName, std::string());
    // An empty name means there is nobody to follow, as when the hero leads the team, so no
    // question is asked.
    if (leader.empty()) return;
    // Neither answer captures the view, so the box may outlive it.
    TeamBoxes::PopFollowLeader(leader, [] { RunHook(MainViewHooks::Get().OnFollowLeader); },
                               [] { RunHook(MainViewHooks::Get().OnRefuseFollowLeader); });
}

void MainView::ResetSpecialBtn() {
    RefreshConveneBtnBg();
    if (plaf::GameObject* exam = btn_GuildExam.Get()) exam->SetActive(false);
}

// --- combo hit number and hit hint ---

void MainView::ShowHitNum(uint64_t hits) {
    plaf::GameObject* root = GBHitNum.Get();
    if (!root) return;
    // A fade left from an earlier hit would go on dimming the new number, so it is stopped and the
    // panel made opaque before the root is shown.
    if (auto* fade = root->GetComponent<plaf::TweenAlpha>()) fade->SetEnabled(false);
    if (auto* panel = root->GetComponent<plaf::Panel>()) panel->alpha = 1;
    root->SetActive(true);
    const std::string digits = std::to_string(hits);
    // The grid is handed the address of this list, which is why it is a member and not a local. It
    // is rebuilt on every hit with one cell per digit: 120 gives '1', '2', '0'.
    mHitData.clear();
    for (char digit : digits) {
        auto cell = std::make_shared<CodeShare::NumData>();
        cell->data = static_cast<char16_t>(digit);
        mHitData.push_back(std::move(cell));
    }
    CodeShare::UIItemGrid* grid = GridHitNum.Get();
    if (!grid) return;
    // Shifts the grid left as the number grows: 7 is placed at -3, 42 at -27 and 120 at -52.
    // Numbers of four or more digits keep the -52 of three.
    const float x = digits.size() == 1 ? -3.0f : digits.size() == 2 ? -27.0f : -52.0f;
    plaf::GameObject* go = grid->GetGameObject();
    go->GetTransform().SetLocalPosition({x, 0, 0});
    grid->DataProvider(&mHitData);
    // The scale is put back to 2.3 on each hit, so the shrink to normal size over 0.3 starts
    // afresh even if the last one was still running.
    go->GetTransform().SetLocalScale({2.3f, 2.3f, 1});
    plaf::TweenScale::Begin(go, 0.3f, {1, 1, 1});
}

void MainView::ShowHitHint() {
    if (plaf::GameObject* hint = m_HitHintObj.Get()) hint->SetActive(true);
    // Drops the timer of an earlier hint, which would otherwise hide this one too soon. A hint
    // repeated after 3 seconds thus stays until 8 seconds from the first.
    CancelInvoke("HideHitHint");
    Invoke("HideHitHint", 5, [this] { HideHitHint(); });
}

void MainView::HideHitHint() {
    if (plaf::GameObject* hint = m_HitHintObj.Get()) hint->SetActive(false);
}

void MainView::ResetMainViewState() {
    // A pending timer is not cancelled here. If it fires later it finds the hint already hidden,
    // and a new ShowHitHint cancels it first.
    HideHitHint();
    if (plaf::GameObject* kill = m_killInfo.Get()) kill->SetActive(false);
}

void MainView::EnterMapReset() {
    if (plaf::Toggle* run = m_tglRun.Get()) run->SetValue(false);
    ShowMimimap();
}

// --- map effects ---

void MainView::CheckEnterMapTips() {
    if (!OnMapOfType(15)) return;
    const GameTime* row = DBMgr::Instance().tblGameTime->GetEntry(kEnterTipsGameTime);
    if (!row) return;
    // The row's text has comma-separated fields. The first is a duration in seconds and the third
    // a list of start times split by semicolons, as in "1800,x,20:00;21:30". The second is not
    // read but must be present for the count.
    const std::vector<std::string_view> fields = SplitText(row->strTimes, ',');
    if (fields.size() < 3) return;
    const std::optional<int64_t> duration = Number(fields[0]);
    if (!duration) return;
    const DateTime now = PlafHelper::ConvertIntDatetime(AppTime::RealServerTime());
    for (std::string_view start : SplitText(fields[2], ';')) {
        const std::vector<std::string_view> hm = SplitText(start, ':');
        // A malformed start is skipped and the rest of the list is still tried, whereas a bad
        // duration above ends the whole check.
        if (hm.size() < 2) continue;
        const std::optional<int64_t> hourField = Number(hm[0]), minuteField = Number(hm[1]);
        if (!hourField || !minuteField) continue;
        const int64_t hour = *hourField, minute = *minuteField;
        // Starts are matched by hour, and the first one in the current hour settles the result:
        // both paths after this line return.
        if (hour != now.Hour()) continue;
        if (now.Minute() >= minute + *duration / 60) return;
        // The time left until the end, used as how long the prompt stays. With a start of 20:00, a
        // duration of 1800 and the clock at 20:10:15, it is (30 + 0 - 10) * 60 - 15 = 1185
        // seconds. From 20:30 on, the test above has already returned. The duration is cut to
        // whole minutes.
        const int64_t seconds = (*duration / 60 + minute - now.Minute()) * 60 - now.Second();
        PromptBoxMgr::SpecialPopPromptMsgBox(DataManager::GetText4UI(kEnterTipsText), static_cast<float>(seconds), nullptr);
        return;
    }
}

void MainView::OutchengchongTown() {
    // The full-screen effect survives only on maps of type 28; with no current map it is switched
    // off as well.
    if (!OnMapOfType(28))
        if (plaf::GameObject* sfx = m_sfxFullScreen.Get()) sfx->SetActive(false);
}

void MainView::PlayFullSfx(bool isplay, uint32_t m_modelId) {
    plaf::GameObject* holder = m_sfxFullScreen.Get();
    if (!holder) return;
    // The holder is switched whether or not the model id is known. An id without a row leaves the
    // loader with the name it had.
    holder->SetActive(isplay);
    if (const ResourceModel* row = DBMgr::Instance().tblResourceModel->GetEntry(m_modelId))
        if (SfxUILoader* loader = LoaderUnder(holder)) loader->SetSfxName(row->strFile);
}

void MainView::PlayFullSfxtime(const std::string& sfxname) {
    plaf::GameObject* holder = m_sfxFullScreen.Get();
    if (!holder) return;
    // Turning the holder off, naming the effect and turning it on again gives a fresh activation
    // even when an effect was already showing.
    holder->SetActive(false);
    if (SfxUILoader* loader = LoaderUnder(holder)) loader->SetSfxName(sfxname);
    holder->SetActive(true);
}
