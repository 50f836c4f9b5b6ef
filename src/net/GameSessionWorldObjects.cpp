// The requests of the world objects.
#include "net/GameSession.h"

#include "net/WorldObjectMessages.h"

std::shared_ptr<WaitRPCPacketResp> GameSession::RPCQueryQuestGiver(ObjGUID creatureGuid) {
    CMsgQueryQuestGiver request;
    request.creatureGuid = creatureGuid;
    NetPacketPtr pck = NetPacket::New(CMsgQueryQuestGiver::kOpcode);
    request.Write(*pck);
    return RPCInvokeAndDropNetPacket(std::move(pck));
}

void GameSession::SendEagleChangeAction(uint8_t action) {
    CMsgEagleChangeAction order;
    order.action = action;
    SendMessage(order);
}

void GameSession::SendEnergyTransferApplyResp(ObjGUID, bool) {}

void GameSession::SendReadyEnergyTransfer(ObjGUID) {}
