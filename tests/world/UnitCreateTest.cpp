// The unit part of a create block: prototype and name, dead and combat state, the path
// block, buffs, cooldowns and spell modifiers; a dead unit's event; every cut of the block.
#include <gtest/gtest.h>

#include "app/EventRecorder.h"
#include "combat/records/FakeSpells.h"
#include "data/TextKey.h"
#include "data/rows/CreatureRows.h"
#include "platform/Log.h"
#include "buffer/NetBuffer.h"
#include "world/UnitTestSupport.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

namespace unitcreatetest {

using OT = ObjectDef::OBJECT_TYPE;
using unittest::HookRecorder;
using unittest::WorldData;
using worldwire::BodyWriter;
using worldwire::UnitFields;

namespace {

constexpr uint32_t kWolf = 4001;   // a prototype row with a name
constexpr uint32_t kGhost = 4002;  // a name without a prototype row
constexpr uint32_t kBuffSpell = 500;

combatwire::BuffFields Buff(uint32_t level) {
    combatwire::BuffFields b;
    b.caster = ObjGUID::MakeGuid(1, 10, 3).value;
    b.spellInst = 77 + level;
    b.spellId = kBuffSpell;
    b.level = level;
    b.duration = 20000;
    b.remaining = 15000;
    return b;
}

UnitFields DeadWolf() {
    UnitFields f;
    f.entry = kWolf;
    f.dead = true;
    f.inCombat = true;
    f.path.moving = true;
    f.path.face[0] = 1;
    f.path.target[2] = 9;
    f.path.keepDistance = 1.5f;
    f.path.pathCount = 1;
    f.path.points = {{1, 0, 2}, {3, 0, 4}};
    f.path.turning = true;
    f.path.direction[0] = 1;
    f.path.direction[2] = 0;
    f.buffs = {{1, Buff(1)}, {2, Buff(2)}};
    f.cooldowns[0] = {{100, {5000, 1, 250, 3000, 0, 0, 0}}};
    f.cooldowns[1] = {{7, {6000, 0, -1, 1000, 0, 0, 0}}, {8, {1, 2, 3, 4, 0.5f, 0.25f, 0.125f}}};
    f.cooldowns[2] = {{0, {100, 0, 0, 500, 0, 0, 0}}};
    combatwire::ModifierFields modifier;
    modifier.costMP = -20;
    modifier.missileSpeed = 12.5f;
    f.modifiers = {{kBuffSpell, modifier}};
    return f;
}

BodyWriter CreatureBlock(const UnitFields& unit) {
    BodyWriter w;
    w.PropertyBody(9, {{4, 30}}, {{3, 800}, {4, 1000}}).LocatablePart({}).UnitPart(unit);
    return w;
}

class UnitCreate : public ::testing::Test {
protected:
    void SetUp() override {
        data.Load({{"CharPrototype", {{{"charTypeId", kWolf}}}},
                   {"string_text_list",
                    {WorldData::Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, kWolf), "Grey wolf"),
                     WorldData::Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, kGhost), "Ghost")}}});
        spells.Effect(kBuffSpell, 1);
        spells.Effect(kBuffSpell, 2);
    }

    WorldData data;
    apptest::EventRecorder events;
    HookRecorder hooks;
    combattest::FakeSpells spells;
};

} // namespace

