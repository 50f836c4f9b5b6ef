// The map instance's state: the foreground-cast truth table, the missile lists, and the fresh
// state of every map entry.
#include <gtest/gtest.h>

#include "scene/MapState.h"

namespace {

// A waiting request decides alone: with serial 7 both answers are true, even over a stopped spell
// or with no instance. Without one, a nonzero instance is needed and the stage decides. Chant
// counts only when the argument is true, channel and cast count either way, and cleanup, stop and
// unknown stages never do. 0xFFFFFFFF reads as -1 in 32 signed bits and is expected to behave like
// a chant.
TEST(MapState, ForegroundCastingFollowsTheWaitingRequestThenTheStage) {
    struct Case {
        const char* name;
        uint32_t waitingSN;
        uint64_t instance;
        SpellStageType stage;
        bool withChant, withoutChant;
    };
    const Case cases[] = {
        {"nothing", 0, 0, SpellStageType::Chant, false, false},
        {"a request waits", 7, 0, SpellStageType::Chant, true, true},
        {"a request waits over a stopped spell", 7, 40, SpellStageType::Stop, true, true},
        {"chant", 0, 40, SpellStageType::Chant, true, false},
        {"channel", 0, 40, SpellStageType::Channel, true, true},
        {"cast", 0, 40, SpellStageType::Cast, true, true},
        {"cleanup", 0, 40, SpellStageType::Cleanup, false, false},
        {"stop", 0, 40, SpellStageType::Stop, false, false},
        {"a stage without an instance", 0, 0, SpellStageType::Cast, false, false},
        {"a stage beyond the known ones", 0, 40, static_cast<SpellStageType>(9), false, false},
        {"a negative stage counts as a chant", 0, 40, static_cast<SpellStageType>(0xFFFFFFFFu), true, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new instance, so a serial set by the case before cannot make
        // this one true.
        MapState::NewInstance();
        MapState& map = MapState::Instance();
        map.SetFgSpellSNCasting(c.waitingSN);
        map.SyncFgSpellCasting(c.instance, c.stage);
        EXPECT_EQ(map.IsFgSpellCasting(true), c.withChant) << c.name;
        EXPECT_EQ(map.IsFgSpellCasting(false), c.withoutChant) << c.name;
    }
}

TEST(MapState, AMapEntryStartsEmpty) {
    MapState::NewInstance();
    MapState& old = MapState::Instance();
    // Every value set here differs from the fresh one expected below, so state carried over into
    // the new instance would show up.
    old.SetFgSpellSNCasting(5);
    old.SyncFgSpellCasting(77, SpellStageType::Cast);
    old.SwitchOnSpellStatus(12);
    old.SetFightStage(ArenaFightStage::eFighting);
    old.SetNavPhysicsFlags(3);
    old.AddSpellMissileSfx(9, nullptr);
    // The reference taken above belongs to the previous instance and is not used after this call.
    MapState::NewInstance();
    const MapState& fresh = MapState::Instance();
    EXPECT_EQ(fresh.getSpellSNCasting(), 0u);
    EXPECT_EQ(fresh.getSpellInstGuidCasting(), 0u);
    EXPECT_FALSE(fresh.IsFgSpellCasting(true));
    EXPECT_FALSE(fresh.IsSwitchOnSpellStatus(12));
    EXPECT_EQ(fresh.GetFightStage(), ArenaFightStage::eUnInit);
    EXPECT_EQ(fresh.GetNavPhysicsFlags(), 0);
}

TEST(MapState, MissileListsAreMadeOnFirstUseAndUnknownIdsAreNone) {
    MapState::NewInstance();
    MapState& map = MapState::Instance();
    EXPECT_EQ(map.GetSpellMissileSfxList(3), nullptr);
    map.RemoveSpellMissileSfx(3);  // not registered: nothing
    map.AddSpellMissileSfx(3, nullptr);
    // A second null entry under the same id is kept, not merged, which gives the size of 2.
    // Removal then drops the whole list at once, and the lookup returns null again.
    map.AddSpellMissileSfx(3, nullptr);
    ASSERT_NE(map.GetSpellMissileSfxList(3), nullptr);
    EXPECT_EQ(map.GetSpellMissileSfxList(3)->size(), 2u);
    map.RemoveSpellMissileSfx(3);
    EXPECT_EQ(map.GetSpellMissileSfxList(3), nullptr);
}

} // namespace
