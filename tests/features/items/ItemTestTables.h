// The items tests' fixture: one generated table database holding the rows every items test
// reads (prototypes and class rows, suits, star, forge and growth rows, gem, soul,
// ornament, harness and fighting rows, texts), loaded through the loader with the suits'
// phase task, and items made from records that the record issue's test writer writes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "data/Fixtures.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/RegistryScope.h"
#include "data/rows/MapRows.h"
#include "features/items/Item.h"
#include "features/items/records/ItemRecordWriter.h"
#include "platform/Log.h"
#include "world/Player.h"

namespace itemtest {

// Item types of the fixture (their rows are in ItemTestTables.cpp).
// Quality: equipment of prototype quality 0 and 3, a suit piece, a drug, a wing.
constexpr uint32_t kPlainEquip = 1000, kQ3Equip = 1001, kSuitEquip = 1002, kHerb = 1003, kWing = 1004;
constexpr uint32_t kSuitPartner = 1005;  // the other piece of kSuitEquip's two-piece suit
// Currencies: the gold cheque's item (500000 + 11).
constexpr uint32_t kGoldCheque = 500011;
// Star scan: equipment of attach types 16, 17, 43 and 44 (phase 1), and attach 17 in phase 2.
constexpr uint32_t kStar16 = 1100, kStar17 = 1101, kStar43 = 1102, kStar44 = 1103, kStar17Phase2 = 1104;
// Use limits: a potion every limit of which the baseline hero passes (level 10, career 3,
// gender 1, map type 7, map 70); one that cannot be used; ones bound to map types 29 and 30.
constexpr uint32_t kPotion = 1200, kNoUse = 1201, kMap29 = 1202, kMap30 = 1203;
// Durability: a ring, a necklace, armour with durability and forge rows; fashion pieces
// without and with a weapon type; a weapon with a model.
constexpr uint32_t kRing = 1300, kNecklace = 1301, kArmor = 1302, kFashion = 1303, kFashionSword = 1304, kSword = 1305;
// Attributes: a gem (type id 101, level 4), a soul item (type id 150, level 2), equipment with
// holes, ornaments of attach types 34, 35, 40 and 41, reputation pieces.
constexpr uint32_t kGem = 101, kSoul = 150, kHoleEquip = 1400;
constexpr uint32_t kOrn34 = 1500, kOrn35 = 1501, kOrn40 = 1502, kOrn41 = 1503;
constexpr uint32_t kRepWeapon = 1600, kRep7 = 1601;
// The storage and its actions: HP potions of required levels 10, 40 and 60 (the first with
// spell 5001 at level 1 and use sound 903), an MP potion, a special gift bag (class GiftbBag,
// sub class 1), auto-combat-time items adding "600" and "ten" seconds, the free ticket, an
// item of 10 uses, a treasure map, a discardable stack (discard sound 904) and the xuanshi
// piece (attach type 18).
constexpr uint32_t kHp10 = 2000, kHp40 = 2001, kHp60 = 2003, kMp = 2002, kGiftBag = 2010;
constexpr uint32_t kTimeItem = 2020, kTimeItemBad = 2021, kFreeTicket = 2030, kTenUses = 2040;
constexpr uint32_t kTreasureMap = 2050, kJunk = 2060, kXuanshi = 2070;
// Global values of the fixture: the equip and unequip sounds 901 and 902 (237), the
// auto-combat start time 3600 (97), the free ticket's careers 3 and 5 (214; only 3 gets its
// seven levels 20 to 80 from 215), the xuanshi piece (129), the repair prices (106) and the
// quick-potion lists: HP kHp10 and kHp40 (67) with the prop kHp60 (306), MP kMp and kHp40 (68).
constexpr uint32_t kAutoCombatMax = 3600;
// The bag cells' requirement marks: armour needing 100 of attribute 1 (forge rows at levels 1
// and 5 needing 100 and 60 more), armour of item level 60; both wearable by career 3.
constexpr uint32_t kReqArmor = 1700, kHighArmor = 1701;
// Item sources: the entry of kHp10 lists sources 5 (opening "splitView"), 9 (no row) and 7
// (naming a window without template).
constexpr uint32_t kSourceSplit = 5, kSourceMissing = 9, kSourceUnknownWindow = 7;
// The bag window's cells: a gem stacking to 99, an element stage item (class 18, sub class 2),
// items whose effect text holds one, two and three names; a helmet (sub class 1) and armour
// (sub class 3) sized by global values 158/159, the last listed sub class (2) past 159's list,
// and the sword's third class (1) sized by 245/246.
constexpr uint32_t kStackGem = 1800, kErtlItem = 1801, kFx1 = 1802, kFx2 = 1803, kFx3 = 1804;
constexpr uint32_t kHelmet = kStar17;
// A type without any row.
constexpr uint32_t kUnknown = 9999;

// A prototype row with every field the item reads fixed (the generator fills the rest), and
// an equipment prototype row with its model and durability fixed; `more` overrides.
nlohmann::json Proto(uint32_t type, uint32_t itemClass, uint32_t subClass, uint32_t quality, uint32_t attach,
                     nlohmann::json more = nlohmann::json::object());
nlohmann::json EquipRow(uint32_t type, nlohmann::json more = nlohmann::json::object());

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The rows loaded by SetUp: the shared fixture's, unless a test's own fixture gives its own.
    virtual std::vector<fixtures::TableValues> FixtureTables() const;

    // The writer's binary form of the record, read back by the record's own reader.
    static std::shared_ptr<inst_item_prop> Record(const itemwire::ItemFields& fields);
    // A container item (bag kind) loaded from the record; fails the test when it is refused.
    static std::shared_ptr<Item> Loaded(const itemwire::ItemFields& fields);
    // The baseline hero of the use limits: level 10, career 3, gender 1, on map 70 of type 7.
    void SetHero(int32_t level = 10, uint32_t career = 3, uint32_t gender = 1, int32_t auraFlags = 0);
    void SetMap(uint32_t type, uint32_t mapId);

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    MPEventManager bus;
    plaf::LogCapture log;
    Player heroUnit;  // the unit of the hero's controller
    std::unique_ptr<MapInfo> map;
};

} // namespace itemtest
