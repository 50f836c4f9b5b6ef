// The NPC dialogs' requests: the talk status of an NPC that stands still while the hero talks
// to it, and the hand-over of a quest's asked items.
#pragma once

#include "net/NetMessage.h"

// 144, one-way: the hero is (still) talking to the NPC, or no longer.
struct CMsgSyncTalkStatus : NetMessage {
#define CMSGSYNCTALKSTATUS_FIELDS(F) F(npcGuid, objguid) F(isTalking, bool)
    NET_MESSAGE(CMsgSyncTalkStatus, CMSG_SYNC_TALK_STATUS, CMSGSYNCTALKSTATUS_FIELDS)
};

// 331, one-way: hands `itemCount` items of a type to the NPC for a quest.
struct CMsgSubmitItem : NetMessage {
#define CMSGSUBMITITEM_FIELDS(F) F(itemTypeID, u32) F(itemCount, u32) F(targetGuid, objguid)
    NET_MESSAGE(CMsgSubmitItem, CMSG_SUBMIT_ITEM, CMSGSUBMITITEM_FIELDS)
};

using NpcMessageTypes = netmsg::TypeList<CMsgSyncTalkStatus, CMsgSubmitItem>;
