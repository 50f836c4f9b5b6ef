/*
 * Fills and serves the list rows of the team window. Each cell's OnReset fetches the data item
 * bound to it, keeps it in m_Item where the row has clicks to answer, and draws it; the click
 * methods later act on that kept item, so they do nothing while none is bound. Clicks arrive as
 * message names in ReceiveUiMessage, which picks the handler and passes unknown names to the base
 * cell. Requests go out through TeamHandler, except a change of leader, which goes through the
 * hero's Team. The nearby-team row also builds a nested list, whose cells draw one member each.
 */
#include "features/guild/team/TeamWindowCells.h"

#include <cstdio>

#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "data/TeamRequest.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/TeamItemData.h"
#include "features/guild/team/TeamRecords.h"
#include "features/guild/team/TeamViewSupport.h"
#include "features/guild/team/stTeamListInfo.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"
#include "world/Player.h"

namespace {
constexpr uint32_t kOnlineText = 10643, kOfflineText = 10644;
constexpr plaf::UiColor kOnlineColour{0, 1, 0, 1};
// 0xA9 is 169, and 169 / 255 is about 0.66 in each channel: a mid grey, fully opaque.
constexpr plaf::UiColor kOfflineColour{0xA9 / 255.0f, 0xA9 / 255.0f, 0xA9 / 255.0f, 1};

// Sets only the sprite name; a template without the icon is skipped.
void SetCareerIcon(const plaf::Ref<plaf::Sprite>& icon, uint32_t career) {
    if (plaf::Sprite* sprite = icon.Get()) sprite->spriteName = teamcells::CareerIcon(career);
}


TeamHandler* Handler() { return TeamHandler::Instance(); }
} // namespace

namespace teamcells {

// Careers count from 0 and the icon names from 1, so career 1 gives "zhiye2". A career above 2
// shares the icon of career 0, so no name outside the three is ever built.
std::string CareerIcon(uint32_t career) { return career == 2 ? "zhiye3" : career == 1 ? "zhiye2" : "zhiye1"; }

std::string LevelText(uint32_t level) { return "Lv." + std::to_string(level); }

} // namespace teamcells

// --- TeamDataSlot ---

void TeamDataSlot::SetBtn(bool active) {
    plaf::SetActive(m_Btn1, active);
    plaf::SetActive(m_Btn2, active);
}

// Needs m_Item to be set, because the row number comes from the item and not from the member;
// OnReset calls it only after that check.
void TeamDataSlot::DrawMember(const wupa_TeamMemberData& member) {
    plaf::SetActive(m_LeaderIcon, true);
    // The icon stays active for every member and is only dimmed to 0.3 for those who do not lead.
    // The request and nearby-player rows hide the object instead, so it has to be activated again
    // here when a cell is reused.
    if (plaf::Sprite* icon = m_LeaderIcon.Get()) icon->SetAlpha(member.isLeader ? 1.0f : 0.3f);
    SetCareerIcon(m_ZhiyeIcon, member.career);
    plaf::SetText(m_teamNum, std::to_string(m_Item->num));
    plaf::SetText(m_MemberName, member.name);
    plaf::SetText(m_Professional, DataManager::GetCareerTypeName(member.transferNum, member.career));
    // Text and colour change together under one check. The colour is written straight to the
    // field, so MarkAsChanged has to follow it.
    if (plaf::Label* state = m_State.Get()) {
        state->SetText(DataManager::GetText4UI(member.isOnline ? kOnlineText : kOfflineText));
        state->color = member.isOnline ? kOnlineColour : kOfflineColour;
        state->MarkAsChanged();
    }
    plaf::SetText(m_mapName, DataManager::GetMapName(member.instGUID.MAPID()));
    // Shows x and z, leaving out the height y, with one decimal: x 12.34 and z -5 give "(12.3,
    // -5.0)". snprintf cuts the text at 63 characters, so extreme coordinates cannot overrun the
    // buffer.
    char location[64];
    std::snprintf(location, sizeof location, "(%.1f, %.1f)", static_cast<double>(member.lastPos.x),
                  static_cast<double>(member.lastPos.z));
    plaf::SetText(m_Location, location);
    plaf::SetText(m_Level, teamcells::LevelText(member.level));
    if (plaf::Slider* hp = hpExt.Get()) hp->SetValue(static_cast<float>(member.hpPerc));
    if (plaf::Slider* mp = mpExt.Get()) mp->SetValue(static_cast<float>(member.mpPerc));
    const Team* team = Hero::Instance().m_Team;
    // The buttons show only to a leading hero, and not on the leader's own row, so the leader is
    // offered neither removal nor appointment there.
    SetBtn(teamview::HeroLeads() && team && member.objGUID != team->m_leaderGuid);
}

