/*
 * Keeps the hero's team state and carries out the follow and convene rules on it.
 * UpdateTeamByPacket replaces the whole list and UpdateTeamMemberByNetPack refreshes one listed
 * record; both rebuild the health order and raise TEAM_UPDATE. Look-ups on m_newMembers feed the
 * leader and follow logic, while the level, vitality and online checks read the separate
 * m_members. A sync of the followed member calls FollowTeamMember again, so the run keeps up with
 * that member's last position.
 */
#include "features/guild/Team.h"

#include <algorithm>
#include <functional>

#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "data/ServerDataCache.h"
#include "data/TeamRequest.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "features/guild/team/TeamHooks.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "net/GameSession.h"
#include "platform/ui/Controls.h"
#include "ui/MessageManager.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

using heroevents::Raise;

namespace {

constexpr uint64_t kChangeLeaderRefusedText = 400001143;
constexpr uint64_t kKickedText = 16040;
constexpr uint64_t kLeftText = 400000748;
constexpr uint64_t kFollowLeaderQuestion = 400001024;
// The 32-bit ids go to PopPromtBubblingBoxByText4UI; the 64-bit ones above are looked up through
// DataManager::GetTextById.
constexpr uint32_t kMemberOfflineText = 1963;
constexpr uint32_t kMemberInInstanceText = 15606;
constexpr uint32_t kCannotFollowFromHereText = 17402;
constexpr uint32_t kCannotFollowThereText = 17403;
constexpr float kFollowQuestionSeconds = 8;

void Prompt(const std::string& text) { PromptBoxMgr::PopPromtpBubblingBox(text, true); }


void EndFollowTeamMember() { RunHook(TeamHooks::Get().EndFollowTeamMember); }

// The main view's auto-play toggle is on.
bool AutoPlayOn() {
    // The view and its toggle may each be missing; auto play then counts as off.
    const MainView* view = MainView::Instance();
    const plaf::Toggle* toggle = view ? view->m_tglGuaji.Get() : nullptr;
    return toggle && toggle->Value();
}

} // namespace

bool Team::MapListed(global_value_Id row, uint32_t mapId) {
    const std::vector<uint32_t> maps = DataManager::GetGlobalValueU32Vals(row);
    return std::find(maps.begin(), maps.end(), mapId) != maps.end();
}

bool Team::IsTeamLeader() const { return IsTeamLeader(Hero::Instance().Guid()); }

std::shared_ptr<wupa_TeamMemberData> Team::FindMember(ObjGUID guid) const {
    const auto it = m_newMembers.find(guid);
    return it == m_newMembers.end() ? nullptr : it->second;
}

const Character_Info* Team::GetTeamerInfo(ObjGUID guid) const {
    const auto it = m_members.find(guid);
    return it == m_members.end() ? nullptr : &it->second;
}

// Counts the detailed records in m_members, not the listed members in m_newMembers.
int32_t Team::GetTeamOnlineMemCount() const {
    return static_cast<int32_t>(std::count_if(m_members.begin(), m_members.end(), [](const auto& entry) { return entry.second.isOnline; }));
}

// Uses the announced count, which UpdateTeamByPacket takes from the message and Remove resets to
// the size of m_members.
bool Team::bIsFull() const { return m_memberCount >= TeamDef::MAX_TEAM_MEMBER - 1; }

int32_t Team::GetMenberIndexByGuid(ObjGUID guid) const {
    const ObjGUID heroGuid = Hero::Instance().Guid();
    // The leader's 100 outweighs the online 10, so an offline leader (100) still ranks above an
    // online member (10); an online leader scores 110 and an offline member 0.
    auto score = [this](ObjGUID member, bool online) { return (member == m_leaderGuid ? 100 : 0) + (online ? 10 : 0); };
    std::vector<std::pair<ObjGUID, int>> ranks;
    for (const auto& [memberGuid, member] : m_newMembers)
        ranks.emplace_back(memberGuid, score(memberGuid, member && member->isOnline));
    // An unlisted hero is appended last and counted as online, so the stable sort puts it behind
    // the listed members with the same score.
    if (!m_newMembers.count(heroGuid)) ranks.emplace_back(heroGuid, score(heroGuid, true));
    std::stable_sort(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i].first == guid) return static_cast<int32_t>(i);
    return 0;
}

bool Team::IsTeamMemberInInstance(ObjGUID guid) const {
    const auto member = FindMember(guid);
    // The top 16 bits of the instance id hold the map type that the hero's check expects.
    return member && Hero::Instance().IsHeroInSpecialInstance(static_cast<uint32_t>(member->instGUID.value >> 48));
}

