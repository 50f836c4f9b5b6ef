// The requests of the world objects.
#include "net/GameSession.h"

#include "net/WorldObjectMessages.h"

// Returns a handle the caller can wait on, where the other requests here return nothing or take a
// callback.
std::shared_ptr<WaitRPCPacketResp> GameSession::RPCQueryQuestGiver(ObjGUID creatureGuid) {
    const auto request = netmsg::Make<CMsgQueryQuestGiver>(creatureGuid);
    // The packet is built by hand: it is created with the opcode, then the request writes its
    // fields into it. The move gives the packet away, so pck must not be used after the call.
    NetPacketPtr pck = NetPacket::New(CMsgQueryQuestGiver::kOpcode);
    request.Write(*pck);
    return RPCInvokeAndDropNetPacket(std::move(pck));
}

void GameSession::SendEagleChangeAction(uint8_t action) {
    CMsgEagleChangeAction order;
    order.action = action;
    SendMessage(order);
}

// The packet holds only its opcode, since the request has no fields. onReceive gets the raw body
// with err and must check err before reading.
void GameSession::WolfSpritsortessGetState(std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    NetPacketPtr pck = NetPacket::New(CMsgWolfSpirtSortressGetState::kOpcode);
    AsyncRPCInvoke(std::move(pck), std::move(onReceive));
}

void GameSession::WolfSpirtSortressSignAltar(ObjGUID npc) {
    SendMessage(netmsg::Make<CMsgWolfSpirtSortressSignAltar>(npc));
}

void GameSession::SendQueryPromptDialogue(ObjGUID objGuid) {
    SendMessage(netmsg::Make<CMsgQueryPromptDialogue>(objGuid));
}

void GameSession::SendQueryGossipDialogue(ObjGUID creatureGuid) {
    SendMessage(netmsg::Make<CMsgQueryGossipDialogue>(creatureGuid));
}

// Names the quest type as well as the creature, so the server can tell which dialogue has ended.
void GameSession::SendGossipDialogueFinished(ObjGUID creatureGuid, uint32_t questTypeID) {
    SendMessage(netmsg::Make<CMsgGossipDialogueFinished>(creatureGuid, questTypeID));
}

void GameSession::SendReceiveNpcBuff(ObjGUID npc) {
    SendMessage(netmsg::Make<CMsgSpellReceiveBuff>(npc));
}

void GameSession::SendCreateTeam(uint32_t targetID, const std::string& targetMsg) {
    SendMessage(netmsg::Make<CMsgTeamCreate>(targetID, targetMsg));
}

// Sends the caller's position and direction with the target, together with the speed sync instance
// they go with. All are taken as given, so the caller should read them at the same moment.
void GameSession::SendObjectInteractive(ObjGUID targetGuid, uint32_t speedSyncInstance, const plaf::Vector3& position,
                                        const plaf::Vector3& direction) {
    SendMessage(netmsg::Make<CMsgObjectInteractive>(targetGuid, speedSyncInstance, position, direction));
}

void GameSession::SendPickUpPrizes(ObjGUID objectGuid) {
    // The second field is fixed at -1; callers choose only the object.
    const auto request = netmsg::Make<CMsgPickupPrizes>(objectGuid, -1);
    NetPacketPtr pck = NetPacket::New(CMsgPickupPrizes::kOpcode);
    request.Write(*pck);
    // Sent as a call that has a reply, but the empty callback drops both the body and the error. A
    // failed pick-up is therefore not reported from here.
    AsyncRPCInvoke(std::move(pck), [](NetBuffer&, int32_t, bool) {});
}

void GameSession::SendChangeTarget(ObjGUID targetGuid) {
    SendMessage(netmsg::Make<CMsgChangeTarget>(targetGuid));
}

// Takes the id of one running cast, a u64, and not the id of the spell's type.
void GameSession::SendSpellInterrupt(uint64_t spellInstGuid) {
    SendMessage(netmsg::Make<CMsgSpellInterrupt>(spellInstGuid));
}

void GameSession::SendEnergyTransferApplyResp(ObjGUID, bool) {}

void GameSession::SendReadyEnergyTransfer(ObjGUID) {}
