// The warehouse window and the extension bag window on their built-in templates, driven by UI
// scripts and read back from the window dump and the windows' lists: both sides compacted into
// pages with markers and their buttons, the tip that opens 0.3 s after a tap with its move
// button, the three cell modes, the page snapping, pages kept by events and reset by a redraw,
// the gold panel's maximum; the extension bags' buttons, kinds and pages, the argument 0, the
// rebuild after a storage upgrade, the close event, and the extension side's reselection.
// Then the requests both windows send, checked by the scripted game server on 127.0.0.1 against
// the layouts of tests/peers/warehouse_windows.json and read back from its records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/WindowTestScene.h"
#include "features/items/windows/CangKuWindow.h"
#include "features/items/windows/EXBagForm.h"
#include "features/items/windows/ItemTips.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"

namespace warehousewindowstest {
namespace {

using namespace itemtest;
using itemwindowtest::OpenedWith;
using itemwindowtest::Top;
using itemwindowtest::Window;
using storagetest::Block;
using storagetest::Stack;
using nlohmann::json;
using PP = ObjectDef::PLAYER_PROPERTIES;

constexpr uint32_t kMountGuid = 77;

std::shared_ptr<Item> ItemOf(const CodeShare::UIItemDataPtr& record) { return std::dynamic_pointer_cast<Item>(record); }

// The item slots of a list's records (-1 for an empty record).
std::vector<int> SlotsOf(const CodeShare::UIItemDataList& list, size_t count) {
    std::vector<int> slots;
    // Both bounds matter: a list shorter than count gives a shorter result, so the comparison in
    // the test fails instead of the loop reading past the end.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<Item> item = ItemOf(list[i]);
        slots.push_back(item ? static_cast<int>(item->GetItemSlot()) : -1);
    }
    return slots;
}

// The dump's lines from the child `name` of a window (two spaces in) to its next sibling.
std::string Part(const std::string& dump, const std::string& name) {
    // The name must end its line or be followed by a space, so that asking for "bag" does not stop
    // at "bagMarkers" or "bags".
    size_t at = dump.find("\n  " + name + "\n");
    if (at == std::string::npos) at = dump.find("\n  " + name + " ");
    if (at == std::string::npos) return "";
    size_t end = at;
    // Each find goes to the next line indented by two spaces or more; a third space marks a
    // descendant and the search goes on. With "  bag", "    grid", "  bagMarkers" the second line
    // is passed over and the third ends the part.
    do end = dump.find("\n  ", end + 1);
    while (end != std::string::npos && dump.compare(end + 3, 1, " ") == 0);
    return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void SetGold(int64_t carried, int64_t banked) {
    Hero& hero = Hero::Instance();
    hero.SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Gold), carried);
    hero.SetS64Value(static_cast<uint32_t>(ObjectDef::S64BANKCURRENCY(Hero::GetBankCurrencyIndex(CurrencyType::Gold))), banked);
}

class WarehouseTest : public itemwindowtest::WindowScene {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        // The callback holds a pointer to this fixture, which is destroyed after its test, so
        // TearDown has to take it out again. Until then the prompts are collected in order.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    void TearDown() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        WindowScene::TearDown();
    }
    // Loads the storage before opening, so that the window's first fill already sees it. The dump
    // stays in the member for later checks and failure messages, and callers check the returned
    // pointer for null.
    CangKuWindow* OpenWarehouse(const Block& block) {
        Load(block);
        dump = Run("open CangKuWindow\nwait 0.1\ndump\n");
        return Window<CangKuWindow>("CangKuWindow");
    }
    // Pushes the form directly because its argument, the number of bags, has to go along. That
    // number is separate from the bags in the block, so a test has to keep the two in step.
    EXBagForm* OpenExtensionBags(const Block& block, int32_t bags) {
        Load(block);
        CodeShare::PushMainForm("EXBagForm", std::make_shared<CodeShare::FormParamter>(bags));
        dump = Run("wait 0.1\ndump\n");
        return Window<EXBagForm>("EXBagForm");
    }
    // Places the panel as a finger would have left it, changing x only. The drag's end is not
    // raised by this, which is why the tests call the drag-finished handlers themselves.
    static void DragTo(const std::string& panelPath, float x) {
        plaf::GameObject* panel = CodeShare::UiScript::Resolve(panelPath);
        plaf::Vector3 at = panel->GetTransform().LocalPosition();
        at.x = x;
        panel->GetTransform().SetLocalPosition(at);
    }
    // Reads where the panel is being pulled to, not where it is, so the snapping can be checked at
    // once without waiting for the motion.
    static float SpringTarget(const std::string& panelPath) {
        return CodeShare::UiScript::Resolve(panelPath)->GetComponent<plaf::SpringPanel>()->target.x;
    }

    std::string dump;
    std::vector<std::string> prompts;
};

