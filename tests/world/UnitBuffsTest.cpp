// A unit's buff tables: groups by spell effect, their order, counts and summed values, the
// effects they show and hand over, the poison state, the buff messages' updates and events.
#include <gtest/gtest.h>

#include "app/EventRecorder.h"
#include "combat/records/SpellDef.h"
#include "buffer/NetBuffer.h"
#include "world/UnitTestSupport.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

namespace unitbuffstest {

using OT = ObjectDef::OBJECT_TYPE;
using unittest::HookRecorder;
using worldwire::BodyWriter;
using BuffPtr = std::shared_ptr<BuffDataInfo>;

namespace {

// The default spell of MakeBuff and Group, so buffs share a group unless a test passes another
// spell or effect index.
constexpr uint32_t kSpell = 700;

// Builds a buff that belongs to no unit yet. The prototype may be null: such a buff adds no values
// to its group's sum but still shows its effect.
BuffPtr MakeBuff(uint32_t level, const SpellLevelEffectView* proto, uint32_t spell = kSpell, uint32_t effect = 0) {
    auto buff = std::make_shared<BuffDataInfo>();
    buff->spellID = spell;
    buff->spellLevel = level;
    buff->effectIndex = effect;
    buff->pLEProto = proto;
    return buff;
}

// Keeps the group's own order, so comparing the result checks the sorting as well as the members.
std::vector<uint32_t> KeysOf(const Unit::BuffGroup& group) {
    std::vector<uint32_t> keys;
    for (const auto& [key, buff] : group) keys.push_back(key);
    return keys;
}

class UnitBuffs : public ::testing::Test {
protected:
    // Uses at, so a missing group throws and fails the test instead of yielding an empty one.
    // Groups are keyed by spell and effect index together.
    const Unit::BuffGroup& Group(uint32_t spell = kSpell, uint32_t effect = 0) {
        return unit.GetAllGroupSpellBuffs().at(SpellDef::BuffID(spell, effect));
    }

