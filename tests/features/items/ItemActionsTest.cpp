// The use checks in their order: an item that cannot be used is refused first; a drug that
// heals what is full is refused, other classes at full bars are not; an auto-combat-time item
// may fill the time up to its maximum but not past a full one; the free ticket asks for its
// career's first level, and a career without levels is refused without a word. Then the place
// an item would take as an improvement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppGame.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "features/items/Item.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "world/Hero.h"

namespace storagetest {
namespace {

using namespace itemtest;

class ItemActionsTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    void TearDown() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        if (app) plaf::GameObject::DestroyImmediate(app->GetGameObject());
        StorageTest::TearDown();
    }
    void Bars(int64_t hp, int64_t mp) {
        using P = ObjectProperties::UNIT64_PROPERTIES;
        Hero& hero = Hero::Instance();
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP), hp);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP_MAX), 1000);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_MP), mp);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_MP_MAX), 500);
    }

    plaf::FrameDriver driver;
    AppGame* app = nullptr;
    std::vector<std::string> prompts;
};

TEST_F(ItemActionsTest, TheUseChecksRefuseInTheirOrder) {
    app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    struct Case {
        const char* name;
        uint32_t type;
        int32_t level;
        uint32_t career;
        int64_t hp, mp;
        uint32_t autoCombatLeft;  // seconds
        bool passes;
        const char* prompt;  // the one prompt shown, or none
    };
    const Case cases[] = {
        {"an item that cannot be used", kHerb, 50, 3, 10, 10, 0, false, "cannot be used"},
        {"an HP potion below full HP", kHp10, 50, 3, 999, 500, 0, true, nullptr},
        {"an HP potion at full HP", kHp10, 50, 3, 1000, 10, 0, false, nullptr},
        {"an MP potion at full MP", kMp, 50, 3, 10, 500, 0, false, nullptr},
        {"a gift bag at full bars", kGiftBag, 50, 3, 1000, 500, 0, true, nullptr},
        {"an auto-combat-time item with time to add", kTimeItem, 50, 3, 10, 10, 0, true, nullptr},
        // 3000 + 600 is the maximum 3600: no box.
        {"an auto-combat-time item filling the time to its maximum", kTimeItem, 50, 3, 10, 10, 3000, true, nullptr},
        // 3001 + 600 passes it: the box asks first (no window layer here, so nothing is sent).
        {"an auto-combat-time item passing the maximum", kTimeItem, 50, 3, 10, 10, 3001, false, nullptr},
        {"an auto-combat-time item at a full time", kTimeItem, 50, 3, 10, 10, kAutoCombatMax, false,
         "auto combat time is full"},
        {"an auto-combat-time item adding a bad number at a time just below full", kTimeItemBad, 50, 3, 10, 10,
         kAutoCombatMax - 1, true, nullptr},
        {"the free ticket at its career's first level", kFreeTicket, 20, 3, 10, 10, 0, true, nullptr},
        {"the free ticket below it", kFreeTicket, 19, 3, 10, 10, 0, false, "level too low"},
        {"the free ticket of a career without levels", kFreeTicket, 80, 5, 10, 10, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SetHero(c.level, c.career);
        Bars(c.hp, c.mp);
        app->SetLeftAutoCombatSeconds(c.autoCombatLeft);
        Block block;
        block.bag = {{0, Stack(c.type, 3)}};
        Load(block);
        prompts.clear();
        EXPECT_EQ(ItemStorage::BeforeUse(Storage().GetBagItem(0), 1, {}), c.passes) << c.name;
        EXPECT_EQ(prompts, c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{}) << c.name;
        ItemStorage::ResetVossaLimit();
    }
    EXPECT_FALSE(ItemStorage::BeforeUse(nullptr, 1, {}));
}

// Attach type 18 takes equipment slot 1. The harness level 2 row gives a fighting value of 14.
TEST_F(ItemActionsTest, AnItemReplacesTheWornOneOnlyWhenStrictlyStronger) {
    auto harnessed = [](const ItemStorage::ItemPtr& item, bool strong) {
        item->GetItemProp()->harnessAttrs = std::make_shared<std::vector<FAttrInfo>>();
        item->GetItemProp()->harnessAttr_level = strong ? 2 : 3;  // level 3 has no row: 0
    };
    struct Case {
        const char* name;
        uint32_t type;
        bool worn, wornStrong, newStrong;
        uint32_t slot;
    };
    const Case cases[] = {
        {"nothing worn", kPlainEquip, false, false, false, 18},
        {"a weaker one worn", kPlainEquip, true, false, true, 18},
        {"an equal one worn", kPlainEquip, true, true, true, ItemStorage::kNoReplaceSlot},
        {"a stronger one worn", kPlainEquip, true, true, false, ItemStorage::kNoReplaceSlot},
        {"attach type below 17", kSword, false, false, false, ItemStorage::kNoReplaceSlot},
        {"not equipment", kHp10, false, false, false, ItemStorage::kNoReplaceSlot},
    };
    for (const Case& c : cases) {
        Block block;
        block.bag = {{4, c.type == kHp10 ? Stack(c.type, 1) : itemwire::Equipment(c.type, {})}};
        if (c.worn) block.equipment = {{1, itemwire::Equipment(kPlainEquip, {})}};
        Load(block);
        if (c.worn) harnessed(Storage().GetItem(ItemSlotType::ItemSlotEquipType, 1), c.wornStrong);
        if (c.type == kPlainEquip) harnessed(Storage().GetBagItem(4), c.newStrong);
        EXPECT_EQ(Storage().GetCanReplaceSlotIdByItem(Storage().GetBagItem(4).get()), c.slot) << c.name;
    }
    EXPECT_EQ(Storage().GetCanReplaceSlotIdByItem(nullptr), ItemStorage::kNoReplaceSlot);
}

} // namespace
} // namespace storagetest
