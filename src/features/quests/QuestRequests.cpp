#include "features/quests/QuestRequests.h"

#include "features/quests/QuestRequestMessages.h"
#include "net/GameSession.h"

namespace QuestRequests {
namespace {

template <class Message> void Send(const Message& message) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

} // namespace

void SendAcceptQuest(ObjGUID npcGuid, uint32_t questTypeID) {
    CMsgAcceptQuest request;
    request.npcGuid = npcGuid;
    request.questTypeID = questTypeID;
    Send(request);
}

void SendSubmitQuest(ObjGUID npcGuid, uint32_t questUniqueKey) {
    CMsgSubmitQuest request;
    request.npcGuid = npcGuid;
    request.questUniqueKey = questUniqueKey;
    Send(request);
}

void SendPlayExplorer(ObjGUID targetGuid) {
    CMsgPlayExplorer request;
    request.targetGuid = targetGuid;
    Send(request);
}

} // namespace QuestRequests