TEST_F(UnitCreate, ADeadCreatureIsReadToItsLastByte) {
    BodyWriter block = CreatureBlock(DeadWolf());
    NetBuffer packet = worldtest::Packet(block);
    Unit unit(OT::TYPE_CREATURE);
    unit.ReadFromCreatePacket(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());

    ASSERT_NE(unit.GetProto(), nullptr);
    EXPECT_EQ(unit.GetEntry(), kWolf);
    EXPECT_EQ(unit.Name(), "Grey wolf");
    EXPECT_TRUE(unit.IsDead());
    EXPECT_TRUE(unit.IsInCombat());
    EXPECT_EQ(unit.HP(), 800);

    // Raised once, with the null id of a first read and no parameters; no fall.
    std::vector<MPEventArgs> dead;
    for (const MPEventArgs& e : events.Deliver())
        if (e.Type == MPETypes::UNIT_DEAD) dead.push_back(e);
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0].UID, 0u);
    EXPECT_TRUE(dead[0].m_Params.empty());
    EXPECT_EQ(hooks.dropZoneAsks, 0);
    EXPECT_TRUE(hooks.drops.empty());

    const PathMoveComponent& path = unit.GetPathMoveComponent();
    EXPECT_TRUE(path.IsMoving());
    EXPECT_TRUE(path.IsTurning());
    EXPECT_EQ(path.FacePosition(), (plaf::Vector3{1, 0, 0}));
    EXPECT_EQ(path.TargetPosition(), (plaf::Vector3{0, 0, 9}));
    EXPECT_FLOAT_EQ(path.KeepDistance(), 1.5f);
    EXPECT_EQ(path.PathCount(), 1u);
    EXPECT_EQ(path.Points(), (std::vector<plaf::Vector3>{{1, 0, 2}, {3, 0, 4}}));
    EXPECT_EQ(path.TargetDirection(), (plaf::Vector3{1, 0, 0}));

    // Both buffs are held, in one group, and show nothing until PlayAllSpellBuffs.
    EXPECT_EQ(unit.GetAllSpellBuffs().size(), 2u);
    EXPECT_EQ(unit.GetAllGroupSpellBuffs().size(), 1u);
    EXPECT_EQ(unit.GetSpellBuffCountById(kBuffSpell), 2u);
    EXPECT_EQ(unit.GetAllSpellBuffs().at(2)->spellInstGuid, 79u);
    EXPECT_TRUE(hooks.shown.empty());

    // Every cooldown entry under (group, key).
    std::vector<std::tuple<uint32_t, uint32_t, int32_t>> stored;
    for (const auto& c : hooks.cooldowns) stored.emplace_back(c.type, c.key, c.info.CDTime);
    EXPECT_EQ(stored, (std::vector<std::tuple<uint32_t, uint32_t, int32_t>>{
                          {0, 100, 3000}, {1, 7, 1000}, {1, 8, 4}, {2, 0, 500}}));
    EXPECT_EQ(hooks.cooldowns[1].info.elapsed, -1);
    EXPECT_FLOAT_EQ(hooks.cooldowns[2].info.ExtraRecover, 0.125f);

    EXPECT_EQ(unit.GetSpellModifierInfo(kBuffSpell).castCostMP, -20);
    EXPECT_FLOAT_EQ(unit.GetlSpellModifierAddSpeed(kBuffSpell), 12.5f);
    EXPECT_EQ(unit.GetSpellModifierInfo(9), SpellModifierInfo{});
    EXPECT_EQ(&unit.GetSpellModifierInfo(9), &unit.GetSpellModifierInfo(10));  // one shared default
    EXPECT_EQ(unit.GetlSpellModifierAddSpeed(9), 0.0f);
    unit.ClearAllSpellModifierInfos();
    EXPECT_EQ(unit.GetSpellModifierInfo(kBuffSpell), SpellModifierInfo{});

    unit.CleanMoveStatus();
    EXPECT_FALSE(unit.IsPathMoveMovingOrTurning());
    EXPECT_FALSE(unit.GetPathMoveComponent().IsSuspendMoving());
}

// A buff whose spell, level or effect the model does not know is read to its end, logged
// and not stored; the buffs after it and the rest of the block read on.
TEST_F(UnitCreate, AnUnresolvedBuffIsDroppedWithAWarning) {
    plaf::LogCapture log;
    UnitFields f = DeadWolf();
    combatwire::BuffFields unknownSpell = Buff(1);
    unknownSpell.spellId = 501;
    combatwire::BuffFields unknownLevel = Buff(3);
    combatwire::BuffFields unknownEffect = Buff(1);
    unknownEffect.effectIndex = 4;
    f.buffs = {{1, unknownSpell}, {2, unknownLevel}, {3, unknownEffect}, {4, Buff(2)}};
    BodyWriter block = CreatureBlock(f);
    NetBuffer packet = worldtest::Packet(block);
    Unit unit(OT::TYPE_CREATURE);
    unit.ReadFromCreatePacket(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    ASSERT_EQ(unit.GetAllSpellBuffs().size(), 1u);
    EXPECT_EQ(unit.GetAllSpellBuffs().count(4), 1u);
    EXPECT_EQ(unit.GetSpellModifierInfo(kBuffSpell).castCostMP, -20);
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 3u);
    for (const char* named : {"spell 501 level 1 effect 0", "spell 500 level 3 effect 0", "spell 500 level 1 effect 4"})
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, named), 1u) << named;
}

