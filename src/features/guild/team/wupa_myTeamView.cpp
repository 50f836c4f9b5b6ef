/*
 * Shows the hero's team and turns button clicks into team actions. Clicks arrive by name in
 * ReceiveUiMessage, and game events arrive in OnMPEventHandler, which redraws the view, refreshes
 * a part of it or closes the window. OnReset fills the member grid, whose cells draw themselves
 * from their item data, and then sets the goal, the buttons and the bonus. Methods look the team
 * up anew instead of keeping a pointer, so each must cope with it being gone. The invite, team
 * info and request panels are children that Awake adds, Open hides and ShowChild brings up.
 */
#include "features/guild/team/wupa_myTeamView.h"

#include <algorithm>
#include <any>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "data/rows/SocialMailRows.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/TeamHooks.h"
#include "features/guild/team/TeamViewSupport.h"
#include "features/guild/team/wupa_TeamMemberData.h"
#include "features/guild/team/wupa_teamJoinRequestView.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "frontend/settings/GameSetting.h"
#include "platform/ComponentFactory.h"
#include "platform/Colliders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UICharacter3DModel.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"

namespace {
// The member list is padded with null entries up to this count, so that free places get a cell as
// well.
constexpr size_t kMemberCells = 6;
constexpr uint64_t kJoinTalkText = 2036, kJoinTalkCDText = 400001154, kJoinTalkSentText = 400100338;

// A missing sender, or one without a toggle component, reads as off.
bool ToggleOn(plaf::GameObject* sender) {
    const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
    return toggle && toggle->Value();
}

void SetToggle(const plaf::Ref<plaf::Toggle>& toggle, bool on) {
    if (plaf::Toggle* t = toggle.Get()) t->SetValue(on);
}

// The toggle's click area.
void EnableClicks(const plaf::Ref<plaf::Toggle>& toggle, bool on) {
    if (plaf::Toggle* t = toggle.Get())
        if (auto* area = t->GetGameObject()->GetComponent<plaf::BoxCollider>()) area->SetEnabled(on);
}

// The team-target name of the team's goal; "" without a row.
std::string TeamGoalString(const Team& team) {
    // The row is looked up first, so the name is asked for only when the goal id exists in the
    // target table.
    return DBMgr::Instance().tblTeamTargetFlag->GetEntry(team.m_teamGoalID) ? DataManager::GetTeamTargetName(team.m_teamGoalID)
                                                                             : std::string();
}
} // namespace

// ---- the member cell

void wupa_teamMemberItemSlot::OnReset() {
    // A cell with index -1 is left exactly as it is; not even the base reset runs for it.
    if (nIndex == -1) return;
    UIItemSlot::OnReset();
    UICharacter3DModel* model = m_3dModel.Get();
    if (model) model->IsHero(false);
    // The cell shares ownership of the record, so the data it shows stays valid when the list
    // behind the grid is refilled. Null means a free place, which is how the padding from
    // LoadMemberData arrives here.
    teamMember = GetItemData<wupa_TeamMemberData>();
    if (const wupa_TeamMemberData* member = teamMember.get()) {
        plaf::SetActive(m_LeaderIcon, member->isLeader);
        // Career 0 counts as no career: the label then shows UI text 6143 in place of a sect name,
        // and the icon is hidden below. Other values go from career to sect to sect name.
        plaf::SetText(m_CareerName, member->career != 0
                                        ? DataManager::GetSectName(DataManager::GetSectByCareer(static_cast<uint32_t>(member->career)))
                                        : teamview::UiText(6143));
        plaf::SetActive(m_CareerIcon, member->career != 0);
        if (model) model->SetModleWithTeamMember(member);
        plaf::SetText(m_PlayerName, member->name);
        plaf::SetText(m_Level, "Lv" + std::to_string(member->level));
        plaf::SetText(m_SectName, member->sectName);
        plaf::SetActive(m_InvitationBtn, false);
    }
    // From here on the cell is either held or free. A held cell shows the model and the labels, a
    // free one just the invitation button.
    const bool held = teamMember != nullptr;
    if (model) model->GetGameObject()->SetActive(held);
    plaf::SetActive(m_PlayerName, held);
    plaf::SetActive(m_Level, held);
    plaf::SetActive(m_SectName, held);
    plaf::SetActive(m_CareerName, held);
    plaf::SetActive(m_InvitationBtn, !held);
    // The two icons are switched off only for a free cell. For a held cell they already follow the
    // member's leader flag and career, and must not be overwritten here.
    if (!held) {
        plaf::SetActive(m_LeaderIcon, false);
        plaf::SetActive(m_CareerIcon, false);
    }
}

