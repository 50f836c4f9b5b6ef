// An item's use limits in their order, consumable count and expiry, durability by class with
// the forge rows, class tests, model ids and effect levels, and the weapon type of fashion.
#include <functional>

#include "features/items/ItemTestTables.h"

namespace itemtest {
namespace {

using itemwire::Bit;
using itemwire::ItemFields;

// The hero, the map and the log belong to the fixture and are read by the checks, so a test sets
// the state first and then asks an item made from a record by Loaded.
class ItemRules : public ItemTest {};

// Builds an equipment record with status bit 3 set. The forge level stays 0 and the grade ordinary
// unless a case names them, so each row spells out just what it varies.
ItemFields Equip(uint32_t type, uint32_t durability, uint32_t forge = 0, bool highest = false) {
    ItemFields r = itemwire::Plain(type, 1);
    r.itemStatus = Bit(3);
    r.equipment.itemDurability = durability;
    r.equipment.itemEquipForgeLevel = forge;
    r.equipment.itemEquipIsHighestGrade = highest;
    return r;
}

} // namespace

// Starts from a state in which the potion can be used and changes one thing per case, so a refusal
// can be put down to that change. CanUse must fail as a whole, and so must the single static test
// that stands for the limit.
TEST_F(ItemRules, EachUseLimitFailsOnItsOwn) {
    std::shared_ptr<Item> potion = Loaded(itemwire::Plain(kPotion, 1));
    EXPECT_TRUE(potion->CanUse()) << "level 10 passes the item level 10 though the required level is 50";
    struct Case {
        const char* name;
        std::function<void()> change;
        uint32_t type;
        // Null where only CanUse is asked, as for the use flag.
        bool (*test)(const ItemPrototype*);
    };
    const Case cases[] = {
        {"the use flag", [] {}, kNoUse, nullptr},
        {"under a control effect", [this] { SetHero(10, 3, 1, 0x2); }, kPotion, &Item::IsPassOutOfUseItem},
        {"below the item level", [this] { SetHero(9); }, kPotion, &Item::IsPassUseLimit},
        {"the career's bit clear", [this] { SetHero(10, 1); }, kPotion, &Item::IsPassUseLimit},
        {"another gender", [this] { SetHero(10, 3, 2); }, kPotion, &Item::IsPassUseLimit},
        {"another map type", [this] { SetMap(8, 70); }, kPotion, &Item::IsPassMapLimit},
        {"another map", [this] { SetMap(7, 71); }, kPotion, &Item::IsPassMapLimit},
        {"map type 29", [this] { SetMap(29, 70); }, kMap29, &Item::IsPassClientSpecialLimit},
        {"map type 30", [this] { SetMap(30, 70); }, kMap30, &Item::IsPassClientSpecialLimit},
    };
    for (const Case& c : cases) {
        // The state goes back to the passing one before each change. Without this the gender set
        // by one case would still refuse the potion in the map cases after it, and they would pass
        // for the wrong reason.
        SetHero();
        SetMap(7, 70);
        c.change();
        std::shared_ptr<Item> item = Loaded(itemwire::Plain(c.type, 1));
        EXPECT_FALSE(item->CanUse()) << c.name;
        if (c.test) {
            EXPECT_FALSE(c.test(item->GetItemProto())) << c.name;
        }
    }
    // On map type 29 the item passes the map limit, so its refusal in the table comes from the
    // special limit. The potion passes that limit on the same map, so the map type alone does not
    // refuse an item.
    SetMap(29, 70);
    EXPECT_TRUE(Item::IsPassMapLimit(Loaded(itemwire::Plain(kMap29, 1))->GetItemProto())) << "its own map type passes";
    EXPECT_TRUE(Item::IsPassClientSpecialLimit(potion->GetItemProto()));
}

TEST_F(ItemRules, UsesLeftAndExpiry) {
    ItemFields used = itemwire::Plain(kPotion, 1);
    used.itemStatus = Bit(0) | Bit(1);
    // The potion has 3 uses: 1 used leaves 2, and 5 used gives 0 where an unsigned 3 - 5 would
    // wrap to a huge number.
    for (auto [count, left] : {std::pair{1u, 2u}, {3u, 0u}, {5u, 0u}}) {
        used.itemConsumableUseCount = count;
        EXPECT_EQ(Loaded(used)->GetItemConsumableCount(), left) << count;
    }
    // 0 means no expiry rather than long expired, 1 lies in the past, and 2 to the 40th needs the
    // full 64-bit field.
    for (auto [expire, expired] : {std::pair<int64_t, bool>{0, false}, {1, true}, {int64_t{1} << 40, false}}) {
        used.itemExpireTime = expire;
        EXPECT_EQ(Loaded(used)->IsExpired(), expired) << expire;
    }
}

// Need and maximum are separate answers: a ring reports 40 and armour with durability 0 reports
// 100, yet neither needs durability. Forge 3 raises the armour's 100 by 7, or by 59 at the highest
// grade, and a forge level without a row falls back to the plain 100.
TEST_F(ItemRules, DurabilityByClassWithTheForgeRowOnlyWhenForged) {
    struct Case {
        const char* name;
        ItemFields record;
        bool needed;
        uint32_t max;
    };
    const Case cases[] = {
        {"a ring", Equip(kRing, 10), false, 40},
        {"a necklace", Equip(kNecklace, 10), false, 40},
        {"armour without durability", Equip(kArmor, 0), false, 100},
        {"armour, forge 0 reads no forge row", Equip(kArmor, 10), true, 100},
        {"armour, forge 3", Equip(kArmor, 10, 3), true, 107},
        {"highest grade, forge 3", Equip(kArmor, 10, 3, true), true, 159},
        {"armour, forge 4 without row", Equip(kArmor, 10, 4), true, 100},
        {"a wing", itemwire::Plain(kWing, 1), false, 30},
        {"a drug", itemwire::Plain(kHerb, 1), false, 0},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Item> item = Loaded(c.record);
        EXPECT_EQ(item->IsItemNeedDurability(), c.needed) << c.name;
        EXPECT_EQ(item->GetMaxDurability(), c.max) << c.name;
    }
}

TEST_F(ItemRules, ClassesModelsAndWeaponTypes) {
    std::shared_ptr<Item> sword = Loaded(Equip(kSword, 1));
    EXPECT_TRUE(sword->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon, Item3rdClass::Equip_Weapon_Sword));
    EXPECT_FALSE(sword->IsItemArmor());
    EXPECT_TRUE(Loaded(Equip(kArmor, 1))->IsItemArmor());
    EXPECT_EQ(sword->GetRegenerateType(), 1u);
    EXPECT_EQ(Loaded(Equip(kArmor, 1))->GetRegenerateType(), 3u);
    EXPECT_EQ(Loaded(itemwire::Plain(kHerb, 1))->GetRegenerateType(), 0u);
    EXPECT_EQ(sword->GetItemModelID(), 77u);
    // The static form takes a type id instead of a loaded item, and an unknown type gives model 0.
    EXPECT_EQ(Item::GetItemModelID(kUnknown), 0u);

