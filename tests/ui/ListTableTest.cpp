// List tables: grouped rows by category in first-appearance order, rebinding, the
// single-open rhythm (row 0 opens one frame later; a header click switches rows), the
// background stretched to the open grid, multi-open rows opened by a selection, the flat
// slot table's selection rules and the toolkit table's stacking by widget bounds.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Table.h"
#include "platform/ui/UiInput.h"
#include "ui/UiClassFields.h"
#include "ui/UiTestSupport.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/lists/UIItemTable.h"

namespace uitest {
namespace {

using namespace CodeShare;

// Tests tell records apart by their shared pointers, so two records of one category stay distinct
// even though they land in the same row.
struct CatRecord : UITableCategoryData {
    CatRecord(int category, int v) : value(v) {
        m_CategoryOfTable = category;
        // The name follows from the number: category 2 gives "cat2", the text the first grouped
        // test expects from CategoryName().
        m_CategoryName = "cat" + std::to_string(category);
    }
    int value;
};

// Adds nothing to UIItemSlot; it gives the cells a concrete type that can be registered under its
// own name.
class ListCell : public UIItemSlot {};

// A cell that cannot be selected.
class LockedCell : public UIItemSlot {
public:
    bool CanSelect() override { return false; }
};

// Called from the SetUp of both fixtures, and googletest runs SetUp before each test, so the
// static flag keeps the registration to once per process.
void RegisterCells() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = plaf::ComponentFactory::Instance();
    auto a = f.Register<ListCell>("ListCell");
    ItemSlotFields(a);
    auto b = f.Register<LockedCell>("LockedCell");
    ItemSlotFields(b);
}

// A cell object: a sprite `height` high (pivot top) with a ListCell.
plaf::GameObject* MakeCell(const std::string& name, plaf::GameObject* parent, int height) {
    plaf::GameObject* cell = plaf::GameObject::Create(name, parent);
    auto* w = cell->AddComponent<plaf::Sprite>();
    w->width = 400;
    w->height = height;
    // With the pivot at the top, a cell's local y is its upper edge, so cells stack at 0, -height,
    // -2 * height. The position checks below count on this.
    w->pivot = plaf::UiPivot::Top;
    cell->AddComponent<ListCell>();
    return cell;
}

class GroupedTableTest : public UiTest {
protected:
    // Builds the row template first and then the table that refers to it. The cell types are
    // registered before MakeCell puts a ListCell on an object.
    void SetUp() override {
        RegisterCells();
        // row template: header (button sending OnClickItem to the row), bg sprite 40 high,
        // grid of cells 100 high, the open and folded markers.
        rowTemplate = plaf::GameObject::Create("rowTemplate", templates);
        auto* row = rowTemplate->AddComponent<UITableItemGrid>();
        plaf::GameObject* header = plaf::GameObject::Create("header", rowTemplate);
        header->AddComponent<plaf::Button>();
        auto* send = header->AddComponent<plaf::ButtonMessage>();
        // The handler sits on the row object, not on the header, so the button has to name the row
        // as its target. The method is given as a string: renaming it in UITableItemGrid would
        // still compile here and only break the header clicks.
        send->target = plaf::Ref<plaf::GameObject>(rowTemplate);
        send->functionName = "OnClickItem";
        plaf::GameObject* bg = plaf::GameObject::Create("bg", rowTemplate);
        auto* bgSprite = bg->AddComponent<plaf::Sprite>();
        bgSprite->height = 40;
        bgSprite->pivot = plaf::UiPivot::Top;
        plaf::GameObject* gridObject = plaf::GameObject::Create("grid", rowTemplate);
        // The grid starts where the 40 high background ends, so an open row measures 40 plus 100
        // for each of its cells.
        gridObject->GetTransform().SetLocalPosition({0, -40, 0});
        auto* grid = gridObject->AddComponent<UIItemGrid>();
        grid->arrangement = plaf::Grid::Arrangement::Vertical;
        grid->cellHeight = 100;
        // The cell template is a child of the very grid it fills, yet it must not count as a cell:
        // the background test expects 300 for three records, not 400.
        grid->m_template = plaf::Ref<plaf::GameObject>(MakeCell("cell", gridObject, 100));
        row->m_Grid = plaf::Ref<UIItemGrid>(grid);
        row->m_bg = plaf::Ref<plaf::Sprite>(bgSprite);
        row->m_ActiveObjs = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("open", rowTemplate));
        row->m_InActiveObjs = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("folded", rowTemplate));

