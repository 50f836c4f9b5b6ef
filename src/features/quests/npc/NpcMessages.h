// The NPC dialogs' requests: the hand-over of a quest's asked items; the NPC services'
// teleport, barracks joins and PK-value reduction.
#pragma once

#include "net/NetMessage.h"

// The talk status (144) is the activities' CMsgSyncTalkStatus (features/activities/ActivityMessages.h).

// 331, one-way: hands `itemCount` items of a type to the NPC for a quest.
struct CMsgSubmitItem : NetMessage {
#define CMSGSUBMITITEM_FIELDS(F) F(itemTypeID, u32) F(itemCount, u32) F(targetGuid, objguid)
    NET_MESSAGE(CMsgSubmitItem, CMSG_SUBMIT_ITEM, CMSGSUBMITITEM_FIELDS)
};

// --- the NPC services ---
// 131, one-way: the coachman NPC's teleport to one of its points (also sent by auto-way).
struct CMsgTeleportInstance : NetMessage {
#define CMSGTELEPORTINSTANCE_FIELDS(F) F(npcGuid, objguid) F(npcFunctionId, u32) F(teleportPointId, u32)
    NET_MESSAGE(CMsgTeleportInstance, CMSG_TELEPORT_INSTANCE, CMSGTELEPORTINSTANCE_FIELDS)
};

// 862 and 863, one-way: join the barracks or the lounge through the NPC.
#define CMSGNPCJOIN_FIELDS(F) F(npcGuid, objguid)
struct CMsgBakasiJoin : NetMessage {
    NET_MESSAGE(CMsgBakasiJoin, CMSG_BAKASI_JOIN, CMSGNPCJOIN_FIELDS)
};
struct CMsgBakasiLoungeJoin : NetMessage {
    NET_MESSAGE(CMsgBakasiLoungeJoin, CMSG_BAKASI_LOUNGE_JOIN, CMSGNPCJOIN_FIELDS)
};

// 807, one-way: lower the hero's PK value at the NPC.
struct CMsgReducePKLevel : NetMessage {
    NET_MESSAGE(CMsgReducePKLevel, CMSG_REDUCE_PK_LEVEL, CMSGNPCJOIN_FIELDS)
};

using NpcMessageTypes = netmsg::TypeList<CMsgSubmitItem, CMsgTeleportInstance, CMsgBakasiJoin, CMsgBakasiLoungeJoin,
                                         CMsgReducePKLevel>;
