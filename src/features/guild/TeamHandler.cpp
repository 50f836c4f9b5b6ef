/*
 * Checks and sends the hero's team requests and applies the team messages that come back. It owns
 * the team through mTeam and lends the raw pointer to Hero::m_Team, through which the checks here
 * reach it. HandleTeamCreate fills a team and lends it, and DropTeam frees it and clears the loan,
 * so the two pointers must change together. Applications, join requests, invitations and the
 * open-team list live in ServerDataCache, and the events raised here announce the changes.
 */
#include "features/guild/TeamHandler.h"

#include <vector>

#include "buffer/NetBuffer.h"
#include "data/ServerDataCache.h"
#include "features/guild/Team.h"
#include "features/guild/team/TeamHandlerMessages.h"
#include "features/guild/team/TeamWindow.h"
#include "features/guild/team/stTeamListInfo.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "net/GameSession.h"
#include "data/DataManager.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

using heroevents::Raise;

namespace {

constexpr uint64_t kApplyInTeamText = 400000616;
constexpr uint64_t kTooManyApplicationsText = 400200212;
constexpr uint64_t kAlreadyMemberText = 400000617;
constexpr uint64_t kNotLeaderText = 400000357;
constexpr uint64_t kOwnRequestText = 400000280;
constexpr size_t kMaxApplications = 10;

void Prompt(uint64_t textId) { PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetTextById(textId), true); }

// The pointer is borrowed and null without a team; it must not be kept across DropTeam.
Team* HeroTeam() { return Hero::Instance().m_Team; }

} // namespace

TeamHandler* TeamHandler::Instance() { return ServerDataCache::Instance()._TeamHandler.get(); }

void TeamHandler::SendTeamJoin(uint32_t teamID) {
    if (HeroTeam()) {
        Prompt(kApplyInTeamText);
        return;
    }
    auto& applied = ServerDataCache::Instance()._applyedTeamDic;
    // The count is checked before the entry is written: with nine held a tenth is accepted, with
    // ten held the next is refused.
    if (applied.size() >= kMaxApplications) {
        Prompt(kTooManyApplicationsText);
        return;
    }
    // Keyed by team id, so applying again to a held team renews its expiry instead of adding an
    // entry.
    applied[teamID] = plaf::Clock::AppTime() + TeamDef::TEAM_REQUEST_EXPIRE_TIME;
    Raise(MPETypes::TEAM_LIST_UPDATE);
    if (GameSession* session = GameSession::Instance()) session->SendTeamApply(teamID);
}

void TeamHandler::SendTeamInvite(ObjGUID player) {
    if (const Team* team = HeroTeam(); team && team->FindMember(player)) {
        Prompt(kAlreadyMemberText);
        return;
    }
    if (GameSession* session = GameSession::Instance()) session->SendTeamInvitePlayer(player);
}

// Only an acceptance needs the lead; a refusal is sent in any case. True means the answer was not
// refused here, even when no session was there to send it.
bool TeamHandler::SendTeamJoinAccept(ObjGUID requester, bool accept) {
    if (const Team* team = HeroTeam(); accept && team && !team->IsTeamLeader()) {
        Prompt(kNotLeaderText);
        return false;
    }
    if (GameSession* session = GameSession::Instance()) session->SendTeamApplyRESP(requester, accept);
    return true;
}

void TeamHandler::HandleKickMember(ObjGUID member) {
    const Team* team = HeroTeam();
    if (!team || !team->FindMember(member)) return;
    if (GameSession* session = GameSession::Instance()) session->SendKickTeamMember(member);
}

void TeamHandler::HandleTeamJoin(NetBuffer& pck) {
    stTeamRequestJoinInfo request;
    request.LoadDataFormNetpack(pck);
    if (const Team* team = HeroTeam(); team && team->IsTeamLeader()) {
        // Agreeing is tested first, so it wins when both automatic settings are on. Requests
        // answered this way are never stored.
        if (team->m_teamInfo.m_IsAutoAgreeApply) {
            SendTeamJoinAccept(request.requesterGuid, true);
            return;
        }
        if (team->m_teamInfo.m_IsAutoRefuseApply) {
            SendTeamJoinAccept(request.requesterGuid, false);
            return;
        }
    }
    if (request.requesterGuid == Hero::Instance().Guid()) {
        Prompt(kOwnRequestText);
        return;
    }
    ServerDataCache& cache = ServerDataCache::Instance();
    // Out-of-date requests go before the look-up, so a requester whose old entry has expired is
    // stored afresh with the data just received.
    cache.RefreshTeamJoinRequests();
    if (const auto held = cache._teamRequestJoinInfoDic.find(request.requesterGuid); held != cache._teamRequestJoinInfoDic.end()) {
        // A request still held only gets a new time; its earlier name, level and other data stay.
        held->second.UpdateNowTime();
    } else {
        request.UpdateNowTime();
        cache._teamRequestJoinInfoDic[request.requesterGuid] = request;
    }
    Raise(MPETypes::TEAM_JOIN_REQUEST_UPDATE);
    if (TeamWindow* window = TeamWindow::Instance()) window->InitRedDot();
}

