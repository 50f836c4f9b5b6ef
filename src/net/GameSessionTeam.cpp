// The team requests (TeamMessages.h).
#include "net/GameSession.h"
#include "net/TeamMessages.h"

void GameSession::SendTeamInvitePlayer(ObjGUID invitee) {
    SendMessage(netmsg::Make<CMsgTeamInvite>(invitee));
}

void GameSession::SendTeamApply(uint32_t teamID) {
    SendMessage(netmsg::Make<CMsgTeamApply>(teamID));
}

// Answers a request to join, so it names the requester by guid; SendTeamInviteRESP, the answer to
// an invitation, names the team by id.
void GameSession::SendTeamApplyRESP(ObjGUID requester, bool agree) {
    CMsgTeamApplyResp answer;
    answer.requester = requester;
    answer.agree = agree;
    SendMessage(answer);
}

void GameSession::SendLeaveTeam() { SendMessage(CMsgTeamLeave{}); }

void GameSession::SendKickTeamMember(ObjGUID member) {
    SendMessage(netmsg::Make<CMsgTeamKick>(member));
}

// The new leader is named by guid, as the member to kick is, and not by a place in the team.
void GameSession::SendChangeTeamLeader(ObjGUID leader) {
    SendMessage(netmsg::Make<CMsgTeamTransfer>(leader));
}

// Both values of isFollow go out as the same message. SendRespInviteFollow is the invited member's
// side and names neither team nor inviter.
void GameSession::SendInviteFollow(bool isFollow) {
    SendMessage(netmsg::Make<CMsgTeamInviteFollow>(isFollow));
}

void GameSession::SendRespInviteFollow(bool isAgree) {
    CMsgTeamInviteFollowResp answer;
    answer.isAgree = isAgree;
    SendMessage(answer);
}