    // The recorders are declared before the unit, so they are built first and destroyed last and
    // are there for the unit's whole life.
    apptest::EventRecorder events;
    HookRecorder hooks;
    // A creature, which matters for the poison test: only the player there changes its look.
    Unit unit{OT::TYPE_CREATURE};
    // Default prototype: no values, not limited to one effect per group and not deferred.
    SpellLevelEffectView plain;
};

} // namespace

TEST_F(UnitBuffs, GroupsOrderCountsAndSummedValues) {
    // The first flag limits the group to one playing effect, the second defers the effect until
    // the chain update; the list holds the values that are summed over the group.
    SpellLevelEffectView low{false, false, {10, 5}, SpellEffectType::None};
    SpellLevelEffectView high{false, false, {20, 7}, SpellEffectType::None};
    SpellLevelEffectView shortValues{false, false, {1}, SpellEffectType::None};

    // With false as the last argument the effect is shown at once; with true it waits for
    // PlayAllSpellBuffs.
    unit.AddBuffDataInfo(1, MakeBuff(1, &low), false);
    EXPECT_EQ(Group().front().second->nBuffCount, 1u);  // a lone buff counts 1
    EXPECT_FALSE(Group().front().second->descArgs.has_value());

    unit.AddBuffDataInfo(2, MakeBuff(3, &high), false);
    EXPECT_EQ(KeysOf(Group()), (std::vector<uint32_t>{2, 1}));  // highest level first
    const BuffDataInfo& first = *Group().front().second;
    EXPECT_EQ(first.nBuffCount, 2u);
    // The sum over the group is kept on the first entry: 20 + 10 and 7 + 5.
    EXPECT_EQ(first.descArgs, (std::vector<double>{30, 12}));
    EXPECT_EQ(unit.GetSpellBuffCountById(kSpell), 2u);

    unit.AddBuffDataInfo(3, MakeBuff(2, &shortValues), false);  // adds to the shorter length only
    unit.AddBuffDataInfo(4, MakeBuff(2, nullptr), false);       // adds nothing
    EXPECT_EQ(KeysOf(Group()).front(), 2u);
    EXPECT_EQ(Group().front().second->nBuffCount, 4u);
    // The single value 1 goes into the first place only, 30 + 1 = 31, and the second stays 12. The
    // buff without a prototype raises the count but not the sum.
    EXPECT_EQ(Group().front().second->descArgs, (std::vector<double>{31, 12}));

    // Level 9 moves to the front, and since the sum starts from the first entry's own values, an
    // empty list there leaves no sum at all.
    unit.AddBuffDataInfo(5, MakeBuff(9, &plain), false);  // a first entry without values: none
    EXPECT_EQ(KeysOf(Group()).front(), 5u);
    EXPECT_FALSE(Group().front().second->descArgs.has_value());

    unit.AddBuffDataInfo(6, MakeBuff(1, &low, kSpell, 1), false);  // another effect: its own group
    EXPECT_EQ(unit.GetAllGroupSpellBuffs().size(), 2u);
    EXPECT_TRUE(unit.HasSpellBuffById(kSpell, 1));
    EXPECT_FALSE(unit.HasSpellBuffById(kSpell, 2));
    EXPECT_EQ(unit.GetSpellBuffCountById(kSpell + 1), 0u);

    // Removals recount; a group left with one entry counts 1 and keeps its values.
    for (uint32_t key : {5u, 4u, 3u}) unit.RemoveBuffDataInfo(key);
    EXPECT_EQ(Group().front().second->nBuffCount, 2u);
    EXPECT_EQ(Group().front().second->descArgs, (std::vector<double>{30, 12}));
    unit.RemoveBuffDataInfo(1);
    EXPECT_EQ(KeysOf(Group()), (std::vector<uint32_t>{2}));
    EXPECT_EQ(Group().front().second->nBuffCount, 1u);
    EXPECT_EQ(Group().front().second->descArgs, (std::vector<double>{30, 12}));

    BuffPtr removed = unit.RemoveBuffDataInfo(2);  // the last pair drops the group
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->spellLevel, 3u);
    EXPECT_FALSE(unit.HasSpellBuffById(kSpell, 0));
    // Key 6 still exists under effect 1, so this count covers the group of effect 0 only.
    EXPECT_EQ(unit.GetSpellBuffCountById(kSpell), 0u);
    EXPECT_EQ(unit.RemoveBuffDataInfo(2), nullptr);  // gone: nothing changes
    EXPECT_EQ(unit.GetAllSpellBuffs().size(), 1u);
}

// For a prototype with the first flag set, the group owns one effect that moves between its buffs.
// It is released only when the last buff goes, so removing the buff that carries it does not
// interrupt it.
TEST_F(UnitBuffs, OneEffectPerGroupIsHandedOverOnRemoval) {
    SpellLevelEffectView once{true, false, {}, SpellEffectType::None};
    // The recorder gives out this handle for the next effect shown and counts up from there.
    hooks.nextHandle = 100;
    unit.AddBuffDataInfo(1, MakeBuff(2, &once), false);
    unit.AddBuffDataInfo(2, MakeBuff(1, &once), false);  // a second buff of the group shows nothing
    EXPECT_EQ(hooks.KeysShownBy("controller"), (std::vector<uint32_t>{1}));
    EXPECT_EQ(unit.GetAllSpellBuffs().at(1)->sfxHandle, 100);
    EXPECT_EQ(unit.GetAllSpellBuffs().at(2)->sfxHandle, BuffDataInfo::kNoEffect);

    BuffPtr removed = unit.RemoveBuffDataInfo(1);
    EXPECT_EQ(unit.GetAllSpellBuffs().at(2)->sfxHandle, 100);  // handed over, not released
    // The removed buff must no longer name the handle, or two buffs would claim the same effect.
    EXPECT_EQ(removed->sfxHandle, BuffDataInfo::kNoEffect);
    EXPECT_TRUE(hooks.removedEffects.empty());

    unit.RemoveBuffDataInfo(2);
    EXPECT_EQ(hooks.removedEffects, (std::vector<int64_t>{100}));
}

