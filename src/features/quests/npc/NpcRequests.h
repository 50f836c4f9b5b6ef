// The one-way NPC requests; nothing is sent without a game session.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"

namespace NpcRequests {

// 144: whether the hero is talking to the NPC.
void SendSyncNpcTalkStatus(ObjGUID npcId, bool isTalking);
// 331: hands `itemCount` items of the type to the NPC.
void SendSubmitItem(uint32_t itemTypeID, uint32_t itemCount, ObjGUID targetGuid);

} // namespace NpcRequests
