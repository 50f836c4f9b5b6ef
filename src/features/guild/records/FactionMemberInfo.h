// One member of a guild: the player id and the member's guild record. The guild issues add
// the member's social record and the rest of its fields.
#pragma once

#include <cstdint>

#include "data/rows/GuildRows.h"

class FactionMemberInfo {
public:
    uint32_t m_PlayerId = 0;
    GuildMember m_guildMemberInfo;
};
