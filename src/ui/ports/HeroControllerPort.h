// What the window framework asks of the hero's controller (HeroController): auto-way runs.
#pragma once

#include <cstdint>
#include <functional>

#include "app/InstGUID.h"
#include "platform/Math.h"

// One auto-way run as a link describes it.
class MoveToAction {
public:
    enum class MoveToType : int32_t { MOVE_TO_MAP = 18 };

    MoveToAction() = default;
    void Clean() {}

    uint32_t NpcId = 0;
    MoveToType MoveType = MoveToType::MOVE_TO_MAP;
    bool useSpellTeleprot = false;
};

struct HeroControllerPort {
    std::function<void(uint32_t charTypeID)> RunMoveToCreature;
    std::function<void(uint32_t spawnId)> RunMoveToCreatureSpawn;
    std::function<void(InstGUID instGuid, const plaf::Vector3& tgtPos, float keepDist, std::function<void()> onDone)>
        RunMoveToPosition;
    std::function<void(uint32_t sobjTypeID)> RunMoveToStaticObject;
    // Stops the running auto-way run and the cast bar and starts this one.
    std::function<void(const MoveToAction& action)> RunMoveToAction;

    static HeroControllerPort& Get();
    static void Reset();
};