TEST_F(UnitCreate, ARepeatedBlockCarriesTheRealIdAndAMissingRowLeavesNoPrototype) {
    UnitFields f;
    f.entry = kGhost;
    f.dead = true;
    BodyWriter block = CreatureBlock(f);
    Unit unit(OT::TYPE_CREATURE);
    unit.SetGuid(ObjGUID::MakeGuid(1, 9, 12));
    NetBuffer packet = worldtest::Packet(block);
    unit.ReadFromCreatePacket(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(unit.GetProto(), nullptr);
    EXPECT_EQ(unit.GetEntry(), 0u);
    EXPECT_EQ(unit.Name(), "Ghost");
    EXPECT_FALSE(unit.GetPathMoveComponent().IsMoving());
    bool raised = false;
    for (const MPEventArgs& e : events.Deliver())
        if (e.Type == MPETypes::UNIT_DEAD) raised = e.UID == ObjGUID::MakeGuid(1, 9, 12).value;
    EXPECT_TRUE(raised);
}

TEST_F(UnitCreate, ChangingThePrototypeRenamesCreaturesAndPetsOnly) {
    Unit unit(OT::TYPE_CREATURE);
    unit.ChangePrototype(kWolf, ObjGUID::MakeGuid(1, 9, 1));
    EXPECT_EQ(unit.GetEntry(), kWolf);
    EXPECT_EQ(unit.Name(), "Grey wolf");
    EXPECT_EQ(DataManager::GetCreatureNameByNameFlag(&unit, true), "Grey wolf");  // the name look-ups read the unit
    unit.ChangePrototype(kGhost, ObjGUID::MakeGuid(1, 6, 1));  // a pet
    EXPECT_EQ(unit.GetProto(), nullptr);
    EXPECT_EQ(unit.Name(), "Ghost");
    unit.ChangePrototype(kWolf, ObjGUID::MakeGuid(1, 10, 1));  // a player keeps its name
    EXPECT_EQ(unit.GetEntry(), kWolf);
    EXPECT_EQ(unit.Name(), "Ghost");
}

TEST_F(UnitCreate, EveryCutOfTheUnitPartFailsCleanly) {
    BodyWriter head;
    head.PropertyBody(9).LocatablePart({});
    BodyWriter block = CreatureBlock(DeadWolf());
    for (size_t n = head.Size(); n < block.Size(); ++n) {
        Unit unit(OT::TYPE_CREATURE);
        NetBuffer cut = worldtest::Cut(block, n);
        EXPECT_THROW(unit.ReadFromCreatePacket(cut), NetBufferOutOfRange) << "cut at " << n;
        if (n >= head.Size() + 6) {  // entry, dead and combat flags were read: they stay
            EXPECT_TRUE(unit.IsDead()) << n;
            EXPECT_EQ(unit.Name(), "Grey wolf") << n;
        }
    }
    // A cut inside the second buff keeps the first one only. The same part with one buff and
    // nothing after it ends, but for its three empty cooldown groups and the modifier count
    // (u16 each), where the first buff of the full part ends.
    UnitFields oneBuff = DeadWolf();
    oneBuff.buffs.resize(1);
    oneBuff.cooldowns = {};
    oneBuff.modifiers.clear();
    BodyWriter toFirstBuff = head;
    toFirstBuff.UnitPart(oneBuff);
    size_t endOfFirstBuff = toFirstBuff.Size() - 4 * 2;
    Unit unit(OT::TYPE_CREATURE);
    NetBuffer cut = worldtest::Cut(block, endOfFirstBuff + 4 + 10);  // the key and 10 bytes of the record
    EXPECT_THROW(unit.ReadFromCreatePacket(cut), NetBufferOutOfRange);
    EXPECT_EQ(unit.GetAllSpellBuffs().size(), 1u);
}

} // namespace unitcreatetest