// ---- the view

void wupa_myTeamView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = m_TeamMemberGrid.Get())
        grid->_OnSelect = [self = plaf::Ref<wupa_myTeamView>(this)](CodeShare::UIItemSlot* cell) {
            if (wupa_myTeamView* view = self.Get()) view->OnSelectTeamMember(cell);
        };
    // No channel is chosen at first. OnClickSendTeamInviteInfo refuses to send until a
    // TEAM_TARGET_INFO_UPDATE event has brought a valid one.
    m_SelectChannel = ChatDef::ChannelType::tInvalid;
    for (const char* child : {kInvitePanel, kTeamInfoPanel, kApplylistPanel}) AddChild(child, true);
}

void wupa_myTeamView::Open() {
    TableForm::Open();
    // The panels are hidden on each opening, so one that was left showing does not come back with
    // the tab.
    for (const char* child : {kInvitePanel, kTeamInfoPanel, kApplylistPanel})
        if (CodeShare::TableForm* view = GetTable(child)) view->ShowForm(false);
}

void wupa_myTeamView::OnReset() {
    TableForm::OnReset();
    Team* team = teamview::HeroTeam();
    if (team) {
        LoadMemberData();
        // The automatic answers belong to the leader. Other members still see the two toggles, but
        // their click areas are disabled.
        const bool leads = team->IsTeamLeader();
        EnableClicks(m_tglAutoJoinTeam, leads);
        EnableClicks(m_tglRefuseApply, leads);
    }
    // This stands before the team check so that a redraw closes the rule panel with or without a
    // team.
    plaf::SetActive(m_RulePanel, false);
    if (!team) return;
    plaf::SetText(m_GoalLbl, TeamGoalString(*team) + " " + team->m_GoalDes);
    ResetButtonVisibility();
    RefreshMembersInfo();
}

void wupa_myTeamView::OnClose() {
    TableForm::OnClose();
    // Each member cell lets go of its character model when the tab closes. The cast skips cells of
    // other types.
    if (CodeShare::UIItemGrid* grid = m_TeamMemberGrid.Get())
        for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true))
            if (auto* member = dynamic_cast<wupa_teamMemberItemSlot*>(cell))
                if (UICharacter3DModel* model = member->m_3dModel.Get()) model->ClearModel();
}

// Fills the grid's list in three steps that depend on their order: the members are added, the rest
// is padded with null, and the leader is moved to the front. Only then is the list bound to the
// grid.
void wupa_myTeamView::LoadMemberData() {
    CodeShare::UIItemGrid* grid = m_TeamMemberGrid.Get();
    const Team* team = teamview::HeroTeam();
    if (!grid || !team) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (const auto& [guid, member] : team->m_newMembers) {
        (void)guid;
        list.push_back(member);
    }
    while (list.size() < kMemberCells) list.push_back(nullptr);
    // The sort has to be stable, because it separates only the leader from all the rest. Members
    // A, B (leader), C and three null entries become B, A, C and the three nulls; an unstable sort
    // could put a free place between two members.
    std::stable_sort(list.begin(), list.end(), [](const CodeShare::UIItemDataPtr& a, const CodeShare::UIItemDataPtr& b) {
        auto leader = [](const CodeShare::UIItemDataPtr& d) {
            // The cast of a null entry gives null, so padding counts as not leading and needs no
            // check of its own.
            const auto* m = dynamic_cast<const wupa_TeamMemberData*>(d.get());
            return m && m->isLeader;
        };
        return leader(a) && !leader(b);
    });
    grid->DataProvider(&list);
}

