// The facade's row look-ups and the small rules over them: global values, guild salaries,
// fight-capacity factors, level-up experience, texture settings, medicines in the bag, careers and sub skills.
#include <gtest/gtest.h>

#include "data/Fixtures.h"
#include "data/GrowthFixtures.h"
#include "data/RulesFakes.h"
#include "data/SystemFixtures.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GuildRows.h"
#include "data/rows/InterfaceRows.h"
#include "data/rows/ItemKindRows.h"

namespace {

// Reduces the rows to their ids, keeping their order, so that a failed comparison prints numbers
// instead of pointers.
std::vector<uint32_t> Ids(const std::vector<const GuildSalary*>& rows) {
    std::vector<uint32_t> ids;
    for (const GuildSalary* row : rows) ids.push_back(row->Id);
    return ids;
}

} // namespace

TEST(RulesLookup, RowsAndValuesFromTheTables) {
    RulesWorld world;
    growthfixtures::LoadInto(
        world.db,
        {{"GuildSalary",
          {R"({"Id": 9, "Type": 2})", R"({"Id": 3, "Type": 2})", R"({"Id": 5, "Type": 1})", R"({"Id": 7, "Type": 2})"}},
         {"GuildSalaryEx",
          {R"({"Salary": 300, "Lv": 2, "PtPercent": 0.75, "ZzPercent": 1.5})",
           R"({"Salary": 100, "Lv": 1, "PtPercent": 0.25, "ZzPercent": 0.5})",
           R"({"Salary": 200, "Lv": 2, "PtPercent": 0.5, "ZzPercent": 1.0})"}},
         {"FightCapacity", {R"({"Type": 3, "Factor": 1.5})", R"({"Type": 4, "Factor": 9.0})", R"({"Type": 3, "Factor": 2.5})"}},
         {"uiitemtexturesetting",
          {R"({"hashname": "Icon/a", "showtexturewidth": 1})", R"({"hashname": "Icon/a", "showtexturewidth": 2})"}},
         {"GlobalValue", {R"({"Id": 101, "key": 7, "value": 10, "u32Vals": [1, 2, 3]})"}}});

    // File order, not key order.
    EXPECT_EQ(Ids(DataManager::GetGuildSalaryActivityByType(2)), (std::vector<uint32_t>{9, 3, 7}));
    // A type without rows gives an empty list, while an unknown id below gives null.
    EXPECT_TRUE(DataManager::GetGuildSalaryActivityByType(6).empty());
    ASSERT_NE(DataManager::GetGuildSalaryActivityByID(5), nullptr);
    EXPECT_EQ(DataManager::GetGuildSalaryActivityByID(5)->Type, 1u);
    EXPECT_EQ(DataManager::GetGuildSalaryActivityByID(6), nullptr);

    struct LevelCase {
        uint32_t salary, level;
    };
    // A level counts once the salary exceeds its threshold, not when it equals it: 100 is still
    // level 0 and 101 is level 1. The last case lies above the signed 32-bit range and must still
    // compare as a large amount.
    for (LevelCase c : {LevelCase{100, 0}, LevelCase{101, 1}, LevelCase{200, 1}, LevelCase{201, 2}, LevelCase{0, 0},
                        LevelCase{4000000000u, 2}})
        EXPECT_EQ(DataManager::GetGuildSalaryLevel(c.salary), c.level) << c.salary;
    // Level 2 has two rows: the first in key order (Salary 200) counts.
    EXPECT_FLOAT_EQ(DataManager::GetGuildSalaryExPersentByLevel(2, false), 0.5f);
    // The flag chooses the column: false reads PtPercent (0.5), true reads ZzPercent (1.0). Taking
    // the rows in file order would give 0.75 and 1.5 from the row with Salary 300.
    EXPECT_FLOAT_EQ(DataManager::GetGuildSalaryExPersentByLevel(2, true), 1.0f);
    // A level without a row adds nothing.
    EXPECT_FLOAT_EQ(DataManager::GetGuildSalaryExPersentByLevel(9, true), 0.0f);

    // Type 3 has two rows and the first in the file decides, 1.5 and not 2.5. Without a row the
    // factor is 1, which leaves a product unchanged.
    EXPECT_DOUBLE_EQ(DataManager::GetFightCapacityFactor(3), 1.5);
    EXPECT_DOUBLE_EQ(DataManager::GetFightCapacityFactor(8), 1.0);

    ASSERT_NE(DataManager::GetUiitemtexturesetting("Icon/a"), nullptr);
    // Two rows share this name; width 1 shows that the first one is found.
    EXPECT_EQ(DataManager::GetUiitemtexturesetting("Icon/a")->showtexturewidth, 1u);
    EXPECT_EQ(DataManager::GetUiitemtexturesetting("Icon/b"), nullptr);

    // The three getters read different columns of the one row with Id 101.
    EXPECT_EQ(DataManager::GetGlobalValueKey(global_value_Id::EquipDurableReduceNum), 7u);
    EXPECT_EQ(DataManager::GetGlobalValueValue(global_value_Id::EquipDurableReduceNum), 10u);
    EXPECT_EQ(DataManager::GetGlobalValueU32Vals(global_value_Id::EquipDurableReduceNum),
              (std::vector<uint32_t>{1, 2, 3}));
    // No row is loaded for this id, so the numbers fall back to 0 and the list to empty; a caller
    // can't tell that from a row that holds 0.
    EXPECT_EQ(DataManager::GetGlobalValueKey(global_value_Id::QiangHuaLvLimit), 0u);
    EXPECT_EQ(DataManager::GetGlobalValueValue(global_value_Id::QiangHuaLvLimit), 0u);
    EXPECT_TRUE(DataManager::GetGlobalValueU32Vals(global_value_Id::QiangHuaLvLimit).empty());
}

