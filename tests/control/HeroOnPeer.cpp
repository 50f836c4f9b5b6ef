/*
 * Builds the world that a networked hero test runs in and takes it down again. Set-up goes from
 * the tables and the spell model through game state and mesh to the connection, and creates the
 * hero last, so that requests made by the create find a connected session. Tests then pump frames
 * and read back what the peer recorded. Tear-down closes the session first and then resets the
 * singletons that would carry over into the next test.
 */
#include "control/HeroOnPeer.h"

#include "combat/SpellRowFlags.h"
#include "combat/model/SpellMgr.h"
#include "control/ControlModule.h"
#include "control/HeroController.h"
#include "control/HeroInWorld.h"
#include "control/MoveProver.h"
#include "scene/MapState.h"
#include "world/HeroTestSupport.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

namespace controltest {

void HeroOnPeerTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                               Json& texts) {
    UnitControllerTest::AddTables(layouts, tables, texts);
    const std::vector<Json> rows = SpellRows();
    // Without rows neither the layout nor the table is added. A fixture that needs spells
    // overrides SpellRows and can leave this method alone.
    if (rows.empty()) return;
    layouts.push_back("spells.layout");
    tables.push_back({"SpellInfo", Json(rows)});
}

HeroOnPeerTest::Json HeroOnPeerTest::SpellRow(uint32_t id, const std::vector<std::string>& flags, uint32_t showType,
                                              std::vector<uint32_t> stageTimes) {
    return {{"spellID", id}, {"spellFlags", combattest::SpellFlags(flags)}, {"spellShowType", showType},
            {"spellStageTime", stageTimes}};
}

void HeroOnPeerTest::SetUp() {
    UnitControllerTest::SetUp();
    // The old model is dropped first, so the new one is joined from this fixture's tables, which
    // the base set-up has to provide beforehand.
    SpellMgr::DestroyInstance();
    SpellMgr::Instance().LoadSpellRelation();
    ControlModule::Install();
    EnterWorldAs(kHero);
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(Mesh()));
    ASSERT_TRUE(server.Connect()) << peer.Output();
    NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
    app->SpawnGameObject(kHero, packet);
    hero = app->GetController<HeroController>(kHero);
    ASSERT_TRUE(hero && hero->Movement() && hero->m_TutorialComponent);
}

void HeroOnPeerTest::TearDown() {
    EXPECT_TRUE(server.Close()) << peer.Output();
    plaf::NavMesh::SetCurrent(nullptr);
    MoveProver::Instance().SyncMoveSpeed(0, 0);
    MapState::NewInstance();  // a cast shown or awaited in the map ends with the test
    ControlModule::Uninstall();
    SpellMgr::DestroyInstance();
    UnitControllerTest::TearDown();
}

bool HeroOnPeerTest::PumpUntil(const std::function<bool()>& done, double seconds) {
    return server.PumpUntil(done, seconds);
}

std::vector<int> HeroOnPeerTest::Opcodes(int wanted) {
    std::vector<int> opcodes;
    for (const std::string& line : peer.ReadLines("frames.jsonl")) {
        // With exceptions off, a broken line parses to a discarded value. That is no object, so
        // the line is skipped and reading goes on.
        Json frame = Json::parse(line, nullptr, false);
        if (!frame.is_object() || !frame.contains("opcode")) continue;
        const int opcode = frame["opcode"];
        if (wanted == 0 || opcode == wanted) opcodes.push_back(opcode);
    }
    return opcodes;
}

StaticObjectController* HeroOnPeerTest::SpawnStatic(uint32_t proto, uint32_t uid, plaf::Vector3 pos) {
    worldwire::LocatableFields located;
    located.position[0] = pos.x, located.position[1] = pos.y, located.position[2] = pos.z;
    worldwire::BodyWriter block;
    block.PropertyBody(2).LocatablePart(located).StaticPart(proto, uid, 1, {});
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(2, uid), packet);
    auto* object = app->GetController<StaticObjectController>(Id(2, uid));
    // The position is also set directly, so the object stands exactly at pos whatever the create
    // made of it.
    if (object) object->SetPositionReal(pos);
    return object;
}

} // namespace controltest
