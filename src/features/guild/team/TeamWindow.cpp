/*
 * Runs the team window: four tabbed lists (own team, nearby teams, nearby players, join requests),
 * a settings panel, a goal filter and a small menu for a selected member. Button messages arrive
 * by name in ReceiveUiMessage, which picks a handler; handlers send requests through TeamHandler
 * or TeamInfoRequests. Lists are rebuilt from the hero's team, the server data cache and the
 * player directory, then shown through ShowRows. The goal label doubles as state: it is the text
 * sent with a team update, so it must be set before SendChangeTeamInfo runs.
 */
#include "features/guild/team/TeamWindow.h"

#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/ChequeType.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "data/TeamRequest.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/SpawnRows.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/TeamHooks.h"
#include "features/guild/team/TeamInfoRequests.h"
#include "features/guild/team/TeamItemData.h"
#include "features/guild/team/TeamViewSupport.h"
#include "features/guild/team/stTeamListInfo.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace {
constexpr const char* kWindowName = "TeamWindow";
constexpr uint32_t kNoTargetText = 10616, kFirstTargetText = 10617;
constexpr uint32_t kMemberCountText = 10610, kCreateInTeamText = 13745;
constexpr uint32_t kDisbandRefusedText = 13514, kLeaveRefusedText = 13515, kLeaderTeleportText = 10646;
constexpr uint32_t kLevelTooHighText = 17400, kLevelOrderText = 17401;
constexpr uint32_t kNoNearTeamText = 10640, kQuickApplyInTeamText = 10641;
constexpr uint32_t kFollowFromText = 17402, kFollowIntoText = 17403, kTransmitText = 1921, kNotInSightText = 1134;
constexpr uint32_t kNoTeamText = 13725, kNoNearTeamsText = 13726, kNoNearPlayersText = 13727, kNoApplyText = 13728;
// Two different ceilings: a team just created gets 0 to 150, while a level field left empty in the
// settings panel counts as 400, which is also the highest value accepted there.
constexpr uint32_t kMaxLevel = 400, kCreateMaxLevel = 150;
constexpr uint32_t kNoTeamMapType = 7;
constexpr uint32_t kCreateGoal = 2;


void Prompt(uint32_t text) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(text, true); }

bool On(const plaf::Ref<plaf::Toggle>& toggle) { return toggle.Get() && toggle.Get()->Value(); }

void SetOn(const plaf::Ref<plaf::Toggle>& toggle, bool on) {
    if (plaf::Toggle* t = toggle.Get()) t->SetValue(on);
}

// A level field: its whole number, none when empty or not a whole number.
std::optional<uint32_t> LevelOf(const plaf::Ref<plaf::InputField>& input) {
    // The whole text must be digits. "60" gives 60, but "60a" stops before the end, "-5" and " 60"
    // fail at the first character, and 4294967296 does not fit 32 bits; all four give none.
    // Callers therefore cannot tell a mistyped field from an empty one.
    const plaf::InputField* field = input.Get();
    if (!field || field->Value().empty()) return std::nullopt;
    const std::string& text = field->Value();
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Falls back to 0 when no current map is known. As 0 differs from kNoTeamMapType, the disband and
// leave handlers then go ahead instead of refusing.
uint32_t MapTypeNow() {
    const MapInfo* map = AskHook(GameStatePort::Get().CurrentMapInfo, static_cast<const MapInfo*>(nullptr));
    return map ? map->type : 0;
}
} // namespace

// Filled by the first OnOpen, not by Instance itself. OnOpen also uses its emptiness to tell the
// first, hidden opening from a later, visible one.
plaf::Ref<TeamWindow> TeamWindow::m_Instance;

// The five goal texts have consecutive ids, so type 1 gives 10617, type 3 gives 10619 and type 5
// gives 10621. A value outside 1 to 5 gives the no-target text 10616. A new goal type needs both a
// text next in the run and a wider range here.
std::string TeamWindow::TargetText(TEAM_TYPE type) {
    const int32_t n = static_cast<int32_t>(type);
    return DataManager::GetText4UI(n >= 1 && n <= 5 ? kFirstTargetText + static_cast<uint32_t>(n - 1) : kNoTargetText);
}

