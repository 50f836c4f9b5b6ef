// The generic item cell, the item data cells and the small cells on the gui bundle's cell
// templates: the generic cell's counts in their modes with the need test and its events, the
// ring size, the recount on the item events, the flicker on the stepped clock and the delete
// button; the data cells' selection mark, counts, levels and worn mark; the potion cell in the
// quick-potion list and the level groups' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/rows/ItemRows.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemsModule.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/cells/VossaGroupData.h"
#include "features/items/cells/VossaSlot.h"
#include "features/items/cells/potionSlot.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/cells/qir_ItemDataInfoSlot.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/windows/HMPItemData.h"
#include "features/items/windows/ItemSelect.h"
#include "fixtures/RunGenerator.h"
#include "platform/AtomicFile.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace itemcellstest {
namespace {

using nlohmann::json;
using namespace itemtest;
using storagetest::Block;
using storagetest::Stack;

constexpr uint32_t kGold = 11;  // the gold cheque (a type id up to 22 is a currency)

// Builds cells from templates and reads their widgets directly, without a window around them. The
// bundle is generated once for the suite, but each test opens its own copy from the file's bytes,
// so no test sees assets changed by another.
class ItemCellsTest : public storagetest::StorageTest {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running side by side from writing or deleting each
        // other's bundle.
        dir = (std::filesystem::temp_directory_path() / ("item_cells_" + std::to_string(::getpid()))).string();
        fixturegen::RunGenerator("gen_bundle.py", "gui", dir + "/gui.plaf3d", json::object());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }

    // The ornaments' sizes: the ring (sub class 9) at position 1 of 262, groups of 3 in 263.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        // The position of the sub class in 262 selects a group of three in 263, whose last element
        // is the percentage. Sub class 9 is at position 1, so the element is 1 x 3 + 2 = 5, which
        // is 80. Group 0 holds 30 instead, so a wrong position would give a different width.
        std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
        for (fixtures::TableValues& table : tables) {
            if (table.cls != "GlobalValue") continue;
            for (json& row : table.rows) {
                if (row["Id"] == 262) row["u32Vals"] = {8, 9};
                if (row["Id"] == 263) row["u32Vals"] = {1, 2, 30, 4, 5, 80, 7};
            }
        }
        return tables;
    }

    // The driver and the registered classes have to be there before a test instantiates its first
    // cell, which is why the bundle is opened last.
    void SetUp() override {
        StorageTest::SetUp();
        uitest::RegisterTestClasses();
        ItemsModule::Install();
        WindowModels::Register();
        driver = std::make_unique<plaf::FrameDriver>();
        std::string error;
        auto bytes = plaf::ReadWholeFile(dir + "/gui.plaf3d", error);
        ASSERT_TRUE(bytes) << error;
        gui = plaf::AssetBundle::OpenFromMemory(*bytes, "Gui/gui");
        ASSERT_TRUE(gui);
    }
    void TearDown() override {
        // The scene objects go first, while the bundle, the driver and the items module they may
        // refer to still exist. They are destroyed at once, as no further frame will run to do it
        // later.
        for (plaf::GameObject* root : roots) plaf::GameObject::DestroyImmediate(root);
        gui.reset();
        driver.reset();
        ItemsModule::Uninstall();
        StorageTest::TearDown();
    }

    // A cell of the template, below `parent` or as a scene root.
    template <class C> C* Cell(const std::string& templateName, plaf::GameObject* parent = nullptr) {
        auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(templateName));
        EXPECT_TRUE(prefab) << templateName;
        if (!prefab) return nullptr;
        plaf::GameObject* object = prefab->Instantiate({}, {}, parent);
        if (!parent) roots.push_back(object);
        C* cell = object->GetComponent<C>();
        EXPECT_NE(cell, nullptr) << templateName;
        return cell;
    }
    plaf::GameObject* Root(const char* name) {
        plaf::GameObject* root = plaf::GameObject::Create(name);
        roots.push_back(root);
        return root;
    }
    // Replaces the storage's content. Zero herbs mean an empty bag, not a stack of zero.
    void Bag(uint32_t herbs) {
        Block block;
        if (herbs) block.bag = {{0, Stack(kHerb, herbs)}};
        Load(block);
    }
    // Money is not a stack in the bag: the gold cheque's amount is read from a currency field of
    // the hero, so it is set there.
    void Gold(int64_t amount) {
        Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(ChequeType::Gold)), amount);
    }
    // Delivers the waiting events and looks among them. This uses them up, so a second call does
    // not see the same event, and a test calls Delivered() beforehand to drop what its preparation
    // raised.
    bool Raised(MPETypes type) {
        const std::vector<MPETypes> types = Delivered();
        return std::find(types.begin(), types.end(), type) != types.end();
    }
    // Asks for the widget's own active flag and not its parents', so a mark inside a hidden cell
    // can still be tested. An empty reference counts as not shown.
    template <class W> static bool Shown(const plaf::Ref<W>& widget) {
        if constexpr (std::is_same_v<W, plaf::GameObject>)
            return widget && widget->ActiveSelf();
        else
            return widget && widget->GetGameObject()->ActiveSelf();
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }

    inline static std::string dir;
    plaf::FakeClockScope clock;
    std::unique_ptr<plaf::FrameDriver> driver;
    std::shared_ptr<plaf::AssetBundle> gui;
    std::vector<plaf::GameObject*> roots;
};

