// One guild as the client keeps it: the server's guild record, its master, member counts and
// the player's application mark, and for the own guild its applicants and warehouse access.
// A list record of the guild lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/SIDUID.h"
#include "data/rows/GuildRows.h"
#include "features/guild/records/ApplyMemberData.h"
#include "features/guild/records/FactionMemberInfo.h"
#include "ui/UIItemData.h"

class NetBuffer;
namespace plaf { class Sprite; }

class GangInformation : public CodeShare::UIItemData {
public:
    // The guild's flag; how it is drawn from the record's design belongs to the guild windows.
    struct Flag {
        GangInformation* m_gangInfo = nullptr;
    };
    // The guild's member counts; the messages fill mainMember only.
    struct memberCount {
        GangInformation* m_gangInfo = nullptr;
        uint16_t mainMember = 0;
        uint16_t newMember = 0;
        uint16_t honourMember = 0;

        // The capacity of a guild: global value 86's value, low 16 bits.
        uint16_t maxMemberCount() const;
        uint16_t totalMemberCount() const { return static_cast<uint16_t>(newMember + mainMember + honourMember); }
        bool isFull() const { return totalMemberCount() >= maxMemberCount(); }
    };

    GangInformation();
    // Copies keep their own back pointers.
    GangInformation(const GangInformation& other);
    GangInformation& operator=(const GangInformation& other);

    // The server record; replaced by every LoadFromPack.
    GuildInformation m_info;
    Flag mFlag;
    FactionMemberInfo masterInfo;
    // Own guild only: the applicants oldest first, the warehouse applicants oldest first and
    // the players with warehouse access.
    std::vector<ApplyMemberNewData> m_applyMemberList;
    std::vector<ApplyMemberData> m_applyWarehouseMemberList;
    std::vector<uint32_t> m_allWarehouseMemberList;
    memberCount m_factionMember;
    bool isMaintained = false;
    // The player has applied to this guild.
    bool isApplying = false;
    uint32_t rankLevel = 0;
    // Server and guild id; the null pair when made.
    SIDUID mId;
    uint32_t mCash = 0;
    int32_t mMemberNum = 0;
    uint32_t mDestroyCount = 0;
    uint32_t mPlunderCount = 0;
    uint32_t mStealCash = 0;
    uint32_t mSWarExpireTs = 0;

    // --- the record's fields ---
    uint32_t m_GangId() const { return m_info.Id; }
    void m_GangId(uint32_t id) { m_info.Id = id; }
    const std::string& mName() const { return m_info.name; }
    void mName(const std::string& name) { m_info.name = name; }
    uint64_t GangGold() const { return m_info.goldCount; }
    void GangGold(uint64_t gold) { m_info.goldCount = gold; }
    // Text 827 when the record has none.
    std::string gangNotice() const;
    void gangNotice(const std::string& notice) { m_info.notice = notice; }
    std::string slogan() const;
    void slogan(const std::string& text) { m_info.slogan = text; }
    bool autoJoinEnable() const { return m_info.autoJoinEnable; }
    // No message carries the wealth level asked of applicants: always 0.
    uint32_t autoJoinRichLvReq() const { return 0; }
    std::string GetRankLevelStr() const { return std::to_string(rankLevel); }
    // Sizes both sprites to their images; the flag's design is drawn by the guild windows.
    static void SetFactionFlag(plaf::Sprite* mainFlag, plaf::Sprite* subFlag);

    // A guild entry: the guild record (row codec), then the rest below.
    void LoadFromPack(NetBuffer& packet, bool isSimpleView);
    // The record already read: it becomes m_info; then the master into masterInfo (short
    // form when isSimpleView, else full), u16 member count and bool applying.
    void LoadFromPack(const GuildInformation& info, NetBuffer& packet, bool isSimpleView);
    // Replaces the applicants once the whole reply is read: to the end, a member short form
    // and a u64 application time each; oldest first.
    void LoadApplyMemberList(NetBuffer& packet);
    // Replaces the warehouse applicants the same way (ApplyMemberData each), oldest first;
    // then event 808.
    void LoadApplyWarehouseMemberList(NetBuffer& packet);
    // Replaces the warehouse access list: u16 n, n u32 player ids; then event 808.
    void LoadAllWarehouseMemberList(NetBuffer& packet);

private:
    void PointBack() { mFlag.m_gangInfo = m_factionMember.m_gangInfo = this; }
};
