/*
 * Sets up the scene the operating activity tests run in and builds the JSON fields their scripted
 * server sends. The builders nest: Base records go into List, a detail record goes into Detail.
 * SetUp starts from the peer fixture, then installs the commerce module and fills, registers the
 * UI classes, spawns the hero and sets the clock; TearDown releases the test's own parts before
 * the peer fixture goes down. Each AddTables override calls its parent first, so layouts and
 * tables add up along the class chain.
 */
#include "handlers/OperatingTestFixture.h"

#include <memory>

#include "app/AppTime.h"
#include "control/OperatingFills.h"
#include "features/activities/hosting/zov_RewardShowView.h"
#include "features/commerce/CommerceModule.h"
#include "features/commerce/vip/VipManager.h"
#include "features/items/cells/ItemCells.h"
#include "features/items/rewards/RewardCells.h"
#include "resources/SfxUILoader.h"
#include "platform/ComponentFactory.h"
#include "resources/web/WebTextureClasses.h"
#include "world/Hero.h"

namespace operatingtest {

// The result is a two-element array, the tag and then the fields, so a test adjusts a record
// through index 1, as in base[1]["nPlayReqLevel"] = 30.
json Base(uint64_t key, uint32_t type, uint32_t group, const std::string& name, const std::string& params) {
    return {"operating_base",
            {{"uniqueKey", key}, {"nType", type}, {"nUIType", 1}, {"nGroup", group}, {"strName", name},
             {"nShowStartTime", kNow - 7200}, {"nShowEndTime", kNow + 2 * kDay}, {"nPlayStartTime", kNow - 3600},
             {"nPlayEndTime", kNow + kDay}, {"nDailyEndTime", 86400}, {"strClientParams", params}}};
}

json List(const std::vector<json>& records) {
    // The second number is the record count, so an empty vector still gives a complete answer with
    // count 0.
    json fields = json::array({{"u32", 0}, {"u32", records.size()}});
    for (const json& record : records) fields.push_back(record);
    return fields;
}

json Detail(uint64_t key, const json& record) {
    return json::array({{"u64", key}, {"u32", 0}, {"operating_detail", record}});
}

json Entries(std::initializer_list<uint32_t> ids) {
    json items = json::array();
    for (uint32_t id : ids) items.push_back({{"id", id}, {"num", 1}});
    return items;
}

void OperatingItemsTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                                   nlohmann::json& texts) {
    OperatingTest::AddTables(layouts, tables, texts);
    layouts.push_back("items.layout");
    json items = json::array();
    for (uint32_t id : {kSword, kShield, kHerb}) items.push_back({{"itemTypeID", id}, {"itemClass", 1}, {"itemQuality", 1}});
    tables.push_back({"ItemPrototype", items});
}

json Expect(uint16_t opcode, json checks) { return {{"opcode", opcode}, {"checks", std::move(checks)}}; }

void OperatingTest::SetUp() {
    CommercePeerTest::SetUp();
    CommerceModule::Install();
    OperatingFills::Install(fills);
    // the windows' pictures, effects and item cells
    RegisterWebTextureClasses();
    SfxUILoader::RegisterClass();
    ItemCells::Register();
    // the reward show that 308 and 311 open
    zov_RewardShowView::Register(plaf::ComponentFactory::Instance());
    RewardCells::Register();
    ASSERT_TRUE(SpawnHero());
    // Set on the hero singleton, which outlives one test; TearDown resets it so the next test
    // starts without this manager.
    Hero::Instance().m_VipManager = std::make_shared<VipManager>();
    // kNow is in seconds and the clock takes milliseconds, hence the factor of 1000.
    AppTime::SetRealServerTime(kNow * 1000);
}

void OperatingTest::TearDown() {
    fills.ClearAll();
    Hero::Instance().m_VipManager.reset();
    CommerceModule::Uninstall();
    CommercePeerTest::TearDown();
}

void OperatingTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                              nlohmann::json& texts) {
    CommercePeerTest::AddTables(layouts, tables, texts);
    layouts.push_back("item_sources.layout");
    layouts.push_back("vip_welfare.layout");
    tables.push_back({"GlobalValue", {{{"Id", 10241}, {"u32Vals", {kMonth1, kMonth2, kLifelong}}}}});
}

std::map<uint32_t, std::string> OperatingTest::Texts() const {
    return {{8020, "Running"}, {8021, "Coming"},   {8023, "Ended"},    {8056, "Recharge"}, {8057, "Cards"},
            {8067, "Bought"},  {8073, "Bag full"}, {8032, "Too poor"}, {8033, "Sold out"}, {8069, "No cycle left"}};
}

} // namespace operatingtest
