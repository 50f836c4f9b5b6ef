// What the links read of the hero's team and guild and ask them to do (subsystem 21).
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

struct TeamGuildPort : plaf::HookGroupOf<TeamGuildPort> {
    TeamGuildPort() : HookGroupOf("TeamGuildPort") {}

    // Whether the hero is in a team (Hero::m_Team); default false.
    HOOK_SLOT(HasTeam, bool());
    // Whether the player is in the hero's team (Team::m_members); default false.
    HOOK_SLOT(IsTeamMember, bool(ObjGUID member));
    // Team::GetCalcLevel; default 0.
    HOOK_SLOT(GetCalcLevel, uint32_t());
    // TeamHandler::SendTeamJoin(teamID).
    HOOK_SLOT(SendTeamJoin, void(uint32_t teamID));
    // GangConfig::m_GangCreateOpenFunctionLV; default 0.
    HOOK_SLOT(m_GangCreateOpenFunctionLV, uint32_t());
};
HOOK_GROUP_EXTERN(TeamGuildPort);
