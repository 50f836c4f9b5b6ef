// The requests that the world objects send: the quest-giver query of an NPC and the orders
// of a player's eagle.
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

// Every message above, for the checks that run over all declared messages.
using WorldObjectMessageTypes = netmsg::TypeList<CMsgQueryQuestGiver, CMsgEagleChangeAction>;
