// The bag window and the item source window on their built-in templates, driven by UI scripts
// and read back from the window dump and the windows' lists: the bag compacted into pages
// with markers, the repair mode from an NPC, the equipment's 15 records, the page snapping;
// the bag cells' ornament sizes, career and requirement marks, warehouse modes and split;
// the source list without rows, with a missing row, and its button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "data/ObjectDef.h"
#include "data/CTableCache.h"
#include "data/PotentialType.h"
#include "data/ports/PromptPort.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemSourceRows.h"
#include "features/items/ItemsModule.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/WindowTestScene.h"
#include "features/items/cells/bagxiuliSlot.h"
#include "features/items/cells/equipxiuliSlot.h"
#include "features/items/cells/xiuliData.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/windows/BagItemDataSlot.h"
#include "features/items/windows/CangKuWindow.h"
#include "features/items/windows/EXBagForm.h"
#include "presentation/window_models/Icon3DModel.h"
#include "presentation/window_models/WindowModels.h"
#include "features/items/windows/ItemSourceForm.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "features/items/windows/RoleBagForm.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/GeneratedBundle.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"

namespace bagwindowtest {
namespace {

using namespace itemtest;
using storagetest::Block;
using storagetest::Stack;

// Reads records and models out of the open bag window; the scene it derives from loads the storage
// and runs the scripts.
class BagWindowTest : public itemwindowtest::WindowScene {
protected:
    // The result is null for a null record, for one that is not a xiuliData and for one without an
    // item. A test that has to tell these apart must look at the record itself.
    static std::shared_ptr<Item> ItemOf(const CodeShare::UIItemDataPtr& record) {
        auto cell = std::dynamic_pointer_cast<xiuliData>(record);
        return cell ? cell->_data : nullptr;
    }
    static Icon3DModel* Model(const std::string& cellPath) { return Window<Icon3DModel>(cellPath + "/model"); }
};

// The items lie in slots 3 and 17 with a gap before and between them, so finding them in records 0
// and 1 shows that the list is compacted and that the items keep their real slots.
TEST_F(BagWindowTest, TheBagShowsItsItemsFirstInPagesWithMarkers) {
    Block block;
    block.bagCapacity = 40;
    block.bag = {{3, Stack(kHp10, 5)}, {17, itemwire::Equipment(kSword, {})}};
    block.equipment = {{0, itemwire::Equipment(kSword, {})}};
    Load(block);
    const std::string dump = Run("open RoleBagForm\nwait 0.2\ndump\n");
    EXPECT_NE(dump.find("RoleBagForm kind=1011"), std::string::npos) << dump;

    RoleBagForm* bag = Window<RoleBagForm>("RoleBagForm");
    ASSERT_NE(bag, nullptr);
    // A page holds 25 cells, so 40 records need two pages and the list is filled up to 50.
    ASSERT_EQ(bag->bagItemList.size(), 50u) << "40 records, the last page padded by the grid";
    EXPECT_EQ(ItemOf(bag->bagItemList[0])->GetItemSlot(), 3u);
    EXPECT_EQ(ItemOf(bag->bagItemList[1])->GetItemSlot(), 17u);
    // Two kinds of emptiness follow each other: records 2 to 39 stand for free slots of the bag
    // and are not null, while 40 to 49 are padding beyond its capacity and are null pointers.
    for (size_t i = 2; i < 40; ++i) {
        ASSERT_NE(bag->bagItemList[i], nullptr) << i;
        EXPECT_EQ(std::dynamic_pointer_cast<xiuliData>(bag->bagItemList[i]), nullptr) << i << ": an entry without a record";
    }
    for (size_t i = 40; i < 50; ++i) EXPECT_EQ(bag->bagItemList[i], nullptr) << i;
    EXPECT_EQ(bag->maxPage, 2);
    EXPECT_EQ(bag->bagItemGrid->AutoFillNullObj, 50);
    EXPECT_EQ(bag->selectItemGrid->DataProvider()->size(), 2u);
    EXPECT_EQ(bag->selectItemGrid->SelectIndex(), 0);
    // The dump: the bag's 50 cells, the first two with their item (the potions' count), then
    // the two page markers.
    const size_t bagAt = dump.find("\n  bag\n"), markersAt = dump.find("\n  markers\n"), buttonsAt = dump.find("\n  btnClose");
    // The chain of comparisons also catches a missing bag or markers heading, because find then
    // gives npos, the largest value, which is less than nothing. The two substr calls below rely
    // on this order.
    ASSERT_TRUE(bagAt < markersAt && markersAt < buttonsAt) << dump;
    const std::string bagPart = dump.substr(bagAt, markersAt - bagAt), markerPart = dump.substr(markersAt, buttonsAt - markersAt);
    EXPECT_EQ(Occurrences(bagPart, "[Sprite bag_cell"), 50u) << bagPart;
    EXPECT_EQ(Occurrences(bagPart, "\n        item\n"), 2u) << bagPart;
    // Cells are named from 1000 upward, so text that stands before the heading 1001 belongs to
    // cell 0. The next two checks use the same idea to place the sword between the headings 1001
    // and 1002.
    EXPECT_LT(bagPart.find("num [Label \"5\"]"), bagPart.find("      1001 ")) << "the potions in cell 0";
    EXPECT_GT(bagPart.find("\n        item\n", bagPart.find("      1001 ")), bagPart.find("      1001 ")) << "the sword in cell 1";
    EXPECT_LT(bagPart.find("\n        item\n", bagPart.find("      1001 ")), bagPart.find("      1002 "));
    EXPECT_EQ(Occurrences(markerPart, "[Sprite page_dot"), 2u) << markerPart;
    EXPECT_TRUE(CodeShare::UiScript::Resolve("RoleBagForm/bag/grid/1001/model")->ActiveSelf()) << "the sword's model";

    // Unlike the bag, the equipment list is not compacted: the index is the slot, and a free slot
    // keeps its place.
    ASSERT_EQ(bag->equipList.size(), 15u) << "empty equipment slots included";
    EXPECT_NE(ItemOf(bag->equipList[0]), nullptr);
    for (size_t i = 1; i < 15; ++i) EXPECT_EQ(ItemOf(bag->equipList[i]), nullptr) << i;
    EXPECT_FALSE(CodeShare::UiScript::Resolve("RoleBagForm/btnFix/light")->ActiveSelf());
}

// A bag cell opens the item's tip from the bag (beside an NPC shop: for selling, the first tap
// after a reset only allowing it); an equipment cell opens the tip window of the item's class.
TEST_F(BagWindowTest, ACellTapOpensTheTipOfItsPlace) {
    // The recording windows take the place of the real tips, so the test can read the open type
    // they were given without drawing a tip.
    AddRecordingWindow("ItemTips");
    AddRecordingWindow("EquipTips");
    Block block;
    block.bagCapacity = 5;
    block.bag = {{0, Stack(kHp10, 2)}};
    block.equipment = {{0, itemwire::Equipment(kSword, {})}, {1, Stack(kHerb, 1)}};
    Load(block);
    Run("open RoleBagForm\nwait 0.1\nclick RoleBagForm/bag/grid/1000\nwait 0.1\n");
    EXPECT_EQ(OpenedWith("ItemTips"), CodeShare::TipsOpenType::RoleBag);

    Run("open RoleBagForm\nwait 0.1\nclick RoleBagForm/equip/grid/1000\nwait 0.1\n");
    EXPECT_EQ(OpenedWith("EquipTips"), CodeShare::TipsOpenType::RoleEquipBar);
    // The herb in equipment slot 1 is there to show the refusal: the bag is still the top window
    // after the tap.
    Run("open RoleBagForm\nwait 0.1\nclick RoleBagForm/equip/grid/1001\nwait 0.1\n");
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_ROLE_BAG) << "a drug has no equipment tip";