// Fills the bag out of slot order and leaves the warehouse empty, then turns this round in the
// same open window. The first half covers the lists, pages and drawn cells, the second how the
// arrange buttons follow the contents.
TEST_F(WarehouseTest, BothSidesShowTheirItemsFirstInPagesWithMarkers) {
    Block block;
    block.bagCapacity = 40;
    block.bag = {{30, Stack(kHp10, 1)}, {2, Stack(kHp10, 2)}, {5, Stack(kHp10, 3)}};
    block.bankCapacity = 30;
    CangKuWindow* warehouse = OpenWarehouse(block);
    ASSERT_NE(warehouse, nullptr) << dump;
    EXPECT_NE(dump.find("CangKuWindow kind=1036"), std::string::npos) << dump;
    EXPECT_EQ(CangKuWindow::GetInstance(), warehouse);

    ASSERT_EQ(warehouse->bagItemList.size(), 40u) << "40 records fill the two pages of 20";
    EXPECT_EQ(SlotsOf(warehouse->bagItemList, 4), (std::vector<int>{2, 5, 30, -1})) << "slot order, no gaps";
    for (size_t i = 3; i < 40; ++i) EXPECT_EQ(ItemOf(warehouse->bagItemList[i]), nullptr) << i;
    EXPECT_EQ(warehouse->maxPageInBag, 2);
    EXPECT_EQ(warehouse->m_BagSelectGrid->DataProvider()->size(), 2u);
    // A started page counts, so 30 cells at 20 a page need two; 10 more empty records then bring
    // the list to 40.
    EXPECT_EQ(warehouse->maxPageInCK, 2) << "30 cells of the warehouse on 2 pages";
    ASSERT_EQ(warehouse->CangKuItemList.size(), 40u) << "padded by the grid to whole pages";

    const std::string bag = Part(dump, "bag"), markers = Part(dump, "bagMarkers");
    EXPECT_EQ(itemwindowtest::Occurrences(bag, "[Sprite bag_cell"), 40u) << bag;
    EXPECT_EQ(itemwindowtest::Occurrences(bag, "num [Label \""), 3u) << "three stacks drawn" << bag;
    EXPECT_EQ(itemwindowtest::Occurrences(markers, "[Sprite page_dot"), 2u) << markers;
    // The bag holds items, the warehouse none, and there is no extension bag.
    EXPECT_NE(Part(dump, "btnArrangeBag").find("[Button on]"), std::string::npos) << dump;
    EXPECT_NE(Part(dump, "btnArrangeBank").find("[Button off]"), std::string::npos) << dump;
    EXPECT_NE(Part(dump, "btnExpand").find("[Button off]"), std::string::npos) << dump;

    block.bank = {{7, Stack(kHp10, 1)}};
    block.bag.clear();
    Load(block);
    bus.AddNewEvent(MPETypes::OnItemHandler);
    bus.Update();
    dump = Run("wait 0.1\ndump\n");
    EXPECT_NE(Part(dump, "btnArrangeBank").find("[Button on]"), std::string::npos) << "one item enables it";
    EXPECT_NE(Part(dump, "btnArrangeBag").find("[Button off]"), std::string::npos) << "an empty bag disables it";
}

