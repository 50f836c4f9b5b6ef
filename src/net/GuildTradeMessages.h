// The guild, siege-war and trade answers of the local player: the invitation and alliance
// answers, the siege guild-name request, and the one-bool body of the answers to the
// server's trade and duel requests (sent as 28 with the request's sn).
#pragma once

#include "net/NetMessage.h"

// 237, one-way: the local player's UID (the low 32 bits of its ObjGUID), the inviting guild
// and the choice.
struct CMsgGuildInviteResp : NetMessage {
#define CMSGGUILDINVITERESP_FIELDS(F) \
    F(playerId, u32)                  \
    F(gangId, u32)                    \
    F(agreed, bool)
    NET_MESSAGE(CMsgGuildInviteResp, CMSG_GUILD_INVITE_RESP, CMSGGUILDINVITERESP_FIELDS)
};

// 275, one-way: the answer to another guild's alliance proposal.
struct CMsgGuildUnionResp : NetMessage {
#define CMSGGUILDUNIONRESP_FIELDS(F) \
    F(gangId, u32)                   \
    F(targetId, u32)                 \
    F(agreed, bool)
    NET_MESSAGE(CMsgGuildUnionResp, CMSG_GUILD_UNION_RESP, CMSGGUILDUNIONRESP_FIELDS)
};

// 798, one-way: a guild's name for the siege-war lists (answered by 799).
struct CMsgSiegeWarGuildGetName : NetMessage {
#define CMSGSIEGEWARGUILDGETNAME_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgSiegeWarGuildGetName, CMSG_SIEGEWAR_GUILD_GET_NAME, CMSGSIEGEWARGUILDGETNAME_FIELDS)
};

// The body of the answer to a trade, duel or duel-field request: accept or refuse.
struct RPCAcceptAnswer : NetMessage {
#define RPCACCEPTANSWER_FIELDS(F) F(accept, bool)
    NET_RECORD(RPCAcceptAnswer, RPCACCEPTANSWER_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GuildTradeMessageTypes =
    netmsg::TypeList<CMsgGuildInviteResp, CMsgGuildUnionResp, CMsgSiegeWarGuildGetName, RPCAcceptAnswer>;
