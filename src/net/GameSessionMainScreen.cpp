// The main screen's requests (MainScreenMessages.h).
#include "net/GameSession.h"
#include "net/MainScreenMessages.h"

// Sent for a refusal too; the team id ties the answer to its invitation.
void GameSession::SendTeamInviteRESP(uint32_t teamID, bool accept) {
    CMsgTeamInviteResp answer;
    answer.teamID = teamID;
    answer.accept = accept;
    SendMessage(answer);
}

// Sends the wanted state, not a toggle, so repeating it asks for the same thing. Nothing local
// changes here.
void GameSession::SendChangeMountRideState(bool ride) {
    SendMessage(netmsg::Make<CMsgChangeMountRideState>(ride));
}

void GameSession::SendQueryAllLearnedSpells() { SendMessage(CMsgQueryAllLearnedSpells{}); }

void GameSession::SendApplyDuelQuit() { SendMessage(CMsgApplyDuelQuit{}); }

void GameSession::SendFristOpenBagUI() { SendMessage(CMsgOpenBagUI{}); }

void GameSession::SendLeaveInstance() { SendMessage(CMsgLeaveInstance{}); }
