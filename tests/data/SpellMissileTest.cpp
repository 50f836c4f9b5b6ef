/*
 * Saves a spell's missile stages, checks the count bytes in the output, and loads them back for
 * comparison. One stage holds two missiles and the other none, so the nested counts are tested
 * both filled and zero.
 */
#include <gtest/gtest.h>

#include "data/RegistryScope.h"
#include "data/WorldFixtures.h"
#include "data/rows/SpellRows.h"

namespace spellmissiletest {

using namespace worldfixtures;

TEST(SpellMissile, StagesOfMissilesRoundTripAndAnEmptyStageStaysEmpty) {
    RegistryScope registry;
    SpellMissileInfo info;
    info.spellCastID = 901;
    SpellMissileInfo::StageMissile first;
    // The two missiles differ in type, effect name and sync flag, so a swapped order or a repeated
    // element would fail the comparison.
    for (uint32_t i = 0; i < 2; ++i) {
        SpellMissileInfo::Missile m;
        m.instType = i == 0 ? 6 : 12;
        m.instArgs = "1000,12.5,0,0,0";
        m.instSfx = "sfx_" + std::to_string(i);
        m.geometryType = 2;
        m.isSync = i == 1;
        first.instMissiles.push_back(m);
    }
    info.spellMissiles = {first, SpellMissileInfo::StageMissile{}};

    std::vector<uint8_t> bytes = Save(info);
    // Key, stage count 2, the first stage's missile count 2 ... and the second stage's count 0 last.
    ASSERT_GT(bytes.size(), 7u);
    // The key 901 fills bytes 0 to 3, which puts the two counts at offsets 4 and 5.
    EXPECT_EQ(bytes[4], 2);
    EXPECT_EQ(bytes[5], 2);
    EXPECT_EQ(bytes.back(), 0);

    bool all = false;
    SpellMissileInfo back = LoadOne<SpellMissileInfo>(bytes, &all);
    EXPECT_TRUE(all);
    EXPECT_EQ(back, info);
    ASSERT_EQ(back.spellMissiles.size(), 2u);
    EXPECT_EQ(back.spellMissiles[0].instMissiles.size(), 2u);
    EXPECT_EQ(back.spellMissiles[0].instMissiles[1].instSfx, "sfx_1");
    EXPECT_TRUE(back.spellMissiles[1].instMissiles.empty());
}

} // namespace spellmissiletest