// The item decides the kind of row by which of its three parts is set. The parts are tested one
// after another, not as alternatives: if an item held two of them, the later one would overwrite
// the shared name, level and career controls.
void TeamDataSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<TeamItemData>();
    if (!m_Item) return;
    // Assigned even when null, so a cell that showed a member before does not keep that member
    // once it is given a request or a nearby player.
    memberData = m_Item->memberData;
    if (memberData) DrawMember(*memberData);
    if (const auto& apply = m_Item->applyPlayer) {
        plaf::SetActive(m_LeaderIcon, false);
        SetCareerIcon(m_ZhiyeIcon, apply->career);
        plaf::SetText(m_MemberName, apply->name);
        plaf::SetText(m_Professional, DataManager::GetCareerTypeName(apply->transferNum, apply->career));
        plaf::SetText(m_Level, teamcells::LevelText(apply->level));
        // A join request can be answered whenever it is listed, so this row makes no check of who
        // leads.
        SetBtn(true);
    }
    if (const auto& player = m_Item->nearPlayer) {
        plaf::SetActive(m_LeaderIcon, false);
        const auto career = static_cast<uint32_t>(player->Career());
        SetCareerIcon(m_ZhiyeIcon, career);
        plaf::SetText(m_MemberName, player->Name());
        plaf::SetText(m_Level, teamcells::LevelText(static_cast<uint32_t>(player->Level())));
        plaf::SetText(m_Professional,
                      DataManager::GetCareerTypeName(static_cast<uint32_t>(player->GetTransferCount()), career));
        // Nearby players can be invited from here only by a hero who leads a team.
        SetBtn(teamview::HeroLeads());
    }
}

void TeamDataSlot::OnClickAgreeApply() {
    const auto apply = m_Item ? m_Item->applyPlayer : nullptr;
    TeamHandler* handler = Handler();
    if (!apply || !handler) return;
    // The request leaves the local cache only when the send reports success. After a failed send
    // it stays held, and the player can accept it again.
    if (handler->SendTeamJoinAccept(apply->requesterGuid, true))
        ServerDataCache::Instance().RemoveTeamJoinQuestByRequesterId(apply->requesterGuid);
}

void TeamDataSlot::OnClickRefuseApply() {
    const auto apply = m_Item ? m_Item->applyPlayer : nullptr;
    TeamHandler* handler = Handler();
    if (!apply || !handler) return;
    // Unlike an acceptance, a refusal drops the request locally whatever the send returns, so the
    // entry goes away in any case.
    handler->SendTeamJoinAccept(apply->requesterGuid, false);
    ServerDataCache::Instance().RemoveTeamJoinQuestByRequesterId(apply->requesterGuid);
}

// Acts only on a nearby-player item; for a member or a request nearPlayer is null and nothing is
// sent.
void TeamDataSlot::OnClickInvite() {
    const auto player = m_Item ? m_Item->nearPlayer : nullptr;
    if (TeamHandler* handler = Handler(); player && handler) handler->SendTeamInvite(player->Guid());
}

void TeamDataSlot::OnClickAppointLeader() {
    const auto member = m_Item ? m_Item->memberData : nullptr;
    // The team is looked up at the time of the click, as the hero may have left it since the row
    // was drawn.
    if (Team* team = Hero::Instance().m_Team; member && team) team->ChangeLeader(member->objGUID);
}

void TeamDataSlot::OnClickRemove() {
    const auto member = m_Item ? m_Item->memberData : nullptr;
    if (TeamHandler* handler = Handler(); member && handler) handler->HandleKickMember(member->objGUID);
}

// The names are compared literally, so they must stay equal to the ones the buttons send. True
// means handled here; otherwise the base cell's answer is returned.
bool TeamDataSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickAgreeApply") OnClickAgreeApply();
    else if (message == "OnClickRefuseApply") OnClickRefuseApply();
    else if (message == "OnClickInvite") OnClickInvite();
    else if (message == "OnClickAppointLeader") OnClickAppointLeader();
    else if (message == "OnClickRemove") OnClickRemove();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

void TeamDataSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<TeamDataSlot>("TeamDataSlot");
    // Adds the fields shared by all item cells before this cell's own. The strings are separate
    // from the C++ names, so renaming a member does not change its registered name.
    CodeShare::ItemSlotFields(b);
    b.Field("hpExt", &TeamDataSlot::hpExt)
        .Field("mpExt", &TeamDataSlot::mpExt)
        .Field("m_LeaderIcon", &TeamDataSlot::m_LeaderIcon)
        .Field("m_ZhiyeIcon", &TeamDataSlot::m_ZhiyeIcon)
        .Field("m_MemberName", &TeamDataSlot::m_MemberName)
        .Field("m_Professional", &TeamDataSlot::m_Professional)
        .Field("m_Level", &TeamDataSlot::m_Level)
        .Field("m_State", &TeamDataSlot::m_State)
        .Field("m_mapName", &TeamDataSlot::m_mapName)
        .Field("m_Location", &TeamDataSlot::m_Location)
        .Field("m_teamNum", &TeamDataSlot::m_teamNum)
        .Field("m_Btn1", &TeamDataSlot::m_Btn1)
        .Field("m_Btn2", &TeamDataSlot::m_Btn2);
}

// --- NearTeamDataSlot ---

void NearTeamDataSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<stTeamListInfo>();
    if (!m_Item) return;
    // A team whose leader is not among its listed members is not drawn at all, since the icon,
    // name and level of the row are the leader's.
    const auto leader = m_Item->GetTeamLeaderData();
    if (!leader) return;
    SetCareerIcon(m_ZhiyeIcon, leader->career);
    plaf::SetText(m_MemberName, leader->name);
    plaf::SetText(m_Target, m_Item->teamGoalDes);
    plaf::SetText(m_Level, teamcells::LevelText(leader->level));
    // The cell is reused, so the old members must go first: a team of three followed by one of two
    // would otherwise show five.
    m_Members.clear();
    // TeamMembers may be absent and may hold null entries. Both are passed over, and the grid is
    // still handed the list, even an empty one.
    if (m_Item->TeamMembers)
        for (const auto& member : *m_Item->TeamMembers)
            if (member)
                m_Members.push_back(std::make_shared<TeamMemberItemData>(static_cast<int32_t>(member->career),
                                                                         static_cast<int32_t>(member->level)));
    if (CodeShare::UIItemGrid* grid = m_MemberGrid.Get()) {
        grid->DataProvider(&m_Members);
        grid->ResetScrollViewPosition();
    }
    // Applying is offered only while the hero has no team.
    plaf::SetActive(m_Btn, Hero::Instance().m_Team == nullptr);
}

void NearTeamDataSlot::OnClickApply() {
    if (TeamHandler* handler = Handler(); m_Item && handler) handler->SendTeamJoin(m_Item->teamId);
}

bool NearTeamDataSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickApply") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickApply();
    return true;
}

void NearTeamDataSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<NearTeamDataSlot>("NearTeamDataSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_ZhiyeIcon", &NearTeamDataSlot::m_ZhiyeIcon)
        .Field("m_MemberName", &NearTeamDataSlot::m_MemberName)
        .Field("m_Target", &NearTeamDataSlot::m_Target)
        .Field("m_Level", &NearTeamDataSlot::m_Level)
        .Field("m_MemberGrid", &NearTeamDataSlot::m_MemberGrid)
        .Field("m_Btn", &NearTeamDataSlot::m_Btn);
}

// --- TeamMemberDataSlot ---

void TeamMemberDataSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto item = GetItemData<TeamMemberItemData>();
    if (!item) return;
    // The item holds career and level as signed values made from unsigned ones; casting back
    // restores the original number.
    SetCareerIcon(m_ZhiyeIcon, static_cast<uint32_t>(item->occupation));
    plaf::SetText(m_Level, teamcells::LevelText(static_cast<uint32_t>(item->level)));
}

void TeamMemberDataSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<TeamMemberDataSlot>("TeamMemberDataSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_ZhiyeIcon", &TeamMemberDataSlot::m_ZhiyeIcon).Field("m_Level", &TeamMemberDataSlot::m_Level);
}
