// The item windows on code-built copies of their templates: the split count held to the
// stack, the batch-use count held to 1 .. the stack, the quick-potion view's lists (the two
// global lists in order, a type chosen on the other side left out) and its last-potion use,
// and the repair window's cost.
#include <gtest/gtest.h>

#include "features/items/Item.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/windows/FixItemView.h"
#include "features/items/windows/HMPItemData.h"
#include "features/items/windows/ItemSelect.h"
#include "features/items/windows/SplitView.h"
#include "features/items/windows/UseItemSlot.h"
#include "features/items/windows/UseItemTips.h"
#include "data/ports/PromptPort.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "world/Hero.h"

namespace storagetest {
namespace {

using itemtest::kHp10, itemtest::kHp40, itemtest::kHp60, itemtest::kMp;

// Fixture for windows assembled in code. A test fills the storage with Load, makes an inactive
// root with Window, hangs controls under it with Child, sets the window's references, and calls
// Open last, so that activation finds them in place. SetupArg then hands over the item.
class ItemWindowsTest : public StorageTest {
protected:
    // The window roots go before the base fixture's teardown, so that a window being destroyed
    // still finds the state StorageTest set up.
    void TearDown() override {
        for (plaf::GameObject* root : roots) plaf::GameObject::DestroyImmediate(root);
        StorageTest::TearDown();
    }
    // A window's root, inactive until Open() so that its creation step sees its fields.
    template <class W> W* Window(const char* name) {
        plaf::GameObject* root = plaf::GameObject::Create(name);
        roots.push_back(root);
        root->SetActive(false);
        return root->AddComponent<W>();
    }
    // The new object is parented to the owner and not added to roots, which TearDown destroys one
    // by one.
    template <class C> static C* Child(plaf::Component* owner, const char* name) {
        return plaf::GameObject::Create(name, owner->GetGameObject())->AddComponent<C>();
    }
    static void Open(plaf::Component* window) { window->GetGameObject()->SetActive(true); }