// Without a team both labels read 0% and the member block is hidden. With one, the block is shown
// again before it is filled.
void wupa_myTeamView::RefreshMembersInfo() {
    const Team* team = teamview::HeroTeam();
    if (!team) {
        plaf::SetText(expLbls1, "0%");
        plaf::SetText(expLbls2, "0%");
        plaf::SetActive(memberObjP, false);
        return;
    }
    plaf::SetActive(memberObjP, true);
    // The list holds null placeholders, and the loop tops it up to at least one more than the
    // number of members: three members need four entries.
    const int32_t n = team->GetTeamMemberCount();
    while (memberCountList.size() < static_cast<size_t>(n) + 1) memberCountList.push_back(nullptr);
    if (CodeShare::UIItemGrid* grid = gridMemberCount.Get()) grid->DataProvider(&memberCountList);
    // The bonus is five percent a member plus five. One member gives 10 and three give 20, shown
    // as "EXP +20%" and "20%". A count of 0 is handled apart, as the formula would otherwise give
    // 5.
    const int32_t v = n > 0 ? 5 * n + 5 : 0;
    plaf::SetText(expLbls1, "EXP +" + std::to_string(v) + "%");
    plaf::SetText(expLbls2, std::to_string(v) + "%");
}

// Runs on a redraw and also alone when the leader's match state changes. It closes the row of
// channel buttons as a side effect.
void wupa_myTeamView::ResetButtonVisibility() {
    const Team* team = teamview::HeroTeam();
    if (!team) return;
    plaf::SetActive(m_btnJoinTalkGrid, false);
    plaf::SetActive(m_btnCreateTeam, false);
    plaf::SetActive(m_btnQuitTeam, true);
    plaf::SetActive(m_btnTempLeave, true);
    // Kicking and handing over the lead need both the leader role and a member count of at least
    // one.
    const bool leads = team->IsTeamLeader() && team->GetTeamMemberCount() >= 1;
    plaf::SetActive(m_btnKickMember, leads);
    plaf::SetActive(m_btnChangeLeader, leads);
    // The match info may be unset, which counts as not matching. The two match buttons take
    // opposite values, so exactly one of them is switched on.
    const auto& match = Hero::Instance().m_teamAutoMatchInfo;
    const bool matching = match && match->leaderAutoMatch;
    plaf::SetActive(m_btnAutoMatch, !matching);
    plaf::SetActive(m_btnCancelAutoMatch, matching);
}

void wupa_myTeamView::OnClickCreateTeam() { Hero::Instance().CreateMyTeam("", 2); }

// Three things must hold before a recruit line goes out: the hero leads, the goal label has text
// and a channel is chosen. Lacking the first gives UI text 1918, lacking either of the others
// 1924.
void wupa_myTeamView::OnClickSendTeamInviteInfo() {
    if (!teamview::HeroLeads()) {
        teamview::PromptUi(1918);
        return;
    }
    const plaf::Label* goal = m_GoalLbl.Get();
    if (!goal || goal->Text().empty() || m_SelectChannel == ChatDef::ChannelType::tInvalid) {
        teamview::PromptUi(1924);
        return;
    }
    // The team is used here without a null check, which relies on HeroLeads being true only when
    // there is a team. The sending itself is left to the callback, so that the cooldown check
    // decides whether it runs.
    DataManager::CheckSpeakCD(teamview::HeroTeam()->m_TeamInfoInvertTime, [this] { SendTeamInviteInfo(); }, kJoinTalkCD);
}

// Fetches the team and the label again, since it runs as a callback, and sends nothing if either
// is missing. The text sent is what the goal label shows at that moment.
void wupa_myTeamView::SendTeamInviteInfo() {
    const Team* team = teamview::HeroTeam();
    const plaf::Label* goal = m_GoalLbl.Get();
    if (team && goal) teamview::SendRecruitLine(m_SelectChannel, goal->Text(), team->m_teamID, chatArgList, chatArgSN);
}