// With one detailed record the two levels are simply averaged: 60 and 41 give 50.
int32_t Team::GetCalcLevel() const {
    const int32_t heroLevel = Hero::Instance().Level();
    if (m_members.empty()) return heroLevel;
    if (m_members.size() == 1) return (heroLevel + static_cast<int32_t>(m_members.begin()->second.lastLevel)) >> 1;
    std::vector<int32_t> levels{heroLevel};
    for (const auto& [guid, member] : m_members) levels.push_back(static_cast<int32_t>(member.lastLevel));
    std::sort(levels.begin(), levels.end(), std::greater<>());
    // At least two records plus the hero are present here, so three levels exist. Levels 50, 48
    // and 46 give 48, which is within 5 of the highest.
    const int32_t a3 = (levels[0] + levels[1] + levels[2]) / 3;
    if (levels[0] - a3 <= 5) return a3;
    // The top three lie too far apart, so the third is left out. 60, 58 and 30 average 49, but the
    // top two give 59, which is returned; 60, 40 and 30 give 43, then 50, both more than 5 below,
    // so 60 stands.
    const int32_t a2 = (levels[0] + levels[1]) >> 1;
    return levels[0] - a2 <= 5 ? a2 : levels[0];
}

// Both limits are inclusive, and a team without detailed records passes. On failure `out` points
// into m_members, so it is valid only until that record is erased.
bool Team::CheckTeamerLevel(const Character_Info*& out, uint32_t minLevel, uint32_t maxLevel) const {
    out = nullptr;
    for (const auto& [guid, member] : m_members)
        if (member.lastLevel < minLevel || member.lastLevel > maxLevel) {
            out = &member;
            return false;
        }
    return true;
}

bool Team::CheckTeamervitality(const Character_Info*& out, uint32_t vitality) const {
    out = nullptr;
    for (const auto& [guid, member] : m_members)
        if (member.lastPower < vitality) {
            out = &member;
            return false;
        }
    return true;
}

// True means only that the change was not refused: the request goes out just for a listed online
// member with a session open. m_leaderGuid stays as it is here; ChangeTeamLeader moves it.
bool Team::ChangeLeader(ObjGUID guid) {
    if (guid == m_leaderGuid || (guid == ObjGUID::ObjGUID_NULL && m_members.empty())) {
        Prompt(DataManager::GetTextById(kChangeLeaderRefusedText));
        return false;
    }
    const auto member = FindMember(guid);
    if (member && member->isOnline)
        if (GameSession* session = GameSession::Instance()) session->SendChangeTeamLeader(guid);
    return true;
}

void Team::Remove(ObjGUID guid, bool isKick) {
    // The name must be read before the erase below destroys the record. Without a detailed record
    // there is no prompt, but the clean-up and events still run.
    if (const auto it = m_members.find(guid); it != m_members.end())
        Prompt(StringBuilderManager::FormatArgs(DataManager::GetTextById(isKick ? kKickedText : kLeftText), {it->second.name}));
    m_teamerInfo.erase(guid);
    m_members.erase(guid);
    m_memberCount = static_cast<uint16_t>(m_members.size());
    Raise(MPETypes::TEAM_UPDATE);
    Raise(MPETypes::TEAM_MEMBER_CHANGE, guid.value);
    ServerDataCache::Instance().RemoveInvitationMemberInfo(guid);
    UpdateSortHpMembers();
}

// An unknown guid is ignored; no entry is added for it.
void Team::SetTeamerState(ObjGUID guid, uint32_t state) {
    if (const auto it = m_teamerInfo.find(guid); it != m_teamerInfo.end()) it->second.state = state;
}

void Team::UpdateTeamByPacket(NetBuffer& pck) {
    // Read whole before anything changes: a cut record throws and the team stays as it was.
    const auto teamID = pck.Read<uint32_t>();
    const auto leaderGuid = pck.Read<ObjGUID>();
    const auto count = pck.Read<uint16_t>();
    std::map<ObjGUID, std::shared_ptr<wupa_TeamMemberData>> members;
    for (uint16_t i = 0; i < count; ++i) {
        auto member = std::make_shared<wupa_TeamMemberData>();
        member->LoadDataForTeamList(pck, leaderGuid, count);
        // A guid sent twice keeps its last record, so the map can hold fewer entries than the
        // announced count.
        members[member->objGUID] = member;
    }
    m_teamID = teamID;
    m_leaderGuid = leaderGuid;
    m_memberCount = count;
    m_newMembers = std::move(members);
    // The health order is rebuilt before the event, so listeners find it matching the new members.
    UpdateSortHpMembers();
    Raise(MPETypes::TEAM_UPDATE);
}

void Team::UpdateTeamMemberByNetPack(NetBuffer& pck) {
    const ObjGUID guid = pck.Read<ObjGUID>();
    if (const auto listed = FindMember(guid)) {
        wupa_TeamMemberData update = *listed;  // a cut message changes nothing
        update.level = pck.Read<uint32_t>();
        update.hpPerc = pck.Read<double>();
        update.instGUID = InstGUID(pck.Read<uint64_t>());
        update.mpPerc = pck.Read<double>();
        update.lastPos = pck.Read<plaf::Vector3>();
        // This value is not kept, but must be read to bring the effect items to the read position.
        pck.Read<float>();
        update.LoadEffectItemsFromPck(pck);
        update.m_MemberDir = pck.Read<plaf::Vector3>();
        *listed = update;
        Raise(MPETypes::TEAM_UPDATE);
        if (Hero::Instance().IsFollowTeamMember() && m_FollowMemberGuid == guid) {
            if (listed->isOnline) FollowTeamMember(guid);
            else EndFollowTeamMember();
        }
    }
    UpdateSortHpMembers();
}