    plaf::FrameDriver driver;  // the owner of the windows' scene objects
    std::vector<plaf::GameObject*> roots;
};

TEST_F(ItemWindowsTest, TheSplitCountIsHeldToTheStack) {
    Block block;
    // The key is the bag slot, so GetBagItem(4) below finds this stack, and its 20 is the upper
    // limit of the split.
    block.bag = {{4, Stack(kHp10, 20)}};
    Load(block);
    splitView* view = Window<splitView>("splitView");
    plaf::InputField* input = Child<plaf::InputField>(view, "count");
    view->splitInput = plaf::Ref<plaf::InputField>(input);
    Open(view);
    view->SetupArg(std::make_shared<CodeShare::FormParamter>(Storage().GetBagItem(4)));

    struct Case {
        const char* typed;
        const char* shown;
        int32_t count;
    };
    // Text that is no number counts as 0, and numbers are held to 0 .. 20. The order matters: the
    // last case leaves the count at 7, from which the plus button below reaches 8.
    for (const Case& c : {Case{"abc", "0", 0}, {"999", "20", 20}, {"-3", "0", 0}, {"7", "7", 7}}) {
        // The window answers the change by writing the held value back into the same field, so
        // after typing 999 the field itself reads 20.
        input->SetValue(c.typed);
        EXPECT_EQ(input->Value(), c.shown) << c.typed;
        EXPECT_EQ(view->splitCount, c.count) << c.typed;
    }
    view->OnClickAddSplitCount();
    EXPECT_EQ(input->Value(), "8");
    // Typing 0 puts the count at its lower limit first, so the minus click has nothing left to
    // take.
    input->SetValue("0");
    view->OnClickCutSplitCount();
    EXPECT_EQ(view->splitCount, 0) << "minus at 0 stays at 0";
    EXPECT_EQ(input->Value(), "0");
    view->OnClickConfirmSplit();  // nothing to split: the window keeps its count
    EXPECT_EQ(input->Value(), "0");
}

TEST_F(ItemWindowsTest, TheBatchUseCountIsHeldToOneUpToTheStack) {
    Block block;
    block.bag = {{2, Stack(kHp10, 5)}};
    Load(block);
    UseItemTips* tips = Window<UseItemTips>("UseItemTips");
    plaf::InputField* input = Child<plaf::InputField>(tips, "count");
    tips->InputItemNum = plaf::Ref<plaf::InputField>(input);
    tips->UseNum = plaf::Ref<plaf::Label>(Child<plaf::Label>(tips, "use"));
    Open(tips);
    tips->SetupArg(std::make_shared<CodeShare::FormParamter>(Storage().GetBagItem(2)));
    tips->OnOpen();
    EXPECT_EQ(tips->itemNum, 5u);

    // Here the lower limit is 1, so empty text, 0 and a letter give 1, where the split window
    // gives 0. The last case holds 7 to 5, so the three plus clicks below start at the upper limit
    // and must not move.
    for (auto [typed, count] : {std::pair{"3", 3u}, {"", 1u}, {"0", 1u}, {"x", 1u}, {"7", 5u}}) {
        input->SetValue(typed);
        EXPECT_EQ(tips->useNum, count) << '"' << typed << '"';
        EXPECT_EQ(input->Value(), std::to_string(count)) << '"' << typed << '"';
    }
    tips->OnClickAdd();
    tips->OnClickAdd();
    tips->OnClickAdd();
    EXPECT_EQ(tips->useNum, 5u) << "plus stops at the stack";
    EXPECT_EQ(tips->UseNum->Text(), "5");
    // Six clicks from 5 go 4, 3, 2, 1 and then press twice more against the lower limit.
    for (int i = 0; i < 6; ++i) tips->OnClickDel();
    EXPECT_EQ(tips->useNum, 1u) << "minus stops at 1";
}

// The quick-use cell: with an item its count and the level mark (the hero is of level 50,
// kHp60 asks for 60); without one no count and no icon. A click selects it in its grid either
// way: the bar chooses an empty cell to edit.
TEST_F(ItemWindowsTest, AQuickUseCellWithoutAnItemShowsNoCountAndIsStillSelectable) {
    Block block;
    block.bag = {{0, Stack(kHp10, 4)}, {1, Stack(kHp60, 2)}};
    Load(block);
    CodeShare::UIItemGrid* grid = Window<CodeShare::UIItemGrid>("quick use bar");
    UseItemSlot* cell = Child<UseItemSlot>(grid, "cell");
    cell->mIcon = plaf::Ref<plaf::Sprite>(Child<plaf::Sprite>(cell, "icon"));
    cell->mNum = plaf::Ref<plaf::Label>(Child<plaf::Label>(cell, "num"));
    cell->mDisnable = plaf::Ref<plaf::Sprite>(Child<plaf::Sprite>(cell, "low"));
    cell->quality_set = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("quality_set", cell->GetGameObject()));
    Open(grid);
    struct Case {
        const char* name;
        uint32_t slot;  // 99: no item
        const char* count;
        bool low, selected;
    };
    // One cell serves the three cases in turn. The empty case comes last, so it also shows that
    // the count "2" and the icon of the case before are taken away again.
    const Case cases[] = {{"a potion the hero may use", 0, "4", false, true},
                          {"a potion above the hero's level", 1, "2", true, true},
                          {"no item", 99, "", false, true}};
    for (const Case& c : cases) {
        // Without this reset the selection from the first case would remain, and the later clicks
        // would pass without doing anything.
        grid->mSelect = {};
        cell->SetItemData(c.slot == 99 ? nullptr : Storage().GetBagItem(c.slot));
        cell->OnReset();
        EXPECT_EQ(cell->mNum->Text(), c.count) << c.name;
        EXPECT_EQ(cell->mIcon->GetGameObject()->ActiveSelf(), c.slot != 99) << c.name;
        EXPECT_EQ(cell->quality_set->ActiveSelf(), c.slot != 99) << c.name;
        // The level mark is checked just for a cell with an item; the value of low in the "no
        // item" row is not used.
        if (c.slot != 99) {
            EXPECT_EQ(cell->mDisnable->GetGameObject()->ActiveSelf(), c.low) << c.name;
        }
        cell->OnClickItem();
        EXPECT_EQ(grid->SelectItem() == cell, c.selected) << c.name;
    }
}

// Adds to the window fixture what the potion view needs: a recorder for prompts, a view with its
// references set, and control of the hero's HP.
class QuickPotionTest : public ItemWindowsTest {
protected:
    void SetUp() override {
        ItemWindowsTest::SetUp();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    void TearDown() override {
        // The port is shared and the handler holds this fixture's address, so it is taken out
        // before the fixture goes.
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        ItemWindowsTest::TearDown();
    }
    ItemSelect* View() {
        ItemSelect* view = Window<ItemSelect>("potions");
        view->hpGrid = plaf::Ref<CodeShare::UIItemGrid>(Child<CodeShare::UIItemGrid>(view, "hpGrid"));
        view->mpGrid = plaf::Ref<CodeShare::UIItemGrid>(Child<CodeShare::UIItemGrid>(view, "mpGrid"));
        view->buto = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("buto", view->GetGameObject()));
        view->numLbl = plaf::Ref<plaf::Label>(Child<plaf::Label>(view, "numLbl"));
        view->hpMask = plaf::Ref<plaf::Sprite>(Child<plaf::Sprite>(view, "hpMask"));
        // The mask starts hidden, so that finding it active later can only come from a cooldown.
        view->hpMask->GetGameObject()->SetActive(false);
        Open(view);
        return view;
    }
    // Reduces the entries to their type ids in list order. The cast is unchecked: the entries must
    // be HMPItemData.
    static std::vector<uint32_t> Types(const CodeShare::UIItemDataList& entries) {
        std::vector<uint32_t> types;
        for (const auto& entry : entries) types.push_back(std::static_pointer_cast<HMPItemData>(entry)->itemId);
        return types;
    }
    // Sets current and maximum HP. UseItem refuses at 1000 of 1000 and goes ahead at 400 of 1000.
    void Bars(int64_t hp, int64_t hpMax) {
        using P = ObjectProperties::UNIT64_PROPERTIES;
        Hero::Instance().SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP), hp);
        Hero::Instance().SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP_MAX), hpMax);
    }

    std::vector<std::string> prompts;
};

