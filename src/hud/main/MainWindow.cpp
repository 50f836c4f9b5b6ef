/*
 * Drives the main HUD window: head, bars, mount, buffs, menus, chat strip, party list, task panel
 * and interaction button. OnOpen puts the parts into their starting state; after that, changes
 * come in through OnMPEventHandler for game events and myOnAttrDataChanged for hero attributes,
 * and both pass them on to small refresh methods that read the current state again. The safe-area
 * flag is shared by the menus and the mount bar, so it must be updated before either is refreshed.
 * Chat lines are collected first and drawn later from OnFrame.
 */
#include "hud/main/MainWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "app/CTimeZoneMgr.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "combat/input/SkillGroupCtrl.h"
#include "control/GameState.h"
#include "data/DataManager.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/siege/zov_pkModeView.h"
#include "features/guild/Team.h"
#include "features/guild/team/TeamItemData.h"
#include "features/guild/team/TeamWindow.h"
#include "features/social/Social.h"
#include "data/ObjectProperties.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "features/social/chat/ChatCache.h"
#include "frontend/settings/GameSetting.h"
#include "hud/TeamBoxes.h"
#include "hud/main/MainWindowNeighbours.h"
#include "hud/mainview/MainView.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/UiTools.h"
#include "ui/text/MarkupEscape.h"
#include "combat/records/BuffDataInfo.h"
#include "data/rows/SpellRows.h"
#include "net/GameSession.h"
#include "world/Hero.h"
#include "world/Locatable.h"
#include "world/LocatableController.h"
#include "world/ObjectProperty.h"

namespace {

using UP = ObjectProperties::UNIT_PROPERTIES;
using PP = ObjectProperties::PLAYER_PROPERTIES;
using U64 = ObjectProperties::UNIT64_PROPERTIES;
using P64 = ObjectProperties::PLAYER64_PROPERTIES;

// Turns the property enumerations into plain cell numbers. The functions are constexpr because the
// results serve as case labels in myOnAttrDataChanged, where unit and player cells stand in one
// switch and so must not share a number.
constexpr uint32_t Cell(PP p) { return static_cast<uint32_t>(p); }
constexpr uint32_t Cell(UP p) { return static_cast<uint32_t>(p); }
constexpr uint32_t Cell(U64 p) { return static_cast<uint32_t>(p); }
constexpr uint32_t Cell(P64 p) { return static_cast<uint32_t>(p); }
// A 64-bit cell is reported as changed under its number plus OBJECT_VALUE64_START, while
// GetS64Value takes the bare number. Use this for comparing attribute ids, not for reading values.
constexpr uint32_t Attr64(uint32_t cell) { return ObjectProperty::OBJECT_VALUE64_START + cell; }

constexpr uint32_t kZoneSafe = static_cast<uint32_t>(ObjectProperties::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE);
constexpr uint32_t kMainTalkWelcome = 7627;
constexpr int32_t kServerChannel = 6;  // tServer
constexpr uint64_t kCantFindPlayerText = 400000405;
constexpr uint32_t kCreatureObjectType = 9;  // TYPE_CREATURE
constexpr uint32_t kAncientBattlefieldMap = 54;

// Values of MapInfo::type that the task panel and the activity tips tell apart; types not listed
// get the ordinary quest panel.
enum class MapType : uint32_t {
    WorldMap = 1, DemonSquare = 3, BloodyCastle = 4, RedFortress = 5, PhantomTemple = 6, SoulSquare = 7,
    Maze = 10, ImperialFortress = 11, RefineTower = 12, DuelField = 13,
};

// Gives 0 while no map is loaded. No MapType has that value, so callers fall into their default
// case.
uint32_t CurrentMapType() {
    const MapInfo* info = GameState::Instance().MapInfo;
    return info ? info->type : 0;
}

} // namespace

plaf::Ref<MainWindow> MainWindow::mInstance;

void MainWindow::Awake() {
    TableForm::Awake();
    GameSetting::Instance().m_openActivityTipsEvent = false;
    if (plaf::Label* fps = m_fpsLbl.Get()) fps->GetGameObject()->SetActive(false);
    mInstance = this;
    m_bReceiveHeroAttrChange = true;
    ResetChildPosition();
    plaf::SetActive(m_chatNpcObj, false);
    if (CodeShare::UIItemGrid* grid = m_MyTeamMenberGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnClickTeamMember(cell); };
}

