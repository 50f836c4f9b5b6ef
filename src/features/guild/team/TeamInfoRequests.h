// The team settings the team windows send themselves: the team's goal, goal text and level
// range (an RPC) and the team's automatic agreement to join requests.
#pragma once

#include <functional>

#include "net/NetMessage.h"

// 200 (RPC): the team's goal id and goal text; the team window adds the lowest and highest
// level, the team info view sends the first two fields only. The reply body is not read.
struct CMsgTeamUpdateTeamInfo : NetMessage {
#define CMSGTEAMUPDATETEAMINFO_FIELDS(F) \
    F(goalId, u32)                       \
    F(goalText, string)                  \
    F(lowestLevel, tail<u32>)            \
    F(highestLevel, tail<u32>)
    NET_MESSAGE(CMsgTeamUpdateTeamInfo, CMSG_TEAM_UPDATE_TEAMINFO, CMSGTEAMUPDATETEAMINFO_FIELDS)
};

// 875: the team accepts join requests automatically (on the server).
struct CMsgTeamAutoAgree : NetMessage {
#define CMSGTEAMAUTOAGREE_FIELDS(F) F(autoAgree, bool)
    NET_MESSAGE(CMsgTeamAutoAgree, CMSG_TEAM_AUTO_AGREE, CMSGTEAMAUTOAGREE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using TeamInfoMessageTypes = netmsg::TypeList<CMsgTeamUpdateTeamInfo, CMsgTeamAutoAgree>;

namespace TeamInfoRequests {

// Sends 200 as an RPC; `onReply` runs on a successful reply only (a failure is logged by
// the RPC layer). Nothing is sent without a game session.
void SendUpdateTeamInfo(const CMsgTeamUpdateTeamInfo& request, std::function<void()> onReply);
// Sends 875 with that value.
void SendTeamAutoAgree(bool autoAgree);

} // namespace TeamInfoRequests