TEST_F(QuickPotionTest, TheListsFollowTheGlobalListsAndLeaveOutTheOtherSidesChoice) {
    Block block;
    block.bag = {{0, Stack(kHp10, 2)}, {1, Stack(kHp40, 3)}, {2, Stack(kHp60, 1)}, {3, Stack(kMp, 4)}};
    Load(block);
    ItemSelect* view = View();
    // The type lists are filled by opening the view; the entries with their bag counts come from
    // GetItemData.
    EXPECT_EQ(view->hpList, (std::vector<uint32_t>{kHp10, kHp40, kHp60})) << "67, then 306";
    EXPECT_EQ(view->m_hpProp, std::vector<uint32_t>{kHp60});
    view->GetItemData();
    EXPECT_EQ(Types(view->hpItems), (std::vector<uint32_t>{kHp10, kHp40, kHp60}));
    // kHp40 stands in both lists while neither side has chosen it, which makes it the type to test
    // the exclusion with.
    EXPECT_EQ(Types(view->mpItems), (std::vector<uint32_t>{kMp, kHp40}));

    // GetItemData must run again after a choice: it drops kHp40 from the HP entries and fills
    // useItemT with the bag's count of 3.
    view->player_mp = kHp40;  // chosen on the MP side
    view->GetItemData();
    EXPECT_EQ(Types(view->hpItems), (std::vector<uint32_t>{kHp10, kHp60}));
    EXPECT_EQ(view->useItemT->itemId, kHp40);
    EXPECT_EQ(view->useItemT->num, 3u);

    Block fewer;
    fewer.bag = {{3, Stack(kMp, 4)}};
    Load(fewer);
    view->GetItemData();
    EXPECT_TRUE(view->hpItems.empty()) << "a type the bag does not hold is listed on neither side";
}

TEST_F(QuickPotionTest, TheLastPotionBelowFullIsUsedAndForgottenAtFullItIsKept) {
    Block block;
    // Slot 5 rather than 0 keeps a found slot apart from the 0 that SelectSlotInBag gives for a
    // type not in the bag.
    block.bag = {{5, Stack(kHp40, 1)}};
    Load(block);
    ItemSelect* view = View();
    view->player_hp = kHp40;
    view->GetItemData();
    ASSERT_EQ(view->useItem->num, 1u);

    Bars(1000, 1000);
    view->UseItem();
    EXPECT_EQ(view->player_hp, kHp40) << "refused at full HP";
    EXPECT_EQ(prompts, std::vector<std::string>{"HP is full"});
    Bars(400, 1000);
    // With one potion left, the use clears the side's choice to 0. The bag record itself stays, as
    // the slot lookup below still finds it.
    view->UseItem();
    EXPECT_EQ(view->player_hp, 0u) << "the last one used";
    EXPECT_TRUE(view->buto->ActiveSelf()) << "the empty marker";
    EXPECT_EQ(ItemSelect::SelectSlotInBag(kHp40), 5u);
    EXPECT_EQ(ItemSelect::SelectSlotInBag(kMp), 0u);
}

// Choosing an entry of none while the side's potion is in stock is refused with "none left".
TEST_F(QuickPotionTest, AnEntryOfNoneIsRefusedWhileTheChosenPotionLasts) {
    Block block;
    block.bag = {{0, Stack(kHp10, 2)}};
    Load(block);
    ItemSelect* view = View();
    view->player_hp = kHp10;
    view->GetItemData();
    ASSERT_EQ(view->useItem->num, 2u);
    CodeShare::UIItemSlot* slot = Child<CodeShare::UIItemSlot>(view, "slot");
    auto none = std::make_shared<HMPItemData>();
    // The count is left at its default, which the click treats as none. The bag holds two kHp10,
    // so the chosen potion is still in stock.
    none->itemId = kHp40;
    slot->SetItemData(none);
    view->OnClickItem(slot);
    EXPECT_EQ(prompts, std::vector<std::string>{"none left"});
    EXPECT_EQ(view->player_hp, kHp10) << "the choice stays";
}

