// A player's guild membership: the post, the own guild's record and its members. Every
// player object owns one; for other players only the guild id, name and post are used. The
// local player's model also keeps the guilds it applied to, the listed guilds, the open
// alliance questions and the guild services' state, and reads the guild messages (Gang.cpp,
// GangUnion.cpp; the queries in GangQueries.cpp).
//
// Players are named by their UID in guild messages: a field names the local player when it
// equals the low 32 bits of the local player's ObjGUID.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/DateTime.h"
#include "data/ports/GangPort.h"
#include "features/guild/records/FactionMemberInfo.h"
#include "features/guild/records/GangInformation.h"
#include "features/guild/records/GangStoreRecords.h"
#include "features/guild/records/GuildServiceRecords.h"
#include "features/guild/records/GuildSkillPlantRecords.h"
#include "platform/ObjectRef.h"
#include "ui/MessageBox.h"
#include "ui/UIItemData.h"

class FactionWarehouseInfo;
class Item;
class NetBuffer;

// A plaf::Object so that the callbacks of the windows it opens (the alliance questions, which
// may outlive the model when the hero is cleared) hold a reference that turns null with it.
class Gang : public plaf::Object {
public:
    // Listed guilds by list position, guilds of the info replies by their id.
    using GangMap = std::map<uint32_t, std::shared_ptr<GangInformation>>;
    // The highest key a list position takes; info entries whose id is taken go above it.
    static constexpr uint32_t kLastListKey = 998;
    static constexpr int32_t D_GANG_WISHER_REWARD_NUM = 5;

    // The post code in the guild: 0 the leader, a smaller code ranks higher.
    int8_t m_selfGangTitle = 0;
    // The own guild; its id and name are the own guild id and name.
    GangInformation m_selfGangInfo;
    // The guild ids the player has applied to.
    std::vector<uint32_t> m_selfApplyList;
    // Members of the own guild by player id (the low 32 bits of the member's ObjGUID).
    std::map<uint32_t, FactionMemberInfo> m_factionMembers;
    uint32_t m_donateCount = 0;
    DateTime m_nextDonateTime;
    uint32_t m_exchangeCount = 0;
    DateTime m_nextExchangeTime;
    DateTime m_lastFreightTime;
    uint32_t m_helpOtherCount = 0;
    // Guild store goods by store.
    std::map<uint32_t, std::vector<GangStoreItem>> m_gangStoreDic;
    // Forge id -> floor count.
    std::map<uint32_t, uint32_t> m_floorCount;
    DateTime m_lastQuitGangTime;
    // Why the player last left a guild; 1 imposes the wait before joining again.
    uint8_t m_lasetQuitGangCause = 0;
    GangPlantSingleSeedInfo m_GuildPlantInfo;
    GangPlantOrderQuestInfo m_GuildPlantOrderInfo;
    // The guild warehouse record (the NPC bank shares it); made at its first use
    // (FactionWarehouseInfo::Of).
    std::shared_ptr<FactionWarehouseInfo> m_GuildWarehouseInfo;
    FactionSkillInfo m_GuildSkillLvInfo;
    // The open alliance questions by asking guild id, and the one shown last.
    std::map<uint32_t, plaf::Ref<MessageBox>> Dic_UnionMsgBox;
    plaf::Ref<MessageBox> m_unionMsgBox;
    CodeShare::UIItemDataList mApplyPlayerList;
    bool mIsGetingHistory = false;
    bool mHasGetAllHistory = false;
    CodeShare::UIItemDataList mStoreItems;
    uint32_t mStoreExpirationTime = 0;
    // The last record is the one in force.
    std::vector<GangDemiseRecord> mDemiseRecords;
    std::vector<HelpInfo> mHelpList;
    CodeShare::UIItemDataList mHelpRecords;
    // The guild storage: its Item entries are the stored items.
    CodeShare::UIItemDataList mItems;
    // The guild auction: its GangAuction entries are the lots.
    CodeShare::UIItemDataList mGangAuction;
    CodeShare::UIItemDataList mGangStorage;
    std::vector<StoreTypeData> mGangStorageLogs;
    std::vector<GangAuctionLog> mGangAuctionLogs;
    std::vector<GangDonateLog> mGangDonateLog;
    std::vector<ObjGUID> mGangStorageNewItem;
    std::vector<ObjGUID> mGangStorageNewAuction;
    uint32_t m_nGangBonus = 0, m_nGangAuction = 0, m_nReceiveItem = 0, m_nCallHelpMatTs = 0, m_nApplyPlayerNum = 0,
             m_nHelpListNum = 0, m_nGetHelpDayNum = 0, m_nGetHelpNum = 0, m_nLastQuitGangTs = 0,
             m_nGangStoreBuyNum = 0, m_nGangWishNum = 0;
    int32_t m_landNum = 0;