// Pushing the form is expected to reach OnOpen, which stores the instance. The result is null when
// there is no main layer, or when the instance has not been stored by the time the push returns,
// so callers must check it.
TeamWindow* TeamWindow::Instance() {
    if (!m_Instance)
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(kWindowName, nullptr);
    return m_Instance.Get();
}

void TeamWindow::Awake() {
    TableForm::Awake();
    // The select handler holds a plain pointer to this window, so the grid must not call it after
    // the window is gone. Only the own-team grid gets one, which is why the member menu opens from
    // that list alone.
    plaf::SetActive(root, true);
    if (CodeShare::UIItemGrid* grid = m_MyTeamMenberGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* selected) { OnSelectMenberGrid(selected); };
}

void TeamWindow::OnOpen() {
    if (!m_TglBtns.empty()) SetOn(m_TglBtns.front(), true);
    SelectView(0);
    plaf::SetActive(m_SetView, false);
    plaf::SetActive(m_SetViewT, false);
    plaf::SetText(m_TeamTargetLabel, std::string());
    TableForm::OnOpen();
    ShowChooseView(false);
    // This test must come before the instance is stored. Otherwise the first opening would take
    // the visible branch and the window would appear as soon as other code asked for Instance.
    if (!m_Instance) {
        // The main window's first look at the window makes it: it stays hidden and closed.
        m_Instance = plaf::Ref<TeamWindow>(this);
        plaf::SetActive(root, false);
        SafeClose(GetFormType(), false, false);
    } else {
        plaf::SetActive(root, true);
    }
    InitRedDot();
}

// Join requests waiting in the cache light the dot here, and the hook passes the same answer to
// the main screen, so the two agree. LoadApplyDataGrid calls this again after each rebuild of the
// request list.
void TeamWindow::InitRedDot() {
    const bool pending = !ServerDataCache::Instance()._teamRequestJoinInfoDic.empty();
    plaf::SetActive(redDotGo, pending);
    RunHook(TeamHooks::Get().ShowMainTeamRedDot, pending);
}

void TeamWindow::OnReset() {
    TableForm::OnReset();
    // Defaults for a hero without a team. They have to precede the reloads, because
    // LoadMyTeamGridData changes these buttons when there is a team and leaves all but
    // chuansongBtn alone when there is none.
    teamview::Enable(shezhiBtn, true);
    teamview::Enable(hanhuaBtn, true);
    teamview::Enable(creatBtn, true);
    teamview::Enable(chuansongBtn, false);
    for (int32_t tab : {0, 2, 1, 3}) RefreshGridData(tab);
}

// Shows the view at that index and hides the others, then reloads its list. An index outside the
// views hides them all, and RefreshGridData ignores any number but 0 to 3.
void TeamWindow::SelectView(int32_t i) {
    for (size_t k = 0; k < m_Views.size(); ++k) plaf::SetActive(m_Views[k], static_cast<int32_t>(k) == i);
    RefreshGridData(i);
}

void TeamWindow::RefreshGridData(int32_t i) {
    switch (i) {
    case 0: LoadMyTeamGridData(); break;
    case 1: LoadNearTeamGridData(); break;
    case 2: LoadNearPlayerGridData(); break;
    case 3: LoadApplyDataGrid(); break;
    default: break;
    }
}

void TeamWindow::ShowRows(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& rows,
                          const plaf::Ref<plaf::Label>& notice, uint32_t noticeText, int32_t& index) {
    // The loaders add one to their index for each row. Once rows exist that count is dropped and
    // the index becomes -1: three rows added to -1 make 2, then -1 again. An empty list added
    // nothing, so its index stays as it was.
    index = rows.empty() ? index : -1;
    if (CodeShare::UIItemGrid* g = grid.Get()) {
        // The grid is given the address of the window's own list, so callers pass a member list
        // and not a local one. This also runs for an empty list, which replaces the rows shown
        // before.
        g->DataProvider(&rows);
        g->ResetScrollViewPosition();
    }
    if (rows.empty()) plaf::SetText(notice, DataManager::GetText4UI(noticeText));
    plaf::SetActive(notice, rows.empty());
}

