// The element-soul, amulet-hole and stone-exchange requests as the windows send them. The
// RPCs that take a Callback hand it the reply body after the envelope, the error code (0 for
// a reply) and the end flag; without a game session it gets an error at once. The stone
// exchange calls back on a zero result only and sends nothing without a session.
#pragma once

#include <cstdint>
#include <functional>

#include "app/ObjGUID.h"

class NetBuffer;

namespace SoulRequests {
using Callback = std::function<void(NetBuffer& reply, int32_t err, bool eof)>;

void SendElementForge(uint32_t slot, uint8_t stageIndex, bool lucky, bool protective, Callback callback);
void SendElementGradeup(uint32_t firstSlot, uint32_t secondSlot, Callback callback);
void SendAmuletUse(uint32_t slotType, uint32_t slot, Callback callback);
void SendAmuletInlay(uint32_t slotType, uint32_t slot, uint32_t holeId, uint32_t ertlSlot, Callback callback);
void SendAmuletRemove(uint32_t slotType, uint32_t slot, uint32_t holeId, bool isUse, Callback callback);
// Calls back only for a reply whose i32 result is 0, with the body after it.
void SendExchangeEvolutionStone(ObjGUID npcGuid, uint32_t id, std::function<void(NetBuffer& body, bool eof)> onSuccess);
// One-way; false without a game session.
bool SendElementResilve(uint32_t slot);
} // namespace SoulRequests
