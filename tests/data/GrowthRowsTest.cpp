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

namespace growthrowstest {

namespace {

// These files and the class list below belong together: a class added to one of the layouts must
// be added to the list too, or the size test fails on its count.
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

// These records are handed to the row classes directly, without a DBMgr, since no cache exists
// that would read them. The text argument selects the record layout in the generator and must
// match the class given as the template argument.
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
    // The expected sizes come from the layouts, not from the row classes, so a field missing from
    // a class shows up as a difference in size.
    auto sizes = morerows::DefaultSizes(kLayouts);
    size_t checked = 0;
// The class name serves both as the type and, through #Class, as the text to look up, so the two
// cannot drift apart. For EquipForge it gives CheckDefaultSize<EquipForge>(sizes, "EquipForge").
// It expands to two statements, so it must not follow an if without braces.
#define GROWTH_CHECK_SIZE_(Class) \
    ++checked;                    \
    morerows::CheckDefaultSize<Class>(sizes, #Class);
    // Passes the check macro in as X, which repeats it for every class in the list.
    GROWTH_CLASSES(GROWTH_CHECK_SIZE_)
#undef GROWTH_CHECK_SIZE_
    EXPECT_EQ(checked, 67u);
    // The count above covers the classes checked here, this one the classes in the layouts. Both
    // are needed: a class present only in the layouts would never be checked, and only this number
    // would show it.
    EXPECT_EQ(sizes.size(), 67u);
}

TEST(GrowthRows, DriversAndKeysOfTheWideAndSortedTables) {
    ErtlAttr ertl;
    // The value does not fit in 32 bits. A key cut to 32 bits would come out as 1912276171, so the
    // check proves that the full width is kept.
    ertl.ID = 1234567890123ull;
    EXPECT_EQ(ertl.GetTableKeyValue(), 1234567890123ull);
    EXPECT_EQ(ErtlAttr::GetTableDriverType(), TableDriverType::Sort);
    EXPECT_EQ(GuildApply::GetTableDriverType(), TableDriverType::Plain);
    // A fresh row of this plain table gives 0 as its key.
    EXPECT_EQ(GuildApply{}.GetTableKeyValue(), 0u);
    GuildSalaryEx level;
    // The largest unsigned 32-bit value. If it passed through a signed 32-bit type on its way to
    // the 64-bit key, it would be widened to 18446744073709551615 instead.
    level.Salary = 4294967295u;
    EXPECT_EQ(level.GetTableKeyValue(), 4294967295ull);
}

} // namespace growthrowstest