std::string TeamWindow::TargetLabelText() const {
    const plaf::Label* label = m_TeamTargetLabel.Get();
    return label ? label->Text() : std::string();
}

void TeamWindow::LoadMyTeamGridData() {
    m_MyTeamMemberDataList.clear();
    const Team* team = teamview::HeroTeam();
    const ObjGUID hero = Hero::Instance().Guid();
    if (team) {
        const auto leader = team->GetLeaderInfo();
        auto addRow = [this](const std::shared_ptr<wupa_TeamMemberData>& member) {
            auto row = std::make_shared<TeamItemData>();
            row->memberData = member;
            m_MyTeamMemberDataList.push_back(row);
            ++ourTeamIndex;
        };
        // The leader takes the first row, and the loop then skips him by comparing pointers, not
        // ids. This relies on GetLeaderInfo returning the same shared record that m_newMembers
        // holds; a copy would put him in the list twice.
        if (leader) addRow(leader);
        for (const auto& [guid, member] : team->m_newMembers)
            if (member && member != leader) addRow(member);
        plaf::SetText(m_PersonNum, StringBuilderManager::FormatArgs(DataManager::GetText4UI(kMemberCountText),
                                                                    {static_cast<uint32_t>(m_MyTeamMemberDataList.size())}));
        plaf::SetText(m_TeamTargetLabel, team->m_GoalDes);
        // A team without a known leader does not count as led by another, so hanhuaBtn and
        // creatBtn stay enabled while shezhiBtn, which needs the hero to be the leader, is
        // disabled. For a hero who leads, all three are enabled and chuansongBtn is hidden; for a
        // plain member it is the reverse.
        const bool ledByOther = leader && leader->objGUID != hero;
        teamview::Enable(hanhuaBtn, !ledByOther);
        teamview::Enable(creatBtn, !ledByOther);
        teamview::Enable(shezhiBtn, !m_MyTeamMemberDataList.empty() && leader && leader->objGUID == hero);
        if (chuansongBtn && leader) {
            plaf::SetActive(chuansongBtn, ledByOther);
            teamview::Enable(chuansongBtn, ledByOther);
        }
    }
    ShowRows(m_MyTeamMenberGrid, m_MyTeamMemberDataList, m_ourTeamLbl, kNoTeamText, ourTeamIndex);
    plaf::SetActive(m_ShowBtns, team != nullptr);
    if (!team) plaf::SetActive(chuansongBtn, false);
    // Reads back the label set above, so this has to stay after the team branch. The box needs
    // both a goal text and at least one row.
    plaf::SetActive(m_TargetLbelBox, !TargetLabelText().empty() && !m_MyTeamMemberDataList.empty());
}

void TeamWindow::LoadNearTeamGridData() {
    TeamHandler* handler = TeamHandler::Instance();
    if (!handler) return;
    // The rows are filled when the team list has been fetched, and the window may be gone by then.
    // The callback therefore keeps a reference it can test instead of a plain this pointer. Until
    // it runs, the previous rows remain.
    plaf::Ref<TeamWindow> self(this);
    handler->HandleGetTeamList(0, [self] {
        TeamWindow* window = self.Get();
        if (!window) return;
        window->m_NearTeamDataList.clear();
        const ObjGUID hero = Hero::Instance().Guid();
        const std::string noTarget = DataManager::GetText4UI(kNoTargetText);
        // TargetLbl is compared as displayed text, not as a goal number. An empty filter or the
        // no-target text lets every team through; any other must equal the team's goal description
        // exactly. It is read when the callback runs, so the latest choice applies.
        const bool everyTeam = window->TargetLbl.empty() || window->TargetLbl == noTarget;
        for (const auto& team : ServerDataCache::Instance()._teamInfoList) {
            if (!team || team->LeaderGuid == hero) continue;
            if (!everyTeam && team->teamGoalDes != window->TargetLbl) continue;
            window->m_NearTeamDataList.push_back(team);
            ++window->nearTeamIndex;
        }
        window->ShowRows(window->m_TeamGrid, window->m_NearTeamDataList, window->m_nearTeamLbl, kNoNearTeamsText,
                         window->nearTeamIndex);
    });
}