// Keeps the side anchors clear of screen cut-outs. The larger of the left and right margins is
// used on both sides, so the layout stays symmetrical: on a screen 2400 wide with a safe area
// starting at 100 and 2240 wide, the margins are 100 and 60, and both sides move in by 100. Sides
// not listed in the switch keep their offset.
void MainWindow::ResetChildPosition() {
    const plaf::Resolution screen = plaf::Screen::CurrentResolution();
    const plaf::ScreenRect safe = plaf::Screen::SafeArea();
    const float inset = std::max(safe.x, static_cast<float>(screen.width) - (safe.x + safe.width));
    using S = plaf::Anchor::Side;
    for (plaf::Anchor* anchor : plaf::UiTools::ComponentsInChildren<plaf::Anchor>(*GetGameObject(), true)) {
        switch (anchor->side) {
        case S::BottomLeft: case S::Left: case S::TopLeft: anchor->pixelOffset = {inset, 0}; break;
        case S::TopRight: case S::Right: case S::BottomRight: anchor->pixelOffset = {-inset, 0}; break;
        case S::Center: anchor->pixelOffset = {0, 0}; break;
        default: break;
        }
        // Switched off and on after the offset is written, so that the anchor is enabled again
        // with the new value already in place.
        anchor->SetEnabled(false);
        anchor->SetEnabled(true);
    }
}

// Brings the window to a known state whatever the last session on screen left behind. The task
// panel is chosen from the current map by passing 0, and SWITCHSCENE is queued after the window's
// own parts have been reset.
void MainWindow::OnOpen() {
    TableForm::OnOpen();
    plaf::SetActive(taskFinishPanel, false);
    InitChatData();
    RefreshPKMode();
    LoadMyTeamGridData();
    // Makes the team window (hidden) when there is none yet; it shows the team dots.
    if (TeamWindow* team = TeamWindow::Instance()) team->InitRedDot();
    ResetCurrMapTaskBar(0);
    RefreshAutoCombatSprite();
    plaf::SetActive(npcDisable, false);
    ChangeBtnMenuActive(false);
    plaf::SetActive(m_MapBottomBtns, true);
    IsHideOtherPlayer = true;
    plaf::SetActive(heroBuffTips, false);
    ResetActivityTips();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::SWITCHSCENE);
    if (MainView* view = m_mainView.Get()) view->OpenCarried();
}

void MainWindow::OnFrame() {
    TableForm::OnFrame();
    // Time is counted just while undrawn lines are waiting, and further lines do not restart it. A
    // burst of messages therefore costs one rebuild, once the count has passed 1, instead of one
    // per message.
    if (m_chatCacheChanged) {
        const AppGame* app = AppGame::Instance();
        m_chatCacheUpdateTime += app ? app->RealDeltaTime(true) : plaf::Time::UnscaledDeltaTime();
        if (m_chatCacheUpdateTime > 1) RebuildChatStrip();
    }
    if (plaf::Label* clock = m_curTime.Get()) {
        const DateTime now = CTimeZoneMgr::curTime();
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", now.Hour(), now.Minute());
        clock->SetText(text);
    }
    GameSetting::Instance().LoadPlayerSettingFinish();
}

void MainWindow::OnDestroyed() {
    TableForm::OnDestroyed();
    // Drops a ResetMenuScale call that may still be pending from ChangeBtnMenuActive.
    CancelInvoke();
}

// --- head and bars ---

void MainWindow::SetHeadData() {
    const Hero& hero = Hero::Instance();
    if (plaf::Label* name = m_name.Get()) name->SetText(hero.Name());
    if (plaf::Label* lv = level.Get()) lv->SetText(StringBuilderManager::FormatArgs("Lv:{0}", {std::to_string(hero.GetLevel())}));
    DataManager::SetSectIconByCareer(headicon.Get(), static_cast<uint32_t>(hero.GetS32Value(Cell(PP::PLAYER_FIELD_CAREER))),
                                     static_cast<uint32_t>(hero.GetS32Value(Cell(PP::PLAYER_FIELD_TRANSFER_NUM))));
}

// A maximum below 1 gives a full bar, which also avoids dividing by zero; the label still shows
// the real numbers. For example, 250 of 1000 sets the slider to 0.25 and the text to "250 / 1000".
// Either widget may be null.
void MainWindow::SetBar(plaf::Slider* slider, plaf::Label* label, int64_t current, int64_t maximum) {
    if (slider) slider->SetValue(maximum >= 1 ? static_cast<float>(current) / static_cast<float>(maximum) : 1.0f);
    if (label) label->SetText(StringBuilderManager::FormatArgs("{0} / {1}", {std::to_string(current), std::to_string(maximum)}));
}

