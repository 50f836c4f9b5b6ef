// The guild and siege-war family. Most guild messages go whole to the local player's guild
// model (Hero::m_gang); the invitation (236), its answer (238), a player's guild sync (284)
// and the camp ranking (437) are handled here, and 248 and 280 add a step around the
// model's reader. The siege messages go to SiegeWarMgr.
//
// Guild messages name players by their UID only (the low 32 bits of the ObjGUID), so the
// model compares UIDs; 284 carries a full ObjGUID, which is looked up as it stands.
// Without a guild model (before the hero's first create block) a guild message is ignored.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class GuildSiegeHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    // --- membership and invitations ---
    static SessionHandleStatus HandleGuildCreateResp(NetPacketPtr& pck);
    // u32 gangId, string gangName, u32 inviterId (not used), string inviterName.
    static SessionHandleStatus HandleGuildInvite(NetPacketPtr& pck);
    // u32 (not used), string playerName, bool agreed.
    static SessionHandleStatus HandleGuildInviteResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildApply(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildApplyResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildLeaveResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildKickResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildDisbandResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildApplyCancelResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildAutoJoin(NetPacketPtr& pck);
    // ObjGUID player; then, for a player the client shows: u32 gangId, i8 title, string name.
    static SessionHandleStatus HandleGuildSyncPlayerInfo(NetPacketPtr& pck);
    // --- posts, notices and settings ---
    static SessionHandleStatus HandleGuildRenameResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildRiseResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildTransferResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildChangeNoticeResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildChangeSloganResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildChangeAutoJoinResp(NetPacketPtr& pck);
    // --- lists and members ---
    static SessionHandleStatus HandleGuildSearchResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildGetListResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildGetInfoResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildGetMemberResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildGetOneMemberResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildGetApplyResp(NetPacketPtr& pck);
    // u32 rankNum, u32 (not used), then to the end the character records.
    static SessionHandleStatus HandleGetCampRankInfoResp(NetPacketPtr& pck);
    // --- alliances and hostilities ---
    static SessionHandleStatus HandleGuildUnion(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildUnionResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildHostileResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleGuildSocialRemoveResp(NetPacketPtr& pck);
    // --- siege war ---
    static SessionHandleStatus HandleSiegewarIntensifyInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleSiegewarBattleInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleSiegewarInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleSiegewarPlayinfo(NetPacketPtr& pck);
    // u32 guildId, string guildName, then what the siege manager reads for the owner.
    static SessionHandleStatus HandleSiegewarGuildGetNameResp(NetPacketPtr& pck);
};
