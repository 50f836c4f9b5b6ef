// The guild, siege-war and trade answers of the local player: the invitation and alliance
// answers, the siege guild-name request, the trade and duel requests, and the one-bool body of
// the answers to the server's trade and duel requests (sent as 28 with the request's sn).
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

// 639 (RPC): asks that player to trade; the reply is an i32 result, 0 when the request went out.
struct CMsgApplyTransaction : NetMessage {
#define CMSGAPPLYTRANSACTION_FIELDS(F) F(target, objguid)
    NET_MESSAGE(CMsgApplyTransaction, CMSG_APPLY_TRANSACTION, CMSGAPPLYTRANSACTION_FIELDS)
};

// 650, one-way: withdraws the local player's trade request or leaves the trade.
struct CMsgCancelTransaction : NetMessage {
#define CMSGCANCELTRANSACTION_FIELDS(F)
    NET_MESSAGE(CMsgCancelTransaction, CMSG_CANCEL_TRANSACTION, CMSGCANCELTRANSACTION_FIELDS)
};

// 652 and 654, one-way: challenges that player to a duel, withdraws the challenge.
#define CMSGDUELTARGET_FIELDS(F) F(target, objguid)
struct CMsgDuelRequest : NetMessage {
    NET_MESSAGE(CMsgDuelRequest, CMSG_DUEL_REQUEST, CMSGDUELTARGET_FIELDS)
};
struct CMsgDuelCancel : NetMessage {
    NET_MESSAGE(CMsgDuelCancel, CMSG_DUEL_CANCEL, CMSGDUELTARGET_FIELDS)
};

// 823 (RPC): asks that player to a duel on the duel field; the reply is a u32 result, 0 when
// the challenge went out.
struct CMsgApplyDuelField : NetMessage {
    NET_MESSAGE(CMsgApplyDuelField, CMSG_APPLY_DUEL_FIELD, CMSGDUELTARGET_FIELDS)
};

// The body of the answer to a trade, duel or duel-field request: accept or refuse.
struct RPCAcceptAnswer : NetMessage {
#define RPCACCEPTANSWER_FIELDS(F) F(accept, bool)
    NET_RECORD(RPCAcceptAnswer, RPCACCEPTANSWER_FIELDS)
};

// --- the face-to-face trade's own half ---

// One offered bag stack in the trade's change report: the bag slot, the count, the container.
struct TradeOfferEntry : NetMessage {
#define TRADEOFFERENTRY_FIELDS(F) \
    F(slot, u32)                  \
    F(count, u64)                 \
    F(containerType, u32)
    NET_RECORD(TradeOfferEntry, TRADEOFFERENTRY_FIELDS)
};

// The same stack in the lock report, whose count is 32 bits wide.
struct TradeLockEntry : NetMessage {
#define TRADELOCKENTRY_FIELDS(F) \
    F(slot, u32)                 \
    F(count, u32)                \
    F(containerType, u32)
    NET_RECORD(TradeLockEntry, TRADELOCKENTRY_FIELDS)
};

// 642, one-way: the own half changed (gold, then the offered stacks).
struct CMsgTransactionItemRefresh : NetMessage {
#define CMSGTRANSACTIONITEMREFRESH_FIELDS(F) \
    F(gold, i64)                             \
    F(entries, list<TradeOfferEntry, i32>)
    NET_MESSAGE(CMsgTransactionItemRefresh, CMSG_TRANSACTION_ITEM_REFRESH, CMSGTRANSACTIONITEMREFRESH_FIELDS)
};

// 644, one-way: the own half locked as it stands.
struct CMsgLockingTransaction : NetMessage {
#define CMSGLOCKINGTRANSACTION_FIELDS(F) \
    F(gold, i64)                         \
    F(entries, list<TradeLockEntry, i32>)
    NET_MESSAGE(CMsgLockingTransaction, CMSG_LOCKING_TRANSACTION, CMSGLOCKINGTRANSACTION_FIELDS)
};

// 646, one-way: the own half unlocked.
struct CMsgCancelLockingTransaction : NetMessage {
#define CMSGCANCELLOCKINGTRANSACTION_FIELDS(F)
    NET_MESSAGE(CMsgCancelLockingTransaction, CMSG_CANCEL_LOCKING_TRANSACTION, CMSGCANCELLOCKINGTRANSACTION_FIELDS)
};

// 648, one-way: the own confirmation of the exchange.
struct CMsgDetermineTransaction : NetMessage {
#define CMSGDETERMINETRANSACTION_FIELDS(F)
    NET_MESSAGE(CMsgDetermineTransaction, CMSG_DETERMINE_TRANSACTION, CMSGDETERMINETRANSACTION_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GuildTradeMessageTypes =
    netmsg::TypeList<CMsgGuildInviteResp, CMsgGuildUnionResp, CMsgSiegeWarGuildGetName, CMsgApplyTransaction,
                     CMsgCancelTransaction, CMsgDuelRequest, CMsgDuelCancel, CMsgApplyDuelField, RPCAcceptAnswer,
                     TradeOfferEntry, TradeLockEntry, CMsgTransactionItemRefresh, CMsgLockingTransaction,
                     CMsgCancelLockingTransaction, CMsgDetermineTransaction>;