void MainWindow::RefreshHPMP() {
    const Hero& hero = Hero::Instance();
    SetBar(hpSlider.Get(), hpLbl.Get(), hero.GetS64Value(Cell(U64::UNIT64_FIELD_HP)), hero.GetS64Value(Cell(U64::UNIT64_FIELD_HP_MAX)));
    SetBar(mpSlider.Get(), mpLbl.Get(), hero.GetS64Value(Cell(U64::UNIT64_FIELD_MP)), hero.GetS64Value(Cell(U64::UNIT64_FIELD_MP_MAX)));
}

void MainWindow::RefreshAGSD() {
    const Hero& hero = Hero::Instance();
    SetBar(agSlider.Get(), agLabel.Get(), hero.GetS64Value(Cell(U64::UNIT64_FIELD_AG)), hero.GetS64Value(Cell(U64::UNIT64_FIELD_AG_MAX)));
    const int64_t sd = hero.GetS64Value(Cell(U64::UNIT64_FIELD_SD));
    SetBar(sdSlider.Get(), sdLabel.Get(), sd, hero.GetS64Value(Cell(U64::UNIT64_FIELD_SD_MAX)));
    if (sd == 0)
        if (AppGame* app = AppGame::Instance()) app->PlayAudio("voice_audio534", PlayAudioType::UI, false);
}

void MainWindow::RefreshExpBar() {
    const Hero& hero = Hero::Instance();
    const int64_t exp = hero.GetS64Value(Cell(P64::PLAYER64_FIELD_EXP));
    const int64_t need = hero.GetS64Value(Cell(P64::PLAYER64_FIELD_LVUP_EXP));
    // A requirement of 0 shows a full bar, like the other bars.
    const float value = need != 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
    if (plaf::Slider* bar = expSlider.Get()) bar->SetValue(value);
    // Capped at 1, unlike the bar above, which gets the raw ratio: 150 of 100 sends 1.5 there and
    // 1 here.
    if (plaf::Slider* bar = stewardExpSlider.Get()) bar->SetValue(std::min(value, 1.0f));
    if (plaf::Label* label = lblexp.Get()) label->SetText(StringBuilderManager::FormatArgs("{0}/{1}", {std::to_string(exp), std::to_string(need)}));
}

// --- mount bar ---

void MainWindow::ShowMountHP() {
    const std::shared_ptr<const MainWindowGuardItem> item = AskHook(MainWindowNeighbours::Get().GuardItem, std::shared_ptr<const MainWindowGuardItem>());
    const Hero& hero = Hero::Instance();
    bool visible = item && (item->isMount ? hero.IsRidingMount() : !isSafeArea);
    visible = visible && !isSafeArea && GameState::Instance().InstanceGuid.TID() != static_cast<uint32_t>(MapType::RedFortress);
    plaf::SetActive(mount_Root, visible);
    if (!visible) return;
    if (plaf::Label* name = mountName.Get()) name->SetText(item->name);
    mountHpMax = item->durabilityMax;
    if (plaf::Sprite* fill = mountHpSlider.Get())
        fill->SetFillAmount(std::max(mountHpMax > 0 ? static_cast<float>(item->life) / static_cast<float>(mountHpMax) : 0.0f, 0.0f));
}

// Lighter update than ShowMountHP: it does not touch the name and divides by the mountHpMax that
// ShowMountHP stored earlier. With 200 stored, a life of 50 fills a quarter. Until a maximum has
// been stored the fill is 0, and a fill of 0 hides the bar, as does a safe area.
void MainWindow::SetMountHp() {
    const std::shared_ptr<const MainWindowGuardItem> item = AskHook(MainWindowNeighbours::Get().GuardItem, std::shared_ptr<const MainWindowGuardItem>());
    if (!item) {
        plaf::SetActive(mount_Root, false);
        return;
    }
    float fill = mountHpMax > 0 ? static_cast<float>(item->life) / static_cast<float>(mountHpMax) : 0.0f;
    fill = std::max(fill, 0.0f);
    if (plaf::Sprite* bar = mountHpSlider.Get()) bar->SetFillAmount(fill);
    plaf::SetActive(mount_Root, fill != 0 && !isSafeArea);
}