    auto* cell = Window<bagxiuliSlot>("RoleBagForm/bag/grid/1000");
    ASSERT_NE(cell, nullptr);
    // The record is put straight into the cell with its sale flag set and its tip not yet allowed.
    // The first tap changes isShowTips to true and opens nothing, and the second finds it true and
    // opens the tip for selling.
    auto shop = std::make_shared<xiuliData>(false, ObjGUID(), Storage().GetBagItem(0), true);
    shop->isShowTips = false;
    cell->SetItemData(shop);
    Run("click RoleBagForm/bag/grid/1000\nwait 0.1\n");
    EXPECT_TRUE(shop->isShowTips);
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_ROLE_BAG) << "the first tap only allows the tip";
    Run("click RoleBagForm/bag/grid/1000\nwait 0.1\n");
    EXPECT_EQ(OpenedWith("ItemTips"), CodeShare::TipsOpenType::NPCShopSell);
}

// The bag cells in repair mode and what they draw by the item: the border on every piece of
// equipment with the repair button only for one that wears out, a gem's count and second icon
// without quality frame, the element stages' last level and count as a Roman numeral, the
// item effects of one, two and three names, the ring's size.
TEST_F(BagWindowTest, TheBagCellsDrawRepairGemsStagesAndEffects) {
    // Durability is set apart from the type so that the cases below can give a ring durability and
    // a helmet none.
    auto worn = [](uint32_t type, uint32_t durability) {
        itemwire::ItemFields r = itemwire::Equipment(type, {});
        r.equipment.itemDurability = durability;
        return r;
    };
    itemwire::ItemFields stages = Stack(kErtlItem, 1);
    stages.itemStatus |= itemwire::Bit(4);  // the element stage section
    // Three stages with the last one {4, 2}: the cell is expected to show "4", the first number of
    // that last stage, and the Roman numeral three for how many there are.
    stages.itemErtl = {{1, 0}, {2, 1}, {4, 2}};
    Block block;
    block.bagCapacity = 10;
    block.bag = {{0, worn(kRing, 5)},    {1, worn(kHelmet, 0)}, {2, worn(kArmor, 10)}, {3, Stack(kStackGem, 12)},
                 {4, stages},            {5, Stack(kFx2, 1)},   {6, Stack(kFx1, 1)},   {7, Stack(kFx3, 1)}};
    Load(block);
    // The NPC's guid as argument opens the bag in repair mode; without it the borders checked
    // below would not show.
    CodeShare::PushMainForm("RoleBagForm", std::make_shared<CodeShare::FormParamter>(ObjGUID{4242}));
    Run("wait 0.1\n");
    auto at = [](int cell, const std::string& part) {
        return CodeShare::UiScript::Resolve("RoleBagForm/bag/grid/" + std::to_string(1000 + cell) + "/" + part);
    };
    // A part that does not exist counts as not shown, so this helper cannot tell a hidden part
    // from a missing one. The text helper below does no such check and needs a part that is there.
    auto shown = [&](int cell, const std::string& part) {
        plaf::GameObject* o = at(cell, part);
        return o && o->ActiveSelf();
    };
    auto text = [&](int cell, const std::string& part) { return at(cell, part)->GetComponent<plaf::Label>()->Text(); };

    struct Repair {
        int cell;
        bool button;
        const char* what;
    };
    // The repair button needs both a kind of equipment that wears out and durability above 0: the
    // ring has 5 but does not wear, the helmet has 0, and the armour with 10 meets both. The
    // border appears in all three cases.
    for (const Repair& c : {Repair{0, false, "a ring does not wear out"}, Repair{1, false, "a helmet of durability 0"},
                            Repair{2, true, "armour that wears out"}}) {
        EXPECT_TRUE(shown(c.cell, "border")) << c.what;
        EXPECT_EQ(shown(c.cell, "border/fix"), c.button) << c.what;
    }
    EXPECT_FALSE(shown(3, "border")) << "a gem is no equipment";
    EXPECT_FALSE(shown(2, "model")) << "armour without a model row keeps its icon";
    // 84 times 0.30 is 25.2, and the fraction is dropped.
    EXPECT_EQ(at(0, "item/size")->GetComponent<plaf::Sprite>()->width, 25) << "30 percent of the 84 wide frame";

    EXPECT_EQ(text(3, "item/num"), "12");
    EXPECT_TRUE(shown(3, "item/special"));
    // The second icon is compared with the first by sprite name, so the test holds whatever sprite
    // the gem's row names.
    EXPECT_EQ(at(3, "item/special")->GetComponent<plaf::Sprite>()->spriteName,
              at(3, "item/icon")->GetComponent<plaf::Sprite>()->spriteName);
    EXPECT_FALSE(shown(3, "item/quality"));
    EXPECT_TRUE(shown(2, "item/quality"));

    EXPECT_TRUE(shown(4, "item/ertl"));
    EXPECT_EQ(text(4, "item/ertl"), "4");
    EXPECT_EQ(text(4, "item/num"), "\u2162");
    EXPECT_FALSE(shown(4, "item/quality")) << "an element stage item has no quality frame";
    EXPECT_FALSE(shown(3, "item/ertl"));

    EXPECT_TRUE(shown(5, "item/icon/_back_sfx") && shown(5, "item/icon/_front_sfx")) << "two names: back and front";
    EXPECT_TRUE(shown(6, "item/icon/_front_sfx"));
    EXPECT_FALSE(shown(6, "item/icon/_back_sfx")) << "one name: the front only";
    // Here the children themselves must be missing, which is stricter than being hidden: an item
    // with three names must not even create the effect objects.
    EXPECT_EQ(at(7, "item/icon/_back_sfx"), nullptr) << "three names change nothing";
    EXPECT_EQ(at(7, "item/icon/_front_sfx"), nullptr);
}