// The generic cell's edge cases. Each case leaves out the labels its window would not carry
// (a later count step would otherwise decide `mAdd`).
TEST_F(ItemCellsTest, TheGenericCellsCountsFollowTheirModesAndTheNeedTest) {
    // One bit for each label to leave out, so a case can combine them: kHave | kComparison drops
    // both.
    enum Drop : unsigned { kNone = 0, kComparison = 1, kHave = 2, kDemand = 4 };
    struct Case {
        const char* name;
        std::shared_ptr<CodeShare::UIGameItemData> (*record)();
        uint32_t herbs;
        int64_t gold;
        unsigned drop;
        const char *num, *comparison;
        bool add, deleteShown, met, shortEvent;
        float alpha;
    };
    using Rec = std::shared_ptr<CodeShare::UIGameItemData>;
    // The unary plus turns each lambda into a plain function pointer, the type of Case::record.
    // The record is made only inside the loop, after the bag and the money of its case are set.
    auto needFive = +[]() -> Rec { return Item::CreateGameItemData(kHerb, 5, false, true, 0); };
    auto money = +[]() -> Rec { return Item::CreateGameItemData(kGold, 500, false, true, 0); };
    auto reward = +[]() -> Rec { return Item::CreateGameItemData(kHerb, 5, true, true, 0); };
    // A need that is short shows the add mark and the mask, dims the icon to 150 and hides the
    // delete button; a met one does the opposite and raises EQUIPREGENERATE. The boundary is
    // inclusive: 500 of 500 is met, 499 is not. Short money raises no COMPOSENEEDITEM, unlike
    // short herbs. The reward shows the add mark at 3 of 5 but is neither dimmed nor raises either
    // event.
    const Case cases[] = {
        {"needs 5, 3 in the bag", needFive, 3, 0, kHave, "5", "3/5", true, false, false, true, 150},
        {"needs 5, 5 in the bag", needFive, 5, 0, kHave, "5", "5/5", false, true, true, false, 255},
        {"money 500, 499 owned", money, 0, 499, kHave | kComparison, "500", "", true, false, false, false, 150},
        {"money 500, 500 owned", money, 0, 500, kHave | kComparison, "500", "", false, true, true, false, 255},
        {"reward: counts without test", reward, 3, 0, kHave | kComparison, "5", "", true, true, false, false, 255},
    };
    for (const Case& c : cases) {
        Bag(c.herbs);
        Gold(c.gold);
        auto* cell = Cell<qir_GameItemSlot>("qir_GameItemSlot");
        // Emptying the reference after instantiation makes the cell behave like one whose template
        // lacks that label.
        if (c.drop & kComparison) cell->comparisonNumLbl = {};
        if (c.drop & kHave) cell->m_itemHaveCount = {};
        // Drops events from loading the bag and creating the cell, so that `raised` below holds
        // only those of SetItem.
        Delivered();
        cell->SetItem(c.record());
        EXPECT_EQ(Text(cell->numLbl), c.num) << c.name;
        if (cell->comparisonNumLbl) {
            EXPECT_EQ(Text(cell->comparisonNumLbl), c.comparison) << c.name;
        }
        EXPECT_EQ(Shown(cell->mAdd), c.add) << c.name;
        EXPECT_EQ(Shown(cell->mask), c.add) << c.name;
        EXPECT_EQ(Shown(cell->mDeleteItem), c.deleteShown) << c.name;
        // The colour's alpha runs from 0 to 1 and the table gives it in 255ths, so 150 stands for
        // about 0.588.
        EXPECT_FLOAT_EQ(cell->mIcon->color.a * 255, c.alpha) << c.name;
        EXPECT_FALSE(Shown(cell->mAddEquip)) << c.name;
        const std::vector<MPETypes> raised = Delivered();
        auto has = [&](MPETypes t) { return std::find(raised.begin(), raised.end(), t) != raised.end(); };
        EXPECT_EQ(has(MPETypes::EQUIPREGENERATE), c.met) << c.name;
        EXPECT_EQ(has(MPETypes::COMPOSENEEDITEM), c.shortEvent) << c.name;
    }
}