// --- buffs ---

void MainWindow::RefreshHeroBuff() {
    heroBuffList.clear();
    for (const auto& [group, buffs] : Hero::Instance().GetAllGroupSpellBuffs()) {
        (void)group;
        // One icon per group: just the first buff of a group is looked at, and if that one is
        // empty or has a spellEffectStyle of 0 the whole group is left out, even when later buffs
        // in it would qualify.
        if (buffs.empty() || !buffs.front().second) continue;
        const auto& buff = buffs.front().second;
        if (!buff->pLEProto || !buff->pLEProto->info || buff->pLEProto->info->spellEffectStyle == 0) continue;
        heroBuffList.push_back(buff);
    }
    if (CodeShare::UIItemGrid* grid = heroBuffGrid.Get()) grid->DataProvider(&heroBuffList);
}

// Works from a copy of heroBuffList, so RefreshHeroBuff has to run first for the tips to be
// current, as the UPDATE_AURA_BUFF case does.
void MainWindow::GetHeroBuffTips() {
    BuffTipsList = heroBuffList;
    CodeShare::UIItemGrid* grid = BuffTipsGrid.Get();
    if (grid) grid->DataProvider(&BuffTipsList);
    if (plaf::Sprite* bg = buffTipsBg.Get(); bg && grid)
        bg->height = static_cast<int>(std::min(static_cast<float>(BuffTipsList.size()) * std::trunc(grid->cellHeight), kBuffTipsMaxHeight));
    if (BuffTipsList.empty()) plaf::SetActive(heroBuffTips, false);
    if (grid) grid->Reposition();
}

void MainWindow::RefreshPKMode() {
    Hero::Instance().CheckPkMode();
    if (zov_pkModeView* view = zov_pkModeView::Instance()) view->RefreshCurrPKMode();
}

// --- menus ---

void MainWindow::ChangeBtnMenuActive(bool isMenuActive) {
    // Set before the early return below, so the sprite follows the request even when the tweener
    // is missing or already in the wanted state.
    if (plaf::Sprite* s = select.Get()) s->SetAlpha(isMenuActive ? 0.0f : 1.0f);
    CodeShare::UIPositionTweener* tweener = m_btnMenuTweener.Get();
    if (!tweener || tweener->isActive == isMenuActive) return;
    // Picked from the state before the change, so it has to be read ahead of OnClickChange. That
    // form is shown at full size while the tween runs and shrunk to nothing once its duration is
    // over.
    const size_t index = tweener->isActive ? 1 : 0;
    plaf::GameObject* element = index < tweener->m_Forms.size() ? tweener->m_Forms[index].Get() : nullptr;
    if (element) element->GetTransform().SetLocalScale({1, 1, 1});
    tweener->OnClickChange();
    // The delayed call holds a reference and checks it again instead of keeping the raw pointer,
    // because the form may be destroyed before the tween ends.
    plaf::Ref<plaf::GameObject> later(element);
    Invoke("ResetMenuScale", tweener->duration, [later] {
        if (plaf::GameObject* e = later.Get()) e->GetTransform().SetLocalScale({0, 0, 0});
    });
}

// OnClickChange takes no wanted state, so it is called just when the current state differs;
// otherwise asking twice for the same state would undo the first call.
void MainWindow::OnClickOpenTopMenu(bool isTopMenuActive) {
    if (CodeShare::UIPositionTweener* tweener = m_BtnTopMenuTweener.Get(); tweener && tweener->isActive != isTopMenuActive)
        tweener->OnClickChange();
}

// Matches the menus to isSafeArea: inside, the button menu opens and the top menu is left as it
// is; outside, both close. It runs when the PvP flags change and on ClickRoulette, and it reads
// the stored flag, so that flag must already be up to date.
void MainWindow::OnClickChange() {
    ChangeBtnMenuActive(isSafeArea);
    if (!isSafeArea) OnClickOpenTopMenu(false);
    if (plaf::Toggle* toggle = MenuBtnTog.Get()) toggle->SetValue(isSafeArea);
}

// --- chat strip ---

