// The contact pop-up's request: 632, another player's worn equipment.
#pragma once

#include "net/NetMessage.h"

// 632 (RPC): the target's equipment; reply: a u16 (unused), then up to the end of the body a
// u32 equipment slot and an item record each.
struct CMsgGetOtherPlayerEquipItem : NetMessage {
#define CMSGGETOTHERPLAYEREQUIPITEM_FIELDS(F) F(target, u64)
    NET_MESSAGE(CMsgGetOtherPlayerEquipItem, CMSG_GET_OTHER_PLAYER_EQUIP_ITEM, CMSGGETOTHERPLAYEREQUIPITEM_FIELDS)
};

using ContactPopupMessageTypes = netmsg::TypeList<CMsgGetOtherPlayerEquipItem>;