// Which cells an item event redraws: another item's property change every equipment cell and
// no bag cell; the bag cell's own item its cell; the batch-sale refresh and the hero's
// equipped-mount property every bag cell.
TEST_F(BagWindowTest, ItemEventsRedrawTheCellsTheyConcern) {
    Block block;
    block.bagCapacity = 5;
    block.bag = {{0, Stack(kHp10, 2)}, {1, Stack(kHp40, 3)}};
    block.equipment = {{0, itemwire::Equipment(kSword, {})}};
    Load(block);
    Run("open RoleBagForm\nwait 0.1\n");
    auto cell = [](const std::string& grid, int n) {
        return CodeShare::UiScript::Resolve("RoleBagForm/" + grid + "/grid/" + std::to_string(1000 + n))->GetComponent<CodeShare::UIItemSlot>();
    };
    // Gives one character for each cell, cell 0 first, so "01000" means that just the second cell
    // waits for a redraw.
    auto dirty = [&](const std::string& grid, int count) {
        std::string marks;
        for (int n = 0; n < count; ++n) marks += cell(grid, n)->IsDirty() ? '1' : '0';
        return marks;
    };
    // All cells must start clean, as a mark left from the opening would look like the work of the
    // first event. For the same reason a short wait follows between events, in which the cells
    // redraw and lose their marks.
    ASSERT_EQ(dirty("bag", 5) + dirty("equip", 15), std::string(20, '0'));
    // The item has the same type as the potions in bag cell 0 but is another object, so a cell
    // that compared types would be marked here by mistake.
    const std::shared_ptr<Item> other = Item::FakeFromItemTypeID(kHp10, 1);
    // Events are queued and reach the cells in Update, so the marks are read after it.
    bus.AddNewEvent(MPETypes::OnItemPropChanged, 0, {other});
    bus.Update();
    EXPECT_EQ(dirty("bag", 5), "00000");
    EXPECT_EQ(dirty("equip", 15), std::string(15, '1'));
    Run("wait 0.1\n");

    bus.AddNewEvent(MPETypes::OnItemCountChanged, 0, {Storage().GetBagItem(1)});
    bus.Update();
    EXPECT_EQ(dirty("bag", 5), "01000");
    EXPECT_EQ(dirty("equip", 15), std::string(15, '0'));
    Run("wait 0.1\n");

    bus.AddNewEvent(MPETypes::REFRESH_BAG_SELECT_ITEM);
    bus.Update();
    EXPECT_EQ(dirty("bag", 5), "11111") << "every bag cell";
    Run("wait 0.1\n");

    // The hero's property change arrives at once, without the bus. Property 41, next to the right
    // one, is tried first and must leave the cells clean, which is why no wait is needed before
    // 42.
    Hero::Instance().BoardCastAttrDataChanged(41);
    EXPECT_EQ(dirty("bag", 5), "00000");
    Hero::Instance().BoardCastAttrDataChanged(42);
    EXPECT_EQ(dirty("bag", 5), "11111") << "the equipped mount";
    EXPECT_EQ(dirty("equip", 15), std::string(15, '0'));
}