TEST_F(ItemCellsTest, AnEmptyGenericCellShowsOnlyTheInvitationAndCountsAsMet) {
    auto* cell = Cell<qir_GameItemSlot>("qir_GameItemSlot");
    Delivered();
    // Drawn without a SetItem before it, so there is no record at all.
    cell->Dirty(true);
    EXPECT_TRUE(Shown(cell->mAddEquip));
    EXPECT_TRUE(Shown(cell->itemShow));
    for (bool shown : {Shown(cell->mIcon), Shown(cell->mQuality), Shown(cell->nameLbl), Shown(cell->numLbl),
                       Shown(cell->defaultNumLbl), Shown(cell->comparisonNumLbl), Shown(cell->mAdd), Shown(cell->mask),
                       Shown(cell->mDeleteItem), Shown(cell->m_itemDemandNumLbl), Shown(cell->m_itemHaveCount)})
        EXPECT_FALSE(shown);
    // This is the same event that a met need raises.
    EXPECT_TRUE(Raised(MPETypes::EQUIPREGENERATE));

    auto* bare = Cell<qir_GameItemSlot>("qir_GameItemSlotBare");
    Delivered();
    bare->Dirty(true);
    EXPECT_FALSE(Raised(MPETypes::EQUIPREGENERATE)) << "without mAdd nothing is raised";
    bare->SetItem(Item::CreateGameItemData(kHerb, 2, false, true, 0));
    EXPECT_TRUE(bare->IsMicon());
    EXPECT_TRUE(Shown(bare->mIcon));
}

// Demand mode: the required count is left alone, the demand label (the descendant named
// "itemDemandNumLbl", not the one the template bound) shows the demand, and `mAdd` follows the
// have count.
TEST_F(ItemCellsTest, DemandModeEndsOnTheHaveCount) {
    auto* cell = Cell<qir_GameItemSlot>("qir_GameItemSlot");
    ASSERT_TRUE(cell->m_itemDemandNumLbl && cell->m_itemHaveCount);
    // The names prove which labels the cell ended up with, since the template binds a different
    // one for the demand.
    EXPECT_EQ(cell->m_itemDemandNumLbl->GetGameObject()->Name(), "itemDemandNumLbl");
    EXPECT_EQ(cell->m_itemHaveCount->GetGameObject()->Name(), "itemHaveCount");
    // Nine herbs would cover the demand of 4. The have label still shows 0 and then 2, so the
    // number comes from the record and not from the bag.
    Bag(9);
    for (uint32_t have : {0u, 2u}) {
        auto record = Item::CreateGameItemDatapProp(kHerb, 4, have, false, true, 0);
        record->bShowDemandCount = true;
        // A marker text: if the cell wrote the required count here, it would read "4".
        cell->numLbl->SetText("untouched");
        cell->SetItem(record);
        EXPECT_EQ(Text(cell->numLbl), "untouched");
        EXPECT_EQ(Text(cell->m_itemDemandNumLbl), "4");
        EXPECT_EQ(Text(cell->m_itemHaveCount), std::to_string(have));
        // Having 2 of 4 already hides the add mark. In this mode only a count of zero shows it,
        // not a shortfall.
        EXPECT_EQ(Shown(cell->mAdd), have == 0) << have;
    }
}