void wupa_myTeamView::OnCLickJoinTalk() {
    if (plaf::GameObject* grid = m_btnJoinTalkGrid.Get()) grid->SetActive(!grid->ActiveSelf());
}

// Gives an empty string without a team. The level limits pass through the realm lookup, so the
// range is written in that form and not as bare numbers.
std::string wupa_myTeamView::GetJoinTalkString() const {
    const Team* team = teamview::HeroTeam();
    if (!team) return {};
    const Hero& hero = Hero::Instance();
    const stTeamInfo& info = team->m_teamInfo;
    const std::string goal = DataManager::GetTeamTargetStringById(info.m_Goal) + "( " +
                             DataManager::GetLevelRealmStringByLevel(info.m_levelMin, 0, false) + " - " +
                             DataManager::GetLevelRealmStringByLevel(info.m_levelMax, 0, false);
    // The arguments fill the text by position, so their order must stay in step with the
    // placeholders of text 2036: the hero's guid behind "map", the hero's name, the goal.
    return StringBuilderManager::FormatArgs(teamview::Text(kJoinTalkText), {"map" + hero.Guid().ToString(), hero.Name(), goal});
}

// The caller passes the time field of its channel by reference, so a call on one channel does not
// hold up the other two.
void wupa_myTeamView::JoinTalk(float& lastTime, ChatDef::ChannelType channel, bool promptSent) {
    plaf::SetActive(m_btnJoinTalkGrid, false);
    const float now = teamview::RealNow();
    // With a wait of 10 seconds, a call made at 100 blocks one at 106, as 6 is less than 10, and
    // lets one at 110 through. A refused click leaves the stored time alone and so does not
    // lengthen the wait.
    if (now - lastTime < kJoinTalkCD) {
        teamview::PromptText(kJoinTalkCDText);
        return;
    }
    lastTime = now;
    Hero::SendChatMessageShortcut(GetJoinTalkString(), channel, ObjGUID::ObjGUID_NULL);
    if (promptSent) teamview::PromptText(kJoinTalkSentText);
}

void wupa_myTeamView::OnClickJoinTalkWorld() {
    // The world call is for leaders only; a click by anyone else is ignored without a prompt.
    if (teamview::HeroLeads()) JoinTalk(m_talkWorldTime, ChatDef::ChannelType::tServer, true);
}

void wupa_myTeamView::OnClickJoinTalkAround() { JoinTalk(m_talkCurTime, ChatDef::ChannelType::tSpeak, true); }

void wupa_myTeamView::OnClickJoinTalkGang() {
    // The last argument holds back the sent notice when the hero has no gang id.
    JoinTalk(m_talkGangTime, ChatDef::ChannelType::tGuild, Hero::Instance().m_gangId() != SIDUID::SIDUID_NULL);
}

void wupa_myTeamView::OnClickAutoMatch() {
    if (!teamview::HeroTeam()) teamview::PromptText(16030);
}

void wupa_myTeamView::OnClickToggleAutoJoinInstance(plaf::GameObject* sender) {
    if (teamview::HeroTeam()) GameSetting::Instance().AutoJoinInstance(ToggleOn(sender));
}

void wupa_myTeamView::OnClickQuitTeam() {
    if (!teamview::HeroTeam()) return;
    // The box may still be open when the view is gone, so the confirm callback checks the Ref
    // before it quits.
    plaf::Ref<wupa_myTeamView> self(this);
    MessageManager::Instance().PopMsgBox(
        teamview::UiText(1906), teamview::UiText(802),
        [self](MessageBox* box) {
            if (wupa_myTeamView* view = self.Get()) view->QuitTeam(box);
        },
        teamview::UiText(800), nullptr, nullptr, nullptr, true, true);
}

