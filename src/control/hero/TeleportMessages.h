// The teleport requests of the hero's auto-way: the teleport-path queries and the VIP quick
// teleport, and the path reply (the coachman's instance teleport is an NPC request).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/NetMessage.h"
#include "ui/ports/QuestNavData.h"

class NetBuffer;

// 126, a request: the teleport path to a position on another map.
struct CMsgQueryTeleportPath : NetMessage {
#define CMSGQUERYTELEPORTPATH_FIELDS(F) F(mapType, u16) F(mapId, u16) F(position, vec3)
    NET_MESSAGE(CMsgQueryTeleportPath, CMSG_QUERY_TELEPORT_PATH, CMSGQUERYTELEPORTPATH_FIELDS)
};

// 122 to 125, requests: the teleport path to the nearest creature or static object of a
// prototype, or to the nearest NPC of a function type or function id.
#define CMSGQUERYTELEPORTPATHBY_FIELDS(F) F(objID, u32)
struct CMsgQueryTeleportPathNpcPt : NetMessage {
    NET_MESSAGE(CMsgQueryTeleportPathNpcPt, CMSG_QUERY_TELEPORT_PATH_NPCPT, CMSGQUERYTELEPORTPATHBY_FIELDS)
};
struct CMsgQueryTeleportPathSObjPt : NetMessage {
    NET_MESSAGE(CMsgQueryTeleportPathSObjPt, CMSG_QUERY_TELEPORT_PATH_SOBJPT, CMSGQUERYTELEPORTPATHBY_FIELDS)
};
struct CMsgQueryTeleportPathFuncType : NetMessage {
    NET_MESSAGE(CMsgQueryTeleportPathFuncType, CMSG_QUERY_TELEPORT_PATH_FUNCTYPE, CMSGQUERYTELEPORTPATHBY_FIELDS)
};
struct CMsgQueryTeleportPathFuncId : NetMessage {
    NET_MESSAGE(CMsgQueryTeleportPathFuncId, CMSG_QUERY_TELEPORT_PATH_FUNCID, CMSGQUERYTELEPORTPATHBY_FIELDS)
};

// 364: the VIP quick teleport to a quest step.
struct CMsgVipQuickTeleport : NetMessage {
#define CMSGVIPQUICKTELEPORT_FIELDS(F) F(questUniqueKey, u32) F(questTypeID, u32) F(navIdx, i8)
    NET_MESSAGE(CMsgVipQuickTeleport, CMSG_VIP_QUICK_TELEPORT, CMSGVIPQUICKTELEPORT_FIELDS)
};

using TeleportMessageTypes =
    netmsg::TypeList<CMsgQueryTeleportPath, CMsgQueryTeleportPathNpcPt, CMsgQueryTeleportPathSObjPt,
                     CMsgQueryTeleportPathFuncType, CMsgQueryTeleportPathFuncId, CMsgVipQuickTeleport>;

// The reply body of a teleport-path query: whether a path exists, the map it starts on and
// its hops, the last one being the first to walk.
struct TeleportPathReply {
    bool found = false;
    uint32_t mapType = 0;
    uint32_t mapId = 0;
    std::vector<QuestNavData> hops;

    // The reply read whole; an error text when the body is short or its hops do not fill
    // whole 32-byte records.
    static std::optional<TeleportPathReply> Read(NetBuffer& body, std::string& error);
};

// The one-way teleport requests; nothing without a game session. The teleport to a map's
// destination (132) is GameSession::SendTeleportDestination.
void SendTeleportInstance(ObjGUID npcGuid, uint32_t npcFunctionId, uint32_t teleportPointId);
void SendVipQuickTeleport(uint32_t questUniqueKey, uint32_t questTypeID, int8_t navIdx);