TEST_F(ItemCellsTest, SetItemWithAnItemShowsItsNameAndTestsTheBag) {
    Block block;
    block.bag = {{0, Stack(kJunk, 1)}};
    Load(block);
    auto* cell = Cell<qir_GameItemSlot>("qir_GameItemSlot");
    cell->m_itemHaveCount = {};
    // One piece is in the bag and two are needed, hence "1/2" and the add mark.
    cell->SetItem(Item::FakeFromItemTypeID(kJunk, 2));
    EXPECT_EQ(Text(cell->numLbl), "2");
    EXPECT_EQ(Text(cell->comparisonNumLbl), "1/2");
    EXPECT_TRUE(Shown(cell->mAdd));
    EXPECT_EQ(Text(cell->nameLbl), "Junk");

    auto hidden = Item::CreateGameItemData(kJunk, 2, false, false, 0);
    cell->SetItem(hidden);
    EXPECT_EQ(Text(cell->nameLbl), "") << "bShowName false empties the name";

    // The null pointer is typed so that the overload taking an Item is chosen, not the one taking
    // a record.
    cell->SetItem(std::shared_ptr<Item>());
    EXPECT_FALSE(Shown(cell->itemShow));
    EXPECT_EQ(cell->uiGameData, hidden) << "null only hides the item part";
}

TEST_F(ItemCellsTest, ARingTakesItsGroupsSizeOfTheFrame) {
    auto* cell = Cell<qir_GameItemSlot>("qir_GameItemSlot");
    cell->mIcon3DModel = {};  // the icon step sizes the picture
    // 80 percent of 70 is 56. The start width of 1 matches neither expected result, so a step that
    // leaves the width alone is noticed.
    cell->mQuality->width = 70;
    cell->size->width = 1;
    cell->SetItem(Item::FakeFromItemTypeID(kRing, 1));
    EXPECT_EQ(cell->size->width, 56) << "80 percent (element 5 of 263) of 70";
    cell->SetItem(Item::FakeFromItemTypeID(kArmor, 1));
    EXPECT_EQ(cell->size->width, 70) << "other equipment takes the frame's width";
}

// Any item event recounts every generic cell, also one that is hidden.
TEST_F(ItemCellsTest, ItemEventsRecountEveryGenericCellShownOrNot) {
    // The cells of earlier rounds stay in the scene until TearDown and hear the later events too;
    // each round checks only its own pair.
    for (MPETypes type : {MPETypes::OnItemCreate, MPETypes::OnItemDestory, MPETypes::OnItemPropChanged}) {
        Bag(3);
        auto* shown = Cell<qir_GameItemSlot>("qir_GameItemSlot");
        auto* hidden = Cell<qir_GameItemSlot>("qir_GameItemSlot");
        for (auto* cell : {shown, hidden}) {
            cell->m_itemHaveCount = {};
            cell->comparisonNumLbl = {};
            cell->SetItem(Item::CreateGameItemData(kHerb, 5, false, true, 0));
            EXPECT_TRUE(Shown(cell->mAdd));
        }
        // Hidden only after it was created and filled while active, so the cell has already gone
        // through its normal start.
        hidden->GetGameObject()->SetActive(false);
        // The bag now covers the need of 5, and the event below is what has to carry that to both
        // cells.
        Bag(5);
        bus.AddNewEvent(type);
        Delivered();
        EXPECT_FALSE(Shown(shown->mAdd)) << static_cast<int>(type);
        EXPECT_FALSE(Shown(hidden->mAdd)) << static_cast<int>(type);
        EXPECT_TRUE(Shown(hidden->mDeleteItem)) << static_cast<int>(type);
    }
}

TEST_F(ItemCellsTest, TheFlickerShowsTheEffectForTwoSecondsAndRestartsOnTheNext) {
    auto* cell = Cell<qir_GameItemSlot>("qir_GameItemSlot");
    ASSERT_TRUE(cell->sfxGo);
    EXPECT_FALSE(Shown(cell->sfxGo));
    bus.AddNewEvent(MPETypes::IntensifyFlicker);
    Delivered();
    EXPECT_TRUE(Shown(cell->sfxGo));
    // The stop after two seconds runs on the driver's clock, so the steps decide when it comes and
    // the test takes no real time.
    driver->Step(1.5);
    bus.AddNewEvent(MPETypes::IntensifyFlicker);  // cancels the pending stop
    Delivered();
    driver->Step(1.0);
    EXPECT_TRUE(Shown(cell->sfxGo)) << "2.5 s after the first, 1 s after the second";
    // Now 2.1 s after the second event, just past its two seconds.
    driver->Step(1.1);
    EXPECT_FALSE(Shown(cell->sfxGo));
}

