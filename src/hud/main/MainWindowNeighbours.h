// What the main window reads of the quest, activity, auto combat and mount features: each
// slot stands for the call named beside it and gives the default named there while empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HookSlot.h"

// The hero's mount or guard item: whether it is a mount (class Mount), its name, its
// life (itemCreatureLife) and its durability maximum (MountPrototype or ElfConfig row).
struct MainWindowGuardItem {
    bool isMount = false;
    std::string name;
    int64_t life = 0;
    int32_t durabilityMax = 0;
};

struct MainWindowNeighbours : plaf::HookGroupOf<MainWindowNeighbours> {
    MainWindowNeighbours() : HookGroupOf("MainWindowNeighbours") {}

    // Whether the hero holds a quest of that quest type id; default false.
    HOOK_SLOT(HasQuestOfType, bool(uint32_t questTypeId));
    // RefineTowerMgr's current stage; default 0.
    HOOK_SLOT(RefineTowerStage, int32_t());
    // GameState::StartAutoCombat(objType, objID, isneedevent, isneedsetpos) and
    // GameState::StopAutoCombatState of the auto combat.
    HOOK_SLOT(StartAutoCombat, void(uint32_t objType, uint32_t objID, bool isneedevent, bool isneedsetpos));
    HOOK_SLOT(StopAutoCombatState, void());
    // The current map id is in the disabledmapid list of the hero's equipped mount's
    // MountPrototype row; default false.
    HOOK_SLOT(MountDisabledHere, bool());
    // The hero's item in attach slot Pet_Guard, as the mount bar shows it; default none.
    HOOK_SLOT(GuardItem, std::shared_ptr<const MainWindowGuardItem>());
};
HOOK_GROUP_EXTERN(MainWindowNeighbours);