// Runs once the player has confirmed. Open join requests are refused first, while the hero is
// still in the team, then the leave message goes out and the window closes.
void wupa_myTeamView::QuitTeam(MessageBox*) {
    if (auto* requests = dynamic_cast<wupa_teamJoinRequestView*>(GetTable(kApplylistPanel))) {
        // The refusal works on the list bound to the grid, not on the cache. It is rebuilt here
        // because the request panel may never have been opened, or may hold an old list.
        requests->PrepareList();
        requests->OnClickRefuseAll();
    }
    if (TeamHandler* handler = TeamHandler::Instance()) handler->SendLeaveTeam();
    teamview::CloseTeamView();
}

// Null covers three cases alike: no grid, no selected cell, and a selected cell that is a free
// place.
std::shared_ptr<wupa_TeamMemberData> wupa_myTeamView::SelectedMember() const {
    const CodeShare::UIItemGrid* grid = m_TeamMemberGrid.Get();
    CodeShare::UIItemSlot* cell = grid ? grid->SelectItem() : nullptr;
    return cell ? cell->GetItemData<wupa_TeamMemberData>() : nullptr;
}

void wupa_myTeamView::OnClickKick() {
    const CodeShare::UIItemGrid* grid = m_TeamMemberGrid.Get();
    if (!grid || !grid->SelectItem()) {
        teamview::PromptText(40000079);
        return;
    }
    const Team* team = teamview::HeroTeam();
    if (!team) return;
    if (!team->IsTeamLeader()) {
        teamview::PromptText(400000357);
        return;
    }
    const auto member = SelectedMember();
    if (member && member->objGUID == Hero::Instance().Guid()) teamview::PromptText(400000897);
}

void wupa_myTeamView::OnAutoAgreeValueChange(plaf::GameObject* sender) {
    Team* team = teamview::HeroTeam();
    if (!team) return;
    const bool on = ToggleOn(sender);
    team->m_teamInfo.m_IsAutoAgreeApply = on;
    // Agreeing and refusing exclude each other, so switching one on clears the flag and the toggle
    // of the other. Switching it off leaves the other alone, and both may be off. Should the other
    // toggle report its change, its handler sees off and goes no further, so the two cannot set
    // each other off in a loop.
    if (on) {
        team->m_teamInfo.m_IsAutoRefuseApply = false;
        SetToggle(m_tglRefuseApply, false);
    }
}

void wupa_myTeamView::OnAutoRefuseValueChange(plaf::GameObject* sender) {
    Team* team = teamview::HeroTeam();
    if (!team) return;
    const bool on = ToggleOn(sender);
    team->m_teamInfo.m_IsAutoRefuseApply = on;
    // The mirror of OnAutoAgreeValueChange; a change to the rule has to be made in both.
    if (on) {
        team->m_teamInfo.m_IsAutoAgreeApply = false;
        SetToggle(m_tglAutoJoinTeam, false);
    }
}

void wupa_myTeamView::OnClickTempLeaveTeam() {
    // Leaving for a time only stops the hero from following the leader. No leave message is sent,
    // so the hero remains a member.
    if (HeroController* controller = Hero::Instance().Controller()) RunHook(HeroAutoWayHooks::Get().EndFollowLeader, *controller);
    Dirty(false);
}

void wupa_myTeamView::OnClickBackToTeam() {
    // The counterpart of OnClickTempLeaveTeam: following starts again, and the window closes as
    // well.
    RunHook(TeamHooks::Get().StartFollowLeader);
    teamview::CloseTeamView();
}

void wupa_myTeamView::OnClickChangeLeader() {
    Team* team = teamview::HeroTeam();
    if (!team) return;
    if (!team->IsTeamLeader()) {
        teamview::PromptText(400000357);
        return;
    }
    const auto member = SelectedMember();
    // A free place and the present leader are turned down with the same text, so ChangeLeader is
    // called only for another member of the team.
    if (!member || member->isLeader) {
        teamview::PromptText(400001143);
        return;
    }
    team->ChangeLeader(member->objGUID);
}

// The name must be one of the panels added in Awake. For an unknown name GetTable has nothing to
// show, and the last step is skipped.
void wupa_myTeamView::ShowChild(const char* name) {
    SetNextTable(std::string(name), false, false);
    if (CodeShare::TableForm* view = GetTable(name)) view->ShowForm(true);
}

