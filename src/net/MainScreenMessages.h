// The requests of the in-world main screen: the answer to a team invitation, the mount's
// ride toggle, the query of the learned spells, leaving a duel or an instance and the
// opening of the bag. All one-way.
#pragma once

#include "net/NetMessage.h"

// 203: accept (true) or refuse the invitation into that team.
struct CMsgTeamInviteResp : NetMessage {
#define CMSGTEAMINVITERESP_FIELDS(F) F(teamID, u32) F(accept, bool)
    NET_MESSAGE(CMsgTeamInviteResp, CMSG_TEAM_INVITE_RESP, CMSGTEAMINVITERESP_FIELDS)
};

// 752: mount (true) or dismount.
struct CMsgChangeMountRideState : NetMessage {
#define CMSGCHANGEMOUNTRIDESTATE_FIELDS(F) F(ride, bool)
    NET_MESSAGE(CMsgChangeMountRideState, CMSG_RIDE_MOUNT, CMSGCHANGEMOUNTRIDESTATE_FIELDS)
};

// 160: the server answers with the hero's learned spells (161).
struct CMsgQueryAllLearnedSpells : NetMessage {
#define CMSGQUERYALLLEARNEDSPELLS_FIELDS(F)
    NET_MESSAGE(CMsgQueryAllLearnedSpells, CMSG_QUERY_ALL_LEARNED_SPELLS, CMSGQUERYALLLEARNEDSPELLS_FIELDS)
};

// 827: leave the duel the hero is in.
struct CMsgApplyDuelQuit : NetMessage {
#define CMSGAPPLYDUELQUIT_FIELDS(F)
    NET_MESSAGE(CMsgApplyDuelQuit, CMSG_APPLY_DUEL_QUIT, CMSGAPPLYDUELQUIT_FIELDS)
};

// 441: the bag window was opened from the main screen.
struct CMsgOpenBagUI : NetMessage {
#define CMSGOPENBAGUI_FIELDS(F)
    NET_MESSAGE(CMsgOpenBagUI, CMSG_OPENBAG_UI, CMSGOPENBAGUI_FIELDS)
};

// 130: leave the instance the hero is in.
struct CMsgLeaveInstance : NetMessage {
#define CMSGLEAVEINSTANCE_FIELDS(F)
    NET_MESSAGE(CMsgLeaveInstance, CMSG_LEAVE_INSTANCE, CMSGLEAVEINSTANCE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using MainScreenMessageTypes = netmsg::TypeList<CMsgTeamInviteResp, CMsgChangeMountRideState, CMsgQueryAllLearnedSpells,
                                                CMsgApplyDuelQuit, CMsgOpenBagUI, CMsgLeaveInstance>;