        plaf::GameObject* tableObject = plaf::GameObject::Create("table");
        table = tableObject->AddComponent<UIItemTable>();
        table->m_template = plaf::Ref<plaf::GameObject>(rowTemplate);
        // Both listeners write into the fixture, so a test can look at the last selection or clear
        // the list before the step it wants to observe. A switch is stored as the newly opened
        // row, then the row that was left.
        table->_OnSelect = [this](const UIItemDataPtr& d) { picked.push_back(d); };
        table->_OnSwitchTable = [this](UITableItemGrid* now, UITableItemGrid* old) { switches.push_back({now, old}); };
    }

    // DataProvider takes the address of a list, so the tests keep the result in a local variable
    // that lives as long as the binding is used.
    static UIItemDataList Records(std::initializer_list<int> categories) {
        UIItemDataList list;
        int v = 0;
        for (int c : categories) list.push_back(std::make_shared<CatRecord>(c, v++));
        return list;
    }
    // Hidden spare rows are included: after a rebinding to a single category this still returns
    // the three rows made earlier.
    std::vector<UITableItemGrid*> Rows() const { return table->getComponentsInChildren(); }
    static UIItemSlot* Cell(UITableItemGrid* row, int i) { return row->m_Grid->GetUIItemSlot(i); }

    plaf::GameObject* rowTemplate = nullptr;
    UIItemTable* table = nullptr;
    std::vector<UIItemDataPtr> picked;
    std::vector<std::pair<UITableItemGrid*, UITableItemGrid*>> switches;
};

// Records 3, 1, 3, 2, 1 make row 0 of category 3 (records 0 and 2), row 1 of category 1 (records 1
// and 4) and row 2 of category 2 (record 3). The order is that of first appearance, not of the
// numbers.
TEST_F(GroupedTableTest, RowsFollowTheFirstAppearanceOfEachCategoryAndSpareRowsAreHidden) {
    UIItemDataList five = Records({3, 1, 3, 2, 1});
    table->DataProvider(&five);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Category(), 3);
    EXPECT_EQ(rows[1]->Category(), 1);
    EXPECT_EQ(rows[2]->Category(), 2);
    EXPECT_EQ(rows[2]->CategoryName(), "cat2");
    // Object names are 1000 plus the position: row 1 is "1001", as the third cell of the flat
    // table is "1002".
    EXPECT_EQ(rows[1]->GetGameObject()->Name(), "1001");
    ASSERT_EQ(rows[0]->DataProvider().size(), 2u);
    EXPECT_EQ(rows[0]->DataProvider()[0], five[0]);
    EXPECT_EQ(rows[0]->DataProvider()[1], five[2]);
    for (UITableItemGrid* r : rows) EXPECT_FALSE(r->m_IsFoldActive) << "every binding folds every row";

    UIItemDataList two = Records({7, 7});
    table->DataProvider(&two);
    // Comparing the pointers shows that the same row objects came back in the same order. Only row
    // 0 is needed for category 7; rows 1 and 2 stay alive but lose their index and are hidden.
    ASSERT_EQ(Rows(), rows) << "rows are reused by position";
    EXPECT_EQ(rows[0]->Category(), 7);
    EXPECT_EQ(rows[0]->m_index, 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(rows[i]->m_index, -1);
        EXPECT_FALSE(rows[i]->GetGameObject()->ActiveSelf());
    }
}

