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
nlohmann::json Flags(std::initializer_list<const char*> on = {});

// A CharPrototype row: its elite grade and model, every flag off, `extra` merged in.
nlohmann::json Proto(uint32_t id, uint32_t elite, uint32_t model, nlohmann::json extra = nlohmann::json::object());

// A creature of prototype `entry` through message 62 at `position`, as the controller class
// registered for type 9 makes it; its create block ends with the spawn id 700 + uid.
CreatureController* SpawnCreature(AppGame& app, ObjGUID id, uint32_t entry, std::array<float, 3> position = {0, 0, 0});

class CreatureFixture : public unitctrl::UnitControllerTest {
protected:
    void SetUp() override;
    // A creature of prototype `entry` through message 62.
    CreatureController* Spawn(uint32_t uid, uint32_t entry, std::array<float, 3> position = {0, 0, 0}) {
        return SpawnCreature(*app, Id(9, uid), entry, position);
    }
};

} // namespace creaturetest
