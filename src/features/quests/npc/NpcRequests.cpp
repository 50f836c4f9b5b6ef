#include "features/quests/npc/NpcRequests.h"

#include "features/quests/npc/NpcMessages.h"
#include "net/GameSession.h"

namespace NpcRequests {

void SendSyncNpcTalkStatus(ObjGUID npcId, bool isTalking) {
    CMsgSyncTalkStatus request;
    request.npcGuid = npcId;
    request.isTalking = isTalking;
    if (GameSession* session = GameSession::Instance()) session->SendMessage(request);
}

void SendSubmitItem(uint32_t itemTypeID, uint32_t itemCount, ObjGUID targetGuid) {
    CMsgSubmitItem request;
    request.itemTypeID = itemTypeID;
    request.itemCount = itemCount;
    request.targetGuid = targetGuid;
    if (GameSession* session = GameSession::Instance()) session->SendMessage(request);
}

} // namespace NpcRequests