// A warehouse item's tip opens 0.3 s after the tap, from the warehouse, with the take-out
// caption; a bag item's with the store caption.
TEST_F(WarehouseTest, ATappedItemsTipOpensAfterAPauseWithItsMoveButton) {
    // Items are drawn from the first cell on whatever their slot, so the warehouse item of slot 4
    // is tapped at cell 1000, and cell 1005 is empty on a side with one item.
    Block block;
    block.bag = {{0, Stack(kHp10, 1)}};
    block.bank = {{4, Stack(kHp10, 2)}};
    ASSERT_NE(OpenWarehouse(block), nullptr);
    // 0.2 s is short of the 0.3 s pause, and the next wait brings it to about 0.4 s, past it. The
    // two checks hold the opening between these times.
    Run("click CangKuWindow/bank/grid/1000\nwait 0.2\n");
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_CANGKU) << "not yet";
    dump = Run("wait 0.2\ndump\n");
    auto* tips = dynamic_cast<ItemTips*>(Top());
    ASSERT_NE(tips, nullptr) << dump;
    EXPECT_EQ(tips->openType, CodeShare::TipsOpenType::WareHouse);
    EXPECT_EQ(tips->item->GetItemSlot(), 4u);
    // The dump can hold the warehouse window too, and Part takes the first match, so the search
    // starts at the tip's heading.
    EXPECT_NE(Part(dump.substr(dump.find("ItemTips kind=")), "buttons").find("callBack [Sprite"), std::string::npos) << dump;
    EXPECT_EQ(Window<plaf::Label>("ItemTips/buttons/callBack/caption")->Text(), "Take");

    Run("click ItemTips/btnClose\nwait 0.5\nclick CangKuWindow/bag/grid/1000\nwait 0.4\n");
    ASSERT_NE(dynamic_cast<ItemTips*>(Top()), nullptr);
    EXPECT_EQ(Window<plaf::Label>("ItemTips/buttons/callBack/caption")->Text(), "Store");
    Run("click ItemTips/btnClose\nwait 0.5\nclick CangKuWindow/bag/grid/1005\nwait 0.4\n");
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_CANGKU) << "an empty cell has no tip";
}

// Each mode button switches its own mode and clears the others, shows only its highlight and
// refills both sides; the same button twice leaves every mode off.
TEST_F(WarehouseTest, TheModesAreExclusiveAndTheSameButtonTwiceTurnsThemOff) {
    Block block;
    block.bag = {{0, Stack(kHp10, 1)}};
    CangKuWindow* warehouse = OpenWarehouse(block);
    ASSERT_NE(warehouse, nullptr);
    struct Case {
        const char* button;
        bool checkInfo, split, move;
    };
    // The cases build on each other: each starts in the mode the one before left on, so the second
    // and third also prove the clearing, and the fourth meets btnAccess already on and turns it
    // off.
    for (const Case& c : {Case{"btnCheckInfo", true, false, false}, {"btnBreak", false, true, false},
                          {"btnAccess", false, false, true}, {"btnAccess", false, false, false}}) {
        // Keeping the shared pointer keeps the old record alive, so its address cannot be given to
        // a new one. A different pointer after the click therefore means a rebuilt list, even
        // though this last record is empty before and after.
        const CodeShare::UIItemDataPtr before = warehouse->bagItemList.back();
        Run(std::string("click CangKuWindow/") + c.button + "\nwait 0.1\n");
        EXPECT_EQ(warehouse->isOpenCheckInfo, c.checkInfo) << c.button;
        EXPECT_EQ(warehouse->isOpenBreak, c.split) << c.button;
        EXPECT_EQ(warehouse->isOpenAccess, c.move) << c.button;
        for (auto [light, on] : {std::pair{"btnCheckInfo/light", c.checkInfo}, {"btnBreak/light", c.split}, {"btnAccess/light", c.move}})
            EXPECT_EQ(CodeShare::UiScript::Resolve(std::string("CangKuWindow/") + light)->ActiveSelf(), on) << c.button << " " << light;
        EXPECT_NE(warehouse->bagItemList.back(), before) << "refilled";
    }
    // A cell's tap shows the button of the mode on.
    Run("click CangKuWindow/btnBreak\nwait 0.1\nclick CangKuWindow/bag/grid/1000\nwait 0.1\n");
    EXPECT_TRUE(CodeShare::UiScript::Resolve("CangKuWindow/bag/grid/1000/break")->ActiveSelf());
    EXPECT_FALSE(CodeShare::UiScript::Resolve("CangKuWindow/bag/grid/1000/access")->ActiveSelf());
}

