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

void GameSession::WolfSpritsortessGetState(std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    NetPacketPtr pck = NetPacket::New(CMsgWolfSpirtSortressGetState::kOpcode);
    AsyncRPCInvoke(std::move(pck), std::move(onReceive));
}

void GameSession::WolfSpirtSortressSignAltar(ObjGUID npc) {
    CMsgWolfSpirtSortressSignAltar request;
    request.npcGuid = npc;
    SendMessage(request);
}

void GameSession::SendQueryPromptDialogue(ObjGUID objGuid) {
    CMsgQueryPromptDialogue request;
    request.objGuid = objGuid;
    SendMessage(request);
}

void GameSession::SendQueryGossipDialogue(ObjGUID creatureGuid) {
    CMsgQueryGossipDialogue request;
    request.creatureGuid = creatureGuid;
    SendMessage(request);
}

void GameSession::SendGossipDialogueFinished(ObjGUID creatureGuid, uint32_t questTypeID) {
    CMsgGossipDialogueFinished request;
    request.creatureGuid = creatureGuid;
    request.questTypeID = questTypeID;
    SendMessage(request);
}

void GameSession::SendReceiveNpcBuff(ObjGUID npc) {
    CMsgSpellReceiveBuff request;
    request.npcGuid = npc;
    SendMessage(request);
}

void GameSession::SendCreateTeam(uint32_t targetID, const std::string& targetMsg) {
    CMsgTeamCreate request;
    request.targetID = targetID;
    request.targetMsg = targetMsg;
    SendMessage(request);
}

void GameSession::SendObjectInteractive(ObjGUID targetGuid, uint32_t speedSyncInstance, const plaf::Vector3& position,
                                        const plaf::Vector3& direction) {
    CMsgObjectInteractive request;
    request.targetGuid = targetGuid;
    request.speedSyncInstance = speedSyncInstance;
    request.position = position;
    request.direction = direction;
    SendMessage(request);
}

void GameSession::SendPickUpPrizes(ObjGUID objectGuid) {
    CMsgPickupPrizes request;
    request.objectGuid = objectGuid;
    request.index = -1;
    NetPacketPtr pck = NetPacket::New(CMsgPickupPrizes::kOpcode);
    request.Write(*pck);
    AsyncRPCInvoke(std::move(pck), [](NetBuffer&, int32_t, bool) {});
}

void GameSession::SendChangeTarget(ObjGUID targetGuid) {
    CMsgChangeTarget request;
    request.targetGuid = targetGuid;
    SendMessage(request);
}

void GameSession::SendSpellInterrupt(uint64_t spellInstGuid) {
    CMsgSpellInterrupt request;
    request.spellInstGuid = spellInstGuid;
    SendMessage(request);
}

void GameSession::SendEnergyTransferApplyResp(ObjGUID, bool) {}

void GameSession::SendReadyEnergyTransfer(ObjGUID) {}
