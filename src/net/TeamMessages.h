// The team requests GameSession builds: inviting, applying and answering applications,
// leaving, kicking, handing over the lead, and the leader's call to follow with its answer.
// All one-way.
#pragma once

#include "net/NetMessage.h"

// 201: invite that player into the hero's team.
struct CMsgTeamInvite : NetMessage {
#define CMSGTEAMINVITE_FIELDS(F) F(invitee, objguid)
    NET_MESSAGE(CMsgTeamInvite, CMSG_TEAM_INVITE, CMSGTEAMINVITE_FIELDS)
};

// 205: apply to that team.
struct CMsgTeamApply : NetMessage {
#define CMSGTEAMAPPLY_FIELDS(F) F(teamID, u32)
    NET_MESSAGE(CMsgTeamApply, CMSG_TEAM_APPLY, CMSGTEAMAPPLY_FIELDS)
};

// 207: the leader's answer to a join request.
struct CMsgTeamApplyResp : NetMessage {
#define CMSGTEAMAPPLYRESP_FIELDS(F) F(requester, objguid) F(agree, bool)
    NET_MESSAGE(CMsgTeamApplyResp, CMSG_TEAM_APPLY_RESP, CMSGTEAMAPPLYRESP_FIELDS)
};

// 209: leave the team.
struct CMsgTeamLeave : NetMessage {
#define CMSGTEAMLEAVE_FIELDS(F)
    NET_MESSAGE(CMsgTeamLeave, CMSG_TEAM_LEAVE, CMSGTEAMLEAVE_FIELDS)
};

// 211: kick that member.
struct CMsgTeamKick : NetMessage {
#define CMSGTEAMKICK_FIELDS(F) F(member, objguid)
    NET_MESSAGE(CMsgTeamKick, CMSG_TEAM_KICK, CMSGTEAMKICK_FIELDS)
};

// 213: hand the lead to that member.
struct CMsgTeamTransfer : NetMessage {
#define CMSGTEAMTRANSFER_FIELDS(F) F(leader, objguid)
    NET_MESSAGE(CMsgTeamTransfer, CMSG_TEAM_TRANSFER, CMSGTEAMTRANSFER_FIELDS)
};

// 217: the leader's new convene state.
struct CMsgTeamInviteFollow : NetMessage {
#define CMSGTEAMINVITEFOLLOW_FIELDS(F) F(isFollow, bool)
    NET_MESSAGE(CMsgTeamInviteFollow, CMSG_TEAM_INVITEFOLLOW, CMSGTEAMINVITEFOLLOW_FIELDS)
};

// 219: a member's answer to the leader's call.
struct CMsgTeamInviteFollowResp : NetMessage {
#define CMSGTEAMINVITEFOLLOWRESP_FIELDS(F) F(isAgree, bool)
    NET_MESSAGE(CMsgTeamInviteFollowResp, CMSG_TEAM_INVITEFOLLOW_RESP, CMSGTEAMINVITEFOLLOWRESP_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using TeamMessageTypes = netmsg::TypeList<CMsgTeamInvite, CMsgTeamApply, CMsgTeamApplyResp, CMsgTeamLeave, CMsgTeamKick,
                                          CMsgTeamTransfer, CMsgTeamInviteFollow, CMsgTeamInviteFollowResp>;