// Runs the experience column through a generated database file, with the level as key and the rows
// stored out of order.
TEST(RulesLookup, LevelUpExperienceOfALevel) {
    RulesWorld world;
    std::string dir = fixtures::TempDir();
    fixtures::Generate({"levels.layout"},
                       fixtures::DatabaseArgs(dir, {{"PlayerAttribute", nlohmann::json::parse(R"(
                           [{"level": 3, "lvUpExp": 5000000000}, {"level": 1, "lvUpExp": 120}])")}}));
    // The table must be loaded before the look-ups, which otherwise answer 0 for every level.
    systemfixtures::Load(world.db, fixtures::ReadFile(dir + "/w.bin"));

    // An expected value of 0 stands for a level without a row. Cut to 32 bits, 5000000000 would
    // come back as 705032704, so the wide case catches a narrowing anywhere on the way.
    struct Case {
        uint32_t level;
        uint64_t exp;
    };
    // 3 needs all 64 bits; 0, 2 and 4 have no row.
    for (Case c : {Case{1, 120}, Case{3, 5000000000ull}, Case{0, 0}, Case{2, 0}, Case{4, 0}})
        EXPECT_EQ(DataManager::GetPlayer_lvUpExp(c.level), c.exp) << c.level;
}

// With a database present but no table loaded, each look-up gives the same answer as for a missing
// row: null, factor 1, an empty list or 0.
TEST(RulesLookup, LooksUpsBeforeTheLoadGiveNone) {
    RulesWorld world;
    EXPECT_EQ(DataManager::GetUiitemtexturesetting("Icon/a"), nullptr);
    EXPECT_DOUBLE_EQ(DataManager::GetFightCapacityFactor(3), 1.0);
    EXPECT_TRUE(DataManager::GetGuildSalaryActivityByType(2).empty());
    EXPECT_EQ(DataManager::GetGuildSalaryLevel(500), 0u);
    EXPECT_EQ(DataManager::GetPlayer_lvUpExp(1), 0u);
}

// Only the item of class 4 is held to the bag's capacity. The class 1 item and id 999, which has
// no prototype, may be bought with a full bag and keep their limit.
TEST(RulesLookup, MedicinesFitIntoTheFreePlacesOfTheBag) {
    RulesWorld world;
    growthfixtures::LoadInto(world.db, {{"ItemPrototype", {R"({"itemTypeID": 100, "itemClass": 4})",
                                                           R"({"itemTypeID": 101, "itemClass": 1})"}}});
    uint32_t medicines = 0;
    // Captures by reference, so each case changes the bag's content by assigning medicines.
    ItemPort::Get().GetMedicineNumberInBag = [&] { return medicines; };
    ItemPort::Get().GetBagCapacity = [] { return 20u; };

    struct Case {
        uint32_t itemId, inBag;
        bool canBuy;
        uint32_t maxAfter;
    };
    // With 20 places, 15 medicines leave 20 - 15 = 5, which replaces the limit of 99. At 25 the
    // unsigned difference would wrap to 4294967291, so an overfull bag has to count as full.
    for (Case c : {Case{100, 20, false, 0}, Case{100, 25, false, 0}, Case{100, 15, true, 5},
                   Case{101, 20, true, 99}, Case{999, 20, true, 99}}) {
        medicines = c.inBag;
        // Passed by reference and lowered by the call, so it starts again at 99 for each case.
        uint32_t maxBuy = 99;
        EXPECT_EQ(DataManager::IsCanBuyMedicineToBag(c.itemId, maxBuy), c.canBuy) << c.itemId << " " << c.inBag;
        EXPECT_EQ(maxBuy, c.maxAfter) << c.itemId << " " << c.inBag;
    }
}

// Two careers share a sect and the route tells them apart: for careers from 1 the sect is (career
// + 1) / 2, and route 0 is the odd career, route 1 the even one. Career 9 gives sect 5, route 0.
TEST(RulesLookup, CareersPairIntoSects) {
    struct Case {
        int32_t career, sect, route;
    };
    for (Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}, Case{4, 2, 1}, Case{9, 5, 0}, Case{11, 6, 0}}) {
        EXPECT_EQ(DataManager::GetSectByCareer(c.career), c.sect) << c.career;
        EXPECT_EQ(DataManager::GetRouteByCareer(c.career), c.route) << c.career;
        // The unsigned overload must agree with the signed one.
        EXPECT_EQ(DataManager::GetSectByCareer(static_cast<uint32_t>(c.career)), static_cast<uint32_t>(c.sect));
        // Career 0 has no way back: the inverse, 2 * sect - 1 + route, would give -1 for sect 0
        // and route 0.
        if (c.career != 0) {
            EXPECT_EQ(DataManager::GetCareerBySectAndRoute(c.sect, c.route), c.career);
        }
    }
    EXPECT_EQ(DataManager::GetCareerBySectAndRoute(2u, 1u), 4u);
}

TEST(RulesLookup, SkillsInEquipmentAndSubSkillLevels) {
    RulesWorld world;
    ItemEquipPrototype equip;
    equip.spellIDs = {500, 600, 700};
    FakeItem sword;
    sword.equip = &equip;
    // These are positions in spellIDs counted from 0, not spell ids: 2 chooses 700.
    sword.prop.itemEquipSpellIdxs = {2, 9};  // 9 is past the list and chooses nothing
    // Only slot 14 of slot type 0 holds an item, so the skill is found only if that slot is asked
    // for; other slots answer null.
    ItemPort::Get().GetItem = [&](uint32_t slotType, uint32_t slot) -> const RuleItem* {
        return slotType == 0 && slot == 14 ? &sword : nullptr;
    };
    EXPECT_TRUE(DataManager::SelectSkillInEquip(700));
    EXPECT_FALSE(DataManager::SelectSkillInEquip(500));  // in the prototype, not chosen

    FakeSpellProto main(3), sub(7), none(0);
    RuleLearnedSpell learned{&main, 4};
    // The levels of the sub skill are shared out over those of the main skill in whole numbers: 7
    // / 3 = 2 for each, times the learned level 4, gives 8.
    EXPECT_EQ(DataManager::GetSubSkillLv(&learned, &sub), 2 * 4);
    EXPECT_EQ(DataManager::GetSubSkillLv(&learned, nullptr), 0);
    EXPECT_EQ(DataManager::GetSubSkillLv(nullptr, &sub), 0);
    RuleLearnedSpell noLevels{&none, 4};
    // A main skill with 0 levels would be the divisor here, so the result is 0 before any
    // division.
    EXPECT_EQ(DataManager::GetSubSkillLv(&noLevels, &sub), 0);
}