void MainWindow::ShowChatMessage(int32_t channelNum, const std::string& sendername, ObjGUID senderId, const std::string& msg,
                                 uint32_t viplevel, uint32_t /*senderFaction*/) {
    const std::string color = DataManager::GetColorChat(channelNum);
    // Leaves before anything is stored, so a line from an ignored sender neither takes a place in
    // the cache nor triggers a rebuild.
    if (const Social* social = Hero::Instance().social(); social && social->IsIgnore(senderId)) return;
    // Searching backwards from position 0 can match just at the start of the name. Such senders
    // get the plain name format even with a VIP level.
    const bool gm = sendername.rfind("GM", 0) == 0;
    const std::string prefix = DataManager::GetColorTextChat(channelNum, false);
    std::string text = msg;
    if (channelNum == kServerChannel && text == "Can't Find Player!") text = DataManager::GetTextById(kCantFindPlayerText);
    std::string sender;
    // The sender's name as plain text inside the line's link: its brackets cannot open mark-up.
    const std::string name = EscapeMarkup(sendername);
    if (!sendername.empty()) {
        // The placeholders are numbered by argument, not by position: {3} is the channel colour
        // and stands before {2}, the name. The sender's id goes into the url part, which makes the
        // name a link, and [-] ends the colour before the link is closed.
        if (!gm && viplevel != 0)
            sender = StringBuilderManager::FormatArgs(" {0}[url={1}]{3}{2}[-][/url]",
                            {DataManager::GetSpokesmanHexColorByVipLevel(static_cast<int32_t>(viplevel)), std::to_string(senderId.value), name, color});
        else
            sender = StringBuilderManager::FormatArgs("[url={0}]{2}{1}[-][/url]", {std::to_string(senderId.value), name, color});
    }
    m_chatCache.push_back(prefix + sender + StringBuilderManager::FormatArgs("{1}{0}[-]", {text, color}));
    // Lines are added one at a time, so removing one is enough to stay within kChatLines; the
    // oldest goes first.
    if (m_chatCache.size() > kChatLines) m_chatCache.erase(m_chatCache.begin());
    m_chatCacheChanged = true;
}

// Redraws the strip from m_chatCache alone, so the lines InitChatData put there directly disappear
// at the first rebuild. Resetting the flag and the time makes the next message start a new wait.
void MainWindow::RebuildChatStrip() {
    if (plaf::TextList* list = mTextList.Get()) {
        list->Clear();
        for (const std::string& line : m_chatCache) list->Add(line);
    }
    m_chatCacheChanged = false;
    m_chatCacheUpdateTime = 0;
}

void MainWindow::InitChatData() {
    plaf::TextList* list = mTextList.Get();
    if (!list) return;
    list->Clear();
    if (const ChatCache* chat = ChatCache::Instance()) {
        const auto& cached = chat->_localChatCache;
        // Starts at the last two cached lines: with 5 entries it begins at 3 and shows 3 and 4.
        // The size test comes first because the subtraction is unsigned and would wrap round with
        // fewer than two entries.
        for (size_t i = cached.size() > 2 ? cached.size() - 2 : 0; i < cached.size(); ++i)
            list->Add(cached[i]->channelName + cached[i]->name + cached[i]->chat);
    }
    const GameState& state = GameState::Instance();
    list->Add(StringBuilderManager::FormatArgs("[6091f6]{0}", {DataManager::GetText4UI(kMainTalkWelcome) + state.MapName.value_or("")}));
}

// --- party ---

void MainWindow::LoadMyTeamGridData() {
    // Cleared before the team is looked at, so without a team the grid receives an empty list and
    // the old cells go away.
    m_MyTeamMemberDataList.clear();
    if (const Team* team = Hero::Instance().m_Team) {
        int32_t num = 0;
        auto add = [&](std::shared_ptr<wupa_TeamMemberData> member) {
            auto record = std::make_shared<TeamItemData>();
            record->memberData = std::move(member);
            record->num = ++num;
            m_MyTeamMemberDataList.push_back(record);
        };
        // The leader is added first and gets number 1; the others follow in the order of
        // m_newMembers. Since the leader may be in that container too, it is skipped both by
        // pointer and by guid, as the same member can be held in two objects. Leader A with
        // members A, B and C gives A 1, B 2, C 3. With no leader known, numbering starts at the
        // first member.
        const std::shared_ptr<wupa_TeamMemberData> leader = team->GetLeaderInfo();
        if (leader) add(leader);
        for (const auto& [guid, member] : team->m_newMembers)
            if (member && member != leader && (!leader || member->objGUID != leader->objGUID)) add(member);
    }
    if (CodeShare::UIItemGrid* grid = m_MyTeamMenberGrid.Get()) grid->DataProvider(&m_MyTeamMemberDataList);
}

