// The guild requests of the local player: creating and renaming a guild, invitations,
// applications and their answers, leaving, kicks, posts, the transfer and the dissolution,
// the notice and the joining rules, lists, searches and members, relations with other guilds,
// the guild home, the last departure (a request with reply), the guild services of message
// kind 0 (warehouse access), joining and leaving a camp (requests with reply) and a camp's
// ranking. The rest of the guild's requests are declared with the world entry (265, 267, 271,
// bank limits, skills), the feature requests (239) and the answers (237, 275).
#pragma once

#include "net/NetMessage.h"

// 231: a new guild at the guild NPC: its name and flag design.
struct CMsgGuildCreate : NetMessage {
#define CMSGGUILDCREATE_FIELDS(F) \
    F(npcGuid, objguid)           \
    F(name, string)               \
    F(flag, bytes)
    NET_MESSAGE(CMsgGuildCreate, CMSG_GUILD_CREATE, CMSGGUILDCREATE_FIELDS)
};

// 233: the own guild's new name.
struct CMsgGuildRename : NetMessage {
#define CMSGGUILDRENAME_FIELDS(F) F(name, string)
    NET_MESSAGE(CMsgGuildRename, CMSG_GUILD_RENAME, CMSGGUILDRENAME_FIELDS)
};

// 235: invites a player (its UID) into the own guild.
struct CMsgGuildInvite : NetMessage {
#define CMSGGUILDINVITE_FIELDS(F) F(playerId, u32)
    NET_MESSAGE(CMsgGuildInvite, CMSG_GUILD_INVITE, CMSGGUILDINVITE_FIELDS)
};

// 241: the answer to an applicant of the own guild.
struct CMsgGuildApplyResp : NetMessage {
#define CMSGGUILDAPPLYRESP_FIELDS(F) \
    F(guildId, u32)                  \
    F(tgtGuildId, u32)               \
    F(playerId, u32)                 \
    F(agreed, bool)
    NET_MESSAGE(CMsgGuildApplyResp, CMSG_GUILD_APPLY_RESP, CMSGGUILDAPPLYRESP_FIELDS)
};

// 243: leaves the own guild.
struct CMsgGuildLeave : NetMessage {
#define CMSGGUILDLEAVE_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGuildLeave, CMSG_GUILD_LEAVE, CMSGGUILDLEAVE_FIELDS)
};

// 245: expels a member of the own guild.
struct CMsgGuildKick : NetMessage {
#define CMSGGUILDKICK_FIELDS(F) \
    F(guildId, u32)             \
    F(playerId, u32)
    NET_MESSAGE(CMsgGuildKick, CMSG_GUILD_KICK, CMSGGUILDKICK_FIELDS)
};

// 247: gives a member of the own guild a new post code.
struct CMsgGuildRise : NetMessage {
#define CMSGGUILDRISE_FIELDS(F) \
    F(guildId, u32)             \
    F(playerId, u32)            \
    F(post, i8)
    NET_MESSAGE(CMsgGuildRise, CMSG_GUILD_RISE, CMSGGUILDRISE_FIELDS)
};

// 249: hands the leadership to a member.
struct CMsgGuildTransfer : NetMessage {
#define CMSGGUILDTRANSFER_FIELDS(F) F(playerId, u32)
    NET_MESSAGE(CMsgGuildTransfer, CMSG_GUILD_TRANSFER, CMSGGUILDTRANSFER_FIELDS)
};

// 251: dissolves the own guild.
struct CMsgGuildDisband : NetMessage {
#define CMSGGUILDDISBAND_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGuildDisband, CMSG_GUILD_DISBAND, CMSGGUILDDISBAND_FIELDS)
};

// 253: the own guild's new notice.
struct CMsgGuildChangeNotice : NetMessage {
#define CMSGGUILDCHANGENOTICE_FIELDS(F) \
    F(guildId, u32)                     \
    F(notice, string)
    NET_MESSAGE(CMsgGuildChangeNotice, CMSG_GUILD_CHANGE_NOTICE, CMSGGUILDCHANGENOTICE_FIELDS)
};

// 257: the own guild's joining rules: the level asked of applicants, automatic acceptance.
struct CMsgGuildChangeAutoJoin : NetMessage {
#define CMSGGUILDCHANGEAUTOJOIN_FIELDS(F) \
    F(guildId, u32)                       \
    F(lvReq, u32)                         \
    F(isAuto, bool)
    NET_MESSAGE(CMsgGuildChangeAutoJoin, CMSG_GUILD_CHANGE_AUTO_JOIN, CMSGGUILDCHANGEAUTOJOIN_FIELDS)
};

// 259: withdraws the application to a guild.
struct CMsgGuildApplyCancel : NetMessage {
#define CMSGGUILDAPPLYCANCEL_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGuildApplyCancel, CMSG_GUILD_APPLY_CANCEL, CMSGGUILDAPPLYCANCEL_FIELDS)
};

// 261: the guilds of a name.
struct CMsgGuildSearch : NetMessage {
#define CMSGGUILDSEARCH_FIELDS(F) F(name, string)
    NET_MESSAGE(CMsgGuildSearch, CMSG_GUILD_SEARCH, CMSGGUILDSEARCH_FIELDS)
};

