// The quest requests: accepting, handing in and giving up a quest (at an NPC, or without one
// where the hero stands), the navigation query of a quest step, an exploration, and the daily
// ring's fast finish and its count.
#pragma once

#include "net/NetMessage.h"

// 106: accepts a quest; a null NPC accepts it where the hero stands.
struct CMsgAcceptQuest : NetMessage {
#define CMSGACCEPTQUEST_FIELDS(F) F(npcGuid, objguid) F(questTypeID, u32)
    NET_MESSAGE(CMsgAcceptQuest, CMSG_ACCEPT_QUEST, CMSGACCEPTQUEST_FIELDS)
};

// 110: hands in a quest by its unique key; a null NPC hands it in where the hero stands.
struct CMsgSubmitQuest : NetMessage {
#define CMSGSUBMITQUEST_FIELDS(F) F(npcGuid, objguid) F(questUniqueKey, u32)
    NET_MESSAGE(CMsgSubmitQuest, CMSG_SUBMIT_QUEST, CMSGSUBMITQUEST_FIELDS)
};

// 120, a request: the auto-way target of one step of a quest. The reply body is one
// QuestNavData record (QuestNavRecord).
struct CMsgQueryQuestNavigation : NetMessage {
#define CMSGQUERYQUESTNAVIGATION_FIELDS(F) F(questGuid, u32) F(questTypeID, u32) F(navIdx, i8)
    NET_MESSAGE(CMsgQueryQuestNavigation, CMSG_QUERY_QUEST_NAVIGATION, CMSGQUERYQUESTNAVIGATION_FIELDS)
};

// 315: reports an exploration at a world object; the null id for a guide area.
struct CMsgPlayExplorer : NetMessage {
#define CMSGPLAYEXPLORER_FIELDS(F) F(targetGuid, objguid)
    NET_MESSAGE(CMsgPlayExplorer, CMSG_PLAY_EXPLORER, CMSGPLAYEXPLORER_FIELDS)
};

// 108: gives up a (failed) quest by its unique key; the null NPC where the hero stands.
struct CMsgCancelQuest : NetMessage {
#define CMSGCANCELQUEST_FIELDS(F) F(npcGuid, objguid) F(questGuid, u32)
    NET_MESSAGE(CMsgCancelQuest, CMSG_CANCEL_QUEST, CMSGCANCELQUEST_FIELDS)
};

// 379 and 380, requests with empty bodies: the fast finish of the current daily ring quest
// (reply u32 result, then u8 outcome when 0) and the number of fast finishes used today
// (reply i32).
#define CMSGEMPTY_QUEST_FIELDS(F)
struct CMsgCostFinishDailyQuest : NetMessage {
    NET_MESSAGE(CMsgCostFinishDailyQuest, CMSG_COST_FINISH_DAILY_QUEST, CMSGEMPTY_QUEST_FIELDS)
};
struct CMsgQueryCostFinishDailyQuestCount : NetMessage {
    NET_MESSAGE(CMsgQueryCostFinishDailyQuestCount, CMSG_QUERY_COST_FINISH_DAILY_QUEST_COUNT, CMSGEMPTY_QUEST_FIELDS)
};

// One auto-way target on the wire: the navigation reply and each hop of a teleport path.
struct QuestNavRecord : NetMessage {
#define QUESTNAVRECORD_FIELDS(F) \
    F(objType, u32)              \
    F(objID, u32)                \
    F(instGuid, instguid)           \
    F(tgtPos, vec3)              \
    F(keepDist, f32)
    NET_RECORD(QuestNavRecord, QUESTNAVRECORD_FIELDS)
    static constexpr size_t kSize = 32;
};

using QuestRequestMessageTypes =
    netmsg::TypeList<CMsgAcceptQuest, CMsgSubmitQuest, CMsgQueryQuestNavigation, CMsgPlayExplorer, QuestNavRecord,
                     CMsgCancelQuest, CMsgCostFinishDailyQuest, CMsgQueryCostFinishDailyQuestCount>;