void TeamWindow::LoadNearPlayerGridData() {
    m_NearPlayerDataList.clear();
    const Team* team = teamview::HeroTeam();
    if (const AppGame* app = AppGame::Instance()) {
        for (const auto& [guid, controller] : app->m_PlayersDir) {
            // Members of the hero's team are left out, as they already appear in the first tab.
            // Without a team, only the checks for a missing controller or player remain.
            if (!controller || (team && team->FindMember(guid))) continue;
            auto player = controller->GetLocatableShared<Player>();
            if (!player) continue;
            auto row = std::make_shared<TeamItemData>();
            row->nearPlayer = std::move(player);
            m_NearPlayerDataList.push_back(row);
            ++nearPlayerIndex;
        }
    }
    ShowRows(m_NearPlayerGrid, m_NearPlayerDataList, m_nearPlayerLbl, kNoNearPlayersText, nearPlayerIndex);
}

void TeamWindow::LoadApplyDataGrid() {
    m_ApplyDataList.clear();
    for (const auto& [guid, request] : ServerDataCache::Instance()._teamRequestJoinInfoDic) {
        auto row = std::make_shared<TeamItemData>();
        // The row gets its own copy of the request, so it stays valid when the cache entry is
        // later changed or erased.
        row->applyPlayer = std::make_shared<stTeamRequestJoinInfo>(request);
        m_ApplyDataList.push_back(row);
        ++applyIndex;
    }
    ShowRows(m_ApplyGrid, m_ApplyDataList, m_applyLbl, kNoApplyText, applyIndex);
    InitRedDot();
}

void TeamWindow::OnClickCreatTeam() {
    Hero& hero = Hero::Instance();
    if (hero.m_Team) {
        Prompt(kCreateInTeamText);
        return;
    }
    // CreateMyTeam may refuse, so the starting limits are written only when it succeeds and the
    // team object exists. They go into the local team record; nothing here sends them.
    if (hero.CreateMyTeam(TargetLabelText(), kCreateGoal) && hero.m_Team) {
        stTeamInfo& info = hero.m_Team->m_teamInfo;
        info.m_levelMin = 0;
        info.m_levelMax = kCreateMaxLevel;
        info.m_IsAutoAgreeApply = false;
    }
    Dirty(false);
}

void TeamWindow::OnClickBreakTeam() {
    if (MapTypeNow() == kNoTeamMapType) {
        Prompt(kDisbandRefusedText);
        return;
    }
    if (TeamHandler* handler = TeamHandler::Instance()) handler->SendDisbandTeam();
    plaf::SetActive(m_TargetLbelBox, false);
    SetOn(m_TeamAutoAgreeToggle, false);
}

void TeamWindow::OnClickQuitTeam() {
    if (MapTypeNow() == kNoTeamMapType) {
        Prompt(kLeaveRefusedText);
        return;
    }
    if (TeamHandler* handler = TeamHandler::Instance(); handler && teamview::HeroTeam()) handler->SendLeaveTeam();
    Dirty(false);
    plaf::SetActive(m_TargetLbelBox, false);
    SetOn(m_TeamAutoAgreeToggle, false);
}

void TeamWindow::OnClickTransferLeader() {
    const Team* team = teamview::HeroTeam();
    if (!team) return;
    // A leader has nobody to go to and only gets a prompt. For other members, the request carries
    // the leader's id and the map id taken from his instance.
    if (team->IsTeamLeader()) {
        Prompt(kLeaderTeleportText);
        return;
    }
    const auto leader = team->GetLeaderInfo();
    if (!leader) return;
    if (TeamHandler* handler = TeamHandler::Instance()) handler->SendTransferLeader(leader->objGUID, leader->instGUID.MAPID());
}

void TeamWindow::OnClickOpenSetView() {
    plaf::SetActive(m_SetView, true);
    // The automatic answers open as they are stored.
    if (const auto setting = PlayerSetting::mInstance()) {
        SetOn(m_AutoGetinTeam, setting->m_bAutoAcceptTeam_save);
        SetOn(m_AutoRefuseTeam, setting->m_bHideTeamInvite_save);
    }
    if (const Team* team = teamview::HeroTeam()) SetOn(m_AutoJoinTeam, team->m_teamInfo.m_IsAutoAgreeApply);
    if (!m_SetTgls.empty()) SetOn(m_SetTgls.front(), true);
    // Each opening starts again from TYPE_NONE and not from the last goal chosen, so a leader who
    // closes the panel without picking one sends the text for that type.
    RefreshSetViewTgl(TEAM_TYPE::TYPE_NONE);
}

