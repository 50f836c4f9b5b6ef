// The equipment growth, wing, gem, activity hall and guild row classes against the
// generator's layouts: a generated worlddb.bin through DBMgr's table list, generator
// records of the classes the client never loads, and the default size of every class.
#include <gtest/gtest.h>

#include <map>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/GemRows.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/GuildRows.h"
#include "data/rows/WingRows.h"

namespace {

const std::vector<std::string> kLayouts{"equipment_growth.layout", "wings.layout", "gems.layout",
                                        "activity_hall.layout", "guilds.layout"};

// Every class of these layouts.
#define GROWTH_CLASSES(X)                                                                                    \
    X(EquipForge) X(EquipForgeAtt) X(EquipForgeSfx) X(EquipAddition) X(EquipRegenerate) X(EquipStrenAtt)    \
    X(EquipStrenCost) X(EquipUpgrade) X(EquipZhenFa) X(StrenValue) X(StoneValue) X(UpgradeValue)            \
    X(StarValue) X(ExcellentEquipSyn) X(ErtlAttr)                                                           \
    X(ItemWingPrototype) X(WingForge) X(WingForgeAtt) X(WingAddition) X(WingErtlAttr) X(WingSynthesis)      \
    X(HoleDesign) X(HoleAtt) X(HoleCost) X(HoleSuit) X(FluorescenceLuckyAtt) X(FluorescentGemAtt)           \
    X(FluorescentGemEnhancement) X(FluorescentGemSynthesis) X(FluorescenceCombinationAtt) X(GemProcess)     \
    X(GemstoneSynthesis) X(HeCheng) X(HeChengNew) X(SyntheticProps) X(InlaidTreasureEquip)                  \
    X(activity_prototype) X(ActivityCalendar) X(ActivityReward) X(everyweek_mustdo) X(activity_start_show)  \
    X(activity_ineed) X(activity_consume) X(activity_butler) X(activity_find_resource) X(activity_award)    \
    X(activity_award_special) X(liveness_gift)                                                              \
    X(GuildInformation) X(GuildMember) X(GuildApply) X(GuildUseInfo) X(AllianceInformation)                 \
    X(AllianceMember) X(AllianceApply) X(AlliancePost) X(GangBaseData) X(GuildSalary) X(GuildSalaryEx)      \
    X(GuildBuilding) X(GuildCangKu) X(GuildForge) X(GuildFreight) X(GuildPlantOrder) X(GuildPlantSeed)      \
    X(GuildPlantExchange) X(GuildSkillLv)

} // namespace

