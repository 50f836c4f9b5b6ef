// What the local player's quest tracking, landmark test and team creation need of subsystems
// built after the world objects: player control (GameState, HeroController, PlayerController)
// and the team. An empty slot does nothing, and a query gives the default named beside it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/HookSlot.h"

class QuestLog;
class Team;

struct HeroQuestHooks : plaf::HookGroupOf<HeroQuestHooks> {
    HeroQuestHooks() : HookGroupOf("HeroQuestHooks") {}

    // PlayerController::IsFlying of the hero's controller; default false.
    HOOK_SLOT(IsFlying, bool());
    // HeroController::BreakQuestAutoAction, then GameState::StartAutoQuesting(key, quest).
    HOOK_SLOT(BreakQuestAutoAction, void());
    HOOK_SLOT(StartAutoQuesting, void(uint32_t questKey, uint32_t questTypeId));
    // QuestStorage::GetQuestLogByClass: the hero's quest log of a class; default null.
    HOOK_SLOT(QuestLogByClass, QuestLog*(uint32_t flag));
    // GameState::TID, the current map type; default 0.
    HOOK_SLOT(MapType, uint32_t());
    // GameState::InstanceGuid, the current instance's id (map type in bits 48 to 63); default 0.
    HOOK_SLOT(InstanceGuid, uint64_t());
    // GameState::mapSpecial's allow_create_team; default true (no special-map record).
    HOOK_SLOT(MapAllowsTeam, bool());
    // A new local Team with its goal id and text (owned by the team subsystem); default null.
    HOOK_SLOT(MakeTeam, Team*(uint32_t goalId, const std::string& goal));
};
HOOK_GROUP_EXTERN(HeroQuestHooks);