TEST_F(WarehouseTest, ADragTurnsAtMostOnePageAndOnlyPastThirtyUnits) {
    Block block;
    block.bagCapacity = 60;  // three pages of 20
    block.bankCapacity = 40;
    CangKuWindow* warehouse = OpenWarehouse(block);
    ASSERT_NE(warehouse, nullptr);
    struct Case {
        int32_t page;
        float x;
        int32_t after;
    };
    // Page p rests at x = -720 * p, and the drag is measured from there. From page 0, -25 is under
    // 30 units and -760 turns to page 1. From page 1, -1500 is 780 to the left and gives page 2,
    // while -680 is 40 to the right and gives page 0. At the ends the page stays: 40 on page 0,
    // -1500 and -2000 on page 2.
    for (const Case& c : {Case{0, -25, 0}, {0, -760, 1}, {0, 40, 0}, {1, -1500, 2}, {2, -1500, 2}, {2, -2000, 2}, {1, -680, 0}}) {
        warehouse->currentPageIndexInBag = c.page;
        DragTo("CangKuWindow/bag", c.x);
        warehouse->onDragFinished();
        EXPECT_EQ(warehouse->currentPageIndexInBag, c.after) << c.page << " at " << c.x;
        EXPECT_FLOAT_EQ(SpringTarget("CangKuWindow/bag"), -720.0f * static_cast<float>(c.after));
        EXPECT_EQ(warehouse->m_BagSelectGrid->SelectIndex(), c.after) << "the page's marker";
    }
    // The warehouse has its own page number, handler and markers. Its 40 cells make two pages, so
    // a drag from page 1 at -720 to -1500 finds no further page.
    warehouse->currentPageIndexInCK = 1;
    DragTo("CangKuWindow/bank", -1500);
    warehouse->onDragFinishedCangKu();
    EXPECT_EQ(warehouse->currentPageIndexInCK, 1) << "the warehouse's last page";
    EXPECT_EQ(warehouse->m_CangKuSelectGrid->SelectIndex(), 1);
}

// Item and property events refill both sides on their pages; a redraw goes back to page 0.
TEST_F(WarehouseTest, EventsKeepThePagesAndARedrawReturnsToTheFirst) {
    Block block;
    block.bagCapacity = 60;
    block.bankCapacity = 60;
    CangKuWindow* warehouse = OpenWarehouse(block);
    ASSERT_NE(warehouse, nullptr);
    // Different pages on the two sides show that neither takes over the other's. Only the page
    // numbers are set here, so the marker indexes checked below must come from the refill.
    for (MPETypes event : {MPETypes::OnItemHandler, MPETypes::PLAYERNAME_TRESURE_TITLE}) {
        warehouse->currentPageIndexInBag = 2;
        warehouse->currentPageIndexInCK = 1;
        const CodeShare::UIItemDataPtr before = warehouse->CangKuItemList.front();
        bus.AddNewEvent(event);
        bus.Update();
        EXPECT_NE(warehouse->CangKuItemList.front(), before) << "refilled";
        EXPECT_EQ(warehouse->currentPageIndexInBag, 2);
        EXPECT_EQ(warehouse->currentPageIndexInCK, 1);
        EXPECT_EQ(warehouse->m_BagSelectGrid->SelectIndex(), 2);
        EXPECT_EQ(warehouse->m_CangKuSelectGrid->SelectIndex(), 1);
    }
    warehouse->Dirty(true);
    EXPECT_EQ(warehouse->currentPageIndexInBag, 0);
    EXPECT_EQ(warehouse->currentPageIndexInCK, 0);
    EXPECT_EQ(warehouse->m_BagSelectGrid->SelectIndex(), 0);
}

TEST_F(WarehouseTest, TheGoldPanelAllowsTheLargerOfCarriedAndBankedGold) {
    Block block;
    ASSERT_NE(OpenWarehouse(block), nullptr);
    EXPECT_FALSE(CodeShare::UiScript::Resolve("CangKuWindow/goldView")->ActiveSelf()) << "hidden at the opening";
    // The maximum is the larger amount: 800 from 500 carried and 800 banked, 900 from 900 and 100,
    // and 0 without gold. The panel stays open between the rounds, so a click on btnGold must
    // refresh the maximum and must not toggle the panel.
    for (auto [carried, banked, most] : {std::tuple{500, 800, 800u}, {900, 100, 900u}, {0, 0, 0u}}) {
        SetGold(carried, banked);
        Run("click CangKuWindow/btnGold\nwait 0.1\n");
        EXPECT_TRUE(CodeShare::UiScript::Resolve("CangKuWindow/goldView")->ActiveSelf());
        EXPECT_EQ(Window<CodeShare::UIItemCountInput>("CangKuWindow/goldView/count")->maxValue(), most) << carried << " " << banked;
        EXPECT_EQ(Window<plaf::InputField>("CangKuWindow/goldView/count/input")->Value(), "0");
    }
    Run("click CangKuWindow/btnClose\nwait 0.5\nopen CangKuWindow\nwait 0.1\n");
    EXPECT_FALSE(CodeShare::UiScript::Resolve("CangKuWindow/goldView")->ActiveSelf()) << "hidden again at the next opening";
}