TEST_F(ItemCellsTest, DeleteEmptiesTheCellAndTellsTheWindow) {
    Bag(5);
    auto* cell = Cell<qir_GameItemSlot>("qir_GameItemSlot");
    cell->SetItem(Item::CreateGameItemData(kHerb, 5, false, true, 0));
    Delivered();
    // Sends the message a click on the delete button would send, with the button as its sender.
    // The result tells whether the cell has a handler of that name.
    ASSERT_TRUE(cell->ReceiveUiMessage("OnClickDeleteItem", cell->mDeleteItem->GetGameObject()));
    EXPECT_EQ(cell->uiGameData, nullptr);
    EXPECT_TRUE(Shown(cell->mAddEquip));
    EXPECT_FALSE(Shown(cell->mIcon));
    EXPECT_TRUE(Raised(MPETypes::DELETE_SELECT_ITEM));
}

TEST_F(ItemCellsTest, TheDataCellsSelectionMarkCountsLevelsAndWornMark) {
    Block block;
    block.bag = {{0, Stack(kHerb, 20)}};
    block.equipment = {{2, Stack(kArmor, 1)}};
    Load(block);
    plaf::GameObject* list = Root("list");
    // The grid is added to the list before the cell is instantiated below it, so the cell has a
    // grid above it from the start.
    auto* grid = list->AddComponent<CodeShare::UIItemGrid>();
    auto* cell = Cell<qir_ItemDataSlot>("qir_ItemDataSlot", list);
    ASSERT_TRUE(cell->m_SelectOnObj);

    // The empty cell comes first, while the grid has no selection yet that could hide a mistake.
    cell->SetItem(nullptr);
    cell->OnClickItem();
    EXPECT_NE(grid->SelectItem(), cell) << "an empty cell selects nothing";
    EXPECT_FALSE(Shown(cell->m_SelectOnObj));
    EXPECT_FALSE(Shown(cell->itemGo));

    cell->SetItem(Storage().GetBagItem(0));
    EXPECT_EQ(Text(cell->numLbl), "20");
    EXPECT_EQ(Text(cell->intansifyLv), "+0");
    EXPECT_FALSE(Shown(cell->wearingObj));
    cell->OnClickItem();
    EXPECT_EQ(grid->SelectItem(), cell);
    EXPECT_TRUE(Shown(cell->m_SelectOnObj));
    cell->Dirty(true);
    EXPECT_FALSE(Shown(cell->m_SelectOnObj)) << "the next redraw hides the mark";

    // The armour is taken from equipment slot 2, while the herbs came from the bag and showed no
    // worn mark.
    cell->SetItem(Storage().Find(ItemSlotType::ItemSlotEquipType, 2));
    EXPECT_TRUE(Shown(cell->wearingObj));

    auto* info = Cell<qir_ItemDataInfoSlot>("qir_ItemDataInfoSlot");
    // Offers 5 out of a stack of 20, so the two possible sources of the number give different
    // texts. Each SetItemData here is followed by Dirty(true) before the widgets are read.
    info->SetItemData(std::make_shared<ItemDataInfo>(Storage().GetBagItem(0), 5));
    info->Dirty(true);
    EXPECT_EQ(Text(info->itemNum), "5") << "the count offered, not the stack";
    EXPECT_EQ(Text(info->intansifyLv), "+0");
    EXPECT_FALSE(Shown(info->wearingGo));
    info->SetItemData(std::make_shared<ItemDataInfo>(Storage().Find(ItemSlotType::ItemSlotEquipType, 2), 1));
    info->Dirty(true);
    EXPECT_TRUE(Shown(info->wearingGo));
    info->SetItemData(nullptr);
    info->Dirty(true);
    EXPECT_FALSE(Shown(info->itemGo));

    auto* bare = Cell<qir_ItemDataInfoSlot>("qir_ItemDataInfoSlotBare");
    bare->SetItemData(std::make_shared<ItemDataInfo>(Storage().GetBagItem(0), 5));
    bare->Dirty(true);
    EXPECT_TRUE(Shown(bare->itemGo)) << "a template without the optional widgets draws what it has";
}