// The equipment bar's sizes: a weapon by its third class from global values 245/246, other
// equipment by sub class from 158/159; an element past 159's list leaves the size with one
// warning. The other-item click opens the tips without an open type.
TEST_F(BagWindowTest, EquipmentCellsTakeTheirSizesFromTheirGlobalValues) {
    AddRecordingWindow("EquipTips");
    Block block;
    block.equipment = {{0, itemwire::Equipment(kSword, {})}, {1, itemwire::Equipment(kHelmet, {})},
                       {2, itemwire::Equipment(kArmor, {})}, {3, itemwire::Equipment(kHoleEquip, {})}};
    Load(block);
    // The log is cleared just before the window opens, so the single warning counted below comes
    // from drawing the cells and not from loading the fixture.
    log.Clear();
    Run("open RoleBagForm\nwait 0.1\n");
    auto width = [](int n) {
        return CodeShare::UiScript::Resolve("RoleBagForm/equip/grid/" + std::to_string(1000 + n) + "/item/size")
            ->GetComponent<plaf::Sprite>()
            ->width;
    };
    // The widths are the percentage of 84 with the fraction dropped: 75.6 gives 75, 42 stays and
    // 58.8 gives 58. The last item has no entry in the list and keeps the full 84.
    EXPECT_EQ(width(0), 75) << "90 percent of 84";
    EXPECT_EQ(width(1), 42) << "50 percent";
    EXPECT_EQ(width(2), 58) << "70 percent, truncated";
    EXPECT_EQ(width(3), 84) << "left as the template had it";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "global value 159"), 1u);

    auto* sword = Window<equipxiuliSlot>("RoleBagForm/equip/grid/1000");
    ASSERT_NE(sword, nullptr);
    // The handler is called directly, so the test does not depend on a widget being wired to it.
    sword->OnClickShowOtherItem();
    Run("wait 0.1\n");
    EXPECT_EQ(OpenedWith("EquipTips"), CodeShare::TipsOpenType::None);
}

// The two cells on their own templates of the gui bundle, with every widget and bare: the bare
// ones draw what they have and skip the rest.
TEST_F(BagWindowTest, TheCellTemplatesDrawWithAndWithoutTheirOptionalWidgets) {
    const std::shared_ptr<plaf::AssetBundle> gui = uitest::GuiBundle();
    ASSERT_NE(gui, nullptr);
    Block block;
    block.bag = {{0, Stack(kStackGem, 12)}};
    block.equipment = {{0, itemwire::Equipment(kSword, {})}};
    Load(block);
    plaf::GameObject* root = plaf::GameObject::Create("cells");
    // A missing asset, or one that is not a prefab, gives null for the caller to assert on. The
    // cells hang under one root so that a single destroy removes them all.
    auto make = [&](const std::string& name) {
        auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(name));
        plaf::GameObject* cell = prefab ? prefab->Instantiate() : nullptr;
        if (cell) cell->SetParent(root, false);
        return cell;
    };
    for (const char* name : {"bagxiuliSlot", "bagxiuliSlotBare"}) {
        plaf::GameObject* cell = make(name);
        ASSERT_NE(cell, nullptr) << name;
        auto* slot = cell->GetComponent<bagxiuliSlot>();
        slot->SetItemData(std::make_shared<xiuliData>(true, ObjGUID(), Storage().GetBagItem(0), false));
        // Dirty(true) draws the cell within the call, which is why the checks follow without
        // stepping a frame.
        slot->Dirty(true);
        EXPECT_TRUE(cell->FindChild("item")->ActiveSelf()) << name;
        EXPECT_EQ(slot->itemNum->Text(), "12") << name;
        // Proves that the bare template really lacks the widget; otherwise the loop would run the
        // full template's path twice and show nothing about the missing one.
        EXPECT_EQ(slot->specialIcon.Get() != nullptr, std::string(name) == "bagxiuliSlot");
        if (slot->specialIcon) {
            EXPECT_TRUE(slot->specialIcon->GetGameObject()->ActiveSelf());
        }
    }
    for (const char* name : {"equipxiuliSlot", "equipxiuliSlotBare"}) {
        plaf::GameObject* cell = make(name);
        ASSERT_NE(cell, nullptr) << name;
        auto* slot = cell->GetComponent<equipxiuliSlot>();
        // The item comes from the equipment storage and not from the bag, since the size of an
        // equipment cell is taken by the equipment's class.
        slot->SetItemData(std::make_shared<xiuliData>(false, ObjGUID(), Storage().Find(ItemSlotType::ItemSlotEquipType, 0), false));
        slot->Dirty(true);
        EXPECT_TRUE(cell->FindChild("item")->ActiveSelf()) << name;
        if (slot->size) {
            EXPECT_EQ(slot->size->width, 75) << "90 percent of 84";
        }
    }
    plaf::GameObject::DestroyImmediate(root);
}

TEST_F(BagWindowTest, ABagOfNoCapacityHasNoPagesOrMarkers) {
    Block block;
    block.bagCapacity = 0;
    Load(block);
    Run("open RoleBagForm\nwait 0.1\n");
    RoleBagForm* bag = Window<RoleBagForm>("RoleBagForm");
    ASSERT_NE(bag, nullptr);
    // No capacity gives no padded page either: the list stays empty and is not filled up to one
    // page of 25.
    EXPECT_TRUE(bag->bagItemList.empty());
    EXPECT_EQ(bag->maxPage, 0);
    EXPECT_TRUE(bag->selectItemGrid->DataProvider()->empty());
}

