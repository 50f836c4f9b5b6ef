// The creature tests' prototype rows, spawn and fixture (CreatureTestSupport.h).
#include "world/CreatureTestSupport.h"

#include "world/CharFlagsFixture.h"

namespace creaturetest {

// Forwards to the shared helper of the flag tests, so a prototype row and those tests spell the
// flags alike.
nlohmann::json Flags(std::initializer_list<const char*> on) { return unittest::CharFlagsOn(on); }

nlohmann::json Proto(uint32_t id, uint32_t elite, uint32_t model, nlohmann::json extra) {
    nlohmann::json row = {{"charTypeId", id}, {"charElite", elite}, {"modelId", model}, {"modelScale", 1}, {"charFlags", Flags()}};
    // A key in `extra` replaces the default of the same name, and the merge is shallow: a
    // "charFlags" given there replaces the whole flag object, so build it with Flags().
    row.update(extra);
    return row;
}

CreatureController* SpawnCreature(AppGame& app, ObjGUID id, uint32_t entry, std::array<float, 3> position) {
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

void CreatureFixture::SetUp() {
    UnitControllerTest::SetUp();
    WriteModelBundles();
    // Must come before the first spawn, because Spawn builds its ids with Id(9, uid) and the class
    // is picked by that type.
    ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
}

} // namespace creaturetest