// The HP potion kHp10's spell has a cooldown of 1500 ms, counted in whole seconds: the mask
// shows for 1 s.
TEST_F(QuickPotionTest, TheCooldownMaskShowsForTheSpellsWholeSeconds) {
    // Set up before the potion is used, so that the cooldown runs on test time and not on real
    // time.
    plaf::FakeClockScope clock;
    Block block;
    block.bag = {{0, Stack(kHp10, 3)}};
    Load(block);
    ItemSelect* view = View();
    view->player_hp = kHp10;
    view->GetItemData();
    // HP must be below full, or the use is refused and no cooldown starts.
    Bars(400, 1000);
    view->UseItem();
    EXPECT_FLOAT_EQ(view->hpItemCD, 1.0f);
    EXPECT_TRUE(view->hpMask->GetGameObject()->ActiveSelf());
    driver.Step(0.9);
    EXPECT_TRUE(view->hpMask->GetGameObject()->ActiveSelf()) << "at 0.9 s";
    // The steps add up to 1.1 s: past the whole second, but short of the spell's full 1.5 s, so a
    // mask timed without the rounding would still show here.
    driver.Step(0.2);
    EXPECT_FALSE(view->hpMask->GetGameObject()->ActiveSelf()) << "at 1.1 s";
}

TEST_F(ItemWindowsTest, TheRepairCostFollowsTheForgeLevelAndTheNpc) {
    // Global value 106 = [100, 100, 100, 0]: (1 x (1 + forge))^1 x durability, 1.2 times away.
    struct Case {
        uint32_t type, forge, durability;
        bool away;
        uint64_t cost;
    };
    // Worked through: forge 0 gives 1 x 50 = 50, and 50 x 1.2 = 60 away from the NPC; forge 3
    // gives 4 x 50 = 200. Durability 0 costs nothing, and neither do the ring, the necklace and
    // the potion, whatever their durability.
    const Case cases[] = {
        {itemtest::kPlainEquip, 0, 50, false, 50}, {itemtest::kPlainEquip, 0, 50, true, 60},
        {itemtest::kPlainEquip, 3, 50, false, 200}, {itemtest::kPlainEquip, 0, 0, false, 0},
        {itemtest::kRing, 0, 50, false, 0},        {itemtest::kNecklace, 0, 50, false, 0},
        {kHp10, 0, 50, false, 0},
    };
    for (const Case& c : cases) {
        itemwire::ItemFields record = itemwire::Equipment(c.type, {});
        record.equipment.itemEquipForgeLevel = c.forge;
        record.equipment.itemDurability = c.durability;
        // The shared pointer keeps the item alive while the cost function works on the raw
        // pointer.
        const std::shared_ptr<Item> item = Loaded(record);
        EXPECT_EQ(FixItemView::CalcSingleItemFixCost(item.get(), c.away), c.cost) << c.type << " forge " << c.forge;
    }

    // Repair all: the bag, then the worn items.
    itemwire::ItemFields worn = itemwire::Equipment(itemtest::kPlainEquip, {});
    worn.equipment.itemDurability = 50;
    // Copied after the durability is set, so both pieces have 50 and differ in forge level: 50 for
    // the worn one, 200 for the carried one.
    itemwire::ItemFields carried = worn;
    carried.equipment.itemEquipForgeLevel = 3;
    Block block;
    block.equipment = {{0, worn}};
    // The potions are there to show that a bag item without repair cost adds nothing to the sum.
    block.bag = {{1, carried}, {2, Stack(kHp10, 3)}};
    Load(block);
    FixItemView* view = Window<FixItemView>("FixItemView");
    // A null item with true asks for repair all. The guid stands for the NPC: with one set the sum
    // is 50 + 200 = 250, with an empty one it is 250 x 1.2 = 300.
    view->SetupArg(std::make_shared<CodeShare::FormParamter>(std::shared_ptr<Item>(), true, ObjGUID{7}));
    EXPECT_EQ(view->CalcCost(), 250u);
    view->SetupArg(std::make_shared<CodeShare::FormParamter>(std::shared_ptr<Item>(), true, ObjGUID{}));
    EXPECT_EQ(view->CalcCost(), 300u) << "away from an NPC";
    EXPECT_EQ(view->m_dontPromptType, MessageBox::DontPromptType::DONT_HINT_ALL_FIX);
}

} // namespace
} // namespace storagetest