// An NPC's repair function opens the bag in repair mode, filling each grid once; the main
// screen's bag button later opens it without; the repair button toggles the mode and refills.
TEST_F(BagWindowTest, TheRepairModeFollowsTheNpcAndTheRepairButton) {
    Block block;
    block.bagCapacity = 10;
    block.bag = {{0, itemwire::Equipment(kSword, {})}};
    block.equipment = {{0, itemwire::Equipment(kSword, {})}};
    Load(block);
    const ObjGUID npc{4242};
    // The form is pushed with the guid directly, as the script's open command in these tests
    // passes no argument.
    CodeShare::PushMainForm("RoleBagForm", std::make_shared<CodeShare::FormParamter>(npc));
    Run("wait 0.1\n");
    RoleBagForm* bag = Window<RoleBagForm>("RoleBagForm");
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->isFixOpen());
    EXPECT_EQ(bag->m_fixNPCGuid, npc);
    EXPECT_NE(Model("RoleBagForm/bag/grid/1000")->mResID, 0u) << "the bag filled";
    EXPECT_NE(Model("RoleBagForm/equip/grid/1000")->mResID, 0u) << "the equipment filled";
    EXPECT_TRUE(CodeShare::UiScript::Resolve("RoleBagForm/bag/grid/1000/border")->ActiveSelf());
    EXPECT_FALSE(CodeShare::UiScript::Resolve("RoleBagForm/bag/grid/1001/border")->ActiveSelf()) << "an empty cell has none";
    // The guid is handed on to the records as well as kept by the form, so a cell can reach the
    // NPC by its own record.
    EXPECT_EQ(std::dynamic_pointer_cast<xiuliData>(bag->bagItemList[0])->npcGUID, npc);
    EXPECT_TRUE(CodeShare::UiScript::Resolve("RoleBagForm/btnFix/light")->ActiveSelf());

    // The same pointer is used after closing and opening again because the window is pooled. That
    // is what makes the check worth having: the mode and guid of the first opening must not
    // survive in the reused form.
    Run("click RoleBagForm/btnClose\nwait 0.5\nopen RoleBagForm\nwait 0.1\n");
    EXPECT_FALSE(bag->isFixOpen()) << "the main screen's opening has no NPC";
    EXPECT_TRUE(bag->m_fixNPCGuid.IsNull());
    EXPECT_FALSE(CodeShare::UiScript::Resolve("RoleBagForm/bag/grid/1000/border")->ActiveSelf());

    // Holding the old record keeps its memory in use, so a new record cannot get the same address
    // and the comparison at the end is a reliable sign of a refill.
    const CodeShare::UIItemDataPtr before = bag->bagItemList[0];
    Run("click RoleBagForm/btnFix\nwait 0.1\n");
    EXPECT_TRUE(bag->isFixOpen());
    EXPECT_TRUE(CodeShare::UiScript::Resolve("RoleBagForm/bag/grid/1000/border")->ActiveSelf());
    Run("click RoleBagForm/btnFix\nwait 0.1\n");
    EXPECT_FALSE(bag->isFixOpen()) << "twice returns to the first mode";
    EXPECT_NE(bag->bagItemList[0], before) << "each switch refills";
}

TEST_F(BagWindowTest, ADragTurnsThePageOnlyPastThirtyUnitsWithinTheBag) {
    Block block;
    block.bagCapacity = 40;  // two pages of 25
    Load(block);
    Run("open RoleBagForm\nwait 0.1\n");
    RoleBagForm* bag = Window<RoleBagForm>("RoleBagForm");
    ASSERT_NE(bag, nullptr);
    plaf::GameObject* panel = CodeShare::UiScript::Resolve("RoleBagForm/bag");
    auto* spring = panel->GetComponent<plaf::SpringPanel>();
    struct Case {
        int32_t page;
        float x;
        int32_t after;
    };
    // A page is 720 wide, so page 1 rests at -720 and the distance is counted from there. At -690
    // the drag is exactly 30 and does not turn, while -680 is 40 and goes back a page. The drags
    // to 40 and -800 are long enough but have no page to go to.
    for (const Case& c : {Case{0, -25, 0}, {0, -31, 1}, {0, 40, 0}, {1, -745, 1}, {1, -800, 1}, {1, -690, 1}, {1, -680, 0}}) {
        // Page and position are set by hand and the drag's end is called directly, which makes
        // each case independent of where the one before left the panel.
        bag->currentPageIndex = c.page;
        plaf::Vector3 at = panel->GetTransform().LocalPosition();
        at.x = c.x;
        panel->GetTransform().SetLocalPosition(at);
        bag->onDragFinished();
        EXPECT_EQ(bag->currentPageIndex, c.after) << c.page << " at " << c.x;
        // The target is set whether or not the page changed, so a drag that was too short springs
        // back to the page it came from.
        EXPECT_FLOAT_EQ(spring->target.x, -720.0f * static_cast<float>(c.after)) << c.page << " at " << c.x;
        EXPECT_TRUE(spring->Enabled());
        EXPECT_EQ(bag->selectItemGrid->SelectIndex(), c.after) << "the page's marker";
    }
}

// Item events refill the bag on its page with the model renders kept; closing resets them.
// The selected cell's model spins, the one left stops.
TEST_F(BagWindowTest, ItemEventsRefillOnThePageAndTheSelectedModelSpins) {
    AddRecordingWindow("EquipTips");
    Block block;
    block.bagCapacity = 40;
    block.bag = {{0, itemwire::Equipment(kSword, {})}, {1, itemwire::Equipment(kSword, {})}};
    Load(block);
    Run("open RoleBagForm\nwait 0.1\n");
    RoleBagForm* bag = Window<RoleBagForm>("RoleBagForm");
    ASSERT_NE(bag, nullptr);
    // The page is moved away from 0 first, since a refill that fell back to the first page would
    // go unnoticed otherwise.
    bag->currentPageIndex = 1;
    const CodeShare::UIItemDataPtr before = bag->bagItemList[0];
    bus.AddNewEvent(MPETypes::OnItemArrange);
    bus.Update();
    EXPECT_NE(bag->bagItemList[0], before) << "refilled";
    EXPECT_EQ(bag->currentPageIndex, 1);
    EXPECT_EQ(bag->selectItemGrid->SelectIndex(), 1) << "the page's marker again";
    // The flag is shared by all models. It stays false through a refill, so the renders are kept,
    // and becomes true when the window closes.
    EXPECT_FALSE(Icon3DModel::ResetRenderer);
    const CodeShare::UIItemDataPtr refilled = bag->bagItemList[0];
    // This event is sent after the refilled record was stored, so an unchanged pointer shows that
    // the list was left alone.
    bus.AddNewEvent(MPETypes::OnItemCountChanged);
    bus.Update();
    EXPECT_EQ(bag->bagItemList[0], refilled) << "a count change is not the bag's event";

    // Selecting goes from cell 1 to cell 0, because the stop can be seen only on a cell that was
    // spinning before.
    bag->bagItemGrid->SelectItemSlot(1);
    EXPECT_TRUE(Model("RoleBagForm/bag/grid/1001")->mRotate);
    bag->bagItemGrid->SelectItemSlot(0);
    EXPECT_TRUE(Model("RoleBagForm/bag/grid/1000")->mRotate);
    EXPECT_FALSE(Model("RoleBagForm/bag/grid/1001")->mRotate) << "the cell left stops";

    Run("click RoleBagForm/btnClose\nwait 0.5\n");
    EXPECT_TRUE(Icon3DModel::ResetRenderer);
}

