// The team requests the team handler builds itself: the open-team list (an RPC), the
// disband and the teleport next to a member.
#pragma once

#include "net/NetMessage.h"

// 197 (RPC): the open teams of that goal (0: every goal). The reply: u32 (not used), u32 n,
// n open-team records.
struct CMsgTeamTeamList : NetMessage {
#define CMSGTEAMTEAMLIST_FIELDS(F) F(goalId, u32)
    NET_MESSAGE(CMsgTeamTeamList, CMSG_TEAM_TEAMLIST, CMSGTEAMTEAMLIST_FIELDS)
};

// 215: disband the hero's team.
struct CMsgTeamDisband : NetMessage {
#define CMSGTEAMDISBAND_FIELDS(F)
    NET_MESSAGE(CMsgTeamDisband, CMSG_TEAM_DISBAND, CMSGTEAMDISBAND_FIELDS)
};

// 230: teleport the hero next to that member on that map.
struct CMsgTeamTeleportMemberAround : NetMessage {
#define CMSGTEAMTELEPORTMEMBERAROUND_FIELDS(F) F(member, objguid) F(mapId, u32)
    NET_MESSAGE(CMsgTeamTeleportMemberAround, CMSG_TEAM_TELEPORT_MEMBER_AROUND, CMSGTEAMTELEPORTMEMBERAROUND_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using TeamHandlerMessageTypes = netmsg::TypeList<CMsgTeamTeamList, CMsgTeamDisband, CMsgTeamTeleportMemberAround>;