// Raises no event. When the new leader is not listed, its guid is still stored but no record
// carries the mark; passing the current leader clears its mark and sets it again.
void Team::ChangeTeamLeader(ObjGUID guid) {
    const auto old = FindMember(m_leaderGuid);
    if (!old) return;
    old->isLeader = false;
    m_leaderGuid = guid;
    if (const auto leader = FindMember(guid)) leader->isLeader = true;
}

void Team::FollowTeamMember(ObjGUID guid) {
    Hero& hero = Hero::Instance();
    const auto member = FindMember(guid);
    // With no record there is no position to run to. The follow is only remembered, and a sync
    // that arrives once the member is listed starts the run.
    if (!member) {
        hero.IsFollowTeamMember(true);
        m_FollowMemberGuid = guid;
        return;
    }
    // The offline and special-instance refusals leave the follow state untouched, whereas the two
    // map refusals below also end a running follow.
    if (!member->isOnline) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kMemberOfflineText, true);
        return;
    }
    if (IsTeamMemberInInstance(guid)) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kMemberInInstanceText, true);
        return;
    }
    if (MapListed(global_value_Id::ForbidFollowMapId, AskHook(GameStatePort::Get().MAPID, 0u))) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kCannotFollowFromHereText, true);
        EndFollowTeamMember();
        return;
    }
    if (MapListed(global_value_Id::ForbidBeFollowedMapId, member->instGUID.MAPID())) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kCannotFollowThereText, true);
        EndFollowTeamMember();
        return;
    }
    RunHook(TeamHooks::Get().FollowMemberToPosition, member->instGUID, member->lastPos, 0.0f);
    hero.IsFollowTeamMember(true);
    m_FollowMemberGuid = guid;
}

void Team::OnConvene() {
    Hero& hero = Hero::Instance();
    if (IsTeamLeader()) {
        // The flag flips before sending, so the message carries the new state: a call that was off
        // is sent as true.
        hero.IsBeFollowedActive = !hero.IsBeFollowedActive;
        if (GameSession* session = GameSession::Instance()) session->SendInviteFollow(hero.IsBeFollowedActive);
    } else if (hero.IsFollowTeamMember()) {
        EndFollowTeamMember();
    } else {
        FollowTeamMember(m_leaderGuid);
    }
    UpdateSortHpMembers();
    Raise(MPETypes::TEAM_UPDATE);
}

void Team::OnFollowLeader() {
    // The follow is set before the checks, so it stays on when the leader is offline or in a
    // special instance; a later sync of the leader then tries again.
    Hero::Instance().IsFollowTeamMember(true);
    m_FollowMemberGuid = m_leaderGuid;
    FollowTeamMember(m_leaderGuid);
    if (AutoPlayOn()) RunHook(TeamHooks::Get().SetInteamAndFollowState, true);
}

void Team::OnRefuseFollowLeader() {
    if (GameSession* session = GameSession::Instance()) session->SendRespInviteFollow(false);
}

void Team::CheckFollowLeader() {
    if (IsTeamLeader() || Hero::Instance().IsFollowLeader()) return;
    auto countdown = std::make_shared<CDButtonData>(kFollowQuestionSeconds);
    countdown->mListener = [](MessageBox*) {
        // The team is fetched again when the button or countdown fires, because the one that
        // opened the box may have been freed by then.
        if (Team* team = Hero::Instance().m_Team) team->OnFollowLeader();
    };
    MessageManager::Instance().PopMsgBox(
        DataManager::GetTextById(kFollowLeaderQuestion), DataManager::GetCommandName(CommandName::eOK),
        [](MessageBox*) {
            if (Team* team = Hero::Instance().m_Team) team->OnFollowLeader();
        },
        DataManager::GetCommandName(CommandName::eCancel), nullptr, nullptr, countdown, false, true);
}

void Team::UpdateSortHpMembers() {
    m_SortHpMembers.clear();
    for (const auto& [guid, member] : m_newMembers) m_SortHpMembers.push_back(member);
    std::stable_sort(m_SortHpMembers.begin(), m_SortHpMembers.end(), [](const auto& a, const auto& b) {
        // Fractions are cut to whole percents, so 0.504 and 0.509 both count as 50 and keep their
        // guid order; tiny differences do not reshuffle the list.
        return static_cast<int32_t>(a->hpPerc * 100) < static_cast<int32_t>(b->hpPerc * 100);
    });
}