// The cells of the warehouse's bag list, built from the parts they read.
class BagCellTest : public BagWindowTest {
protected:
    // Builds a cell without a template. The root is inactive while the component is added and its
    // parts are assigned, and it is activated last, so nothing that runs on activation meets an
    // unset part. The root is remembered for TearDown.
    BagItemDataSlot* Cell() {
        plaf::GameObject* root = plaf::GameObject::Create("cell");
        roots.push_back(root);
        root->SetActive(false);
        auto* cell = root->AddComponent<BagItemDataSlot>();
        auto child = [&](const char* name) { return plaf::GameObject::Create(name, root); };
        cell->itemObj = plaf::Ref<plaf::GameObject>(child("item"));
        cell->itemQuality = plaf::Ref<plaf::Sprite>(child("quality")->AddComponent<plaf::Sprite>());
        // A width of 100 makes the expected sizes equal to the percentages themselves.
        cell->itemQuality->width = 100;
        cell->size = plaf::Ref<plaf::Sprite>(child("size")->AddComponent<plaf::Sprite>());
        cell->itemIcon = plaf::Ref<plaf::Sprite>(child("icon")->AddComponent<plaf::Sprite>());
        cell->careerLimitObj = plaf::Ref<plaf::GameObject>(child("career"));
        cell->attLimitObj = plaf::Ref<plaf::GameObject>(child("requirement"));
        for (auto* button : {&cell->checkInfoBtn, &cell->breakBtn, &cell->accessBtn}) *button = plaf::Ref<plaf::GameObject>(child("mode"));
        root->SetActive(true);
        return cell;
    }
    // Sets the item and redraws at once, so the parts can be read right after the call.
    static void Show(BagItemDataSlot* cell, const std::shared_ptr<Item>& item) {
        cell->SetItemData(item);
        cell->Dirty(true);
    }
    std::shared_ptr<Item> Forged(uint32_t type, uint32_t forge) {
        itemwire::ItemFields fields = itemwire::Equipment(type, {});
        fields.equipment.itemEquipForgeLevel = forge;
        return Loaded(fields);
    }
    void TearDown() override {
        // The cells are destroyed before the base tears down, while the services they were made
        // with are still in place.
        for (plaf::GameObject* root : roots) plaf::GameObject::DestroyImmediate(root);
        BagWindowTest::TearDown();
    }
    std::vector<plaf::GameObject*> roots;
};

// Necklaces and rings take the percentage of their listed position (262) in the stride of
// 263; other equipment takes the quality frame's width.
TEST_F(BagCellTest, OrnamentsTakeTheirSizeFromTheGlobalLists) {
    BagItemDataSlot* cell = Cell();
    for (auto [type, width] : {std::pair{kNecklace, 60}, {kRing, 30}, {kSword, 100}}) {
        // The width is reset to a value no case expects, so a draw that leaves it alone fails
        // instead of passing on the width of the case before.
        cell->size->width = 1;
        Show(cell, Loaded(itemwire::Equipment(type, {})));
        EXPECT_EQ(cell->size->width, width) << type;
    }
}

TEST_F(BagCellTest, TheRequirementMarkShowsOnlyForARealShortfall) {
    constexpr uint32_t kConstitution = static_cast<uint32_t>(PotentialType::Constitution);
    BagItemDataSlot* cell = Cell();
    struct Case {
        const char* what;
        uint32_t type, forge;
        int32_t potential;
        bool career, requirement;
    };
    // Each row changes one thing: the high armour fails by level although the potential of 1000 is
    // ample, and the potentials come in pairs one apart, 100 and 99 or 180 and 179, to fix the
    // limit exactly. The sword shows that the career mark comes without the requirement mark.
    for (const Case& c : {
             Case{"an item of a higher level", kHighArmor, 0, 1000, false, true},
             {"the base requirement met", kReqArmor, 0, 100, false, false},
             {"the base requirement missed", kReqArmor, 0, 99, false, true},
             // forge 3 between the rows of levels 1 (100) and 5 (60): 100 + (100 - 10 x 2) = 180
             {"a forged requirement between the rows met", kReqArmor, 3, 180, false, false},
             {"a forged requirement between the rows missed", kReqArmor, 3, 179, false, true},
             {"a forge past the last row has no high row and adds nothing", kReqArmor, 7, 100, false, false},
             {"equipment for other careers", kSword, 0, 1000, true, false},
         }) {
        // The potential lives in the shared hero and carries over from case to case, so it is set
        // again before each draw.
        Hero::Instance().SetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(kConstitution)), c.potential);
        Show(cell, Forged(c.type, c.forge));
        EXPECT_EQ(cell->careerLimitObj->ActiveSelf(), c.career) << c.what;
        EXPECT_EQ(cell->attLimitObj->ActiveSelf(), c.requirement) << c.what;
    }
}

