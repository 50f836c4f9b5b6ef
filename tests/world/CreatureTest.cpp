// Creatures, pets, spirits and eagles: their create blocks from the test writer read to the
// last byte (and again), every cut refused cleanly; the neutral test, the quest relation,
// the death's dead-model step, the companions' names and the registry's NPC table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppGameFixture.h"
#include "data/TextKey.h"
#include "world/Companion.h"
#include "world/ControllerClasses.h"
#include "world/Creature.h"
#include "world/Eagle.h"
#include "world/Hero.h"
#include "world/HeroTestSupport.h"
#include "world/LocatableController.h"
#include "world/CharFlagsFixture.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace creaturetest {

using OT = ObjectDef::OBJECT_TYPE;
using unittest::WorldData;
using worldtest::ExpectEveryCutRefused;
using worldtest::ReadWhole;
using worldwire::BodyWriter;
using worldwire::LocatableFields;
using worldwire::UnitFields;

namespace {

constexpr uint32_t kVillager = 5001;  // does not join combat
constexpr uint32_t kGuard = 5002;     // joins combat
// Property cell through which a block carries its creature's race; the tests read it back through
// RaceType(), where 1 comes out as Neutral and 2 as HostileForces.
constexpr uint32_t kRaceCell = 31;

// Differs from the master 99 that UnitBlock writes into the Locatable part, so a check against
// this guid shows that the later master part won.
const ObjGUID kMaster = ObjGUID::MakeGuid(1, 10, 40);

using unittest::CharFlags;

// Property body, Locatable part (with a master of its own) and unit part of `type`.
BodyWriter UnitBlock(uint32_t type, uint32_t entry, int32_t race = 0) {
    LocatableFields where;
    where.position[0] = 3;
    where.master = ObjGUID::MakeGuid(1, 10, 99).value;
    where.masterName = "from the Locatable part";
    UnitFields unit;
    unit.entry = entry;
    BodyWriter w;
    // The parts go in the order the reader consumes them. Callers append their own tail after the
    // unit part: a spawn id, or a master part and perhaps an eagle status.
    w.PropertyBody(type, {{kRaceCell, race}}).LocatablePart(where).UnitPart(unit);
    return w;
}

BodyWriter CreatureBlock(uint32_t entry, uint32_t spawnId, int32_t race = 0) {
    BodyWriter w = UnitBlock(9, entry, race);
    w.U32(spawnId);
    return w;
}

// The entry is fixed to kGuard because that is the entry with a name text, so Name() of any
// companion gives "Guard" and can be told apart from a later ReName.
BodyWriter CompanionBlock(uint32_t type, const std::string& master) {
    BodyWriter w = UnitBlock(type, kGuard);
    w.MasterPart(kMaster.value, master);
    return w;
}

BodyWriter EagleBlock(uint8_t status, uint64_t ms) {
    BodyWriter w = CompanionBlock(7, "Falconer");
    w.EagleStatus(status, ms);
    return w;
}

// A creature controller for the tests: makes the creature and journals its dead model.
class CreatureTestController : public LocatableController {
public:
    // Static because the registry and AddComponent construct the controllers, leaving the test no
    // constructor to pass it through. It is null outside a running test, hence the check before
    // each push.
    static inline std::vector<std::string>* journal = nullptr;
    // The creature has to exist before the base call, which loads the packet into m_locatable.
    void LoadFormPacket(NetBuffer& packet) override {
        m_locatable = std::make_shared<Creature>();
        LocatableController::LoadFormPacket(packet);
    }
    void LoadCreatureDeadModel() override {
        if (journal) journal->push_back("dead model");
    }
    // For tests that build the creature themselves and never send a packet through LoadFormPacket.
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
};

class CreatureTest : public apptest::CoreTest {
protected:
    void SetUp() override {
        // The two rows differ in the combat flag alone, so that flag decides wherever both entries
        // carry the same race. Only kGuard gets a name text.
        data.Load({{"CharPrototype",
                    {{{"charTypeId", kVillager}, {"charFlags", CharFlags(false)}},
                     {{"charTypeId", kGuard}, {"charFlags", CharFlags(true)}}}},
                   {"string_text_list", {WorldData::Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, kGuard), "Guard")}}});
        CreatureTestController::journal = &journal;
    }
    void TearDown() override {
        // The static pointer outlives the fixture, so it is cleared before the base teardown and
        // no later test can write through it to a dead vector.
        CreatureTestController::journal = nullptr;
        CoreTest::TearDown();
    }

    herotest::FreshHero fresh;
    WorldData data;
    unittest::HookRecorder hooks;
};

} // namespace

