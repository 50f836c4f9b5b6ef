// The requests the local player sends as it enters the world: its attributes, its
// achievements, the operating events, its guild's applicants, bank limits, information,
// members and skills, and the mail counts.
#pragma once

#include "net/NetMessage.h"

// 59: the counts of every mail box (kind 0).
struct CMsgReqMailCountAll : NetMessage {
#define CMSGREQMAILCOUNTALL_FIELDS(F) F(kind, i32)
    NET_MESSAGE(CMsgReqMailCountAll, CMSG_MAIL, CMSGREQMAILCOUNTALL_FIELDS)
};

// 265: a guild's information (the own guild's, or another's).
struct CMsgGuildGetInfo : NetMessage {
#define CMSGGUILDGETINFO_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGuildGetInfo, CMSG_GUILD_GET_INFO, CMSGGUILDGETINFO_FIELDS)
};

// 267: a guild's member list.
struct CMsgGuildGetMember : NetMessage {
#define CMSGGUILDGETMEMBER_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGuildGetMember, CMSG_GUILD_GET_MEMBER, CMSGGUILDGETMEMBER_FIELDS)
};

// 271: a guild's applicants.
struct CMsgGuildGetApply : NetMessage {
#define CMSGGUILDGETAPPLY_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGuildGetApply, CMSG_GUILD_GET_APPLY, CMSGGUILDGETAPPLY_FIELDS)
};

// 296: the operating events of a group (-1: every group).
struct CMsgOperatingGetList : NetMessage {
#define CMSGOPERATINGGETLIST_FIELDS(F) F(actGroup, i32)
    NET_MESSAGE(CMsgOperatingGetList, CMSG_OPERATING_GET_LIST, CMSGOPERATINGGETLIST_FIELDS)
};

// 323: the local player's attributes (answered by 324).
struct CMsgQueryAttributes : NetMessage {
#define CMSGQUERYATTRIBUTES_FIELDS(F)
    NET_MESSAGE(CMsgQueryAttributes, CMSG_QUERY_ATTRIBUTES, CMSGQUERYATTRIBUTES_FIELDS)
};

// 585: the achievements, a request with reply.
struct CMsgGetAchievementInfo : NetMessage {
#define CMSGGETACHIEVEMENTINFO_FIELDS(F)
    NET_MESSAGE(CMsgGetAchievementInfo, CMSG_GET_ACHIEVEMENT_INFO, CMSGGETACHIEVEMENTINFO_FIELDS)
};

// 0 (no message kind of its own): the own guild's bank limits, one-way.
struct CMsgGetApplyBanklimit : NetMessage {
#define CMSGGETAPPLYBANKLIMIT_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGetApplyBanklimit, CSMSG_NONE, CMSGGETAPPLYBANKLIMIT_FIELDS)
};

// 0 (no message kind of its own): the own guild's skills, a request whose reply starts with
// an i32 result.
struct CMsgGetGuildSkillInfo : NetMessage {
#define CMSGGETGUILDSKILLINFO_FIELDS(F) F(guildId, u32)
    NET_MESSAGE(CMsgGetGuildSkillInfo, CSMSG_NONE, CMSGGETGUILDSKILLINFO_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using WorldEntryMessageTypes =
    netmsg::TypeList<CMsgReqMailCountAll, CMsgGuildGetInfo, CMsgGuildGetMember, CMsgGuildGetApply,
                     CMsgOperatingGetList, CMsgQueryAttributes, CMsgGetAchievementInfo, CMsgGetApplyBanklimit,
                     CMsgGetGuildSkillInfo>;
