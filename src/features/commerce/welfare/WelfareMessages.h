// The lucky-draw wheel's requests. Every one is an RPC; LuckRotaryManager reads the replies.
#pragma once

#include "net/NetMessage.h"

// 836: one draw (kind 0) or ten (kind 1); the reply is an i32 result, then prize ids.
struct CMsgStartLuckyRoll : NetMessage {
#define CMSGSTARTLUCKYROLL_FIELDS(F) F(kind, u32)
    NET_MESSAGE(CMsgStartLuckyRoll, CMSG_START_LUCKY_ROLL, CMSGSTARTLUCKYROLL_FIELDS)
};

// 837: everybody's draw records, in two lists.
struct CMsgQueryServerLog : NetMessage {
#define CMSGQUERYSERVERLOG_FIELDS(F)
    NET_MESSAGE(CMsgQueryServerLog, CMSG_QUERY_SERVER_LOG, CMSGQUERYSERVERLOG_FIELDS)
};

// 838: the player's own draw records.
struct CMsgQueryCharLog : NetMessage {
#define CMSGQUERYCHARLOG_FIELDS(F)
    NET_MESSAGE(CMsgQueryCharLog, CMSG_QUERY_CHAR_LOG, CMSGQUERYCHARLOG_FIELDS)
};

// 839: the player's rank and score and the score ranking.
struct CMsgCharRankScore : NetMessage {
#define CMSGCHARRANKSCORE_FIELDS(F)
    NET_MESSAGE(CMsgCharRankScore, CMSG_CHAR_RANK_SCORE, CMSGCHARRANKSCORE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using WelfareMessageTypes = netmsg::TypeList<CMsgStartLuckyRoll, CMsgQueryServerLog, CMsgQueryCharLog, CMsgCharRankScore>;