TEST(GrowthRows, FiftySixTablesLoadWithTheGeneratorsRowsInTheirPlaces) {
    auto order = morerows::LoadThroughDBMgr(
        kLayouts,
        {"EquipForge", "EquipForgeAtt", "EquipForgeSfx", "EquipAddition", "EquipRegenerate", "EquipStrenAtt",
         "EquipStrenCost", "EquipUpgrade", "EquipZhenFa", "StrenValue", "StoneValue", "UpgradeValue", "StarValue",
         "ExcellentEquipSyn", "ErtlAttr", "ItemWingPrototype", "WingForge", "WingForgeAtt", "WingAddition",
         "WingErtlAttr", "WingSynthesis", "HoleDesign", "HoleAtt", "HoleCost", "HoleSuit", "FluorescenceLuckyAtt",
         "FluorescentGemAtt", "FluorescentGemEnhancement", "GemProcess", "GemstoneSynthesis", "HeCheng",
         "HeChengNew", "SyntheticProps", "InlaidTreasureEquip", "activity_prototype", "ActivityCalendar",
         "ActivityReward", "everyweek_mustdo", "activity_start_show", "activity_ineed", "activity_consume",
         "activity_butler", "activity_find_resource", "activity_award", "activity_award_special", "liveness_gift",
         "GuildSalary", "GuildSalaryEx", "GuildBuilding", "GuildCangKu", "GuildForge", "GuildFreight",
         "GuildPlantOrder", "GuildPlantSeed", "GuildPlantExchange", "GuildSkillLv"},
        3);
    EXPECT_EQ(order,
              (std::vector<std::string>{
                  "auto_activity_butler", "auto_activity_find_resource", "auto_activity_ineed",
                  "auto_activity_prototype", "auto_activity_start_show", "auto_EquipStrenAtt", "auto_EquipStrenCost",
                  "auto_EquipUpgrade", "auto_everyweek_mustdo", "auto_GuildBuilding", "auto_GuildCangKu",
                  "auto_GuildFreight", "auto_GuildForge", "auto_GuildPlantSeed", "auto_GuildPlantExchange",
                  "auto_GuildPlantOrder", "auto_GuildSalary", "auto_GuildSalaryEx", "auto_GuildSkillLv",
                  "auto_HeCheng", "auto_HoleAtt", "auto_HoleCost", "auto_HoleDesign", "auto_HoleSuit",
                  "auto_activity_award", "auto_liveness_gift", "auto_StarValue", "auto_StrenValue",
                  "auto_StoneValue", "auto_UpgradeValue", "auto_EquipZhenFa", "auto_HeChengNew",
                  "auto_GemstoneSynthesis", "auto_equip_forge", "auto_equip_regenerate", "auto_equip_addition",
                  "auto_equip_forge_att", "auto_synthetic_props", "auto_activity_award_special",
                  "auto_fluorescent_gem_att", "auto_inlaid_treasure_equip", "auto_fluorescent_gem_enhancement",
                  "auto_item_wing_prototype", "auto_wing_forge_att", "auto_wing_addition", "auto_wing_forge",
                  "auto_wing_ertl_attr", "auto_wing_synthesis", "auto_activity_consume", "auto_ertl_attr",
                  "auto_fluorescence_lucky_att", "auto_activity_calendar", "auto_activity_reward",
                  "auto_equip_forge_sfx", "auto_gem_process", "auto_excellent_equip_syn"}));
}

TEST(GrowthRows, ClassesTheClientNeverLoadsRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<FluorescentGemSynthesis>(kLayouts, "FluorescentGemSynthesis");
    morerows::CheckRecordFile<FluorescenceCombinationAtt>(kLayouts, "FluorescenceCombinationAtt");
    // GuildInformation holds a map, whose pairs the generator may write in another order:
    // GuildRecordsTest checks it by dump.
    morerows::CheckRecordFile<GuildMember>(kLayouts, "GuildMember", 5);
    morerows::CheckRecordFile<GuildApply>(kLayouts, "GuildApply");
    morerows::CheckRecordFile<GuildUseInfo>(kLayouts, "GuildUseInfo");
    morerows::CheckRecordFile<AllianceInformation>(kLayouts, "AllianceInformation");
    morerows::CheckRecordFile<AllianceMember>(kLayouts, "AllianceMember");
    morerows::CheckRecordFile<AllianceApply>(kLayouts, "AllianceApply");
    morerows::CheckRecordFile<AlliancePost>(kLayouts, "AlliancePost");
    morerows::CheckRecordFile<GangBaseData>(kLayouts, "GangBaseData");
}

TEST(GrowthRows, FreshRowsWriteTheLayoutsDefaultSizeAndReadBackEqual) {
    RegistryScope registry;
    auto sizes = morerows::DefaultSizes(kLayouts);
    size_t checked = 0;
#define GROWTH_CHECK_SIZE_(Class) \
    ++checked;                    \
    morerows::CheckDefaultSize<Class>(sizes, #Class);
    GROWTH_CLASSES(GROWTH_CHECK_SIZE_)
#undef GROWTH_CHECK_SIZE_
    EXPECT_EQ(checked, 67u);
    EXPECT_EQ(sizes.size(), 67u);
}

TEST(GrowthRows, DriversAndKeysOfTheWideAndSortedTables) {
    ErtlAttr ertl;
    ertl.ID = 1234567890123ull;
    EXPECT_EQ(ertl.GetTableKeyValue(), 1234567890123ull);
    EXPECT_EQ(ErtlAttr::GetTableDriverType(), TableDriverType::Sort);
    EXPECT_EQ(GuildApply::GetTableDriverType(), TableDriverType::Plain);
    EXPECT_EQ(GuildApply{}.GetTableKeyValue(), 0u);
    GuildSalaryEx level;
    level.Salary = 4294967295u;
    EXPECT_EQ(level.GetTableKeyValue(), 4294967295ull);
}