void wupa_myTeamView::OnClickOpenInvitation() { ShowChild(kInvitePanel); }

void wupa_myTeamView::OnClickOpenEditTeamInfoView() {
    if (teamview::HeroLeads()) ShowChild(kTeamInfoPanel);
    else teamview::PromptUi(1918);
}

void wupa_myTeamView::OnClickOpenApplyListPanel() {
    if (teamview::HeroLeads()) ShowChild(kApplylistPanel);
    else teamview::PromptUi(1918);
}

void wupa_myTeamView::OnSelectTeamMember(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    const auto member = cell->GetItemData<wupa_TeamMemberData>();
    // A free place has no record, so selecting it opens the invitation panel, as the button does.
    if (!member) {
        OnClickOpenInvitation();
        return;
    }
    // The popup takes a SocialCharacterInfo, so the member's data is copied over field by field.
    // The gang id comes from the member field spelt guidId.
    SocialCharacterInfo info;
    info.m_guid = member->objGUID;
    info.m_level = member->level;
    info.m_CharacterName = member->name;
    info.m_Career = member->career;
    info.m_Gender = member->gender;
    info.m_gangId = member->guidId;
    CodeShare::PushMainForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(member->objGUID, info, true));
}

void wupa_myTeamView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // The base class has already seen the event at this point. A view that is not active in the
    // scene takes no further part.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    switch (args.Type) {
    case MPETypes::TEAM_UPDATE: Dirty(true); break;
    case MPETypes::TEAM_LEADER_AUTO_MATCH: ResetButtonVisibility(); break;
    // The first parameter is the goal text and the second the channel; either may be absent. The
    // pointer form of any_cast gives null for a wrong type instead of throwing. An empty text or
    // tInvalid is passed over, so the earlier goal and channel stay in place.
    case MPETypes::TEAM_TARGET_INFO_UPDATE:
        if (!args.m_Params.empty())
            if (const auto* text = std::any_cast<std::string>(&args.m_Params[0]); text && !text->empty()) plaf::SetText(m_GoalLbl, *text);
        if (args.m_Params.size() > 1)
            if (const auto* channel = std::any_cast<ChatDef::ChannelType>(&args.m_Params[1]);
                channel && *channel != ChatDef::ChannelType::tInvalid)
                m_SelectChannel = *channel;
        break;
    case MPETypes::TEAM_SELF_LEAVE: teamview::CloseTeamView(); break;
    case MPETypes::TEAM_WANT_BE_IN_TEAM_STATUS_CHANGE: RefreshMembersInfo(); break;
    case MPETypes::TEAM_CHANGE_LEADER: Dirty(false); break;
    default: break;
    }
}

// Messages are matched by their exact text, including the odd capitals of "OnCLickJoinTalk", so a
// handler can be renamed freely but its string cannot. False tells the caller that the message was
// not handled here.
bool wupa_myTeamView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickCreateTeam") OnClickCreateTeam();
    else if (message == "OnClickSendTeamInviteInfo") OnClickSendTeamInviteInfo();
    else if (message == "OnClickOpenTeamRule") plaf::SetActive(m_RulePanel, true);
    else if (message == "OnClickCloseTeamRule") plaf::SetActive(m_RulePanel, false);
    else if (message == "OnCLickJoinTalk") OnCLickJoinTalk();
    else if (message == "OnClickJoinTalkWorld") OnClickJoinTalkWorld();
    else if (message == "OnClickJoinTalkAround") OnClickJoinTalkAround();
    else if (message == "OnClickJoinTalkGang") OnClickJoinTalkGang();
    else if (message == "OnClickAutoMatch" || message == "OnClickAutoMatchCancel") OnClickAutoMatch();
    else if (message == "OnClickToggleAutoJoinInstance") OnClickToggleAutoJoinInstance(sender);
    else if (message == "OnClickQuitTeam") OnClickQuitTeam();
    else if (message == "OnClickKick") OnClickKick();
    else if (message == "OnAutoAgreeValueChange") OnAutoAgreeValueChange(sender);
    else if (message == "OnAutoRefuseValueChange") OnAutoRefuseValueChange(sender);
    else if (message == "OnClickTempLeaveTeam") OnClickTempLeaveTeam();
    else if (message == "OnClickBackToTeam") OnClickBackToTeam();
    else if (message == "OnClickChangeLeader") OnClickChangeLeader();
    else if (message == "OnClickOpenInvitation") OnClickOpenInvitation();
    else if (message == "OnClickOpenEditTeamInfoView") OnClickOpenEditTeamInfoView();
    else if (message == "OnClickOpenApplyListPanel") OnClickOpenApplyListPanel();
    else if (message == "OnClickOpenHint") plaf::SetActive(hintObj, true);
    else if (message == "OnClickCloseHint") plaf::SetActive(hintObj, false);
    else if (message == "OnClickGotoTarget") teamview::Prompt("Not Open");
    else return false;
    return true;
}

