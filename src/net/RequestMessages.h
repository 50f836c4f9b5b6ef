// The feature requests that GameSession's request builders send.
#pragma once

#include "net/NetMessage.h"

// 239: applies to join a guild; one-way.
struct CMsgGuildApply : NetMessage {
#define CMSGGUILDAPPLY_FIELDS(F) F(gangId, u32)
    NET_MESSAGE(CMsgGuildApply, CMSG_GUILD_APPLY, CMSGGUILDAPPLY_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using RequestMessageTypes = netmsg::TypeList<CMsgGuildApply>;