// The quick-potion view's HP list drawn in the potion cell template.
TEST_F(ItemCellsTest, APotionCellShowsTheBagsCountAndItsTypesFrame) {
    Block block;
    block.bag = {{0, Stack(kHp10, 37)}};
    Load(block);
    plaf::GameObject* root = Root("potions");
    // The view is kept inactive while it is put together and switched on only when both grids and
    // `buto` are set, so it does not start with empty references.
    root->SetActive(false);
    auto* view = root->AddComponent<ItemSelect>();
    // The pairs hold the addresses of the view's own grid references, so the assignment at the end
    // of the loop body fills the view itself.
    for (auto [grid, name] : {std::pair{&view->hpGrid, "hpGrid"}, std::pair{&view->mpGrid, "mpGrid"}}) {
        plaf::GameObject* list = plaf::GameObject::Create(name, root);
        auto* g = list->AddComponent<CodeShare::UIItemGrid>();
        g->m_template = plaf::Ref<plaf::GameObject>(Cell<potionSlot>("potionSlot", list)->GetGameObject());
        // The template cell is itself a child of the grid. Being inactive, it is left out by
        // getComponentsInChildren(false) below, and only cells made from it are counted.
        g->m_template->SetActive(false);
        *grid = plaf::Ref<CodeShare::UIItemGrid>(g);
    }
    view->buto = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("buto", root));
    root->SetActive(true);
    view->GetItemData();
    // Runs a frame after the list is filled, before the grid's cells are looked up.
    driver->Step(0.1);
    std::vector<potionSlot*> cells;
    for (plaf::Component* c : view->hpGrid->getComponentsInChildren(false))
        if (auto* cell = dynamic_cast<potionSlot*>(c); cell && cell->items && cell->items->itemId == kHp10) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(Text(cells[0]->num), "37");
    EXPECT_EQ(cells[0]->quality->spriteName, DataManager::GetQualitySpriteName(DataManager::GetItemPrototype(kHp10)->itemQuality));

    // A marker value: the unknown type must leave it as it is, neither emptying it nor putting in
    // a default frame.
    cells[0]->quality->spriteName = "previous";
    auto unknown = std::make_shared<HMPItemData>();
    unknown->itemId = kUnknown;
    unknown->num = 1;
    cells[0]->SetItemData(unknown);
    cells[0]->Dirty(true);
    EXPECT_EQ(cells[0]->quality->spriteName, "previous") << "a type without prototype keeps the frame";
}

TEST_F(ItemCellsTest, OnlyTheGroupThatAppliesIsOrange) {
    const plaf::UiColor orange{1, 165.0f / 255.0f, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    // With 2 the middle group is orange and its neighbours grey; with 0, which matches no level,
    // all three stay grey.
    for (int32_t applies : {2, 0}) {
        for (int32_t lv = 1; lv <= 3; ++lv) {
            // Level 3 uses the bare template, so the colouring also runs on a cell that may lack
            // the optional label tested below.
            auto* cell = Cell<VossaSlot>(lv == 3 ? "VossaSlotBare" : "VossaSlot");
            auto group = std::make_shared<VossaGroupData>();
            group->isture = applies;
            group->lv = lv;
            // The lower bounds become 20, 40 and 60, different for each group, so a cell showing
            // another group's bound is noticed.
            group->lowLv = 20u * static_cast<uint32_t>(lv);
            group->hightLv = 80;
            cell->SetItemData(group);
            cell->Dirty(true);
            EXPECT_EQ(Text(cell->lv), std::to_string(lv));
            EXPECT_EQ(Text(cell->LvLow), std::to_string(20 * lv));
            EXPECT_EQ(Text(cell->LvHight), "80");
            const plaf::UiColor expected = applies == lv ? orange : grey;
            EXPECT_EQ(cell->lv->color, expected) << applies << " " << lv;
            if (cell->Label) {
                EXPECT_EQ(cell->Label->color, expected) << applies << " " << lv;
            }
        }
    }
}

} // namespace
} // namespace itemcellstest
