// The quest requests, each record filled here and sent through the game session: accepting,
// handing in, exploring and giving up one-way, the daily fast finish and its count as RPCs;
// nothing is sent without a game session.
#pragma once

#include <cstdint>
#include <functional>

#include "app/ObjGUID.h"

class NetBuffer;

namespace QuestRequests {

// 106: accepts the quest at the NPC (the null id: where the hero stands).
void SendAcceptQuest(ObjGUID npcGuid, uint32_t questTypeID);
// 110: hands the quest in at the NPC (the null id: where the hero stands).
void SendSubmitQuest(ObjGUID npcGuid, uint32_t questUniqueKey);
// 315: the exploration of a world object (the null id: a guide area).
void SendPlayExplorer(ObjGUID targetGuid);
// 108: gives the quest up (the null id: where the hero stands).
void SendCancelQuest(ObjGUID npcGuid, uint32_t questGuid);

// The daily ring quests' requests, sent as RPCs: the callback runs once on the main thread
// with err 0 and the reply, or with the error; without a session nothing is sent.
using Reply = std::function<void(NetBuffer& reply, int32_t err, bool eof)>;
void SendCostFinishDailyQuest(Reply cb);              // 379
void SendQueryCostFinishDailyQuestCount(Reply cb);    // 380

} // namespace QuestRequests
