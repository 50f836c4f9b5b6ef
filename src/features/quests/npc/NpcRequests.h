// The one-way NPC requests; nothing is sent without a game session.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"

namespace NpcRequests {

// 144: whether the hero is talking to the NPC.
void SendSyncNpcTalkStatus(ObjGUID npcId, bool isTalking);
// 331: hands `itemCount` items of the type to the NPC.
void SendSubmitItem(uint32_t itemTypeID, uint32_t itemCount, ObjGUID targetGuid);

// --- the NPC services ---
// 131: the coachman's teleport with the function row's Id and the TeleportPoint's Id.
void SendTeleportInstance(ObjGUID npcGuid, uint32_t npcFunctionId, uint32_t teleportPointId);
// 862 and 863: join the barracks or the lounge.
void SendBakasiJoin(ObjGUID npcGuid);
void SendBakasiLoungeJoin(ObjGUID npcGuid);
// 807: lower the hero's PK value.
void SendReducePKLevel(ObjGUID npcGuid);

} // namespace NpcRequests