// 263: a page of the guild list.
struct CMsgGuildGetList : NetMessage {
#define CMSGGUILDGETLIST_FIELDS(F) \
    F(start, u32)                  \
    F(count, u32)
    NET_MESSAGE(CMsgGuildGetList, CMSG_GUILD_GET_LIST, CMSGGUILDGETLIST_FIELDS)
};

// 269: one member of a guild.
struct CMsgGuildGetOneMember : NetMessage {
#define CMSGGUILDGETONEMEMBER_FIELDS(F) \
    F(guildId, u32)                     \
    F(playerId, u32)
    NET_MESSAGE(CMsgGuildGetOneMember, CMSG_GUILD_GET_ONE_MEMBER, CMSGGUILDGETONEMEMBER_FIELDS)
};

// 273, 277 and 279: proposes an alliance to, declares hostility to, or ends the relation
// with another guild.
struct CMsgGuildUnion : NetMessage {
#define CMSGGUILDUNION_FIELDS(F) \
    F(guildId, u32)              \
    F(targetGuildId, u32)
    NET_MESSAGE(CMsgGuildUnion, CMSG_GUILD_UNION, CMSGGUILDUNION_FIELDS)
};
struct CMsgGuildHostile : NetMessage {
#define CMSGGUILDHOSTILE_FIELDS(F) \
    F(guildId, u32)                \
    F(targetGuildId, u32)
    NET_MESSAGE(CMsgGuildHostile, CMSG_GUILD_HOSTILE, CMSGGUILDHOSTILE_FIELDS)
};
struct CMsgGuildSocialRemove : NetMessage {
#define CMSGGUILDSOCIALREMOVE_FIELDS(F) \
    F(guildId, u32)                     \
    F(targetGuildId, u32)
    NET_MESSAGE(CMsgGuildSocialRemove, CMSG_GUILD_SOCIAL_REMOVE, CMSGGUILDSOCIALREMOVE_FIELDS)
};

// 281: enters the guild home through the guild NPC.
struct CMsgGuildEnterHome : NetMessage {
#define CMSGGUILDENTERHOME_FIELDS(F) F(npcGuid, objguid)
    NET_MESSAGE(CMsgGuildEnterHome, CMSG_GUILD_ENTER_HOME, CMSGGUILDENTERHOME_FIELDS)
};

// 283, a request whose reply starts with an i32 result: when the player last left a guild.
struct CMsgGuildGetLeaveGangTime : NetMessage {
#define CMSGGUILDGETLEAVEGANGTIME_FIELDS(F)
    NET_MESSAGE(CMsgGuildGetLeaveGangTime, CMSG_GUILD_GET_LEAVE_GANG_TIME, CMSGGUILDGETLEAVEGANGTIME_FIELDS)
};
// Its reply after the result: the Unix seconds of the departure and its cause.
struct RPCGuildLeaveGangTime : NetMessage {
#define RPCGUILDLEAVEGANGTIME_FIELDS(F) \
    F(quitTime, u64)                    \
    F(cause, u8)
    NET_RECORD(RPCGuildLeaveGangTime, RPCGUILDLEAVEGANGTIME_FIELDS)
};

// 0 (no message kind of its own), a request whose reply starts with an i32 result: the
// players with access to the own guild's warehouse.
struct CMsgGetAllWarehouse : NetMessage {
#define CMSGGETALLWAREHOUSE_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGetAllWarehouse, CSMSG_NONE, CMSGGETALLWAREHOUSE_FIELDS)
};

// 434 and 435, requests whose reply is an i32 result (0 done): join or leave the camp of the
// NPC at hand.
struct CMsgJoinCamp : NetMessage {
#define CMSGJOINCAMP_FIELDS(F) F(npcGuid, objguid)
    NET_MESSAGE(CMsgJoinCamp, CMSG_JOIN_CAMP, CMSGJOINCAMP_FIELDS)
};
struct CMsgQuitCamp : NetMessage {
#define CMSGQUITCAMP_FIELDS(F) F(npcGuid, objguid)
    NET_MESSAGE(CMsgQuitCamp, CMSG_QUIT_CAMP, CMSGQUITCAMP_FIELDS)
};
// 436, one-way: a camp's ranking (answered by 437).
struct CMsgGetCampRankInfo : NetMessage {
#define CMSGGETCAMPRANKINFO_FIELDS(F) F(campType, u32)
    NET_MESSAGE(CMsgGetCampRankInfo, CMSG_GET_CAMP_RANK_INFO, CMSGGETCAMPRANKINFO_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GuildMessageTypes =
    netmsg::TypeList<CMsgGuildCreate, CMsgGuildRename, CMsgGuildInvite, CMsgGuildApplyResp, CMsgGuildLeave,
                     CMsgGuildKick, CMsgGuildRise, CMsgGuildTransfer, CMsgGuildDisband, CMsgGuildChangeNotice,
                     CMsgGuildChangeAutoJoin, CMsgGuildApplyCancel, CMsgGuildSearch, CMsgGuildGetList,
                     CMsgGuildGetOneMember, CMsgGuildUnion, CMsgGuildHostile, CMsgGuildSocialRemove,
                     CMsgGuildEnterHome, CMsgGuildGetLeaveGangTime, RPCGuildLeaveGangTime, CMsgGetAllWarehouse,
                     CMsgJoinCamp, CMsgQuitCamp, CMsgGetCampRankInfo>;