// A toggle stands for the type whose number equals its position in m_SetTgls, so the list order
// must follow the enum. Child 1 of each toggle is shown while it is not chosen and child 2 while
// it is.
void TeamWindow::RefreshSetViewTgl(TEAM_TYPE type) {
    m_CurSelectTeamType = type;
    for (size_t i = 0; i < m_SetTgls.size(); ++i) {
        const plaf::Toggle* toggle = m_SetTgls[i].Get();
        if (!toggle) continue;
        const bool chosen = static_cast<int32_t>(i) == static_cast<int32_t>(type);
        const plaf::GameObject* object = toggle->GetGameObject();
        if (plaf::GameObject* off = object->Child(1)) off->SetActive(!chosen);
        if (plaf::GameObject* on = object->Child(2)) on->SetActive(chosen);
    }
}

void TeamWindow::OnClickCloseSetView() {
    const std::string target = TargetText(m_CurSelectTeamType);
    const std::optional<uint32_t> low = LevelOf(m_SetViewInputMin), high = LevelOf(m_SetViewInputMax);
    // One empty field is filled from its end of the range: a minimum of 50 alone gives 50 to 400,
    // and a maximum of 80 alone gives 0 to 80. With both empty the range is 0 to 400.
    if (!low && !high) {
        playerMinLv = 0;
        playerMaxLv = kMaxLevel;
    } else {
        const uint32_t lowest = low.value_or(0), highest = high.value_or(kMaxLevel);
        // Both refusals return before anything is stored or sent, so the panel stays open with the
        // player's entries. A maximum of 401 is refused here, and 60 to 30 by the next check;
        // equal levels such as 60 to 60 pass.
        if (lowest > kMaxLevel || highest > kMaxLevel) {
            Prompt(kLevelTooHighText);
            return;
        }
        if (highest < lowest) {
            Prompt(kLevelOrderText);
            return;
        }
        playerMinLv = lowest;
        playerMaxLv = highest;
    }
    // Only a leader changes the team. The label is set first because SendChangeTeamInfo reads its
    // text from there, and HeroTeam needs no null check since HeroLeads has just tested it. The
    // automatic answers below are personal and are saved for everyone.
    if (teamview::HeroLeads()) {
        plaf::SetText(m_TeamTargetLabel, target);
        SendChangeTeamInfo();
        teamview::HeroTeam()->m_teamInfo.m_IsAutoAgreeApply = On(m_AutoJoinTeam);
    }
    if (const auto setting = PlayerSetting::mInstance()) {
        setting->m_bAutoAcceptTeam_save = On(m_AutoGetinTeam);
        setting->m_bHideTeamInvite_save = On(m_AutoRefuseTeam);
    }
    plaf::SetActive(m_SetView, false);
    plaf::SetActive(m_TargetLbelBox, true);
}

void TeamWindow::SendChangeTeamInfo() {
    const Team* team = teamview::HeroTeam();
    if (!team) return;
    CMsgTeamUpdateTeamInfo request;
    request.goalId = team->m_teamGoalID;
    request.goalText = TargetLabelText();
    request.lowestLevel = playerMinLv;
    request.highestLevel = playerMaxLv;
    plaf::Ref<TeamWindow> self(this);
    // The team's goal text changes only when this callback runs, and is then read from the label
    // again. LoadMyTeamGridData copies m_GoalDes back into the label, so a reload before that
    // shows the former goal.
    TeamInfoRequests::SendUpdateTeamInfo(request, [self] {
        Team* now = teamview::HeroTeam();
        if (now && self) now->m_GoalDes = self.Get()->TargetLabelText();
    });
}

void TeamWindow::OnClickSetGetinChange() {
    if (On(m_AutoRefuseTeam)) SetOn(m_AutoRefuseTeam, false);
}

