/*
 * Turns the arguments of each quest request into a message for the current game session, either
 * through Send, which takes no callback, or through Invoke, which packs the message as an RPC.
 */
#include "features/quests/QuestRequests.h"

#include <utility>

#include "features/quests/QuestRequestMessages.h"
#include "net/GameSession.h"

namespace QuestRequests {
namespace {

template <class Message> void Send(const Message& message) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

// The callback is moved on to the session. With no session it is destroyed uncalled, so a caller
// cannot rely on it to end a waiting state.
template <class Message> void Invoke(const Message& message, Reply cb) {
    if (GameSession* session = GameSession::Instance())
        session->AsyncRPCInvoke(RPCSession::PackMessage(message), std::move(cb));
}

} // namespace

void SendAcceptQuest(ObjGUID npcGuid, uint32_t questTypeID) {
    Send(netmsg::Make<CMsgAcceptQuest>(npcGuid, questTypeID));
}

void SendSubmitQuest(ObjGUID npcGuid, uint32_t questUniqueKey) {
    Send(netmsg::Make<CMsgSubmitQuest>(npcGuid, questUniqueKey));
}

void SendPlayExplorer(ObjGUID targetGuid) {
    Send(netmsg::Make<CMsgPlayExplorer>(targetGuid));
}

void SendCancelQuest(ObjGUID npcGuid, uint32_t questGuid) {
    Send(netmsg::Make<CMsgCancelQuest>(npcGuid, questGuid));
}

void SendCostFinishDailyQuest(Reply cb) { Invoke(CMsgCostFinishDailyQuest{}, std::move(cb)); }

void SendQueryCostFinishDailyQuestCount(Reply cb) { Invoke(CMsgQueryCostFinishDailyQuestCount{}, std::move(cb)); }

} // namespace QuestRequests