TEST_F(BagCellTest, TheForgedRequirementStaysBetweenItsRows) {
    // The step is (60 - 100) / (5 - 1) = -10, and forge 3 is two levels above the low row, so 100
    // - 20 = 80 is added to the 100 already in the group. Done with unsigned numbers the
    // difference would wrap to a huge value.
    EquipForgeAtt low, high;
    low.level = 1;
    low.reqAttValues = {100, 10};
    high.level = 5;
    high.reqAttValues = {60, 50};
    std::map<uint32_t, double> group{{1, 100}};
    BagItemDataSlot::AddForgedRequirement(group, high, low, std::vector<uint32_t>{1, 2}, 3, false);
    EXPECT_DOUBLE_EQ(group[1], 180) << "a falling requirement: step -10, not a wrapped one";
    // The group had no entry for attribute 2. It gets the plain 10 of the low row, and not the 30
    // that two steps of 10 would make.
    EXPECT_DOUBLE_EQ(group[2], 10) << "a new attribute takes the low row's value";
    // With both rows at level 1 the level difference is 0, so the step must not be divided by it.
    // The low row's 100 is then added to the 0 in the group.
    high.level = 1;
    group = {{1, 0}};
    BagItemDataSlot::AddForgedRequirement(group, high, low, std::vector<uint32_t>{1, 2}, 1, false);
    EXPECT_DOUBLE_EQ(group[1], 100) << "rows of one level: no step";
}

// The two stacks, one of 1 and one of 3, serve the split at the end; the part between concerns the
// three mode buttons with the warehouse closed and open.
TEST_F(BagCellTest, TheWarehouseModesNeedAWarehouseWindow) {
    Block block;
    block.bag = {{2, Stack(kHp10, 1)}, {3, Stack(kHp10, 3)}};
    Load(block);
    BagItemDataSlot* cell = Cell();
    Show(cell, Storage().GetBagItem(2));
    cell->SetClickEvent();
    EXPECT_FALSE(cell->checkInfoBtn->ActiveSelf()) << "no warehouse window: every mode off";
    // The call has nothing to check afterwards: it must simply return when there is no warehouse
    // window.
    cell->OnClickAccess();  // no warehouse to refill

    {
        Run("open CangKuWindow\nwait 0.1\n");
        CangKuWindow* warehouse = CangKuWindow::GetInstance();
        ASSERT_NE(warehouse, nullptr);
        // Two flags are set at the same time on purpose, to show that the modes exclude each other
        // and that the access button is the one left on.
        warehouse->isOpenCheckInfo = warehouse->isOpenAccess = true;
        BagItemDataSlot* modes = Cell();
        for (auto* button : {&modes->checkInfoBtn, &modes->breakBtn, &modes->accessBtn})
            *button = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("button", modes->GetGameObject()));
        modes->SetClickEvent();
        EXPECT_FALSE(modes->checkInfoBtn->ActiveSelf());
        EXPECT_FALSE(modes->breakBtn->ActiveSelf());
        EXPECT_TRUE(modes->accessBtn->ActiveSelf()) << "the last flag set wins";
        Show(modes, Storage().GetBagItem(3));
        // The last entry is kept before the click, and a different pointer afterwards shows that
        // the warehouse built its list again.
        const CodeShare::UIItemDataPtr emptyCell = warehouse->bagItemList.back();
        modes->OnClickAccess();
        EXPECT_NE(warehouse->bagItemList.back(), emptyCell) << "the warehouse refilled";
        Run("click CangKuWindow/btnClose\nwait 0.5\n");
    }

    // This cell still shows the stack of 1, and the warehouse was closed above, so an empty window
    // stack means that no split window was opened.
    cell->OnClickBreak();
    EXPECT_EQ(Top(), nullptr) << "a stack of 1 is not split";
    Show(cell, Storage().GetBagItem(3));
    cell->OnClickBreak();
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_SPLITVIEW);
}

// The cell has to be clean before the first property, or a mark left from Show would hide what 41
// and 42 do. The hero's change reaches the cell without a bus update.
TEST_F(BagCellTest, OnlyTheEquippedMountPropertyRedrawsTheCell) {
    BagItemDataSlot* cell = Cell();
    Show(cell, Loaded(itemwire::Equipment(kSword, {})));
    ASSERT_FALSE(cell->IsDirty());
    Hero::Instance().BoardCastAttrDataChanged(41);
    EXPECT_FALSE(cell->IsDirty());
    Hero::Instance().BoardCastAttrDataChanged(42);
    EXPECT_TRUE(cell->IsDirty());
}

TEST_F(BagWindowTest, TheSourceWindowListsTheRowsThatExist) {
    const jumpsource* entry = db.tblJumpsource->GetEntry(kHp10);
    ASSERT_NE(entry, nullptr);
    // The form takes two arguments, the source entry and the item type, and each supplies a
    // different part: the entry the list, the type the item cell.
    CodeShare::PushMainForm("ItemSourceForm", std::make_shared<CodeShare::FormParamter>(entry, kHp10));
    const std::string dump = Run("wait 0.1\ndump\n");
    auto* form = Window<ItemSourceForm>("ItemSourceForm");
    ASSERT_NE(form, nullptr) << dump;
    // The entry names a row 9 that the table does not have. It is left out of the list and makes
    // no empty line, and the rows that exist keep their order.
    ASSERT_EQ(form->itemList.size(), 2u) << "row 9 is missing";
    EXPECT_EQ(std::static_pointer_cast<JumpSourceItemData>(form->itemList[0])->BaseData().id, kSourceSplit);
    EXPECT_EQ(std::static_pointer_cast<JumpSourceItemData>(form->itemList[1])->BaseData().id, kSourceUnknownWindow);
    EXPECT_EQ(Window<plaf::Label>("ItemSourceForm/item/count")->Text(), "1");
    // The slot and its item are asserted before the next line reads through them.
    ASSERT_TRUE(form->itemSlot && form->itemSlot->mItem) << "the generic cell holds the item";
    EXPECT_EQ(form->itemSlot->mItem->GetItemTypeID(), kHp10);

    // The source's button opens its window with no arguments; an unknown window opens nothing.
    Run("click ItemSourceForm/sources/grid/1001/go\nwait 0.1\n");
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_ITEM_SOURCE);
    Run("click ItemSourceForm/sources/grid/1000/go\nwait 0.1\n");
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_SPLITVIEW);
    EXPECT_NE(Run("dump\n").find("splitView kind="), std::string::npos);
}