    // Global value 10281: (1, 10), (5, 20) and an odd 9.
    for (auto [grow, level] : {std::pair{0u, 0u}, {3u, 10u}, {5u, 20u}, {100u, 20u}}) {
        // The grow level is written into the loaded sword, and the last pair it reaches gives the
        // effect level: 0 reaches none and gives 0, 3 passes 1 but not 5 and gives 10, 100 stays
        // at 20. The 9 without a partner changes nothing.
        sword->GetItemProp()->itemEquipGrowLevel = grow;
        EXPECT_EQ(sword->GetItemModelSfxInfo(), (ItemModelSfxInfo{kSword, level})) << grow;
    }

    EXPECT_EQ(sword->GetItemWeaponType(), ItemDef::EquipWeaponType::none);
    EXPECT_EQ(Loaded(itemwire::Plain(kFashionSword, 1))->GetItemWeaponType(), ItemDef::EquipWeaponType::jian);
    // Counted before the last call, so a real sword's none is shown to be silent and the error
    // below can come only from the fashion that is no weapon.
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
    EXPECT_EQ(Loaded(itemwire::Plain(kFashion, 1))->GetItemWeaponType(), ItemDef::EquipWeaponType::none);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Error: This fashion is not weapon! itemID:1303"), 1u);
}

} // namespace itemtest
