// The store tests' fixture: a generated table database with goods rows of store types 3 and 4
// (every limit kind, class lists, VIP lists, hidden, recommended and new goods), of the NPC
// shop (21) and of an unconfigured type (9), the store type labels, the market's global
// values, the auction goods, a potion, an equipment with a model and the store texts; the
// configured store types [3, 4]; a hero whose class and VIP level each test sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/MPEventManager.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "platform/Log.h"

namespace storetest {

using nlohmann::json;

// Goods of the fixture (rows in StoreTestTables.cpp).
constexpr uint32_t kDailyVip = 301;     // store 3 sub 1: daily 10, VIP [2, 3, 5]
constexpr uint32_t kWeekly = 302;       // store 3 sub 2: weekly 5, recommended
constexpr uint32_t kForever = 303;      // store 3 sub 2: forever 4, paid in bound gold (12)
constexpr uint32_t kUnlimited = 304;    // store 3 sub 1: no limit, no VIP list
constexpr uint32_t kVipOnly = 305;      // store 3 sub 1: no limit, VIP [0, 1]
constexpr uint32_t kClassLocked = 306;  // store 3 sub 2: classes [1, 2]
constexpr uint32_t kHidden = 307;       // store 3 sub 1: isHide 1
constexpr uint32_t kStore4Daily = 401;  // store 4 sub 1: daily 3
constexpr uint32_t kStore4New = 402;    // store 4 sub 5: new goods, paid with item kEquip, 123456789
constexpr uint32_t kNpcGoods = 2101, kNpcGoods2 = 2102;  // shop 21
constexpr uint32_t kUnconfigured = 901;                   // shop 9
// Items of the fixture.
constexpr uint32_t kPotion = 5000;  // a medicine (class 4) stacking to 20
constexpr uint32_t kEquip = 5001;   // equipment with a model row (resource 77)

json Goods(uint32_t id, uint32_t type, uint32_t sub, uint32_t item, json more = json::object());
json UiText(uint32_t id, const std::string& text);

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual std::vector<fixtures::TableValues> FixtureTables() const;
    // The layouts of the generated database.
    virtual std::vector<std::string> Layouts() const;
    // The hero's class, VIP level and level.
    void SetHero(uint32_t career, int32_t vipLevel, int32_t level = 30);

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    MPEventManager bus;
    plaf::LogCapture log;
};

} // namespace storetest