TEST_F(GroupedTableTest, SingleOpenOpensTheFirstRowAFrameLaterAndAHeaderSwitchesRows) {
    table->m_bOnlyOpenSingleGrid = true;
    UIItemDataList list = Records({3, 1, 3, 2, 1});
    table->DataProvider(&list);
    auto rows = Rows();
    // Binding only folds the rows; the opening waits for the next frame, so nothing is open until
    // Step() has run.
    EXPECT_FALSE(rows[0]->m_IsFoldActive);
    Step();
    EXPECT_TRUE(rows[0]->m_IsFoldActive);
    EXPECT_EQ(rows[0]->m_SelectSlot.Get(), Cell(rows[0], 0));
    EXPECT_TRUE(Cell(rows[0], 0)->IsSelected());
    EXPECT_EQ(table->m_CurTableItem.Get(), rows[0]);
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(picked.back(), list[0]);
    // Drops the switch reported by the automatic opening, so the count further down covers the
    // header click alone.
    switches.clear();

    // Row 2 holds category 2, whose one record is list[3]. The click has to fold row 0, clear its
    // selection, open row 2 and select its first cell.
    plaf::UiInput::Click(rows[2]->GetGameObject()->FindChild("header"));
    EXPECT_FALSE(rows[0]->m_IsFoldActive);
    EXPECT_EQ(rows[0]->m_Grid->SelectItem(), nullptr);
    EXPECT_FALSE(Cell(rows[0], 0)->IsSelected());
    EXPECT_TRUE(rows[2]->m_IsFoldActive);
    EXPECT_EQ(rows[2]->m_Grid->SelectItem(), Cell(rows[2], 0));
    EXPECT_EQ(picked.back(), list[3]);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].first, rows[2]);
    EXPECT_EQ(switches[0].second, rows[0]);
    EXPECT_TRUE(rows[2]->m_ActiveObjs->ActiveSelf());
    EXPECT_FALSE(rows[2]->m_InActiveObjs->ActiveSelf());
    EXPECT_TRUE(rows[0]->m_InActiveObjs->ActiveSelf());
}

// Category 1 has three records, so the open grid is 3 * 100 = 300 high and the background 40 + 300
// = 340. Row 1 then begins at -340.
TEST_F(GroupedTableTest, TheBackgroundStretchesOverTheOpenGrid) {
    UIItemDataList list = Records({1, 1, 1, 2});
    table->DataProvider(&list);
    auto rows = Rows();
    EXPECT_EQ(rows[0]->m_bg->height, 40) << "folded";
    rows[0]->SwithItemStatus();
    EXPECT_EQ(rows[0]->GetHeightOfAllChildren(), 300);
    EXPECT_EQ(rows[0]->m_bg->height, 340);
    EXPECT_FLOAT_EQ(rows[1]->GetTransform().LocalPosition().y, -340) << "the table restacks its rows";

    UIItemDataList other = Records({5});
    table->DataProvider(&other);
    // An open row without records does not come out of a binding, since a row exists for a
    // category that has a record and is bound folded. The state is therefore set by hand before
    // RefreshGrids() computes the height again.
    rows[0]->m_datalist.clear();
    rows[0]->m_IsFoldActive = true;
    rows[0]->RefreshGrids();
    EXPECT_EQ(rows[0]->m_bg->height, 40) << "an empty row";
}