TEST_F(CreatureTest, CreatureBlocksAreReadToTheLastByteAndReadAgain) {
    Creature creature;
    ASSERT_TRUE(ReadWhole(creature, CreatureBlock(kVillager, 710, 1)));
    EXPECT_EQ(creature.GetSpawnId(), 710u);
    EXPECT_EQ(creature.GetEntry(), kVillager);
    EXPECT_EQ(creature.RaceType(), CharRaceType::Neutral);
    // The block sets no template id, so it stays 0; the quest relation test relies on the same
    // default.
    EXPECT_EQ(creature.TemplateId(), 0u);
    EXPECT_FLOAT_EQ(creature.GetNetPosition().x, 3.0f);

    // Reads into the same object on purpose: spawn id, entry and race must all be replaced, with
    // nothing left from the first block.
    ASSERT_TRUE(ReadWhole(creature, CreatureBlock(kGuard, 711, 2)));
    EXPECT_EQ(creature.GetSpawnId(), 711u);
    EXPECT_EQ(creature.GetEntry(), kGuard);
    EXPECT_EQ(creature.RaceType(), CharRaceType::HostileForces);
    EXPECT_EQ(creature.Name(), "Guard");

    ExpectEveryCutRefused<Creature>(CreatureBlock(kVillager, 710, 1));
}

TEST_F(CreatureTest, CompanionsTakeTheMasterPartAndKeepTheirObjectName) {
    Pet pet;
    ASSERT_TRUE(ReadWhole(pet, CompanionBlock(6, "Keeper")));
    EXPECT_EQ(pet.masterGuid(), kMaster);
    EXPECT_EQ(pet.m_masterName, "Keeper");
    EXPECT_EQ(pet.GetName(), "Guard");  // the object's name before a rename
    pet.ReName("Biscuit");
    EXPECT_EQ(pet.GetName(), "Biscuit");
    EXPECT_EQ(pet.Name(), "Guard");
    // A second block replaces the master's name, but the name given by ReName survives it.
    ASSERT_TRUE(ReadWhole(pet, CompanionBlock(6, "Second keeper")));
    EXPECT_EQ(pet.m_masterName, "Second keeper");
    EXPECT_EQ(pet.GetName(), "Biscuit");

    Spirit spirit;
    ASSERT_TRUE(ReadWhole(spirit, CompanionBlock(8, "Summoner")));
    EXPECT_TRUE(spirit.IsType(OT::TYPE_SPIRIT));
    EXPECT_EQ(spirit.masterGuid(), kMaster);
    EXPECT_EQ(spirit.m_masterName, "Summoner");
    spirit.ReName("Wisp");
    EXPECT_EQ(spirit.GetName(), "Wisp");
    EXPECT_EQ(spirit.Name(), "Guard");

    ExpectEveryCutRefused<Pet>(CompanionBlock(6, "Keeper"));
    ExpectEveryCutRefused<Spirit>(CompanionBlock(8, "Summoner"));
}

TEST_F(CreatureTest, AnEagleStatusDatesItsChangeBackFromNow) {
    // Moves the clock on so that a change in the past has a positive time: 1500 ms before 100 s is
    // 98.5 s.
    plaf::Clock::Advance(100.0);
    Eagle eagle;
    ASSERT_TRUE(ReadWhole(eagle, EagleBlock(static_cast<uint8_t>(Eagle::Status::Patrol), 1500)));
    EXPECT_EQ(eagle.masterGuid(), kMaster);
    EXPECT_EQ(eagle.m_masterName, "Falconer");
    EXPECT_EQ(eagle.CurStatus, Eagle::Status::Patrol);
    EXPECT_FLOAT_EQ(eagle.LastChangeStatusTime, 98.5f);

    // The clock now stands at 110 s, and an age of 0 ms dates the change to exactly that moment.
    plaf::Clock::Advance(10.0);
    ASSERT_TRUE(ReadWhole(eagle, EagleBlock(static_cast<uint8_t>(Eagle::Status::LeavePatrol), 0)));
    EXPECT_EQ(eagle.CurStatus, Eagle::Status::LeavePatrol);
    EXPECT_FLOAT_EQ(eagle.LastChangeStatusTime, 110.0f);
    EXPECT_EQ(eagle.GetNetPosition4Ground(), eagle.GetNetPosition());

    ExpectEveryCutRefused<Eagle>(EagleBlock(1, 1500));
}

