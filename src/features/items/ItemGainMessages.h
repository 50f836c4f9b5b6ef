// The gain notices and item answers whose layouts do not branch, declared with their wire
// layouts: currency (98), experience (99), fighting power (100), guild glory (101), the bought
// fashion (595) and the equipment fusion answer (613).
#pragma once

#include "net/NetMessage.h"

struct SMsgGetCurrencyPopmsg : NetMessage {
#define SMSGGETCURRENCYPOPMSG_FIELDS(F) F(currencyType, u8) F(amount, u64)
    NET_MESSAGE(SMsgGetCurrencyPopmsg, SMSG_GET_CURRENCY_POPMSG, SMSGGETCURRENCYPOPMSG_FIELDS)
};

struct SMsgGetExpPopmsg : NetMessage {
#define SMSGGETEXPPOPMSG_FIELDS(F) F(exp, u64)
    NET_MESSAGE(SMsgGetExpPopmsg, SMSG_GET_EXP_POPMSG, SMSGGETEXPPOPMSG_FIELDS)
};

struct SMsgGetBattleScorePopmsg : NetMessage {
#define SMSGGETBATTLESCOREPOPMSG_FIELDS(F) F(score, u64)
    NET_MESSAGE(SMsgGetBattleScorePopmsg, SMSG_GET_BATTLE_SCORE_POPMSG, SMSGGETBATTLESCOREPOPMSG_FIELDS)
};

struct SMsgGetGuildGloryPopmsg : NetMessage {
#define SMSGGETGUILDGLORYPOPMSG_FIELDS(F) F(glory, u32)
    NET_MESSAGE(SMsgGetGuildGloryPopmsg, SMSG_GET_GUILD_GLORY_POPMSG, SMSGGETGUILDGLORYPOPMSG_FIELDS)
};

// The fashion and a value whose meaning the client leaves to the event's listeners.
struct SMsgBuyFashion : NetMessage {
#define SMSGBUYFASHION_FIELDS(F) F(fashionId, u32) F(value, i64)
    NET_MESSAGE(SMsgBuyFashion, SMSG_BUY_FASHION, SMSGBUYFASHION_FIELDS)
};

// Non-zero: the fusion failed.
struct SMsgEquipJhxpFuse : NetMessage {
#define SMSGEQUIPJHXPFUSE_FIELDS(F) F(result, u32)
    NET_MESSAGE(SMsgEquipJhxpFuse, SMSG_EQUIP_JHXP_FUSE, SMSGEQUIPJHXPFUSE_FIELDS)
};

using ItemGainMessageTypes = netmsg::TypeList<SMsgGetCurrencyPopmsg, SMsgGetExpPopmsg, SMsgGetBattleScorePopmsg,
                                              SMsgGetGuildGloryPopmsg, SMsgBuyFashion, SMsgEquipJhxpFuse>;