// Row 0 gets record 0 and row 1 gets records 1 and 2, so cell 1 of row 1 is list[2]. Single-open
// mode is left off here.
TEST_F(GroupedTableTest, MultiOpenRowsOpenWhenACellIsSelectedInThem) {
    UIItemDataList list = Records({1, 2, 2});
    table->DataProvider(&list);
    Step();
    auto rows = Rows();
    EXPECT_FALSE(rows[0]->m_IsFoldActive) << "no row opens by itself";
    // The selection goes straight to the grid, without a header click; it still has to open the
    // row and make it the table's current one.
    rows[1]->m_Grid->SelectItemSlot(1);
    EXPECT_TRUE(rows[1]->m_IsFoldActive);
    EXPECT_EQ(table->m_CurTableItem.Get(), rows[1]);
    EXPECT_EQ(table->GetSelectedData<CatRecord>(), list[2]);
    rows[0]->OnClickItem();
    EXPECT_TRUE(rows[0]->m_IsFoldActive);
    EXPECT_TRUE(rows[1]->m_IsFoldActive) << "rows stay open independently";
    // One cell in row 0 and two in row 1, counted while both rows are open.
    EXPECT_EQ(table->getAllActiveUIItemSlotsInChildren().size(), 3u);
}

TEST_F(GroupedTableTest, FlatModeBindsCellsAndSkipsItsTemplate) {
    plaf::GameObject* flatObject = plaf::GameObject::Create("flat");
    auto* flat = flatObject->AddComponent<UIItemTable>();
    // In this mode the table binds cells directly to records: three different categories give
    // three cells in one column instead of three rows.
    flat->isChildItemGird = true;
    plaf::GameObject* cell = MakeCell("cell", flatObject, 50);
    // The template lies under the table itself, switched off; the count of three shows that it is
    // not taken for a cell.
    cell->SetActive(false);
    flat->m_template = plaf::Ref<plaf::GameObject>(cell);
    UIItemDataList list = Records({1, 2, 3});
    flat->DataProvider(&list);
    auto cells = flat->GetComponentsInChildren(false);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2]->nItemData, list[2]);
    EXPECT_EQ(cells[2]->GetGameObject()->Name(), "1002");
    EXPECT_FLOAT_EQ(cells[2]->GetTransform().LocalPosition().y, -100);
    // A null list is accepted as a binding and leaves no cells to report.
    flat->DataProvider(nullptr);
    EXPECT_TRUE(flat->GetComponentsInChildren(false).empty());
}

class SlotTableTest : public UiTest {
protected:
    void SetUp() override {
        RegisterCells();
        plaf::GameObject* tableObject = plaf::GameObject::Create("slots");
        table = tableObject->AddComponent<UIItemSlotTable>();
        table->m_template = plaf::Ref<plaf::GameObject>(MakeCell("cell", templates, 30));
        // _OnSelectChange reports the new and the previous cell, _OnSelect only the new one. They
        // are recorded apart because clearing a selection must reach both.
        table->_OnSelectChange = [this](UIItemSlot* s, UIItemSlot* old) { changes.push_back({s, old}); };
        table->_OnSelect = [this](UIItemSlot* s) { selects.push_back(s); };
    }
    static UIItemDataList Records(int n) {
        UIItemDataList list;
        for (int i = 0; i < n; ++i) list.push_back(std::make_shared<CatRecord>(0, i));
        return list;
    }
    UIItemSlotTable* table = nullptr;
    std::vector<std::pair<UIItemSlot*, UIItemSlot*>> changes;
    std::vector<UIItemSlot*> selects;
};

TEST_F(SlotTableTest, AnEmptyBindingClearsTheSelectionAndReportsNull) {
    // `none` is an empty list, a different case from the null pointer that the flat table is
    // given.
    UIItemDataList three = Records(3), none;
    table->DataProvider(&three);
    auto cells = table->getComponentsInChildren(true);
    ASSERT_EQ(cells.size(), 3u);
    table->SelectItemSlot(cells[1]);
    // Removes the reports of the first binding and of the explicit selection, so the single
    // entries expected below can only come from the empty binding.
    changes.clear();
    selects.clear();
    table->DataProvider(&none);
    EXPECT_EQ(table->SelectItem(), nullptr);
    EXPECT_FALSE(cells[1]->IsSelected());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, nullptr);
    EXPECT_EQ(changes[0].second, cells[1]);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0], nullptr);
}