TEST_F(CreatureTest, OnlyANeutralCreatureThatStaysOutOfCombatIsNeutral) {
    struct Case {
        uint32_t entry;
        int32_t race;
        bool neutral;
    };
    // Each false case breaks one condition: the villager with race 0 or 2 fails on race, the guard
    // with race 1 on its combat flag. Entry 4999 shows that a missing prototype row also means not
    // neutral, even with race 1.
    const Case cases[] = {{kVillager, 1, true}, {kVillager, 0, false}, {kVillager, 2, false},
                          {kGuard, 1, false},   {kGuard, 3, false},    {4999, 1, false}};  // 4999: no row
    for (const Case& c : cases) {
        Creature creature;
        ASSERT_TRUE(ReadWhole(creature, CreatureBlock(c.entry, 1, c.race)));
        EXPECT_EQ(creature.IsNeutral(), c.neutral) << c.entry << " race " << c.race;
    }
}

// The creature never reads a block, so its template id is 0. The objectives {12, 30} therefore
// miss it and {12, 0} match.
TEST_F(CreatureTest, TheQuestRelationLooksForTheTemplateIdAmongTheKillObjectives) {
    Creature creature;
    EXPECT_FALSE(creature.IsQuestRelation());
    Hero::Instance().m_KillObjective = {12, 30};
    EXPECT_FALSE(creature.IsQuestRelation());
    Hero::Instance().m_KillObjective = {12, 0};
    EXPECT_TRUE(creature.IsQuestRelation());
}

TEST_F(CreatureTest, DeathRunsTheUnitStepThenTheDeadModelOnce) {
    // The unit's own death step asks this hook, which makes it a probe for when that step runs.
    // Answering false leaves the output argument untouched.
    WorldHooks::Get().IsUnitInDropZone = [this](const Unit&, int32_t&) {
        journal.push_back("unit step");
        return false;
    };
    auto creature = std::make_shared<Creature>();
    ObjGUID id = ObjGUID::MakeGuid(1, 9, 31);
    // Must be the same guid the controller is registered under below, since the creature reaches
    // its controller through the registry.
    creature->SetGuid(id);
    auto* controller = plaf::GameObject::Create("creature")->AddComponent<CreatureTestController>();
    Game()->AddGameObject(id, controller, controller->GetGameObject());
    controller->SetData(creature);

    creature->SetIsDead(true);
    // Comparing the whole journal checks the order and also that neither step ran twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"unit step", "dead model"}));

    // Without a registered controller only the unit's step runs.
    journal.clear();
    Creature alone;
    alone.OnDead();
    EXPECT_EQ(journal, std::vector<std::string>{"unit step"});
}

TEST_F(CreatureTest, TheRegistryFilesNeutralCreaturesAsNpcs) {
    WorldModule::Install();
    // Makes type 9 spawn the test controller, whose LoadFormPacket supplies the Creature that the
    // registry then sorts.
    ControllerClasses::Register(9, ControllerClassOf<CreatureTestController>("CreatureController"));
    ObjGUID villager = ObjGUID::MakeGuid(1, 9, 1);
    ObjGUID guard = ObjGUID::MakeGuid(1, 9, 2);
    // Both creatures carry race 1, so only the combat flag separates them: the two land in
    // m_CreatureDir, but just the villager also enters m_NpcDir.
    NetBuffer first = worldtest::Packet(CreatureBlock(kVillager, 1, 1));
    Game()->SpawnGameObject(villager, first);
    NetBuffer second = worldtest::Packet(CreatureBlock(kGuard, 2, 1));
    Game()->SpawnGameObject(guard, second);

    EXPECT_EQ(Game()->m_CreatureDir.size(), 2u);
    ASSERT_EQ(Game()->m_NpcDir.size(), 1u);
    EXPECT_EQ(Game()->m_NpcDir.begin()->first, villager);
    // Deleting by guid must clear the NPC table too, or it would keep an entry for a creature that
    // is gone.
    Game()->DeleteGameObject(villager);
    EXPECT_TRUE(Game()->m_NpcDir.empty());
}

} // namespace creaturetest
