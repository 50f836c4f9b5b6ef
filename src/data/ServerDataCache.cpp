/*
 * Holds the single cache of server data and prunes its team records. Changes to the join requests
 * are announced through an event, while removing invitations raises none.
 */
#include "data/ServerDataCache.h"

#include <iterator>

#include "app/MPEventManager.h"
#include "platform/Clock.h"

namespace {

void RaiseJoinRequestUpdate() {
    // Without an event manager the change is made silently.
    if (MPEventManager* events = MPEventManager::Instance()) events->AddNewEvent(MPETypes::TEAM_JOIN_REQUEST_UPDATE);
}

} // namespace

ServerDataCache& ServerDataCache::Instance() {
    static ServerDataCache instance;
    return instance;
}

void ServerDataCache::RefreshTeamJoinRequests() {
    std::erase_if(_teamRequestJoinInfoDic, [](const auto& entry) { return entry.second.IsOutOfDate(); });
    RaiseJoinRequestUpdate();
}

void ServerDataCache::RemoveTeamJoinQuestByRequesterId(ObjGUID guid) {
    // An unknown requester changes nothing, so no event is raised.
    if (_teamRequestJoinInfoDic.erase(guid) == 0) return;
    RaiseJoinRequestUpdate();
}

bool ServerDataCache::ApplyedTeamRecordValid(uint32_t teamID) const {
    auto it = _applyedTeamDic.find(teamID);
    // Expired entries stay in the map and merely count as invalid; the expiry moment itself is
    // still valid.
    return it != _applyedTeamDic.end() && it->second >= plaf::Clock::AppTime();
}

void ServerDataCache::RemoveInvitationMemberInfo(ObjGUID guid) {
    friend_teamInvitation.erase(guid);
    gang_teamInvitation.erase(guid);
    local_teamInvitation.erase(guid);
}