// The equipment growth's consume cell opens the window with no source entry and the type id:
// the item shows with an empty list, also in the pooled window that listed sources before and
// that was first opened for an id without an item.
TEST_F(BagWindowTest, TheSourceWindowWithoutAnEntryShowsTheItemAndNoSources) {
    // The three openings use one pooled form in an order chosen to leave traces: first an id
    // without an item, then an item with sources, then the sword with neither entry nor sources.
    // The checks below look for remains of the first two.
    CodeShare::PushMainForm("ItemSourceForm", std::make_shared<CodeShare::FormParamter>(std::any(), kUnknown));
    Run("wait 0.1\nclick ItemSourceForm/btnClose\nwait 0.5\n");
    CodeShare::PushMainForm("ItemSourceForm", std::make_shared<CodeShare::FormParamter>(db.tblJumpsource->GetEntry(kHp10), kHp10));
    Run("wait 0.1\nclick ItemSourceForm/btnClose\nwait 0.5\n");
    CodeShare::PushMainForm("ItemSourceForm", std::make_shared<CodeShare::FormParamter>(std::any(), kSword));
    Run("wait 0.1\n");
    auto* form = Window<ItemSourceForm>("ItemSourceForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->itemID, kSword);
    EXPECT_TRUE(form->itemList.empty());
    // The row's object is still there from the opening before and has only been switched off, so
    // it is the active state that is checked.
    EXPECT_FALSE(CodeShare::UiScript::Resolve("ItemSourceForm/sources/grid/1000")->ActiveSelf()) << "no row of the last item";
    EXPECT_EQ(Window<plaf::Label>("ItemSourceForm/item/count")->Text(), "1");
    // The unknown id of the first opening had no item to show, so the cell must be visible again
    // for the sword, its parents included.
    EXPECT_TRUE(form->itemSlot->GetGameObject()->ActiveInHierarchy()) << "the item cell";
}

// The player-shop button shows from the level of global value 148 or after a rebirth and
// opens the shop of the hero; the four hook buttons open nothing.
TEST_F(BagWindowTest, ThePlayerShopButtonAndTheHookButtons) {
    AddRecordingWindow("PlayerShopForm");
    using PP = ObjectDef::PLAYER_PROPERTIES;
    Block block;
    Load(block);
    Run("open RoleBagForm\nwait 0.1\n");
    // The hero's level is 5 below the limit and there is no rebirth yet, so neither condition for
    // the button is met.
    EXPECT_FALSE(CodeShare::UiScript::Resolve("RoleBagForm/btnPlayerShop")->ActiveSelf()) << "level 50 of 55";
    Run("click RoleBagForm/btnDecompose\nclick RoleBagForm/btnRepair\nclick RoleBagForm/btnSuit\nclick RoleBagForm/btnZhenbao\nwait 0.1\n");
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_ROLE_BAG);
    Run("click RoleBagForm/btnClose\nwait 0.5\n");

    // One rebirth is enough although the level stays at 50, which shows that the two conditions
    // are alternatives.
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_REBORN_NUM), 1);
    Run("open RoleBagForm\nwait 0.1\nclick RoleBagForm/btnPlayerShop\nwait 0.1\n");
    auto* shop = Window<uitest::TestForm>("PlayerShopForm");
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->lastArg, nullptr);
    // ArgAs gives a pointer that is checked before use, as the argument might hold another type
    // than the guid.
    const ObjGUID* owner = CodeShare::ArgAs<ObjGUID>(shop->lastArg->mArg0);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(*owner, Hero::Instance().Guid());
}

TEST_F(BagWindowTest, TheExtensionBagsOpenOnlyWhenThereAreSome) {
    std::vector<std::string> prompts;
    // The lambda refers to a local vector, so the hook is taken away again at the end of the test,
    // before the vector is gone.
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    Block block;
    Load(block);
    Run("open RoleBagForm\nwait 0.1\nclick RoleBagForm/btnExpand\nwait 0.1\n");
    EXPECT_EQ(prompts.size(), 1u) << "no extension bag: the prompt";
    EXPECT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_ROLE_BAG);

    // Loading again while the bag window stays open shows that the number of extension bags is
    // looked up at the click and not remembered from the opening. The two bags of 8 must then
    // appear as 2 in the form.
    block.extensionBags = {{8, {}}, {8, {}}};
    Load(block);
    Run("click RoleBagForm/btnExpand\nwait 0.1\n");
    ASSERT_EQ(Top()->GetFormType(), CodeShare::FormType::FORM_TYPE_EXBAG);
    const auto* bags = dynamic_cast<EXBagForm*>(Top());
    ASSERT_NE(bags, nullptr);
    EXPECT_EQ(bags->m_ExBagNum, 2);
    PromptPort::Get().PopPromptBubblingBox = nullptr;
}

} // namespace
} // namespace bagwindowtest
