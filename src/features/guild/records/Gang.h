// A player's guild membership: the post, the own guild's record and its members. Every
// player object owns one; for other players only the guild id, name and post are used. The
// local player's model also keeps the guilds it applied to, the listed guilds and the open
// alliance questions, and reads the guild messages (Gang.cpp, GangUnion.cpp).
//
// Players are named by their UID in guild messages: a field names the local player when it
// equals the low 32 bits of the local player's ObjGUID.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/guild/records/FactionMemberInfo.h"
#include "features/guild/records/GangInformation.h"
#include "platform/ObjectRef.h"
#include "ui/MessageBox.h"

class FactionWarehouseInfo;
class NetBuffer;

// A plaf::Object so that the callbacks of the windows it opens (the alliance questions, which
// may outlive the model when the hero is cleared) hold a reference that turns null with it.
class Gang : public plaf::Object {
public:
    // Listed guilds by list index.
    using GangMap = std::map<uint32_t, std::shared_ptr<GangInformation>>;

    // The post code in the guild: 0 the leader, a smaller code ranks higher.
    int8_t m_selfGangTitle = 0;
    // The own guild; its id and name are the own guild id and name.
    GangInformation m_selfGangInfo;
    // Members of the own guild by player id (the low 32 bits of the member's ObjGUID).
    std::map<uint32_t, FactionMemberInfo> m_factionMembers;
    // The guild ids the player has applied to, each once.
    std::vector<uint32_t> m_selfApplyList;
    // The open alliance questions by proposing guild id, and the one shown last.
    std::map<uint32_t, plaf::Ref<MessageBox>> Dic_UnionMsgBox;
    plaf::Ref<MessageBox> m_unionMsgBox;
    // The guild warehouse record (the NPC bank shares it); made at its first use
    // (FactionWarehouseInfo::Of).
    std::shared_ptr<FactionWarehouseInfo> m_GuildWarehouseInfo;
    // The guild list pages the player has seen, shared by every model.
    static GangMap m_GangDic;

    // 0: in no guild.
    uint32_t m_selfGangId() const { return m_selfGangInfo.m_GangId(); }
    void m_selfGangId(uint32_t id) { m_selfGangInfo.m_GangId(id); }
    const std::string& m_selfGangName() const { return m_selfGangInfo.mName(); }
    void m_selfGangName(const std::string& name) { m_selfGangInfo.mName(name); }

    // Own guild id 0, name empty, title 0, a new empty own record, no members; posts
    // SelfLeaveGang (29).
    void LeaveGang();

    // --- the guild messages (each reads its whole message) ---
    void HandleCreateGang(NetBuffer& packet);
    void HandleGangApply(NetBuffer& packet);
    void HandleGangApplyResp(NetBuffer& packet);
    void HandleLeaveGang(NetBuffer& packet);
    void HandleKickFromGang(NetBuffer& packet);
    void HandleGuildDisbandResp(NetBuffer& packet);
    void HandleGangCancelApply(NetBuffer& packet);
    void HandleGuildAutoJoin(NetBuffer& packet);
    void HandleGuildChangeName(NetBuffer& packet);
    void HandleRiseTitle(NetBuffer& packet);
    void HandleGuildTransferResp(NetBuffer& packet);
    // The notice and the slogan answers: i32 result.
    void HandleGuildChangeNotice(NetBuffer& packet);
    void HandleChangeJoinReq(NetBuffer& packet);
    void HandleSearchGang(NetBuffer& packet);
    void HandleGetGangList(NetBuffer& packet);
    void HandleGetGangInfo(NetBuffer& packet);
    void HandleGetGangMember(NetBuffer& packet);
    void HandleGetOneGangMember(NetBuffer& packet);
    void HandleGetGangApplyMember(NetBuffer& packet);
    // --- alliances and hostilities (GangUnion.cpp) ---
    void HandleGangUnion(NetBuffer& packet);
    void HandleGuildUnionResp(NetBuffer& packet);
    void HandleGuildHostileResp(NetBuffer& packet);
    void HandleGuildSocialRemoveResp(NetBuffer& packet);

private:
    void AddApplied(uint32_t gangId);
    void RemoveApplied(uint32_t gangId);
    void RequestSelfInfo() const;
    void RequestSelfMembers() const;
    void ForgetUnionQuestion(uint32_t targetId);
};