void wupa_myTeamView::Register(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<wupa_myTeamView>("wupa_myTeamView");
        CodeShare::TableFormFields(b);
        // The compiler checks the member pointers but not the strings beside them. A new Ref that
        // is to be filled by name needs its own entry here.
        b.Field("m_TeamMemberGrid", &wupa_myTeamView::m_TeamMemberGrid)
            .Field("gridMemberCount", &wupa_myTeamView::gridMemberCount)
            .Field("m_btnCreateTeam", &wupa_myTeamView::m_btnCreateTeam)
            .Field("m_btnQuitTeam", &wupa_myTeamView::m_btnQuitTeam)
            .Field("m_btnKickMember", &wupa_myTeamView::m_btnKickMember)
            .Field("m_btnChangeLeader", &wupa_myTeamView::m_btnChangeLeader)
            .Field("m_btnTempLeave", &wupa_myTeamView::m_btnTempLeave)
            .Field("m_btnBackToTeam", &wupa_myTeamView::m_btnBackToTeam)
            .Field("m_btnAutoMatch", &wupa_myTeamView::m_btnAutoMatch)
            .Field("m_btnCancelAutoMatch", &wupa_myTeamView::m_btnCancelAutoMatch)
            .Field("m_btnJoinTalk", &wupa_myTeamView::m_btnJoinTalk)
            .Field("m_btnJoinTalkGrid", &wupa_myTeamView::m_btnJoinTalkGrid)
            .Field("hintObj", &wupa_myTeamView::hintObj)
            .Field("memberObjP", &wupa_myTeamView::memberObjP)
            .Field("m_RulePanel", &wupa_myTeamView::m_RulePanel)
            .Field("m_tglAutoJoinTeam", &wupa_myTeamView::m_tglAutoJoinTeam)
            .Field("m_tglRefuseApply", &wupa_myTeamView::m_tglRefuseApply)
            .Field("expLbls1", &wupa_myTeamView::expLbls1)
            .Field("expLbls2", &wupa_myTeamView::expLbls2)
            .Field("m_GoalLbl", &wupa_myTeamView::m_GoalLbl);
    }
    // The member cell is registered along with its view, so the window's Register needs no
    // separate call for it.
    auto b = f.Register<wupa_teamMemberItemSlot>("wupa_teamMemberItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_LeaderIcon", &wupa_teamMemberItemSlot::m_LeaderIcon)
        .Field("m_CareerIcon", &wupa_teamMemberItemSlot::m_CareerIcon)
        .Field("m_3dModel", &wupa_teamMemberItemSlot::m_3dModel)
        .Field("m_PlayerName", &wupa_teamMemberItemSlot::m_PlayerName)
        .Field("m_Level", &wupa_teamMemberItemSlot::m_Level)
        .Field("m_SectName", &wupa_teamMemberItemSlot::m_SectName)
        .Field("m_CareerName", &wupa_teamMemberItemSlot::m_CareerName)
        .Field("m_InvitationBtn", &wupa_teamMemberItemSlot::m_InvitationBtn);
}