TEST_F(WarehouseTest, TheExtensionButtonOpensTheBagsOnlyWhenThereAreSome) {
    Block block;
    CangKuWindow* warehouse = OpenWarehouse(block);
    ASSERT_NE(warehouse, nullptr);
    EXPECT_FALSE(Window<plaf::Button>("CangKuWindow/btnExpand")->isEnabled);
    // The button is disabled at this point, so the handler is called directly; its own check for
    // bags gives the prompt and leaves the warehouse on top.
    warehouse->OnClickOpenExpandBag();
    Run("wait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"no extension bag"});
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_CANGKU);

    block.extensionBags = {{8, {}}};
    Load(block);
    Run("click CangKuWindow/btnClose\nwait 0.5\nopen CangKuWindow\nwait 0.1\n");
    EXPECT_TRUE(Window<plaf::Button>("CangKuWindow/btnExpand")->isEnabled);
    Run("click CangKuWindow/btnExpand\nwait 0.1\n");
    auto* bags = dynamic_cast<EXBagForm*>(Top());
    ASSERT_NE(bags, nullptr);
    EXPECT_EQ(bags->m_ExBagNum, 1);
}

TEST_F(WarehouseTest, ThreeExtensionBagsGiveThreeButtonsAndTheThirdIsKindFive) {
    Block block;
    block.bagCapacity = 40;
    for (uint32_t slot : {1u, 3u, 4u, 9u, 12u, 20u, 33u}) block.bag.push_back({slot, Stack(kHp10, 1)});
    // Sizes 8, 8 and 12 add 28 cells to the bag's 40. The third bag lists slot 6 before slot 2, so
    // the order checked below shows that its items are sorted by slot as well.
    block.extensionBags = {{8, {{0, Stack(kHp10, 1)}}}, {8, {}}, {12, {{6, Stack(kHp10, 4)}, {2, Stack(kHp10, 5)}}}};
    EXBagForm* bags = OpenExtensionBags(block, 3);
    ASSERT_NE(bags, nullptr) << dump;
    EXPECT_NE(dump.find("EXBagForm kind=1038"), std::string::npos);
    const std::string buttons = Part(dump, "bags");
    EXPECT_LT(buttons.find("[Label \"Bag one\"]"), buttons.find("[Label \"Bag two\"]")) << buttons;
    EXPECT_LT(buttons.find("[Label \"Bag two\"]"), buttons.find("[Label \"Bag three\"]")) << buttons;
    EXPECT_EQ(bags->m_EXBagBtnGird->SelectIndex(), 0) << "button 0 selected";
    EXPECT_EQ(bags->m_CurSelectIdx, 0);
    EXPECT_EQ(SlotsOf(bags->eXBagItemList, 2), (std::vector<int>{0, -1}));

    // The bag: its 7 items of 40 first (the extension bags' 28 cells count in its capacity,
    // but its cells end at the bag's own array), on pages of 20.
    EXPECT_EQ(SlotsOf(bags->bagItemList, 8), (std::vector<int>{1, 3, 4, 9, 12, 20, 33, -1}));
    // 68 cells at 20 a page make 3.4, so 4 pages, although the seven items would fit on one.
    EXPECT_EQ(bags->maxPageInBag, 4) << "40 + 28 cells";
    block.extensionBags.clear();

    Run("click EXBagForm/bags/grid/1002\nwait 0.1\n");
    EXPECT_EQ(bags->m_CurSelectIdx, 2);
    ASSERT_EQ(SlotsOf(bags->eXBagItemList, 3), (std::vector<int>{2, 6, -1}));
    // The first extension bag has kind 3 and each further one the next number, so index 2 gives 3
    // + 2 = 5.
    EXPECT_EQ(ItemOf(bags->eXBagItemList[0])->GetSlotType(), static_cast<ItemSlotType>(5));
    EXPECT_EQ(bags->maxPageInEXBag, 1) << "12 cells on one page";
}

