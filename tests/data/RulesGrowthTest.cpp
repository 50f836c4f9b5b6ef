// Strengthening caps and costs, and the durability line of a wing.
#include <gtest/gtest.h>

#include "data/GameConfig.h"
#include "data/GrowthFixtures.h"
#include "data/RulesFakes.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemRows.h"

namespace {

// Client text 13807 in every language column.
const char* const kDurabilityText =
    R"({"stringID": 4294981103, "stringEN": "{0}/{1}", "stringCN": "{0}/{1}", "stringVN": "{0}/{1}"})";

// Gives sub class `sub` the root class `root` for one test.
struct RootClassScope {
    RootClassScope(uint32_t sub, uint8_t root) { GameConfig::Instance().EquipRootClass[sub] = root; }
    ~RootClassScope() { GameConfig::Instance().EquipRootClass.clear(); }
};

} // namespace

TEST(RulesGrowth, StrengtheningCapsAndCosts) {
    RulesWorld world;
    growthfixtures::LoadInto(world.db, {{"GlobalValue", {R"({"Id": 10282, "u32Vals": [10, 20, 5, 8, 99]})"}},
                                        {"EquipStrenCost", {R"({"ID": 3008})", R"({"ID": 3001})"}}});
    RootClassScope roots(6, 3);

    EXPECT_FALSE(DataManager::IsTransStrenSuc(nullptr));
    EXPECT_EQ(DataManager::GetStrenCostCfg(nullptr), nullptr);

    ItemPrototype proto;
    proto.itemSubClass = 6;
    FakeItem item;
    item.proto = &proto;
    item.hasProp = false;
    EXPECT_FALSE(DataManager::IsTransStrenSuc(&item));

    item.hasProp = true;
    struct Case {
        uint32_t phase, grow;
        bool suc;
        uint32_t costId;  // 0: no cost row
    };
    // Thresholds (10, 20), caps (5, 8); the odd fifth value belongs to neither half.
    for (Case c : {Case{15, 8, true, 0}, Case{15, 7, true, 3008}, Case{10, 5, true, 0}, Case{10, 0, true, 3001},
                   Case{25, 0, true, 0}, Case{25, 1, false, 0}, Case{15, 9, false, 0}}) {
        proto.itemPhase = c.phase;
        item.prop.itemEquipGrowLevel = c.grow;
        EXPECT_EQ(DataManager::IsTransStrenSuc(&item), c.suc) << c.phase << " " << c.grow;
        const EquipStrenCost* cost = DataManager::GetStrenCostCfg(&item);
        EXPECT_EQ(cost ? cost->ID : 0u, c.costId) << c.phase << " " << c.grow;
    }

    // A sub class without root class has no cap to break.
    proto.itemSubClass = 7;
    proto.itemPhase = 15;
    item.prop.itemEquipGrowLevel = 7;
    EXPECT_TRUE(DataManager::IsTransStrenSuc(&item));
    EXPECT_EQ(DataManager::GetStrenCostCfg(&item), nullptr);
}

TEST(RulesGrowth, WingDurabilityByForgeLevel) {
    RulesWorld world;
    growthfixtures::LoadInto(
        world.db,
        {{"GlobalValue", {R"({"Id": 101, "value": 10})"}},
         {"string_text_list", {kDurabilityText}},
         {"ItemWingPrototype", {R"({"itemTypeID": 700, "Durability": 50})", R"({"itemTypeID": 710, "Durability": 40})"}},
         {"WingForgeAtt",
          {R"({"id": 70002, "level": 2, "Durability": 100})", R"({"id": 70006, "level": 6, "Durability": 300})",
           R"({"id": 71003, "level": 3, "Durability": 0})", R"({"id": 71001, "level": 1, "Durability": 20})"}}});

    struct Case {
        uint32_t type, forge, worn;
        const char* text;
    };
    const Case cases[] = {
        {700, 0, 20, "3/5"},     // the prototype's 50
        {700, 4, 50, "20/25"},   // 50 + 100 + (300 - 100) / (6 - 2) * (4 - 2)
        {700, 2, 0, "15/15"},    // a row of its own: 50 + 100
        {710, 3, 0, "4/4"},      // the row at or after has no durability: the prototype's
        {710, 2, 0, "4/4"},      // the same row at or after
        {700, 0, 80, "0/5"},     // worn beyond the maximum: nothing left, no wrap
        {700, 1, 0, "5/5"},      // no row at or before 70001
        {720, 0, 0, "0/0"},      // no prototype
    };
    for (const Case& c : cases) {
        FakeItem wing;
        wing.typeId = c.type;
        wing.prop.itemWingForgeLevel = c.forge;
        wing.prop.itemDurability = c.worn;
        EXPECT_EQ(DataManager::GetWingDurabilityPT(&wing), c.text) << c.type << " " << c.forge << " " << c.worn;
    }
    EXPECT_EQ(DataManager::GetWingDurabilityPT(nullptr), "");
}

TEST(RulesGrowth, WingDurabilityWithoutDivisorShowsZero) {
    RulesWorld world;
    growthfixtures::LoadInto(world.db, {{"string_text_list", {kDurabilityText}},
                                        {"ItemWingPrototype", {R"({"itemTypeID": 700, "Durability": 50})"}}});
    FakeItem wing;
    wing.typeId = 700;
    EXPECT_EQ(DataManager::GetWingDurabilityPT(&wing), "0/0");
}