void TeamWindow::OnClickSetRefuseChange() {
    if (On(m_AutoGetinTeam)) SetOn(m_AutoGetinTeam, false);
}

void TeamWindow::OnClickTeamAutoAgreeChange() { TeamInfoRequests::SendTeamAutoAgree(On(m_TeamAutoAgreeToggle)); }

void TeamWindow::OnClickNoTarget() {
    plaf::SetText(m_TeamTargetLabel, DataManager::GetText4UI(kNoTargetText));
    SendChangeTeamInfo();
    if (plaf::GameObject* panel = m_SetViewT.Get()) panel->SetActive(!panel->ActiveSelf());
}

void TeamWindow::RefreshSetViewTglT(TEAM_TYPE type) {
    m_CurSelectTeamTypeT = type;
    // The filter must be set before tab 1 is reloaded, since the list callback compares teams with
    // it.
    TargetLbl = TargetText(type);
    RefreshGridData(1);
    SendChangeTeamInfo();
    plaf::SetActive(m_SetViewT, false);
}

void TeamWindow::OnClickCloseTarget() { plaf::SetActive(m_SetViewT, false); }

void TeamWindow::OnClickQuickApply() {
    const auto& teams = ServerDataCache::Instance()._teamInfoList;
    // The list is the cached one, unfiltered by TargetLbl, so applications go to all teams in it
    // and not just to those shown. An empty list is reported first, even to a hero who already has
    // a team.
    if (teams.empty()) {
        Prompt(kNoNearTeamText);
        return;
    }
    if (teamview::HeroTeam()) {
        Prompt(kQuickApplyInTeamText);
        return;
    }
    TeamHandler* handler = TeamHandler::Instance();
    if (!handler) return;
    const auto listed = teams;  // the applications may redraw the list
    for (const auto& team : listed)
        if (team) handler->SendTeamJoin(team->teamId);
}

void TeamWindow::ShowChooseView(bool shown) { plaf::SetActive(ChooseView, shown); }

void TeamWindow::OnSelectMenberGrid(CodeShare::UIItemSlot* selected) {
    m_Item = selected ? selected->GetItemData<TeamItemData>() : nullptr;
    // Choosing the hero's own row still stores it in m_Item but does not open the menu, whose
    // actions are meant for other members.
    if (m_Item && m_Item->memberData && m_Item->memberData->objGUID != Hero::Instance().Guid()) ShowChooseView(true);
}

void TeamWindow::OnClickFollowTeamMember() {
    Team* team = teamview::HeroTeam();
    const auto member = m_Item ? m_Item->memberData : nullptr;
    if (team && member) {
        Hero& hero = Hero::Instance();
        // Two separate map lists apply: one for the map the hero is leaving, one for the map the
        // member is on. Either refusal returns at once and leaves the member menu open.
        if (Team::MapListed(global_value_Id::ForbidFollowMapId, AskHook(GameStatePort::Get().MAPID, 0u))) {
            Prompt(kFollowFromText);
            return;
        }
        const uint32_t mapId = member->instGUID.MAPID();
        if (Team::MapListed(global_value_Id::ForbidBeFollowedMapId, mapId)) {
            Prompt(kFollowIntoText);
            return;
        }
        RunHook(TeamHooks::Get().FollowMemberToPosition, member->instGUID, member->lastPos, 0.0f);
        const int64_t gold = hero.GetCheque(ChequeType::Gold);
        {
            for (const auto& [key, row] : DBMgr::Instance().tblMapTransmit->GetHashTable()) {
                // A row counts only if it leads to the member's map and the hero's gold covers its
                // price; having exactly the price is enough.
                if (row.toMapId != mapId || static_cast<int64_t>(row.monyeNum) > gold) continue;
                for (size_t i = 0; i < row.vocation.size(); ++i) {
                    // vocation and levelReq are parallel lists. With careers {1, 2} and levels
                    // {30, 40}, a member of career 2 at level 45 matches at index 1, while at
                    // level 35 he does not. A career with no level at its index never matches.
                    const bool career = row.vocation[i] == member->career;
                    const bool level = i < row.levelReq.size() && member->level >= row.levelReq[i];
                    if (career && level)
                        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kTransmitText) + member->name, true);
                }
            }
        }
        team->FollowTeamMember(member->objGUID);
    }
    ShowChooseView(false);
}

