// The requests that the world objects send: the quest-giver query of an NPC, the orders
// of a player's eagle, the touch and loot pick-up of a static object, and the auto combat's
// target change and spell interrupt.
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

// The NPC click's requests. 733: the wolf-spirit fortress state, a request with reply (u8
// state first); 726: sign an altar; 143 / 142: the prompt and gossip dialogues of an NPC;
// 141: a quest dialogue finished at an NPC; 186: receive the NPC's buff. All but 733 one-way.
struct CMsgWolfSpirtSortressGetState : NetMessage {
#define CMSGWOLFSPIRTSORTRESSGETSTATE_FIELDS(F)
    NET_MESSAGE(CMsgWolfSpirtSortressGetState, CMSG_WOLFSPIRTSORTRESS_GETSTATE, CMSGWOLFSPIRTSORTRESSGETSTATE_FIELDS)
};

struct CMsgWolfSpirtSortressSignAltar : NetMessage {
#define CMSGWOLFSPIRTSORTRESSSIGNALTAR_FIELDS(F) F(npcGuid, objguid)
    NET_MESSAGE(CMsgWolfSpirtSortressSignAltar, CMSG_WOLFSPIRTSORTRESS_SIGN_ALTAR, CMSGWOLFSPIRTSORTRESSSIGNALTAR_FIELDS)
};

struct CMsgQueryPromptDialogue : NetMessage {
#define CMSGQUERYPROMPTDIALOGUE_FIELDS(F) F(objGuid, objguid)
    NET_MESSAGE(CMsgQueryPromptDialogue, CMSG_QUERY_PROMPT_DIALOGUE, CMSGQUERYPROMPTDIALOGUE_FIELDS)
};

struct CMsgQueryGossipDialogue : NetMessage {
#define CMSGQUERYGOSSIPDIALOGUE_FIELDS(F) F(creatureGuid, objguid)
    NET_MESSAGE(CMsgQueryGossipDialogue, CMSG_QUERY_GOSSIP_DIALOGUE, CMSGQUERYGOSSIPDIALOGUE_FIELDS)
};

struct CMsgGossipDialogueFinished : NetMessage {
#define CMSGGOSSIPDIALOGUEFINISHED_FIELDS(F) F(creatureGuid, objguid) F(questTypeID, u32)
    NET_MESSAGE(CMsgGossipDialogueFinished, CMSG_GOSSIP_DIALOGUE_FINISHED, CMSGGOSSIPDIALOGUEFINISHED_FIELDS)
};

struct CMsgSpellReceiveBuff : NetMessage {
#define CMSGSPELLRECEIVEBUFF_FIELDS(F) F(npcGuid, objguid)
    NET_MESSAGE(CMsgSpellReceiveBuff, CMSG_SPELL_RECEIVE_BUFF, CMSGSPELLRECEIVEBUFF_FIELDS)
};

// 198: create a team with its goal id and text, one-way.
struct CMsgTeamCreate : NetMessage {
#define CMSGTEAMCREATE_FIELDS(F) F(targetID, u32) F(targetMsg, string)
    NET_MESSAGE(CMsgTeamCreate, CMSG_TEAM_CREATE, CMSGTEAMCREATE_FIELDS)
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

// 147: the auto combat's new target (a unit), one-way.
struct CMsgChangeTarget : NetMessage {
#define CMSGCHANGETARGET_FIELDS(F) F(targetGuid, objguid)
    NET_MESSAGE(CMsgChangeTarget, CMSG_CHANGE_TARGET, CMSGCHANGETARGET_FIELDS)
};

// 167: interrupts the hero's spell instance (the sit spell's when auto combat resumes), one-way.
struct CMsgSpellInterrupt : NetMessage {
#define CMSGSPELLINTERRUPT_FIELDS(F) F(spellInstGuid, u64)
    NET_MESSAGE(CMsgSpellInterrupt, CMSG_SPELL_INTERRUPT, CMSGSPELLINTERRUPT_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using WorldObjectMessageTypes =
    netmsg::TypeList<CMsgQueryQuestGiver, CMsgEagleChangeAction, CMsgWolfSpirtSortressGetState,
                     CMsgWolfSpirtSortressSignAltar, CMsgQueryPromptDialogue, CMsgQueryGossipDialogue,
                     CMsgGossipDialogueFinished, CMsgSpellReceiveBuff, CMsgTeamCreate, CMsgObjectInteractive,
                     CMsgPickupPrizes, CMsgChangeTarget, CMsgSpellInterrupt>;
