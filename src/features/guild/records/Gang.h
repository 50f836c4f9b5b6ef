// A player's guild membership: the post, the own guild's record and its members. Every
// player object owns one; for other players only the guild id, name and post are used. The
// guild issues add the rest of the local player's guild state and the guild messages.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "features/guild/records/FactionMemberInfo.h"
#include "features/guild/records/GangInformation.h"

class Gang {
public:
    // The post code in the guild: 0 the leader, a smaller code ranks higher.
    int8_t m_selfGangTitle = 0;
    // The own guild; its id and name are the own guild id and name.
    GangInformation m_selfGangInfo;
    // Members of the own guild by player id (the low 32 bits of the member's ObjGUID).
    std::map<uint32_t, FactionMemberInfo> m_factionMembers;

    // 0: in no guild.
    uint32_t m_selfGangId() const { return m_selfGangInfo.m_GangId(); }
    void m_selfGangId(uint32_t id) { m_selfGangInfo.m_GangId(id); }
    const std::string& m_selfGangName() const { return m_selfGangInfo.mName(); }
    void m_selfGangName(const std::string& name) { m_selfGangInfo.mName(name); }
};