    // The guilds of the list and info replies, shared by every model.
    static GangMap m_GangDic;

    // 0: in no guild.
    uint32_t m_selfGangId() const { return m_selfGangInfo.m_GangId(); }
    void m_selfGangId(uint32_t id) { m_selfGangInfo.m_GangId(id); }
    const std::string& m_selfGangName() const { return m_selfGangInfo.mName(); }
    void m_selfGangName(const std::string& name) { m_selfGangInfo.mName(name); }
    // No post scheme gives the member rights: always 0.
    FactionMemberInfo::GangPostAuthority m_gangPostAuthority() const { return FactionMemberInfo::SpecialMember; }
    int32_t LandNum() const { return m_landNum; }
    void LandNum(int32_t value) { m_landNum = value; }
    // Always none.
    const FactionMemberInfo* SelfMember() const { return nullptr; }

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
    // --- answers no message kind is routed to ---
    // u32, str, u32, str; event 25.
    void HandleToOffical(NetBuffer& packet);
    // i32 result; 0 marks the own guild maintained; event 31.
    void HandleMaintainGang(NetBuffer& packet);
    // i32 result; 0 asks for the own guild's information again.
    void HandleUpgradeBuilding(NetBuffer& packet);
    // The own guild's warehouse applicants (event 808), then event 809.
    void HandleGetGangApplyWarehouseMember(NetBuffer& packet);
    // The salary requests have no protocol: they do nothing.
    void HandleGuildSalaryList(NetBuffer&) {}
    void SendGetGuildSalarySelfInfo() {}
    void SendGetGuildSalaryReward() {}

    // 283, a request checked by its result: on 0 the reply's u64 Unix seconds become
    // m_lastQuitGangTime and its u8 m_lasetQuitGangCause.
    void SendGetQuitGangInfo();

    // --- queries (GangQueries.cpp) ---
    // The members in map order (not sorted).
    std::vector<FactionMemberInfo> membersSortedList() const;
    // In no guild or not listed: the greatest date-time; else the join time plus
    // GangConfig::m_GuildBecomeRegularTime.
    DateTime GetCanBeMainMemberTime() const;
    // The last freight run is not later than the start of today.
    bool CanFreight() const;
    // Cause 1: the last departure plus GangConfig::m_GuildQuitRejoin; else Unix second 0.
    DateTime GetNextCanJoinTime() const;
    uint32_t GetForgeFloorCount(uint32_t forgeId) const;
    // The distinct store types of all goods, in order of first appearance.
    std::vector<uint32_t> GetStoreShopTypeList() const;
    uint32_t GetOnlineMemberInGang() const;
    // `flags` and m_gangPostAuthority share a bit: always false.
    bool IsHaveAuthority(int32_t flags) const { return (flags & m_gangPostAuthority()) != 0; }
    bool IsApplying(uint32_t guildId) const;
    // The sum of fight value plus treasure of the best GangConfig::m_GuildExcellentPlayer
    // members.
    uint64_t GetSuperMemberFightingAndRichValue() const;
    static void ClearGangDic() { m_GangDic.clear(); }
    uint32_t GetLeftDonateCount() const;
    uint32_t GetLeftExchangeCount() const;
    // The listed guilds this guild has a relation with, in map order.
    std::vector<std::shared_ptr<GangInformation>> GetGangRelatedData() const;
    // The rights of a post (exact matches; any other post is a member's).
    static uint32_t GetAuthority(uint32_t title);
    // The most holders of a post; `level` is not used.
    static uint32_t GetTitleMaxNum(uint32_t title, uint32_t level);
    bool IsProtectedDemise() const;
    uint32_t GetMaxLevel() const;
    // Empties the caller's list and adds nobody.
    void GetMemberByPost(int8_t post, std::vector<FactionMemberInfo>& list) const;
    // --- the storage and the auction ---
    bool HasInAuction(uint32_t lowGuid) const;
    static int32_t SortByTime(const GangAuction& a, const GangAuction& b);
    void SortAuctionItem();
    void UpdateGangAuction(const std::shared_ptr<GangAuction>& lot);
    void RemoveGangAuction(uint32_t lowGuid);
    // The stored items (the guild library defines these two, with the item model).
    std::shared_ptr<Item> GetItem(uint32_t lowGuid) const;
    std::vector<std::shared_ptr<Item>> GetStorageItems() const;

private:
    void AddApplied(uint32_t gangId);
    void RemoveApplied(uint32_t gangId);
    void RequestSelfInfo() const;
    void RequestSelfMembers() const;
    void ForgetUnionQuestion(uint32_t targetId);
    // Where an info reply's guild goes when no entry holds it.
    static uint32_t FreeInfoKey(uint32_t guildId);
};
