// The siege war's and the devil land's requests, and the player-kill mode change. 803 and
// 139 are calls: 803 answers with MagicConfigReply, 139 with an i32 result (0 success).
#pragma once

#include "net/NetMessage.h"

#define SIEGE_EMPTY_FIELDS(F)

// 788: the war's current information (answered by 796).
struct CMsgSiegeWarQuery : NetMessage {
    NET_MESSAGE(CMsgSiegeWarQuery, CMSG_SIEGEWAR_QUERY, SIEGE_EMPTY_FIELDS)
};
// 789: hands in logo items.
struct CMsgSiegeWarSubmitLogo : NetMessage {
#define CMSGSIEGEWARSUBMITLOGO_FIELDS(F) F(num, u32)
    NET_MESSAGE(CMsgSiegeWarSubmitLogo, CMSG_SIEGEWAR_SUBMIT_LOGO, CMSGSIEGEWARSUBMITLOGO_FIELDS)
};
// 790: gives up the sign-up.
struct CMsgSiegeWarGiveUp : NetMessage {
    NET_MESSAGE(CMsgSiegeWarGiveUp, CMSG_SIEGEWAR_GIVEUP, SIEGE_EMPTY_FIELDS)
};
// 791: signs the own guild up.
struct CMsgSiegeWarSignUp : NetMessage {
    NET_MESSAGE(CMsgSiegeWarSignUp, CMSG_SIEGEWAR_SIGNUP, SIEGE_EMPTY_FIELDS)
};
// 792: upgrades a building by an upgrade row.
struct CMsgSiegeWarIntensify : NetMessage {
#define CMSGSIEGEWARINTENSIFY_FIELDS(F) \
    F(index, u32)                       \
    F(typeId, u32)
    NET_MESSAGE(CMsgSiegeWarIntensify, CMSG_SIEGEWAR_INTENSIFY, CMSGSIEGEWARINTENSIFY_FIELDS)
};
// 793: the doors' and stones' levels (answered by 794).
struct CMsgSiegeWarGetIntensifyInfo : NetMessage {
    NET_MESSAGE(CMsgSiegeWarGetIntensifyInfo, CMSG_SIEGEWAR_GET_INTENSIFY_INFO, SIEGE_EMPTY_FIELDS)
};
// 801: joins the devil land's trial (never sent).
struct CMsgMagicTrialJoin : NetMessage {
    NET_MESSAGE(CMsgMagicTrialJoin, CMSG_MAGIC_TRIAL_JOIN, SIEGE_EMPTY_FIELDS)
};
// 802: the devil land's entry setting (1 open, 2 barred) and fee.
struct CMsgMagicTrialMosterSetCharge : NetMessage {
#define CMSGMAGICTRIALMOSTERSETCHARGE_FIELDS(F) \
    F(status, u8)                               \
    F(expense, u64)
    NET_MESSAGE(CMsgMagicTrialMosterSetCharge, CMSG_MAGIC_TRIAL_MOSTER_SET_CHARGE, CMSGMAGICTRIALMOSTERSETCHARGE_FIELDS)
};
// 803: the devil land's settings; reply MagicConfigReply.
struct CMsgMagicGetConfig : NetMessage {
    NET_MESSAGE(CMsgMagicGetConfig, CMSG_MAGIC_GET_CONFIG, SIEGE_EMPTY_FIELDS)
};
struct MagicConfigReply : NetMessage {
#define MAGICCONFIGREPLY_FIELDS(F) \
    F(status, u8)                  \
    F(expense, u64)                \
    F(income, u64)                 \
    F(guild, u32)
    NET_RECORD(MagicConfigReply, MAGICCONFIGREPLY_FIELDS)
};
// 804: takes income out.
struct CMsgMagicTakeOutGold : NetMessage {
#define CMSGMAGICTAKEOUTGOLD_FIELDS(F) F(value, u64)
    NET_MESSAGE(CMsgMagicTakeOutGold, CMSG_MAGIC_TAKE_OUT_GOLD, CMSGMAGICTAKEOUTGOLD_FIELDS)
};
// 805: enters the devil land after the toll was confirmed.
struct CMsgMagicMakeSureEntry : NetMessage {
    NET_MESSAGE(CMsgMagicMakeSureEntry, CMSG_MAGIC_MAKE_SURE_ENTRY, SIEGE_EMPTY_FIELDS)
};
// 139: the hero's player-kill mode; reply an i32 result.
struct CMsgChangePkMode : NetMessage {
#define CMSGCHANGEPKMODE_FIELDS(F) F(mode, i8)
    NET_MESSAGE(CMsgChangePkMode, CMSG_CHANGE_PK_MODE, CMSGCHANGEPKMODE_FIELDS)
};

using SiegeMessageTypes =
    netmsg::TypeList<CMsgSiegeWarQuery, CMsgSiegeWarSubmitLogo, CMsgSiegeWarGiveUp, CMsgSiegeWarSignUp,
                     CMsgSiegeWarIntensify, CMsgSiegeWarGetIntensifyInfo, CMsgMagicTrialJoin,
                     CMsgMagicTrialMosterSetCharge, CMsgMagicGetConfig, MagicConfigReply, CMsgMagicTakeOutGold,
                     CMsgMagicMakeSureEntry, CMsgChangePkMode>;