void TeamHandler::HandleTeamCreate(NetBuffer& pck) {
    Hero& hero = Hero::Instance();
    // A new team is lent to the hero only once its record has been read whole.
    std::unique_ptr<Team> fresh = hero.m_Team ? nullptr : std::make_unique<Team>();
    // An existing team is updated in place, so pointers already lent stay valid. For a new one the
    // reference survives the move below, since only ownership changes hands.
    Team& team = fresh ? *fresh : *hero.m_Team;
    // The record is read whole before anything changes: a cut one throws and leaves the
    // team, the invitation lists and the applications as they were.
    team.UpdateTeamByPacket(pck);
    ServerDataCache& cache = ServerDataCache::Instance();
    cache.friend_teamInvitation.clear();
    cache.gang_teamInvitation.clear();
    cache.local_teamInvitation.clear();
    cache._applyedTeamDic.clear();
    if (MainView* view = MainView::Instance()) view->ClearTargetList();
    if (fresh) {
        mTeam = std::move(fresh);
        hero.m_Team = mTeam.get();
    }
    // Raised after the team is lent, so listeners find Hero::m_Team set.
    Raise(MPETypes::TEAM_LIST_UPDATE);
}

void TeamHandler::HandleLeaveTeam() {
    // After SendLeaveTeam the team is already gone, so a leave message arriving later ends here
    // and TEAM_SELF_LEAVE is not raised twice.
    if (!HeroTeam()) return;
    DropTeam();
    Raise(MPETypes::TEAM_SELF_LEAVE);
}

void TeamHandler::SendLeaveTeam() {
    if (GameSession* session = GameSession::Instance()) session->SendLeaveTeam();
    DropTeam();
    Raise(MPETypes::TEAM_SELF_LEAVE);
}

// The team is still in place when the event is raised.
void TeamHandler::SendDisbandTeam() {
    if (GameSession* session = GameSession::Instance()) session->SendAndDropNetPacket(GameSession::PackMessage(CMsgTeamDisband{}));
    Raise(MPETypes::TEAM_DISBAND);
}

void TeamHandler::SendTransferLeader(ObjGUID member, uint32_t mapId) {
    if (GameSession* session = GameSession::Instance())
        session->SendAndDropNetPacket(GameSession::PackMessage(
            netmsg::Make<CMsgTeamTeleportMemberAround>(member, mapId)));
}

void TeamHandler::HandleGetTeamList(uint32_t goalId, std::function<void()> done) {
    GameSession* session = GameSession::Instance();
    // Without a session nothing is requested and `done` is not called.
    if (!session) return;
    CMsgTeamTeamList request;
    request.goalId = goalId;
    session->AsyncRPCInvoke(GameSession::PackMessage(request), [done = std::move(done)](NetBuffer& reply, bool) {
        // Read whole before the cached list changes: a cut reply leaves it as it was.
        reply.Read<uint32_t>();
        const auto count = reply.Read<uint32_t>();
        std::vector<std::shared_ptr<stTeamListInfo>> teams;
        for (uint32_t i = 0; i < count; ++i) {
            auto team = std::make_shared<stTeamListInfo>();
            // The records follow each other without separators, so each Deserialize must consume
            // exactly its own for the next to be read correctly.
            team->Deserialize(reply);
            teams.push_back(std::move(team));
        }
        ServerDataCache::Instance()._teamInfoList = std::move(teams);
        if (done) done();
    });
}

Team* TeamHandler::MakeLocalTeam(uint32_t goalId, const std::string& goal) {
    // The assignment frees the team owned before, so the caller must replace a Hero::m_Team lent
    // from it with the returned pointer at once.
    mTeam = std::make_unique<Team>();
    mTeam->m_teamGoalID = goalId;
    mTeam->m_GoalDes = goal;
    return mTeam.get();
}

// Raises no event itself; both leave paths raise TEAM_SELF_LEAVE afterwards, when the hero no
// longer has a team. Calling it without a team does no harm.
void TeamHandler::DropTeam() {
    Hero& hero = Hero::Instance();
    mTeam.reset();
    hero.m_Team = nullptr;
}
