/*
 * Each function builds one message and hands it to the game session, which is fetched anew on
 * every call. The NPC services fill their own fields and leave the NPC's guid and the sending to
 * SendNpcRequest. Nothing is returned, so a caller cannot tell a sent request from a dropped one.
 */
#include "features/quests/npc/NpcRequests.h"

#include "features/activities/ActivityMessages.h"
#include "features/quests/npc/NpcMessages.h"
#include "net/GameSession.h"

namespace NpcRequests {

void SendSyncNpcTalkStatus(ObjGUID npcId, bool isTalking) {
    if (GameSession* session = GameSession::Instance())
        session->SendMessage(netmsg::Make<CMsgSyncTalkStatus>(npcId, isTalking));
}

void SendSubmitItem(uint32_t itemTypeID, uint32_t itemCount, ObjGUID targetGuid) {
    if (GameSession* session = GameSession::Instance())
        session->SendMessage(netmsg::Make<CMsgSubmitItem>(itemTypeID, itemCount, targetGuid));
}

// --- the NPC services ---
namespace {
// Message needs a writable npcGuid; it is set here, so callers fill in just the fields particular
// to their request.
template <class Message> void SendNpcRequest(Message& request, ObjGUID npcGuid) {
    request.npcGuid = npcGuid;
    if (GameSession* session = GameSession::Instance()) session->SendMessage(request);
}
} // namespace

void SendTeleportInstance(ObjGUID npcGuid, uint32_t npcFunctionId, uint32_t teleportPointId) {
    CMsgTeleportInstance request;
    request.npcFunctionId = npcFunctionId;
    request.teleportPointId = teleportPointId;
    SendNpcRequest(request, npcGuid);
}

void SendBakasiJoin(ObjGUID npcGuid) {
    CMsgBakasiJoin request;
    SendNpcRequest(request, npcGuid);
}

void SendBakasiLoungeJoin(ObjGUID npcGuid) {
    CMsgBakasiLoungeJoin request;
    SendNpcRequest(request, npcGuid);
}

void SendReducePKLevel(ObjGUID npcGuid) {
    CMsgReducePKLevel request;
    SendNpcRequest(request, npcGuid);
}

} // namespace NpcRequests
