/*
 * Loads small generated Configure tables and checks how their text rows end up in the GameConfig
 * singleton. ConfigureRows builds a good set of rows with chosen changes, the fixture registers
 * the configuration task on its DBMgr, and LoadRows generates the file and runs the load. The
 * failure tests also check which fields were already filled, which pins down the order in which
 * the task reads its rows.
 */
#include <gtest/gtest.h>

#include "data/DBMgr.h"
#include "data/DataHooks.h"
#include "data/DataModule.h"
#include "data/Fixtures.h"
#include "data/GameConfig.h"
#include "data/RegistryScope.h"
#include "data/SystemFixtures.h"
#include "platform/Log.h"

namespace {

using nlohmann::json;

// Changes are applied before drops, so an id named in both ends up missing. The map also keeps the
// rows in ascending id order, whatever order the changes come in.
json ConfigureRows(std::map<uint32_t, std::string> change = {}, std::vector<uint32_t> drop = {}) {
    std::map<uint32_t, std::string> rows = {
        {1, "0,0,0"},    {2, "1;sword;2;bow"}, {3, "atk1,atk2,"}, {4, "3;5;8"},       {5, "7;ride;"},
        {6, "die_a,die_b"}, {7, "p1;p2|fx_horn"}, {8, "A-Z"}, {9, "x"}, {10, "run;walk"}, {11, "200"},
    };
    for (auto& [id, text] : change) rows[id] = text;
    for (uint32_t id : drop) rows.erase(id);
    json out = json::array();
    for (auto& [id, text] : rows) out.push_back({{"cfgID", id}, {"cfgVal", text}});
    return out;
}

struct GameConfigTest : ::testing::Test {
    RegistryScope registry;
    DataManager data;
    plaf::LogCapture log;
    DBMgr db;
    std::string dir = fixtures::TempDir();
    // A reference to the one shared instance, so it shows the result of whichever load ran last,
    // including loads through another DBMgr.
    GameConfig& config = GameConfig::Instance();

    GameConfigTest() {
        DataModule::Uninstall();
        GameConfig::RegisterLoadTask(db);
    }
    ~GameConfigTest() override { DataModule::Uninstall(); }

    void LoadRows(const json& rows) { systemfixtures::Load(db, systemfixtures::Database(dir, {{"Configure", rows}})); }
};

} // namespace

TEST_F(GameConfigTest, EveryRowFillsItsField) {
    LoadRows(ConfigureRows());
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
    EXPECT_EQ(config.WeaponActionTypes, (std::map<uint32_t, std::string>{{1, "sword"}, {2, "bow"}}));
    // The comma at the end of "atk1,atk2," adds no empty third entry.
    EXPECT_EQ(config.SpellActions, (std::vector<std::string>{"atk1", "atk2"}));
    EXPECT_EQ(config.StoreShopType, (std::vector<uint32_t>{3, 5, 8}));
    EXPECT_EQ(config.mountActions, (std::map<uint32_t, std::string>{{7, "ride"}}));
    EXPECT_EQ(config.specialDieAnim, (std::vector<std::string>{"die_a", "die_b"}));
    // Row 7 is split at the bar: "p1;p2" gives the points and "fx_horn" the name.
    EXPECT_EQ(config.m_equip15SfxPoint, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(config.m_equip15SfxName, "fx_horn");
    EXPECT_EQ(config.PlayerNameInputInclude(), "A-Z");
    EXPECT_EQ(config.PlayerNameInputExclude(), "x");
    // Row 10 gives the names and row 11 the one number that they all share.
    EXPECT_EQ(config.m_smoothAction, (std::map<std::string, uint32_t>{{"run", 200}, {"walk", 200}}));
    EXPECT_TRUE(config.SocialCounts.empty());
    EXPECT_TRUE(config.EquipRootClass.empty());
}

TEST_F(GameConfigTest, HornTextWithoutBarStopsTheLoadAfterTheEarlierRows) {
    LoadRows(ConfigureRows({{7, "p1;p2"}}));
    EXPECT_TRUE(data.IsLoadFailed());
    EXPECT_FALSE(data.IsLoadFinished());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load game config error ! "), 1u);
    // Rows 2 and 6 are read before row 7 and keep their values; the smooth actions come after it
    // and stay empty.
    EXPECT_EQ(config.WeaponActionTypes.size(), 2u);
    EXPECT_EQ(config.specialDieAnim.size(), 2u);
    EXPECT_TRUE(config.m_equip15SfxPoint.empty());
    EXPECT_FALSE(config.m_equip15SfxName.has_value());
    EXPECT_TRUE(config.m_smoothAction.empty());
}

TEST_F(GameConfigTest, EachFaultStopsTheLoadWhereItStands) {
    struct Case {
        const char* name;
        std::map<uint32_t, std::string> change;
        std::vector<uint32_t> drop;
        size_t weapons, mounts, smooth;
    };
    // The three numbers are the entries left when the load stops. "1;a;1;b" stores key 1 once and
    // stops at its repeat, giving 1, 0, 0. Without row 8 even the weapons are empty, so that row
    // is read before row 2.
    const Case cases[] = {
        {"repeated key in row 2", {{2, "1;a;1;b"}}, {}, 1, 0, 0},
        {"repeated key in row 5", {{5, "7;ride;7;walk"}}, {}, 2, 1, 0},
        {"repeated name in row 10", {{10, "run;run"}}, {}, 2, 1, 1},
        {"row 5 missing", {}, {5}, 2, 0, 0},
        {"row 11 missing", {}, {11}, 2, 1, 0},
        {"row 8 missing", {}, {8}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager fresh;  // a load state of its own
        DBMgr freshDb;
        GameConfig::RegisterLoadTask(freshDb);
        systemfixtures::Load(freshDb, systemfixtures::Database(fixtures::TempDir(), {{"Configure", ConfigureRows(c.change, c.drop)}}));
        EXPECT_TRUE(fresh.IsLoadFailed());
        EXPECT_EQ(config.WeaponActionTypes.size(), c.weapons);
        EXPECT_EQ(config.mountActions.size(), c.mounts);
        EXPECT_EQ(config.m_smoothAction.size(), c.smooth);
    }
}

TEST_F(GameConfigTest, EmptyRowsGiveNoEntriesAndALoneZeroByteFails) {
    // "|fx" has nothing before the bar, which gives no points but is still valid, unlike text
    // without a bar.
    LoadRows(ConfigureRows({{3, ""}, {4, ""}, {7, "|fx"}}));
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_TRUE(config.SpellActions.empty());
    EXPECT_TRUE(config.StoreShopType.empty());
    EXPECT_TRUE(config.m_equip15SfxPoint.empty());
    EXPECT_EQ(config.m_equip15SfxName, "fx");

    DataManager fresh;
    DBMgr empty;
    GameConfig::RegisterLoadTask(empty);
    systemfixtures::Load(empty, {0});
    EXPECT_TRUE(fresh.IsLoadFailed());
    EXPECT_FALSE(fresh.IsLoadFinished());
    // A count of 1 over both loads shows that the first one did not log this error.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load game config error ! "), 1u);
}
