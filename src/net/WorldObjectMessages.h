// The requests that the world objects send: the quest-giver query of an NPC, the orders
// of a player's eagle, and the touch and loot pick-up of a static object.
#pragma once

#include "net/NetMessage.h"

// 104: the quests an NPC gives or takes, a request with reply; the reply holds (u32 quest
// id, i8 status) pairs up to its end.
struct CMsgQueryQuestGiver : NetMessage {
#define CMSGQUERYQUESTGIVER_FIELDS(F) F(creatureGuid, objguid)
    NET_MESSAGE(CMsgQueryQuestGiver, CMSG_QUERY_QUEST_GIVER, CMSGQUERYQUESTGIVER_FIELDS)
};

// 844 (CMSG_EAGLE_CHANGE_ACTION; the opcode table names only the numbers it was made from,
// so this one is given by number): the player's order to its eagle (Eagle::Action), one-way.
struct CMsgEagleChangeAction : NetMessage {
#define CMSGEAGLECHANGEACTION_FIELDS(F) F(action, u8)
    NET_RECORD(CMsgEagleChangeAction, CMSGEAGLECHANGEACTION_FIELDS)
    static constexpr GAME_OPCODE kOpcode = static_cast<GAME_OPCODE>(844);
};

// 134: the local player touches a static object, one-way: the object, the movement
// speed-sync instance, and the local player's real position and direction.
struct CMsgObjectInteractive : NetMessage {
#define CMSGOBJECTINTERACTIVE_FIELDS(F) F(targetGuid, objguid) F(speedSyncInstance, u32) F(position, vec3) F(direction, vec3)
    NET_MESSAGE(CMsgObjectInteractive, CMSG_OBJECT_INTERACTIVE, CMSGOBJECTINTERACTIVE_FIELDS)
};

// 336 (CMSG_PICKUP_PRIZES, given by number as 844 is): picks up the loot of a static object,
// a request whose reply nobody reads. The second field is always -1.
struct CMsgPickupPrizes : NetMessage {
#define CMSGPICKUPPRIZES_FIELDS(F) F(objectGuid, objguid) F(index, i32)
    NET_RECORD(CMsgPickupPrizes, CMSGPICKUPPRIZES_FIELDS)
    static constexpr GAME_OPCODE kOpcode = static_cast<GAME_OPCODE>(336);
};

// Every message above, for the checks that run over all declared messages.
using WorldObjectMessageTypes =
    netmsg::TypeList<CMsgQueryQuestGiver, CMsgEagleChangeAction, CMsgObjectInteractive, CMsgPickupPrizes>;
