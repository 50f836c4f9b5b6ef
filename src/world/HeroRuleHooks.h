// What the local player's hostility, guild and currency rules read of subsystems built after
// the world objects: the in-world state, the arena, the team and the siege war. An empty
// query gives the default named beside it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class Team;

struct HeroRuleHooks : plaf::HookGroupOf<HeroRuleHooks> {
    HeroRuleHooks() : HookGroupOf("HeroRuleHooks") {}

    // GameState::GetDuelTargetGuid; default the null id (no duel).
    HOOK_SLOT(DuelTargetGuid, ObjGUID());
    // The current map record's pkModeLimit; default none (no map record).
    HOOK_SLOT(MapPkModeLimit, std::optional<int8_t>());
    // GameState::UID, the unique id of the current instance; default 0.
    HOOK_SLOT(InstanceUID, uint32_t());
    // MapState::IsFightingStage of the current map's arena; default false.
    HOOK_SLOT(IsFightingStage, bool());
    // Whether the team's m_newMembers holds the player; default false.
    HOOK_SLOT(TeamHasMember, bool(const Team& team, ObjGUID player));
    // The `attacker` value of the guild's record in SiegeWarMgr::playingDataList; default
    // none (no siege war, or the guild is not in it).
    HOOK_SLOT(SiegeWarAttacker, std::optional<int32_t>(uint32_t gangId));
};
HOOK_GROUP_EXTERN(HeroRuleHooks);