void TeamWindow::OnCheckInfo() {
    const auto member = m_Item ? m_Item->memberData : nullptr;
    if (member) {
        const AppGame* app = AppGame::Instance();
        LocatableController* controller = app ? app->GetLocatableController(member->objGUID) : nullptr;
        std::shared_ptr<Player> player = controller ? controller->GetLocatableShared<Player>() : nullptr;
        // The attribute form is given a live Player, which exists only while the member has a
        // controller on this client. For anyone else the prompt is shown and the menu stays open.
        if (!player) {
            Prompt(kNotInSightText);
            return;
        }
        CodeShare::PushMainForm("qir_OtherPlayerAttributeForm", std::make_shared<CodeShare::FormParamter>(player));
    }
    ShowChooseView(false);
}

void TeamWindow::SendMsg() {
    const auto member = m_Item ? m_Item->memberData : nullptr;
    if (member) {
        auto record = std::make_shared<SocialCharacterInfo>(teamview::SocialRecordOf(*member));
        // SocialRecordOf does not copy the online state, so it is added here before the record is
        // stored on the row and handed to the chat hook.
        record->m_bIsOnline = member->isOnline;
        m_Item->m_socialInfo = record;
        RunHook(TeamHooks::Get().OpenFriendChat, record);
    }
    ShowChooseView(false);
}

void TeamWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::TEAM_UPDATE:
    case MPETypes::TEAM_LIST_UPDATE:
    case MPETypes::TEAM_JOIN_REQUEST_UPDATE:
    case MPETypes::TEAM_CHANGE_LEADER: Dirty(false); break;
    // Leaving or disbanding only clears the member count here; the events above are the ones that
    // mark the window for refresh.
    case MPETypes::TEAM_SELF_LEAVE:
    case MPETypes::TEAM_DISBAND: plaf::SetText(m_PersonNum, std::string()); break;
    default: break;
    }
}

bool TeamWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    (void)sender;
    using T = TEAM_TYPE;
    // A null entry marks a known message without a handler of its own: OnClickClose is dealt with
    // by name below, and OnClickHanHua is accepted and does nothing. Both still return true.
    static const std::map<std::string_view, void (TeamWindow::*)()> plain = {
        {"OnClickClose", nullptr},
        {"OnClickCreatTeam", &TeamWindow::OnClickCreatTeam},
        {"OnClickBreakTeam", &TeamWindow::OnClickBreakTeam},
        {"OnClickQuitTeam", &TeamWindow::OnClickQuitTeam},
        {"OnClickTransferLeader", &TeamWindow::OnClickTransferLeader},
        {"OnClickOpenSetView", &TeamWindow::OnClickOpenSetView},
        {"OnClickCloseSetView", &TeamWindow::OnClickCloseSetView},
        {"OnClickSetGetinChange", &TeamWindow::OnClickSetGetinChange},
        {"OnClickSetRefuseChange", &TeamWindow::OnClickSetRefuseChange},
        {"OnClickTeamAutoAgreeChange", &TeamWindow::OnClickTeamAutoAgreeChange},
        {"OnClickNoTarget", &TeamWindow::OnClickNoTarget},
        {"OnClickCloseTarget", &TeamWindow::OnClickCloseTarget},
        {"OnClickQuickApply", &TeamWindow::OnClickQuickApply},
        {"OnClickFollowTeamMember", &TeamWindow::OnClickFollowTeamMember},
        {"OnCheckInfo", &TeamWindow::OnCheckInfo},
        {"SendMsg", &TeamWindow::SendMsg},
        {"OnClickHanHua", nullptr},
    };
    static const std::map<std::string_view, int32_t> tabs = {
        {"OnClickOpenMyTeamView", 0}, {"OnClickOpenTeamView", 1}, {"OnClickOpenNearPlayerView", 2}, {"OnClickOpenApplyView", 3}};
    static const std::map<std::string_view, int32_t> reloads = {
        {"OnClickRefreshTeam", 1}, {"OnClickRefreshNearPlayerList", 2}, {"OnClickRefreshApplyList", 3}};
    static const std::map<std::string_view, T> targets = {
        {"OnClickSetTglNone", T::TYPE_NONE}, {"OnClickSetTglFuBen", T::TYPE_FUEBN}, {"OnClickSetTglEMGC", T::TYPE_EMGC},
        {"OnClickSetTglXSCB", T::TYPE_XSCB}, {"OnClickSetTglJJC", T::TYPE_JJC},     {"OnClickSetTglZXRW", T::TYPE_ZXRW}};
    if (const auto it = plain.find(message); it != plain.end()) {
        if (message == "OnClickClose") SafeClose();
        else if (it->second) (this->*(it->second))();
    } else if (const auto tab = tabs.find(message); tab != tabs.end()) {
        SelectView(tab->second);
    } else if (const auto reload = reloads.find(message); reload != reloads.end()) {
        RefreshGridData(reload->second);
    } else if (message == "OnClickOpenChooceView" || message == "OnClickCloseChooceView") {
        ShowChooseView(message == "OnClickOpenChooceView");
    } else if (const auto target = targets.find(message); target != targets.end()) {
        RefreshSetViewTgl(target->second);
    } else if (message.size() > 1 && message.back() == 'T' && targets.count(message.substr(0, message.size() - 1))) {
        RefreshSetViewTglT(targets.at(message.substr(0, message.size() - 1)));
    } else {
        // False tells the caller that this window does not know the message.
        return false;
    }
    return true;
}

