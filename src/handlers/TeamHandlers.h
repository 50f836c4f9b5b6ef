// The team family: invitations, join requests and their answers, the team record and its
// member updates, members joining, leaving and going on- and offline, the leader change, the
// dissolution, the leader's follow call and a teammate's teleport effects. The records go
// whole to the team model (Hero::m_Team and TeamHandler); a message about the team while the
// hero has none is read only as far as it must be, its prompts and events still happen.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class TeamHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    // u32 team id, ObjGUID inviter, string name: kept, then answered by the settings or offered.
    static SessionHandleStatus HandleTeamInvite(NetPacketPtr& pck);
    // ObjGUID (not used), string name, bool accepted.
    static SessionHandleStatus HandleTeamInviteResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleTeamApply(NetPacketPtr& pck);
    // ObjGUID (not used), string name, bool accepted.
    static SessionHandleStatus HandleTeamApplyResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleTeamKickResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleTeamInvitefollow(NetPacketPtr& pck);
    // string name, bool accepted; read only by the team's leader.
    static SessionHandleStatus HandleTeamInvitefollowResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleTeamInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleTeamSyncInfo(NetPacketPtr& pck);
    // u32 goal id (dropped), string goal description.
    static SessionHandleStatus HandleTeamInfoModify(NetPacketPtr& pck);
    // ObjGUID, string name.
    static SessionHandleStatus HandleTeamMemberAdd(NetPacketPtr& pck);
    // ObjGUID, string name, and when bytes remain the remover's ObjGUID and name.
    static SessionHandleStatus HandleTeamMemberQuit(NetPacketPtr& pck);
    // ObjGUID, string name (not used).
    static SessionHandleStatus HandleTeamMemberOnline(NetPacketPtr& pck);
    static SessionHandleStatus HandleTeamMemberOffline(NetPacketPtr& pck);
    // ObjGUID new leader, string name.
    static SessionHandleStatus HandleTeamLeaderChange(NetPacketPtr& pck);
    static SessionHandleStatus HandleTeamDisband(NetPacketPtr& pck);
    // f32 x, y, z.
    static SessionHandleStatus HandleTeleportteammateInfo(NetPacketPtr& pck);
    // u32 (not used).
    static SessionHandleStatus HandleTeamFollowedTeleportInfo(NetPacketPtr& pck);
};
