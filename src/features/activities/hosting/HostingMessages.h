// The hosting requests: the hosting time info (576), the start (578) and stop (579) of online
// hosting and the claim of the offline experience (583). All have empty bodies.
#pragma once

#include "net/NetMessage.h"

#define CMSGEMPTY_HOSTING_FIELDS(F)
// 576, an RPC: the reply is a run of u64 seconds.
struct CMsgGetHostingTimeInfo : NetMessage {
    NET_MESSAGE(CMsgGetHostingTimeInfo, CMSG_GET_HOSTING_TIME_INFO, CMSGEMPTY_HOSTING_FIELDS)
};
// 578, an RPC: the reply is an i32 result, 0 when hosting may start.
struct CMsgHostingOnlineStart : NetMessage {
    NET_MESSAGE(CMsgHostingOnlineStart, CMSG_HOSTING_ONLINE_START, CMSGEMPTY_HOSTING_FIELDS)
};
// 579, one-way.
struct CMsgHostingOnlineStop : NetMessage {
    NET_MESSAGE(CMsgHostingOnlineStop, CMSG_HOSTING_ONLINE_STOP, CMSGEMPTY_HOSTING_FIELDS)
};
// 583, an RPC: the reply is a u32 result, then on 0 the u64 offline and valid seconds.
struct CMsgHostingOfflineReward : NetMessage {
    NET_MESSAGE(CMsgHostingOfflineReward, CMSG_HOSTING_OFFLINE_REWARD, CMSGEMPTY_HOSTING_FIELDS)
};

using HostingMessageTypes =
    netmsg::TypeList<CMsgGetHostingTimeInfo, CMsgHostingOnlineStart, CMsgHostingOnlineStop, CMsgHostingOfflineReward>;
