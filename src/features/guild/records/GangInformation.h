// One guild as the client keeps it: the server's guild record, its master, member count and
// the player's application mark, and for the own guild its applicants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/SIDUID.h"
#include "data/rows/GuildRows.h"
#include "features/guild/records/FactionMemberInfo.h"

class NetBuffer;

class GangInformation {
public:
    // An applicant of the own guild: the member's short form and the application time.
    struct ApplyMemberNewData {
        FactionMemberInfo member;
        uint64_t applyTime = 0;
    };

    // The server record.
    GuildInformation m_info;
    // Server and guild id; the null pair when made.
    SIDUID mId;
    FactionMemberInfo masterInfo;
    uint16_t mainMember = 0;
    // The player has applied to this guild.
    bool isApplying = false;
    std::vector<ApplyMemberNewData> m_applyMemberList;

    // The guild id and name are the record's.
    uint32_t m_GangId() const { return m_info.Id; }
    void m_GangId(uint32_t id) { m_info.Id = id; }
    const std::string& mName() const { return m_info.name; }
    void mName(const std::string& name) { m_info.name = name; }

    // A guild list entry: the guild record (row codec), then the rest below.
    void LoadFromPack(NetBuffer& packet, bool isSimpleView);
    // The record already read: it becomes m_info; then the master (short form when
    // isSimpleView, else full), u16 member count and bool applying.
    void LoadFromPack(const GuildInformation& info, NetBuffer& packet, bool isSimpleView);
    // Replaces the applicants: to the end, a member short form and a u64 application time
    // each; sorted by ascending time.
    void LoadApplyMemberList(NetBuffer& packet);
};