void MainWindow::ShowTeamInvitation() { TeamBoxes::PopTeamInvitation(false); }

// --- task panel ---

void MainWindow::ShowTaskPair(plaf::GameObject* panel, plaf::GameObject* button) {
    if (panel) panel->SetActive(true);
    if (button) button->SetActive(true);
}

// Shows one panel with its button. Everything is switched off first, so that no pair from the
// previous map or phase stays up. A value of 1 picks the wolf soul pair, 2 keeps just the spider
// pair set above, and 0 decides by map type; other values end with the quest pair. Cases that
// break go on to the shared ShowTaskPair at the end, while those that also hide TeamObj mostly
// show their pair themselves and return.
void MainWindow::ResetCurrMapTaskBar(uint32_t extrValue) {
    const bool spider = extrValue == 2;
    for (auto* panel : {&taskWindow, &gameCopyInfoView, &phantomTempleView, &soulSquareView, &m_wolfSoulBattleView,
                        &demonSquareMainView, &fakeDemonSquareView, &imperialFortressView, &mazeTaskWindow,
                        &refineTowerTaskWindow, &siegeWarTaskWindow, &duleViewTaskWindow, &m_ancientBattleFieldView})
        plaf::SetActive(*panel, false);
    for (auto* button : {&RoleTaskBtn, &GameCopyInfoBtn, &SoulSquareBtn, &PhantomTempMainBtn, &WolfSoulBattleBtn, &DemonSquareBtn,
                         &FakeDemonSquareBtn, &ImperialFortressBtn, &MazeTaskBtn, &RefineTowerTaskBtn, &SiegeWarTaskBtn,
                         &DuelBtn, &m_ancientBattleFieldBtn})
        plaf::SetActive(*button, false);
    plaf::SetActive(m_spiderHatachView, spider);
    plaf::SetActive(m_spiderHatachBtn, spider);
    plaf::SetActive(m_ExitDuelBtn, false);
    plaf::SetActive(taskBtn, true);

    plaf::GameObject* panel = taskWindow.Get();
    plaf::GameObject* button = RoleTaskBtn.Get();
    if (extrValue == 1) {
        plaf::SetActive(m_wolfSoulBattleView, true);
        panel = m_wolfSoulBattleView.Get();
        button = WolfSoulBattleBtn.Get();
    } else if (spider) {
        return;
    } else if (extrValue == 0) {
        const GameState& state = GameState::Instance();
        switch (static_cast<MapType>(CurrentMapType())) {
        case MapType::WorldMap:
            if (state.MAPID() == kAncientBattlefieldMap) {
                ShowTaskPair(m_ancientBattleFieldView.Get(), m_ancientBattleFieldBtn.Get());
                plaf::SetActive(TeamObj, false);
                return;
            }
            break;
        case MapType::DemonSquare: {
            // The first number of this global value is a quest type. Holding a quest of that type
            // selects the fake square's panel; an empty value counts as the real square.
            const std::vector<uint32_t> fake = DataManager::GetGlobalValueU32Vals(global_value_Id::FakeDevilsSquare);
            const bool isFake = !fake.empty() && AskHook(MainWindowNeighbours::Get().HasQuestOfType, false, fake.front());
            if (isFake) ShowTaskPair(fakeDemonSquareView.Get(), FakeDemonSquareBtn.Get());
            else ShowTaskPair(demonSquareMainView.Get(), DemonSquareBtn.Get());
            plaf::SetActive(TeamObj, false);
            return;
        }
        case MapType::BloodyCastle: case MapType::RedFortress:
            panel = gameCopyInfoView.Get();
            button = GameCopyInfoBtn.Get();
            break;
        case MapType::PhantomTemple:
            panel = phantomTempleView.Get();
            button = PhantomTempMainBtn.Get();
            break;
        case MapType::SoulSquare:
            ShowTaskPair(soulSquareView.Get(), SoulSquareBtn.Get());
            plaf::SetActive(TeamObj, false);
            return;
        case MapType::Maze:
            plaf::SetActive(taskWindow, false);
            panel = mazeTaskWindow.Get();
            button = MazeTaskBtn.Get();
            break;
        case MapType::ImperialFortress:
            ShowTaskPair(imperialFortressView.Get(), ImperialFortressBtn.Get());
            plaf::SetActive(TeamObj, false);
            return;
        case MapType::RefineTower:
            // At stage 5 the panel and button keep their starting values, so the ordinary quest
            // pair is shown.
            if (AskHook(MainWindowNeighbours::Get().RefineTowerStage, 0) != 5) {
                panel = refineTowerTaskWindow.Get();
                button = RefineTowerTaskBtn.Get();
            }
            break;
        case MapType::DuelField:
            // Two buttons end up visible here: DuelBtn directly, and m_ExitDuelBtn as the partner
            // of the duel panel.
            plaf::SetActive(DuelBtn, true);
            plaf::SetActive(TeamObj, false);
            panel = duleViewTaskWindow.Get();
            button = m_ExitDuelBtn.Get();
            break;
        default: break;
        }
    }
    ShowTaskPair(panel, button);
}