TEST_F(UnitBuffs, EveryBuffOfAnOrdinaryGroupShowsAndReleasesItsEffects) {
    hooks.nextHandle = 10;
    unit.AddBuffDataInfo(1, MakeBuff(1, &plain), false);
    unit.AddBuffDataInfo(2, MakeBuff(1, nullptr), false);  // no prototype: shown too
    EXPECT_EQ(hooks.KeysShownBy("controller"), (std::vector<uint32_t>{1, 2}));
    // Further handles beside the main one; removal has to release them too, the main one first.
    unit.GetAllSpellBuffs().at(1)->sfxHandles = {20, 21};
    unit.RemoveBuffDataInfo(1);
    EXPECT_EQ(hooks.removedEffects, (std::vector<int64_t>{10, 20, 21}));
    EXPECT_EQ(unit.GetAllSpellBuffs().at(2)->sfxHandle, 11);  // not an effect of one group

    unit.SetSfxHandle(2, 30);
    unit.SetSfxHandle(99, 31);  // no such buff: ignored
    EXPECT_EQ(unit.GetAllSpellBuffs().at(2)->sfxHandle, 30);
}

// Buffs added with true are stored and sorted without showing anything, so the choice of the entry
// to show is made when the whole group is known.
TEST_F(UnitBuffs, CreateBlockBuffsWaitForPlayAll) {
    SpellLevelEffectView once{true, false, {}, SpellEffectType::None};
    unit.AddBuffDataInfo(1, MakeBuff(1, &once), true);
    unit.AddBuffDataInfo(2, MakeBuff(2, &once), true);
    unit.AddBuffDataInfo(3, MakeBuff(1, &plain, kSpell + 1), true);
    unit.AddBuffDataInfo(4, MakeBuff(2, &plain, kSpell + 1), true);
    EXPECT_TRUE(hooks.shown.empty());
    unit.PlayAllSpellBuffs();
    // The one-effect group shows its first entry only; the other every entry in list order.
    EXPECT_EQ(hooks.KeysShownBy("controller"), (std::vector<uint32_t>{2, 4, 3}));
}

TEST_F(UnitBuffs, ADeferredBuffWaitsForItsChainUpdate) {
    SpellLevelEffectView deferred{false, true, {}, SpellEffectType::None};
    hooks.nextHandle = 50;
    unit.AddBuffDataInfo(1, MakeBuff(1, &deferred), false);
    // A marker in place of a handle. It is how the chain update later knows that this buff is
    // still waiting to be shown.
    EXPECT_EQ(unit.GetAllSpellBuffs().at(1)->sfxHandle, BuffDataInfo::kDeferredEffect);
    EXPECT_TRUE(hooks.shown.empty());

    ObjGUID self = ObjGUID::MakeGuid(1, 9, 4);
    ObjGUID target = ObjGUID::MakeGuid(1, 10, 8);
    BodyWriter chain;
    chain.U64(target.value).I32(4).U32(2).U64(11).U64(12).I32(7).I32(4).U32(0);
    NetBuffer packet = worldtest::Packet(chain);
    unit.UpdateChainBuffExtra(1, packet, self);
    // The update must consume the whole body, even though only the target is checked here.
    EXPECT_TRUE(packet.IsReadableEmpty());
    const BuffDataInfo& buff = *unit.GetAllSpellBuffs().at(1);
    EXPECT_EQ(buff.chainGuid, self);
    EXPECT_EQ(buff.chainTargetGuid, target);
    EXPECT_EQ(hooks.KeysShownBy("chain"), (std::vector<uint32_t>{1}));
    // The first handle the recorder gave out has replaced the marker.
    EXPECT_EQ(buff.sfxHandle, 50);

    // A new packet from the same body, because the first has been read to its end.
    NetBuffer unread = worldtest::Packet(chain);
    unit.UpdateChainBuffExtra(9, unread, self);  // no such buff: nothing read
    EXPECT_EQ(unread.ReadableSize(), static_cast<int>(chain.Size()));

    // This buff was already shown through the controller when it was added, so a chain update must
    // not show it a second time.
    unit.AddBuffDataInfo(2, MakeBuff(1, &plain, kSpell + 1), false);
    NetBuffer again = worldtest::Packet(BodyWriter().U64(target.value));
    unit.UpdateChainBuffExtra(2, again, self);  // not deferred: the chain shows nothing
    EXPECT_EQ(hooks.KeysShownBy("chain").size(), 1u);
}

