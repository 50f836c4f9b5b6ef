// The team requests (TeamMessages.h).
#include "net/GameSession.h"
#include "net/TeamMessages.h"

void GameSession::SendTeamInvitePlayer(ObjGUID invitee) {
    CMsgTeamInvite request;
    request.invitee = invitee;
    SendMessage(request);
}

void GameSession::SendTeamApply(uint32_t teamID) {
    CMsgTeamApply request;
    request.teamID = teamID;
    SendMessage(request);
}

void GameSession::SendTeamApplyRESP(ObjGUID requester, bool agree) {
    CMsgTeamApplyResp answer;
    answer.requester = requester;
    answer.agree = agree;
    SendMessage(answer);
}

void GameSession::SendLeaveTeam() { SendMessage(CMsgTeamLeave{}); }

void GameSession::SendKickTeamMember(ObjGUID member) {
    CMsgTeamKick request;
    request.member = member;
    SendMessage(request);
}

void GameSession::SendChangeTeamLeader(ObjGUID leader) {
    CMsgTeamTransfer request;
    request.leader = leader;
    SendMessage(request);
}

void GameSession::SendInviteFollow(bool isFollow) {
    CMsgTeamInviteFollow request;
    request.isFollow = isFollow;
    SendMessage(request);
}

void GameSession::SendRespInviteFollow(bool isAgree) {
    CMsgTeamInviteFollowResp answer;
    answer.isAgree = isAgree;
    SendMessage(answer);
}
