// The quest answer and presentation cues whose layouts do not branch, declared with their
// wire layouts: the quest givers' statuses (105), the full-screen effect (316) and the quest
// dialogue (317). The cues with server-filled texts (318 to 320) read their values by hand.
#pragma once

#include "net/NetMessage.h"

// One quest type and its QUEST_STATUS.
struct QuestGiverStatus : NetMessage {
#define QUESTGIVERSTATUS_FIELDS(F) F(questTypeId, u32) F(status, i8)
    NET_RECORD(QuestGiverStatus, QUESTGIVERSTATUS_FIELDS)
};

struct SMsgQueryQuestGiverResp : NetMessage {
#define SMSGQUERYQUESTGIVERRESP_FIELDS(F) F(quests, rest<QuestGiverStatus>)
    NET_MESSAGE(SMsgQueryQuestGiverResp, SMSG_QUERY_QUEST_GIVER_RESP, SMSGQUERYQUESTGIVERRESP_FIELDS)
};

struct SMsgPlayUiSfx : NetMessage {
#define SMSGPLAYUISFX_FIELDS(F) F(modelId, u32) F(isPlay, bool)
    NET_MESSAGE(SMsgPlayUiSfx, SMSG_PLAY_UI_SFX, SMSGPLAYUISFX_FIELDS)
};

struct SMsgPlayDialogue : NetMessage {
#define SMSGPLAYDIALOGUE_FIELDS(F) F(dialogueId, u32) F(questTypeId, u32)
    NET_MESSAGE(SMsgPlayDialogue, SMSG_PLAY_DIALOGUE, SMSGPLAYDIALOGUE_FIELDS)
};

using QuestCueMessageTypes = netmsg::TypeList<QuestGiverStatus, SMsgQueryQuestGiverResp, SMsgPlayUiSfx, SMsgPlayDialogue>;
