// The revive requests of the dead local player, all one-way; the server answers with the
// revive itself.
#pragma once

#include "net/NetMessage.h"

// 138: revive by the given way (ReviveType: 0 in place, 1 main city, 2 back on the map,
// 3 graveyard).
struct CMsgPlayerRevive : NetMessage {
#define CMSGPLAYERREVIVE_FIELDS(F) F(reviveType, i8)
    NET_MESSAGE(CMsgPlayerRevive, CMSG_PLAYER_REVIVE, CMSGPLAYERREVIVE_FIELDS)
};

// 136: revive in place on a map with the private revive.
struct CMsgPlayerPrivateRevive : NetMessage {
#define CMSGPLAYERPRIVATEREVIVE_FIELDS(F)
    NET_MESSAGE(CMsgPlayerPrivateRevive, CMSG_PLAYER_PRIVATE_REVIVE, CMSGPLAYERPRIVATEREVIVE_FIELDS)
};

// 137: accepts the revive another player offered.
struct CMsgPlayerAcceptRevive : NetMessage {
#define CMSGPLAYERACCEPTREVIVE_FIELDS(F)
    NET_MESSAGE(CMsgPlayerAcceptRevive, CMSG_PLAYER_ACCEPT_REVIVE, CMSGPLAYERACCEPTREVIVE_FIELDS)
};

// 800: the paid revive during a siege war.
struct CMsgSiegeWarRevive : NetMessage {
#define CMSGSIEGEWARREVIVE_FIELDS(F)
    NET_MESSAGE(CMsgSiegeWarRevive, CMSG_SIEGEWAR_REVIVE, CMSGSIEGEWARREVIVE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using ReviveMessageTypes =
    netmsg::TypeList<CMsgPlayerRevive, CMsgPlayerPrivateRevive, CMsgPlayerAcceptRevive, CMsgSiegeWarRevive>;
