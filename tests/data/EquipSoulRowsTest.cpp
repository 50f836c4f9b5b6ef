/*
 * Loads the equipment soul tables through the database manager and checks the order in which they
 * arrive.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/EquipSoulRows.h"

namespace {
const std::vector<std::string> kLayouts{"equip_soul.layout"};
}

TEST(EquipSoulRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    // The names are requested in a different order from the one expected back, so the result
    // reflects the load order and not the order of this list.
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"QiHunAtt", "QiHunCompose", "QiHunRecast", "QiHunSuitAttr", "ShenWuEquipDuiHuan", "ShenWuEquipJinCui", "ShenWuEquipStrength", "ShenWuEquipSuit", "LianHuaValue", "AmuletForgeAtt"});
    EXPECT_EQ(order, (std::vector<std::string>{"auto_LianHuaValue", "auto_ShenWuEquipDuiHuan", "auto_ShenWuEquipJinCui", "auto_ShenWuEquipSuit", "auto_QiHunAtt", "auto_QiHunSuitAttr", "auto_QiHunRecast", "auto_QiHunCompose", "auto_ShenWuEquipStrength", "auto_amulet_forge_att"}));
}