void MainWindow::ResetActivityTips() {
    CodeShare::UIItemGrid* grid = ActivityTipsGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (auto& record : ActivityMgr::Instance().ShownTips()) list.push_back(record);
    const GameState& state = GameState::Instance();
    // The list is emptied outside world maps, and on map 39 while the siege status is Playing. It
    // is still handed to the grid afterwards, so tips already on screen are removed and not just
    // left unrefreshed.
    if (CurrentMapType() != static_cast<uint32_t>(MapType::WorldMap) || (state.MAPID() == 39 && SiegeWarMgr::Instance().m_status == SiegeWarMgr::ActvtStatus::Playing))
        list.clear();
    grid->DataProvider(&list);
}

// --- interaction ---

void MainWindow::RefreshLocatableInteractiveBtn() { plaf::SetActive(m_chatNpcObj, false); }

// The button appears for creatures alone. A loot object hides it but is still remembered as the
// interaction target; a null target hides it and keeps the earlier one.
void MainWindow::RefreshLocatableInteractiveBtn(LocatableController* target) {
    const Locatable* data = target ? target->locatable() : nullptr;
    const bool creature = data && static_cast<uint32_t>(data->GetObjectType()) == kCreatureObjectType;
    plaf::SetActive(m_chatNpcObj, creature);
    if (target) m_selectInteractionTarget = target;
}

void MainWindow::RefreshAutoCombatSprite() {
    const AppGame* app = AppGame::Instance();
    if (plaf::Sprite* s = m_sprAutoCombat.Get())
        s->spriteName = app && app->IsAutoControl() ? "start_automatic_combat" : "end_automatic_combat";
}

// --- events and attributes ---

void MainWindow::ResetSkillGroup() {
    if (SkillGroupCtrl* bar = mSkillGroupCtrl.Get()) bar->SetSkillGroup(false);
}