TEST_F(WarehouseTest, TheExtensionBagsPageOverABagOfFortyWithSevenItems) {
    Block block;
    block.bagCapacity = 40;
    for (uint32_t slot = 0; slot < 7; ++slot) block.bag.push_back({slot * 3, Stack(kHp10, 1)});
    // One bag of 0 cells matches the argument of 1, which keeps the window open, and adds nothing
    // to the bag's pages: 40 + 0 cells are 2 pages.
    block.extensionBags = {{0, {}}};
    EXBagForm* bags = OpenExtensionBags(block, 1);
    ASSERT_NE(bags, nullptr);
    EXPECT_EQ(bags->maxPageInBag, 2);
    EXPECT_EQ(bags->selectItemGrid->DataProvider()->size(), 2u);
    EXPECT_EQ(SlotsOf(bags->bagItemList, 8), (std::vector<int>{0, 3, 6, 9, 12, 15, 18, -1}));
    struct Case {
        int32_t page;
        float x;
        int32_t after;
    };
    // The same snapping as in the warehouse, with page 1 as the last: -760 turns 0 to 1, 60 to the
    // right of page 0 has no page to go to, and -1500 from page 1 stays there and springs back to
    // -720.
    for (const Case& c : {Case{0, -25, 0}, {0, -760, 1}, {0, 60, 0}, {1, -1500, 1}}) {
        bags->currentPageIndexInBag = c.page;
        DragTo("EXBagForm/bag", c.x);
        bags->onDragFinished();
        EXPECT_EQ(bags->currentPageIndexInBag, c.after) << c.page << " at " << c.x;
        EXPECT_FLOAT_EQ(SpringTarget("EXBagForm/bag"), -720.0f * static_cast<float>(c.after));
        EXPECT_EQ(bags->selectItemGrid->SelectIndex(), c.after);
    }
}

TEST_F(WarehouseTest, AnArgumentOfNoBagsClosesTheWindowAtOnce) {
    Block block;
    OpenExtensionBags(block, 0);
    EXPECT_EQ(Top(), nullptr) << dump;
    EXPECT_EQ(dump.find("EXBagForm kind="), std::string::npos) << dump;
}

// A storage upgrade rebuilds the buttons from the bags the hero has and chooses bag 0; the
// close button raises the close event once.
TEST_F(WarehouseTest, AnUpgradeRebuildsTheButtonsAndClosingIsAnnouncedOnce) {
    Block block;
    block.extensionBags = {{8, {}}, {8, {}}};
    EXBagForm* bags = OpenExtensionBags(block, 2);
    ASSERT_NE(bags, nullptr);
    // Bag 1 is chosen first, since a selection still at 0 could not show that the upgrade resets
    // it.
    Run("click EXBagForm/bags/grid/1001\nwait 0.1\n");
    ASSERT_EQ(bags->m_CurSelectIdx, 1);
    block.extensionBags = {{8, {}}, {8, {}}, {8, {}}};
    Load(block);  // raises the upgrade
    Run("wait 0.1\n");
    EXPECT_EQ(bags->m_ExBagNum, 3);
    EXPECT_EQ(bags->eXBagBtmList.size(), 3u);
    EXPECT_EQ(bags->m_CurSelectIdx, 0);

    Delivered();
    Run("click EXBagForm/btnClose\nwait 0.5\n");
    const std::vector<MPETypes> delivered = Delivered();
    EXPECT_EQ(std::count(delivered.begin(), delivered.end(), MPETypes::EXPAND_BAG_CLOSE), 1);
    EXPECT_EQ(Top(), nullptr);
}

// The extension bag grid selects its cell again after a refill, so the tip of the item now
// there opens again; the bag grid's selection is cleared and no tip reopens.
TEST_F(WarehouseTest, OnlyTheExtensionSideReopensATipAfterARefill) {
    Block block;
    block.bag = {{0, Stack(kHp10, 1)}};
    block.extensionBags = {{8, {{0, Stack(kHp10, 2)}}}};
    ASSERT_NE(OpenExtensionBags(block, 1), nullptr);
    // The reopening case comes last because it ends with a tip on top, which would be in the way
    // of another tap on the window.
    for (auto [cell, reopens] : {std::pair{"EXBagForm/bag/grid/1000", false}, {"EXBagForm/exBag/grid/1000", true}}) {
        Run(std::string("click ") + cell + "\nwait 0.4\n");
        ASSERT_NE(dynamic_cast<ItemTips*>(Top()), nullptr) << cell;
        Run("click ItemTips/btnClose\nwait 0.5\n");
        ASSERT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_EXBAG);
        bus.AddNewEvent(MPETypes::OnItemHandler);
        bus.Update();
        // Longer than the 0.3 s pause, so a missing tip means that none is coming, not that it was
        // looked for too early.
        Run("wait 0.4\n");
        auto* tips = dynamic_cast<ItemTips*>(Top());
        EXPECT_EQ(tips != nullptr, reopens) << cell;
        if (tips) {
            // Both sides hold an item in slot 0, so the kind is what tells the extension bag's
            // item from the bag's.
            EXPECT_EQ(tips->item->GetSlotType(), ItemSlotType::ItemSlotBagExTypeBegin);
        }
    }
}

