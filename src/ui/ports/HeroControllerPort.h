// What the window framework asks of the hero's controller (HeroController): auto-way runs.
#pragma once

#include <cstdint>
#include <functional>

#include "app/InstGUID.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"
#include "ui/ports/MoveToAction.h"

struct HeroControllerPort : plaf::HookGroupOf<HeroControllerPort> {
    HeroControllerPort() : HookGroupOf("HeroControllerPort") {}

    HOOK_SLOT(RunMoveToCreature, void(uint32_t charTypeID));
    HOOK_SLOT(RunMoveToCreatureSpawn, void(uint32_t spawnId));
    HOOK_SLOT(RunMoveToPosition,
              void(InstGUID instGuid, const plaf::Vector3& tgtPos, float keepDist, std::function<void()> onDone));
    HOOK_SLOT(RunMoveToStaticObject, void(uint32_t sobjTypeID));
    // Stops the running auto-way run and the cast bar and starts this one.
    HOOK_SLOT(RunMoveToAction, void(const MoveToAction& action));
};
HOOK_GROUP_EXTERN(HeroControllerPort);