// Unlike myOnAttrDataChanged, this does not test whether the window is active, so events change
// its state while it is hidden too.
void MainWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler: SetMountHp(); ShowMountHP(); break;
    case MPETypes::MainWindowRefreshTask: ResetCurrMapTaskBar(args.Param<uint32_t>(0)); break;
    case MPETypes::OnUnitPoisonStatusChanged:
        // The event can concern other units as well, so the hero's guid is compared before the HP
        // sprite is changed.
        if (args.UID == Hero::Instance().Guid().value)
            if (plaf::Sprite* s = m_hpSprite.Get()) s->spriteName = args.Param<bool>(0) ? "zhongdu" : "hp";
        break;
    case MPETypes::OnActvtMessageStatusChanged: case MPETypes::OPEN_ACTIVITY_TIPS: ResetActivityTips(); break;
    case MPETypes::QUEST_REMOVE:
        // Switched off first because the panel may still be showing from the quest before; setting
        // an active object active again would not restart it.
        plaf::SetActive(taskFinishPanel, false);
        plaf::SetActive(taskFinishPanel, true);
        if (AppGame* app = AppGame::Instance()) app->PlayAudio("voice_audio519", PlayAudioType::UI, false);
        break;
    case MPETypes::TEAM_UPDATE: case MPETypes::TEAM_LIST_UPDATE: case MPETypes::TEAM_JOIN_REQUEST_UPDATE:
    case MPETypes::TEAM_CHANGE_LEADER:
        LoadMyTeamGridData();
        break;
    case MPETypes::TEAM_INVITATION: ShowTeamInvitation(); break;
    case MPETypes::SKILL_UPGRADE:
        // The learned spells are asked for again before the skill bar is reset.
        if (GameSession* session = GameSession::Instance()) session->SendQueryAllLearnedSpells();
        ResetSkillGroup();
        break;
    case MPETypes::EVENT_EQUIP_UPDATE: case MPETypes::SKILL_UPGRADE_: ResetSkillGroup(); break;
    case MPETypes::START_AUTO_COMBAT:
        if (plaf::Sprite* s = m_sprAutoCombat.Get()) s->spriteName = "start_automatic_combat";
        break;
    case MPETypes::END_AUTO_COMBAT:
        if (plaf::Sprite* s = m_sprAutoCombat.Get()) s->spriteName = "end_automatic_combat";
        break;
    case MPETypes::UPDATE_AURA_BUFF: RefreshHeroBuff(); GetHeroBuffTips(); break;
    case MPETypes::GAME_COPY_PHASE_REFRESH: gameCopyPhase = static_cast<GameCopyPhase>(args.Param<int32_t>(0)); break;
    case MPETypes::NPCDISABLE: plaf::SetActive(npcDisable, true); break;
    case MPETypes::HeadDataLoadComplete: SetHeadData(); break;
    case MPETypes::ClickRoulette: OnClickChange(); break;
    case MPETypes::REFRESH_LOCATABLE_INTERACTIVE: RefreshLocatableInteractiveBtn(); break;
    case MPETypes::NEW_LOCATABLE_INTERACTIVE:
        // The cast succeeds just for a stored LocatableController*, the exact type
        // InteractiveSearch puts in the event. A pointer of a derived class, a missing parameter
        // or a null pointer leaves the button unchanged.
        if (!args.m_Params.empty())
            if (auto* const* target = std::any_cast<LocatableController*>(&args.m_Params[0]); target && *target)
                RefreshLocatableInteractiveBtn(*target);
        break;
    case MPETypes::NEW_MAIL_TIPS: plaf::SetActive(emailFrame, true); break;
    default: break;
    }
}

void MainWindow::myOnAttrDataChanged(uint32_t attrId) {
    TableForm::myOnAttrDataChanged(attrId);
    // Attribute changes are ignored while the window is inactive, so a bar can be out of date
    // until its attribute changes again or something else refreshes it.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    const Hero& hero = Hero::Instance();
    switch (attrId) {
    case Attr64(Cell(U64::UNIT64_FIELD_HP)): case Attr64(Cell(U64::UNIT64_FIELD_HP_MAX)):
    case Attr64(Cell(U64::UNIT64_FIELD_MP)): case Attr64(Cell(U64::UNIT64_FIELD_MP_MAX)):
        RefreshHPMP();
        break;
    case Attr64(Cell(U64::UNIT64_FIELD_AG)): case Attr64(Cell(U64::UNIT64_FIELD_AG_MAX)):
    case Attr64(Cell(U64::UNIT64_FIELD_SD)): case Attr64(Cell(U64::UNIT64_FIELD_SD_MAX)):
        RefreshAGSD();
        break;
    case Attr64(Cell(P64::PLAYER64_FIELD_EXP)): case Attr64(Cell(P64::PLAYER64_FIELD_LVUP_EXP)): RefreshExpBar(); break;
    case Cell(UP::UNIT_FIELD_LEVEL): SetHeadData(); break;
    case Cell(PP::PLAYER_FIELD_FLAGS): RefreshAutoCombatSprite(); ShowMountHP(); break;
    case Cell(PP::PLAYER_FIELD_PVP_FLAGS):
        // Stored first, because both OnClickChange and ShowMountHP below decide by isSafeArea; in
        // the other order they would act on the previous zone.
        isSafeArea = (static_cast<uint32_t>(hero.GetS32Value(Cell(PP::PLAYER_FIELD_PVP_FLAGS))) & kZoneSafe) != 0;
        OnClickChange();
        ShowMountHP();
        break;
    case Cell(PP::PLAYER_FIELD_PK_MODE): RefreshPKMode(); break;
    case Cell(PP::PLAYER_FIELD_DISP_MOUNT):
        // Reads the zone bit straight from the flags and not from isSafeArea, so the test holds
        // even if the case above has not run yet for the latest flags.
        if (hero.GetS32Value(Cell(PP::PLAYER_FIELD_DISP_MOUNT)) != 0 &&
            (static_cast<uint32_t>(hero.GetS32Value(Cell(PP::PLAYER_FIELD_PVP_FLAGS))) & kZoneSafe) == 0)
            ShowMountHP();
        break;
    default: break;
    }
}
