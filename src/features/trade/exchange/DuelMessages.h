// The duel stake requests of DuelManager: the own stake reported (865), locked (867),
// unlocked (869), the own confirmation (871) and calling the bet off (873).
#pragma once

#include "net/GuildTradeMessages.h"
#include "net/NetMessage.h"

// 865, one-way: the opponent, the staked gold, then the staked stacks (u64 counts).
struct CMsgDuelItemRefresh : NetMessage {
#define CMSGDUELITEMREFRESH_FIELDS(F) \
    F(opponent, objguid)              \
    F(gold, u64)                      \
    F(entries, list<TradeOfferEntry, i32>)
    NET_MESSAGE(CMsgDuelItemRefresh, CMSG_DUEL_ITEM_REFRESH, CMSGDUELITEMREFRESH_FIELDS)
};

// 867, one-way: the staked gold and stacks (u32 counts) locked; no opponent.
struct CMsgLockingDuel : NetMessage {
#define CMSGLOCKINGDUEL_FIELDS(F) \
    F(gold, u64)                  \
    F(entries, list<TradeLockEntry, i32>)
    NET_MESSAGE(CMsgLockingDuel, CMSG_LOCKING_DUEL, CMSGLOCKINGDUEL_FIELDS)
};

// 869, one-way: the own stake unlocked.
struct CMsgCancelLockingDuel : NetMessage {
#define CMSGCANCELLOCKINGDUEL_FIELDS(F)
    NET_MESSAGE(CMsgCancelLockingDuel, CMSG_CANCEL_LOCKING_DUEL, CMSGCANCELLOCKINGDUEL_FIELDS)
};

// 871, one-way: both stakes are locked, the duel may be settled.
struct CMsgDetermineDuel : NetMessage {
#define CMSGDETERMINEDUEL_FIELDS(F)
    NET_MESSAGE(CMsgDetermineDuel, CMSG_DETERMINE_DUEL, CMSGDETERMINEDUEL_FIELDS)
};

// 873, one-way: the bet is called off.
struct CMsgCancelBet : NetMessage {
#define CMSGCANCELBET_FIELDS(F)
    NET_MESSAGE(CMsgCancelBet, CMSG_CANCEL_BET, CMSGCANCELBET_FIELDS)
};

using DuelMessageTypes = netmsg::TypeList<CMsgDuelItemRefresh, CMsgLockingDuel, CMsgCancelLockingDuel, CMsgDetermineDuel, CMsgCancelBet>;
