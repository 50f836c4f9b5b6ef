// What the links read of the hero's team and guild and ask them to do (subsystem 21).
#pragma once

#include <cstdint>
#include <functional>

#include "app/ObjGUID.h"

struct TeamGuildPort {
    // Whether the hero is in a team (Hero::m_Team); default false.
    std::function<bool()> HasTeam;
    // Whether the player is in the hero's team (Team::m_members); default false.
    std::function<bool(ObjGUID member)> IsTeamMember;
    // Team::GetCalcLevel; default 0.
    std::function<uint32_t()> GetCalcLevel;
    // TeamHandler::SendTeamJoin(teamID).
    std::function<void(uint32_t teamID)> SendTeamJoin;
    // GangConfig::m_GangCreateOpenFunctionLV; default 0.
    std::function<uint32_t()> m_GangCreateOpenFunctionLV;

    static TeamGuildPort& Get();
    static void Reset();
};