// Extra data is a run of tags, each followed by its own kind of value: 1 carries one float, 2 and
// 3 carry doubles. An unknown tag takes up only itself, so reading goes on with the next one.
TEST_F(UnitBuffs, ExtraDataReadsTaggedValues) {
    unit.AddBuffDataInfo(1, MakeBuff(1, &plain), false);
    // Empties the queue of what the add raised, so that the counts below belong to the updates
    // alone.
    events.Deliver();
    BodyWriter extra;
    // No length stands before the doubles: tag 2 reads up to the end of the packet and so has to
    // be the last one.
    extra.I32(9).I32(1).F32(1.5f).I32(2).F64(3.25).F64(-1).F64(8);  // 9 carries nothing
    NetBuffer packet = worldtest::Packet(extra);
    unit.UpdateBuffExtra(1, packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    const BuffDataInfo& buff = *unit.GetAllSpellBuffs().at(1);
    EXPECT_FLOAT_EQ(buff.fAttrMultiple, 1.5f);
    EXPECT_EQ(buff.descArgs, (std::vector<double>{3.25, -1, 8}));
    EXPECT_EQ(events.CountOf(MPETypes::UPDATE_AURA_BUFF), 1u);

    NetBuffer extraArgs = worldtest::Packet(BodyWriter().I32(3).F64(2).F64(4));
    unit.UpdateBuffExtra(1, extraArgs);
    EXPECT_EQ(buff.descExtraArgs, (std::vector<double>{2, 4}));
    // Tag 3 fills its own list and leaves the values from tag 2 as they were.
    EXPECT_EQ(buff.descArgs, (std::vector<double>{3.25, -1, 8}));

    NetBuffer unread = worldtest::Packet(extra);
    unit.UpdateBuffExtra(2, unread);  // no such buff: the packet stays unread, no event
    EXPECT_EQ(unread.ReadableSize(), static_cast<int>(extra.Size()));
    events.Deliver();
    unit.UpdateBuffTime(2, 100);
    EXPECT_EQ(events.CountOf(MPETypes::UPDATE_AURA_BUFF), 0u);
    // Changes the time on the stored buff itself, so the reference taken earlier sees the new
    // value.
    unit.UpdateBuffTime(1, 4321);
    EXPECT_EQ(buff.surplus, 4321u);
    EXPECT_EQ(events.CountOf(MPETypes::UPDATE_AURA_BUFF), 1u);
}

// Adding a key that is already in use replaces the old buff completely: it leaves its group and
// its effect is released. Otherwise the group would hold the key twice and the count would be 2.
TEST_F(UnitBuffs, AReaddedKeyLeavesOnePairAndReleasesTheOldEffect) {
    hooks.nextHandle = 5;
    unit.AddBuffDataInfo(1, MakeBuff(1, &plain), false);
    BuffPtr second = MakeBuff(2, &plain);
    unit.AddBuffDataInfo(1, second, false);
    EXPECT_EQ(KeysOf(Group()), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Group().front().second, second);
    EXPECT_EQ(Group().front().second->nBuffCount, 1u);
    EXPECT_EQ(unit.GetAllSpellBuffs().at(1), second);
    EXPECT_EQ(hooks.removedEffects, (std::vector<int64_t>{5}));
    // The old buff had handle 5, so the new one gets a fresh effect instead of inheriting it.
    EXPECT_EQ(second->sfxHandle, 6);

    // The old group has to be found through the old buff's spell, not the new one's. It loses its
    // only entry and disappears.
    unit.AddBuffDataInfo(1, MakeBuff(1, &plain, kSpell + 1), false);  // the key moves to another group
    EXPECT_FALSE(unit.HasSpellBuffById(kSpell, 0));
    EXPECT_TRUE(unit.HasSpellBuffById(kSpell + 1, 0));
    EXPECT_EQ(unit.GetAllSpellBuffs().size(), 1u);
}

// The poison state follows the effect type of the buffs held. Each change raises its own event
// before the general buff event, and only a player also changes its look.
TEST_F(UnitBuffs, PoisonStateAndItsEvents) {
    SpellLevelEffectView poison{false, false, {}, SpellEffectType::StatePoison};
    Unit player(OT::TYPE_PLAYER);
    player.SetGuid(ObjGUID::MakeGuid(1, 10, 2));
    events.Deliver();
    player.AddBuffDataInfo(1, MakeBuff(1, &poison), false);
    EXPECT_TRUE(player.IsInPoison());
    std::vector<MPEventArgs> delivered = events.Deliver();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].Type, MPETypes::OnUnitPoisonStatusChanged);
    // The event names the unit by its guid, which is why one is set before the buff is added.
    EXPECT_EQ(delivered[0].UID, ObjGUID::MakeGuid(1, 10, 2).value);
    EXPECT_TRUE(delivered[0].Param<bool>(0));
    EXPECT_EQ(delivered[1].Type, MPETypes::UPDATE_AURA_BUFF);

    player.RemoveBuffDataInfo(1);
    EXPECT_FALSE(player.IsInPoison());
    delivered = events.Deliver();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_FALSE(delivered[0].Param<bool>(0));
    EXPECT_EQ(hooks.poisonedLooks, (std::vector<bool>{true, false}));

    unit.AddBuffDataInfo(1, MakeBuff(1, &poison), false);  // a creature: no poisoned look
    EXPECT_TRUE(unit.IsInPoison());
    EXPECT_EQ(hooks.poisonedLooks.size(), 2u);
    unit.AddBuffDataInfo(2, MakeBuff(1, &plain, kSpell + 1), false);
    events.Deliver();
    // Set after the adds, so that the reload gives out 70 and 71 in key order.
    hooks.nextHandle = 70;
    unit.ClearAllBuffEffect();  // nothing was playing
    unit.ReloadAllBuffEffect();
    // Reloading goes through the component, not through the controller used when a buff is added.
    EXPECT_EQ(hooks.KeysShownBy("component"), (std::vector<uint32_t>{1, 2}));
    unit.ClearAllBuffEffect();
    EXPECT_EQ(hooks.removedEffects, (std::vector<int64_t>{70, 71}));
    // Clearing stops the effects but keeps the buffs, so they can be loaded again later.
    EXPECT_EQ(unit.GetAllSpellBuffs().at(1)->sfxHandle, BuffDataInfo::kNoEffect);

    // Gives one buff a handle again, so that the clean-up has an effect to release.
    unit.SetSfxHandle(2, 80);
    unit.CleanAllSpellBuffs();
    EXPECT_TRUE(unit.GetAllSpellBuffs().empty());
    EXPECT_TRUE(unit.GetAllGroupSpellBuffs().empty());
    EXPECT_FALSE(unit.IsInPoison());
    EXPECT_EQ(hooks.removedEffects.back(), 80);
    delivered = events.Deliver();
    // One event of each kind for the whole clean-up, although two buffs were dropped. Clearing,
    // reloading and setting a handle since the last delivery raised none.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].Type, MPETypes::OnUnitPoisonStatusChanged);
    EXPECT_EQ(delivered[1].Type, MPETypes::UPDATE_AURA_BUFF);
}

TEST_F(UnitBuffs, EffectHeightIsStoredWhenItChanges) {
    // The height is -1 until one has been set.
    EXPECT_EQ(unit.BuffEffectOffsetY(), -1.0f);
    unit.SetBuffEffectOffsetY(2.5f);
    EXPECT_EQ(unit.BuffEffectOffsetY(), 2.5f);
}

} // namespace unitbuffstest
