// The feature requests that GameSession's request builders send.
#pragma once

#include "net/NetMessage.h"

// 239: applies to join a guild; one-way.
struct CMsgGuildApply : NetMessage {
#define CMSGGUILDAPPLY_FIELDS(F) F(gangId, u32)
    NET_MESSAGE(CMsgGuildApply, CMSG_GUILD_APPLY, CMSGGUILDAPPLY_FIELDS)
};

// 14: creates a character of a career with a name; the server answers 15.
struct CMsgCharacterCreate : NetMessage {
#define CMSGCHARACTERCREATE_FIELDS(F) \
    F(name, string)                  \
    F(career, u8)
    NET_MESSAGE(CMsgCharacterCreate, CMSG_CHARACTER_CREATE, CMSGCHARACTERCREATE_FIELDS)
};

// 482: claims a title whose condition the local player reached; one-way.
struct CMsgTitleGetTitle : NetMessage {
#define CMSGTITLEGETTITLE_FIELDS(F) F(titleId, u32)
    NET_MESSAGE(CMsgTitleGetTitle, CMSG_TITLE_GETTITLE, CMSGTITLEGETTITLE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using RequestMessageTypes = netmsg::TypeList<CMsgGuildApply, CMsgCharacterCreate, CMsgTitleGetTitle>;
