// The use checks in their order: an item that cannot be used is refused first; a drug that
// heals what is full is refused, other classes at full bars are not; the free ticket asks for
// its career's first level, and a career without levels is refused.
#include <gtest/gtest.h>

#include "data/ObjectProperties.h"
#include "features/items/Item.h"
#include "features/items/StorageTestSupport.h"
#include "world/Hero.h"

namespace storagetest {
namespace {

using namespace itemtest;

class ItemActionsTest : public StorageTest {
protected:
    void Bars(int64_t hp, int64_t mp) {
        using P = ObjectProperties::UNIT64_PROPERTIES;
        Hero& hero = Hero::Instance();
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP), hp);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP_MAX), 1000);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_MP), mp);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_MP_MAX), 500);
    }
};

TEST_F(ItemActionsTest, TheUseChecksRefuseInTheirOrder) {
    struct Case {
        const char* name;
        uint32_t type;
        int32_t level;
        uint32_t career;
        int64_t hp, mp;
        bool passes;
    };
    const Case cases[] = {
        {"an item that cannot be used", kHerb, 50, 3, 10, 10, false},
        {"an HP potion below full HP", kHp10, 50, 3, 999, 500, true},
        {"an HP potion at full HP", kHp10, 50, 3, 1000, 10, false},
        {"an MP potion at full MP", kMp, 50, 3, 10, 500, false},
        {"a gift bag at full bars", kGiftBag, 50, 3, 1000, 500, true},
        {"an auto-combat-time item with time to add", kTimeItem, 50, 3, 10, 10, true},
        {"the free ticket at its career's first level", kFreeTicket, 20, 3, 10, 10, true},
        {"the free ticket below it", kFreeTicket, 19, 3, 10, 10, false},
        {"the free ticket of a career without levels", kFreeTicket, 80, 5, 10, 10, false},
    };
    for (const Case& c : cases) {
        SetHero(c.level, c.career);
        Bars(c.hp, c.mp);
        Block block;
        block.bag = {{0, Stack(c.type, 3)}};
        Load(block);
        EXPECT_EQ(ItemStorage::BeforeUse(Storage().GetBagItem(0), 1, {}), c.passes) << c.name;
        ItemStorage::ResetVossaLimit();
    }
    EXPECT_FALSE(ItemStorage::BeforeUse(nullptr, 1, {}));
}

} // namespace
} // namespace storagetest
