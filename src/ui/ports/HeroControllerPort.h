// What the window framework asks of the hero's controller (HeroController): auto-way runs.
#pragma once

#include <cstdint>
#include <functional>

#include "app/InstGUID.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

// One auto-way run: the pending target of the hero's automatic movement (a link's run, a run
// to a world object). Clean() brings every field back to its start value.
class MoveToAction {
public:
    enum class MoveToType : int32_t { MOVE_TO_LOCATABLE = 5, MOVE_TO_MAP = 18 };

    MoveToAction() = default;
    void Clean() { *this = MoveToAction(); }

    uint64_t NpcId = 0;  // the target world object's id (0: none)
    MoveToType MoveType = MoveToType::MOVE_TO_MAP;
    bool useSpellTeleprot = false;
    float destRadius = 0;
    plaf::Vector3 destPosition{};
    InstGUID AutoTargetInstanceID;
};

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