// The requests of both windows on the scripted game server: the moves leave the target slot
// to the server, the ridden mount stays, the arrangements, and the gold requests with their
// replies, a zero amount included.
class WarehousePeerTest : public storagetest::StoragePeerTest {
protected:
    void SetUp() override {
        StoragePeerTest::SetUp();
        stage = std::make_unique<itemwindowtest::WindowStage>();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    void TearDown() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        stage.reset();
        StoragePeerTest::TearDown();
    }
    std::string Run(const std::string& text) { return stage->Run(bus, text); }
    // The steps of tests/peers/warehouse_windows.json for one window: the login, then its list.
    static json Steps(const std::string& list) {
        const json script = json::parse(nettest::ReadPeerScript("warehouse_windows.json"));
        // A copy, since the window's own steps are appended to it. The at calls throw for a name
        // that the file lacks, so a mistyped list cannot pass as a login alone.
        json steps = script.at("steps");
        for (const json& step : script.at("lists").at(list)) steps.push_back(step);
        return steps;
    }

    // Built with the fixture, so it is in place before SetUp makes the stage, and TearDown has
    // dropped the stage before it goes.
    plaf::FakeClockScope clock;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    std::vector<std::string> prompts;
};

TEST_F(WarehousePeerTest, TheWarehouseMovesArrangesAndSendsGold) {
    Block block;
    block.bag = {{3, Stack(kHp10, 2)}, {8, Stack(kHp10, 1, 0, kMountGuid)}};
    block.bank = {{5, Stack(kHp10, 1)}};
    Load(block);
    // The field holds the same guid as the item in slot 8, which makes that item the ridden mount
    // and its move one to be refused.
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EQUIP_MOUNT), static_cast<int32_t>(kMountGuid));
    SetGold(500, 200);
    ASSERT_TRUE(Connect(Steps("warehouse")));
    // Takes out the warehouse item, tries to store the mount (slot 8, the bag's second cell),
    // stores the stack of slot 3, then arranges both sides. Each tip gets 0.4 s to open, past its
    // pause, before its button is tapped.
    Run("open CangKuWindow\nwait 0.1\n"
        "click CangKuWindow/bank/grid/1000\nwait 0.4\nclick ItemTips/buttons/callBack\nwait 0.5\n"
        "click CangKuWindow/bag/grid/1001\nwait 0.4\nclick ItemTips/buttons/callBack\nwait 0.5\n"
        "click CangKuWindow/bag/grid/1000\nwait 0.4\nclick ItemTips/buttons/callBack\nwait 0.5\n"
        "click CangKuWindow/btnArrangeBank\nclick CangKuWindow/btnArrangeBag\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"in use"}) << "the ridden mount stays in the bag";

    // Deposit 300 of 500 (the panel closes), then 0 (it stays, with the prompt), then a
    // withdrawal of 300 of 200 banked (it stays); a text that is no number sends nothing.
    auto* input = Window<plaf::InputField>("CangKuWindow/goldView/count/input");
    ASSERT_NE(input, nullptr);
    plaf::GameObject* panel = CodeShare::UiScript::Resolve("CangKuWindow/goldView");
    struct Case {
        const char* amount;
        const char* button;
        bool open;
    };
    // btnGold is pressed for each case because the first one closes the panel. The entry allows
    // 500, the larger of 500 carried and 200 banked, so a withdrawal of 300 passes it and goes to
    // the server although only 200 are banked. The last case leaves the panel open for the texts
    // below.
    for (const Case& c : {Case{"300", "btnSave", false}, {"0", "btnSave", true}, {"300", "btnGet", true}}) {
        Run("click CangKuWindow/btnGold\nwait 0.1\n");
        input->SetValue(c.amount);
        Run(std::string("click CangKuWindow/goldView/") + c.button + "\nwait 0.1\n");
        EXPECT_EQ(panel->ActiveSelf(), c.open) << c.amount << " " << c.button;
    }
    EXPECT_EQ(prompts.back(), "enter an amount");
    // The count entry keeps its field a number; a text set past it that is none sends nothing.
    input->onChange.clear();
    // A letter after digits, a sign, nothing at all, and 2 to the power of 64, one more than an
    // unsigned 64-bit number can hold. The panel is still open, so btnSave can be clicked each
    // time.
    for (const char* text : {"12a", "-3", "", "18446744073709551616"}) {
        input->SetValue(text);
        Run("click CangKuWindow/goldView/btnSave\nwait 0.1\n");
    }
    ASSERT_TRUE(Pump([&] { return Received().count(693) == 3; })) << peer->Output() << Frames();
    // The server's replies arrive before the session closes (else the peer writes to a closed socket).
    ASSERT_TRUE(Pump([&] { return client->session->PendingRequestCount() == 0; })) << peer->Output();
    Run("wait 0.5\n");
    EXPECT_TRUE(panel->ActiveSelf()) << "the replies change nothing";

    // Type 1 is the bag and 2 the warehouse: slot 5 goes from 2 to 1, slot 3 from 1 to 2. The
    // slots are the items' own, not the positions of the cells they were tapped at.
    EXPECT_EQ(All(72), (std::vector<json>{{{"type", 2}, {"slot", 5}, {"tgt_type", 1}, {"tgt_slot", 0xFFFFFFFFu}},
                                          {{"type", 1}, {"slot", 3}, {"tgt_type", 2}, {"tgt_slot", 0xFFFFFFFFu}}}))
        << "out of the warehouse, then into it; not the mount";
    EXPECT_EQ(All(70), (std::vector<json>{{{"type", 2}}, {{"type", 1}}}));
    EXPECT_EQ(All(693), (std::vector<json>{{{"money_type", 1}, {"value", 300}, {"to_bank", true}},
                                           {{"money_type", 1}, {"value", 0}, {"to_bank", true}},
                                           {{"money_type", 1}, {"value", 300}, {"to_bank", false}}}));
    Finish();
}

