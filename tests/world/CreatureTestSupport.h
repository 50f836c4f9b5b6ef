// Helpers of the creature tests: prototype rows and a fixture that spawns creatures through
// the registry (class CreatureController for type 9) on a stepped clock.
#pragma once

#include <array>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "world/CreatureController.h"
#include "world/UnitControllerTestSupport.h"

namespace creaturetest {

// Every flag off but those named.
inline nlohmann::json Flags(std::initializer_list<const char*> on = {}) {
    nlohmann::json flags = nlohmann::json::object();
    for (const char* name : {"isUndead", "isJoinCombat", "isFastTurn", "isKeepDir", "isActivity", "isDeadEffect",
                             "isClientInvisible", "isIgnoreInvisible", "isOutCombatRevive", "isShowUIAlways",
                             "isShowMinimap", "isSenseCreature", "isSensePlayer", "isTeamLoot", "isNoLootExp",
                             "is2DModel", "isHideName", "isHideHPBar", "isCantSelected", "IsWorldBoss",
                             "showHeadInfoUI", "IsBoss", "IsPetAutoPickUp", "CanDeformEgg"})
        flags[name] = false;
    for (const char* name : on) flags[name] = true;
    return flags;
}

inline nlohmann::json Proto(uint32_t id, uint32_t elite, uint32_t model, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json row = {{"charTypeId", id}, {"charElite", elite}, {"modelId", model}, {"modelScale", 1}, {"charFlags", Flags()}};
    row.update(extra);
    return row;
}

// A creature of prototype `entry` through message 62 at `position`, as the controller class
// registered for type 9 makes it; its create block ends with the spawn id 700 + uid.
inline CreatureController* SpawnCreature(AppGame& app, ObjGUID id, uint32_t entry,
                                         std::array<float, 3> position = {0, 0, 0}) {
    worldwire::UnitFields unit;
    unit.entry = entry;
    worldwire::LocatableFields located;
    for (int i = 0; i < 3; ++i) located.position[i] = position[static_cast<size_t>(i)];
    worldwire::BodyWriter block;
    block.PropertyBody(9).LocatablePart(located).UnitPart(unit);
    block.U32(700 + id.UID());
    NetBuffer packet = worldtest::Packet(block);
    app.SpawnGameObject(id, packet);
    return app.GetController<CreatureController>(id);
}

class CreatureFixture : public unitctrl::UnitControllerTest {
protected:
    void SetUp() override {
        UnitControllerTest::SetUp();
        WriteModelBundles();
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
    }
    // A creature of prototype `entry` through message 62.
    CreatureController* Spawn(uint32_t uid, uint32_t entry, std::array<float, 3> position = {0, 0, 0}) {
        return SpawnCreature(*app, Id(9, uid), entry, position);
    }
};

} // namespace creaturetest