TEST_F(SlotTableTest, SelectionsNeverScrollAndAutoSelectKeepsTheRememberedIndex) {
    UIItemDataList four = Records(4);
    table->DataProvider(&four);
    auto cells = table->getComponentsInChildren(true);
    table->SelectAutoItemSlotOne();
    EXPECT_EQ(table->SelectItem(), cells[1]) << "the first cell is skipped";
    table->SelectAutoItemSlot();
    EXPECT_EQ(table->SelectItem(), cells[0]);
    // Finds the cell by its record and makes 3 the remembered index, which the following steps
    // depend on.
    table->SelectItemSlotWithData(four[3]);
    EXPECT_EQ(table->SelectItem(), cells[3]);
    EXPECT_EQ(table->GetItemSlotWithItemData(four[2]), cells[2]);
    // Clears the selected cell but keeps the index. The next binding has two records, so 3 is
    // clamped to 1 and cell 1 is selected.
    table->AutoSelect(true);
    EXPECT_EQ(table->SelectItem(), nullptr);
    EXPECT_EQ(table->SelectIndex(), 3);
    UIItemDataList two = Records(2);
    table->DataProvider(&two);
    EXPECT_EQ(table->SelectItem(), cells[1]) << "the remembered index, clamped";
    // Cell 1 is still one cell height (30) below the top, so selecting it has not moved the cells.
    EXPECT_FLOAT_EQ(cells[1]->GetTransform().LocalPosition().y, -30);
}

TEST_F(SlotTableTest, AClickOnACellSelectsItInItsTable) {
    UIItemDataList two = Records(2);
    table->DataProvider(&two);
    auto cells = table->getComponentsInChildren(true);
    // The cell is clicked without naming the table, so the slot has to find its table by itself.
    cells[1]->OnClickItem();
    EXPECT_EQ(table->SelectItem(), cells[1]);
}

TEST(ToolkitTable, StacksRowsOfDifferentHeightsInColumns) {
    // This test does not use the UiTest fixture and therefore keeps a frame driver of its own,
    // created before the first object.
    plaf::FrameDriver driver;
    plaf::GameObject* root = plaf::GameObject::Create("table");
    auto* t = root->AddComponent<plaf::Table>();
    t->columns = 2;
    t->padding = {5, 10};
    int heights[] = {40, 60, 20, 30};
    std::vector<plaf::GameObject*> items;
    for (int h : heights) {
        plaf::GameObject* o = plaf::GameObject::Create("item", root);
        auto* w = o->AddComponent<plaf::Sprite>();
        w->width = 100;
        w->height = h;
        // A centred pivot puts the position in the middle of the item, so half its size is added
        // to the corner of its place. Item 0: x 5 + 50, y -(10 + 20). Item 3: y -(90 + 15). Row 0
        // is as high as its tallest item, 60, and the padding counts on both sides.
        w->pivot = plaf::UiPivot::Center;
        items.push_back(o);
    }
    plaf::GameObject::Create("hidden", root)->SetActive(false);
    t->Reposition();
    // column 0 at x 5, column 1 at x 5 + 100 + 10; row 0 at y -10, row 1 at y -(10 + 60 + 20)
    auto at = [&](int i) { return items[i]->GetTransform().LocalPosition(); };
    EXPECT_FLOAT_EQ(at(0).x, 55);
    EXPECT_FLOAT_EQ(at(0).y, -30);
    EXPECT_FLOAT_EQ(at(1).x, 165);
    EXPECT_FLOAT_EQ(at(1).y, -40);
    EXPECT_FLOAT_EQ(at(2).y, -100);
    EXPECT_FLOAT_EQ(at(3).y, -105);
    // Stacking upwards mirrors the sign: 10 of padding plus half of 40 gives +30 for item 0.
    t->direction = plaf::Table::Direction::Up;
    t->Reposition();
    EXPECT_FLOAT_EQ(at(0).y, 30);
}

} // namespace
} // namespace uitest