TEST_F(WarehousePeerTest, TheExtensionBagsMoveBothWaysAndArrange) {
    Block block;
    block.bag = {{2, Stack(kHp10, 2)}, {4, Stack(kHp10, 1, 0, kMountGuid)}};
    block.extensionBags = {{8, {}}, {8, {{1, Stack(kHp10, 3)}}}};
    Load(block);
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EQUIP_MOUNT), static_cast<int32_t>(kMountGuid));
    ASSERT_TRUE(Connect(Steps("extension_bags")));
    CodeShare::PushMainForm("EXBagForm", std::make_shared<CodeShare::FormParamter>(int32_t{2}));
    // Bag 0 is chosen at the opening, so the first move goes there; after the tap on
    // bags/grid/1001 the same stack goes to the second bag. It can be sent twice from slot 2
    // because the first request leaves it shown in its cell.
    Run("wait 0.1\n"
        "click EXBagForm/bag/grid/1000\nwait 0.4\nclick ItemTips/buttons/callBack\nwait 0.5\n"
        "click EXBagForm/bag/grid/1001\nwait 0.4\nclick ItemTips/buttons/callBack\nwait 0.5\n"
        "click EXBagForm/bags/grid/1001\nwait 0.1\n"
        "click EXBagForm/bag/grid/1000\nwait 0.4\nclick ItemTips/buttons/callBack\nwait 0.5\n"
        "click EXBagForm/exBag/grid/1000\nwait 0.4\nclick ItemTips/buttons/callBack\nwait 0.5\n"
        "click EXBagForm/btnArrangeBag\nclick EXBagForm/btnArrangeBank\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"in use"});
    // The arrangements are sent last, so once both have arrived the moves before them have been
    // received too.
    ASSERT_TRUE(Pump([&] { return Received().count(70) == 2; })) << peer->Output() << Frames();
    EXPECT_EQ(All(72), (std::vector<json>{{{"type", 1}, {"slot", 2}, {"tgt_type", 3}, {"tgt_slot", 0xFFFFFFFFu}},
                                          {{"type", 1}, {"slot", 2}, {"tgt_type", 4}, {"tgt_slot", 0xFFFFFFFFu}},
                                          {{"type", 4}, {"slot", 1}, {"tgt_type", 1}, {"tgt_slot", 0xFFFFFFFFu}}}))
        << "into the first bag, into the second chosen, out of it";
    // The extension side's button sends type 2, the number btnArrangeBank sends from the warehouse
    // window as well, and not 4, the kind of the bag chosen here.
    EXPECT_EQ(All(70), (std::vector<json>{{{"type", 1}}, {{"type", 2}}}));
    Finish();
}

} // namespace
} // namespace warehousewindowstest
