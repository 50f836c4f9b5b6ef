#include "features/quests/QuestRequests.h"

#include <utility>

#include "features/quests/QuestRequestMessages.h"
#include "net/GameSession.h"

namespace QuestRequests {
namespace {

template <class Message> void Send(const Message& message) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

template <class Message> void Invoke(const Message& message, Reply cb) {
    if (GameSession* session = GameSession::Instance())
        session->AsyncRPCInvoke(RPCSession::PackMessage(message), std::move(cb));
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

void SendCancelQuest(ObjGUID npcGuid, uint32_t questGuid) {
    CMsgCancelQuest request;
    request.npcGuid = npcGuid;
    request.questGuid = questGuid;
    Send(request);
}

void SendCostFinishDailyQuest(Reply cb) { Invoke(CMsgCostFinishDailyQuest{}, std::move(cb)); }

void SendQueryCostFinishDailyQuestCount(Reply cb) { Invoke(CMsgQueryCostFinishDailyQuestCount{}, std::move(cb)); }

} // namespace QuestRequests