void TeamWindow::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<TeamWindow>("TeamWindow");
    CodeShare::TableFormFields(b);
    // The names are plain strings that the compiler does not check against the members. Keep odd
    // spellings such as m_TargetLbelBox as they are unless whatever supplies the fields changes
    // with them; the handlers treat an unbound control as absent.
    b.Field("m_TglBtns", &TeamWindow::m_TglBtns)
        .Field("m_MyTeamMenberGrid", &TeamWindow::m_MyTeamMenberGrid)
        .Field("m_TeamGrid", &TeamWindow::m_TeamGrid)
        .Field("m_NearPlayerGrid", &TeamWindow::m_NearPlayerGrid)
        .Field("m_ApplyGrid", &TeamWindow::m_ApplyGrid)
        .Field("m_Views", &TeamWindow::m_Views)
        .Field("m_SetView", &TeamWindow::m_SetView)
        .Field("m_SetViewT", &TeamWindow::m_SetViewT)
        .Field("m_SetTgls", &TeamWindow::m_SetTgls)
        .Field("m_AutoJoinTeam", &TeamWindow::m_AutoJoinTeam)
        .Field("m_AutoGetinTeam", &TeamWindow::m_AutoGetinTeam)
        .Field("m_AutoRefuseTeam", &TeamWindow::m_AutoRefuseTeam)
        .Field("m_ourTeamLbl", &TeamWindow::m_ourTeamLbl)
        .Field("m_nearTeamLbl", &TeamWindow::m_nearTeamLbl)
        .Field("m_nearPlayerLbl", &TeamWindow::m_nearPlayerLbl)
        .Field("m_applyLbl", &TeamWindow::m_applyLbl)
        .Field("shezhiBtn", &TeamWindow::shezhiBtn)
        .Field("hanhuaBtn", &TeamWindow::hanhuaBtn)
        .Field("chuansongBtn", &TeamWindow::chuansongBtn)
        .Field("creatBtn", &TeamWindow::creatBtn)
        .Field("ChooseView", &TeamWindow::ChooseView)
        .Field("m_PersonNum", &TeamWindow::m_PersonNum)
        .Field("m_SetViewInputMin", &TeamWindow::m_SetViewInputMin)
        .Field("m_SetViewInputMax", &TeamWindow::m_SetViewInputMax)
        .Field("m_TeamTargetLabel", &TeamWindow::m_TeamTargetLabel)
        .Field("m_TargetLbelBox", &TeamWindow::m_TargetLbelBox)
        .Field("m_ShowBtns", &TeamWindow::m_ShowBtns)
        .Field("redDotGo", &TeamWindow::redDotGo)
        .Field("root", &TeamWindow::root)
        .Field("m_TeamAutoAgreeToggle", &TeamWindow::m_TeamAutoAgreeToggle);
}
