// The one-way quest requests (GameSession's SendAcceptQuest, SendSubmitQuest and
// SendPlayExplorer); nothing is sent without a game session.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"

namespace QuestRequests {

// 106: accepts the quest at the NPC (the null id: where the hero stands).
void SendAcceptQuest(ObjGUID npcGuid, uint32_t questTypeID);
// 110: hands the quest in at the NPC (the null id: where the hero stands).
void SendSubmitQuest(ObjGUID npcGuid, uint32_t questUniqueKey);
// 315: the exploration of a world object (the null id: a guide area).
void SendPlayExplorer(ObjGUID targetGuid);

} // namespace QuestRequests
