// Data-bound lists: cell reuse, padding, auto-select, null bindings, scrolling positions
// and the quest order.
#include <memory>

#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/UiTestSupport.h"

namespace uitest {
namespace {

using CodeShare::UIItemData;
using CodeShare::UIItemDataList;
using CodeShare::UIItemDataPtr;
using CodeShare::UIItemGrid;
using CodeShare::UIItemSlot;

// Binds lists of numbered records to a grid of cells and checks which cell shows which record,
// what is selected and where the view scrolls. The fixture builds a view with a grid and one
// template cell under it, and its callbacks note selections in two vectors that the tests clear
// before the step they measure. Lists are bound by address and the grid can lengthen them, so a
// test keeps its lists alive as long as the grid uses them. The last test needs no grid: it
// compares two quest records directly.
struct Record : UIItemData {
    explicit Record(int v) : value(v) {}
    int value;
};

// A cell that counts its redraws.
class CountingSlot : public UIItemSlot {
public:
    int redraws = 0;
    void OnReset() override {
        UIItemSlot::OnReset();
        ++redraws;
    }
};

class UIItemGridTest : public UiTest {
protected:
    void SetUp() override {
        static bool registered = false;
        // The factory is shared by all tests of the process, so the slot type is registered by the
        // first one only.
        if (!registered) {
            registered = true;
            auto b = plaf::ComponentFactory::Instance().Register<CountingSlot>("CountingSlot");
            CodeShare::ItemSlotFields(b);
        }
        // view (panel + vertical scroll view) / grid / template cell
        view = plaf::GameObject::Create("view");
        // Kept inactive while it is put together and switched on at the end, so the grid becomes
        // active with its template, cell size and callbacks already in place.
        view->SetActive(false);
        auto* panel = view->AddComponent<plaf::Panel>();
        panel->clipping = plaf::Panel::Clipping::SoftClip;
        // The view is 450 high, which is four and a half cells of 100; the last scroll position
        // follows from this.
        panel->baseClipRegion = {0, -225, 400, 450};
        scroll = view->AddComponent<plaf::ScrollView>();
        scroll->movement = plaf::ScrollView::Movement::Vertical;
        scroll->contentPivot = plaf::UiPivot::Top;
        plaf::GameObject* gridObject = plaf::GameObject::Create("grid", view);
        grid = gridObject->AddComponent<UIItemGrid>();
        grid->cellHeight = 100;
        grid->cellWidth = 400;
        grid->arrangement = plaf::Grid::Arrangement::Vertical;
        plaf::GameObject* cell = plaf::GameObject::Create("cell", gridObject);
        auto* w = cell->AddComponent<plaf::Sprite>();
        w->width = 400;
        w->height = 100;
        w->pivot = plaf::UiPivot::Top;
        cell->AddComponent<CountingSlot>();
        grid->m_template = plaf::Ref<plaf::GameObject>(cell);
        // The pair holds the new cell first, then the one selected before.
        grid->_OnSelectChange = [this](UIItemSlot* s, UIItemSlot* old) { changes.push_back({s, old}); };
        grid->_OnSelect = [this](UIItemSlot* s) { selects.push_back(s); };
        view->SetActive(true);
    }
    static UIItemDataList Records(int n) {
        UIItemDataList list;
        for (int i = 0; i < n; ++i) list.push_back(std::make_shared<Record>(i));
        return list;
    }
    plaf::GameObject* view = nullptr;
    plaf::ScrollView* scroll = nullptr;
    UIItemGrid* grid = nullptr;
    std::vector<std::pair<UIItemSlot*, UIItemSlot*>> changes;
    std::vector<UIItemSlot*> selects;
};

TEST_F(UIItemGridTest, ShorterAndLongerBindingsReuseTheSameCells) {
    // The third list has the same length as the first but other record objects.
    UIItemDataList ten = Records(10), four = Records(4), again = Records(10);
    grid->DataProvider(&ten);
    // With true the hidden cells are returned as well, with false the active ones only.
    auto cells = grid->getComponentsInChildren(true);
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0]->GetGameObject()->Name(), "1000");
    EXPECT_EQ(cells[9]->GetGameObject()->Name(), "1009");
    EXPECT_EQ(cells[3]->GetTransform().LocalPosition().y, -300);
    grid->DataProvider(&four);
    // Compares pointers, so it proves the very same cells in the same order, not just as many.
    EXPECT_EQ(grid->getComponentsInChildren(true), cells);
    EXPECT_FALSE(cells[4]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cells[7]->nIndex, 7);
    EXPECT_EQ(cells[7]->nItemData, ten[7]) << "a hidden cell keeps its record";
    EXPECT_EQ(cells[2]->nItemData, four[2]);
    grid->DataProvider(&again);
    EXPECT_EQ(grid->getComponentsInChildren(true), cells);
    EXPECT_TRUE(cells[9]->GetGameObject()->ActiveSelf());
    // Cell 9 was drawn for the first and the third list. The list of four only hid it, which adds
    // no redraw.
    EXPECT_EQ(static_cast<CountingSlot*>(cells[9])->redraws, 2) << "each bound cell redraws at once";
}

TEST_F(UIItemGridTest, PaddingGrowsTheCallersOwnList) {
    UIItemDataList five = Records(5);
    grid->AutoFillNullObj = 12;
    grid->DataProvider(&five);
    // Five records and seven nulls: the padding is written into the list that was passed in.
    EXPECT_EQ(five.size(), 12u);
    EXPECT_EQ(five[11], nullptr);
    auto cells = grid->getComponentsInChildren(false);
    // Cells bound to a null record stay active, so all twelve are found.
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[6]->nItemData, nullptr);
}

TEST_F(UIItemGridTest, AutoSelectClampsTheRememberedIndexAndFiresBothCallbacks) {
    UIItemDataList ten = Records(10), three = Records(3);
    grid->AutoSelect(true);
    grid->DataProvider(&ten);
    // Index 7 does not exist in the list of three that follows, so the selection has to come down
    // to its last index, 2.
    grid->SelectIndex(7);
    // Cleared here so that only the callbacks of the second binding are counted.
    changes.clear();
    selects.clear();
    grid->DataProvider(&three);
    EXPECT_EQ(grid->SelectIndex(), 2);
    ASSERT_NE(grid->SelectItem(), nullptr);
    EXPECT_EQ(grid->SelectItem()->nIndex, 2);
    EXPECT_TRUE(grid->SelectItem()->IsSelected());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(selects, std::vector<UIItemSlot*>{grid->SelectItem()});
    EXPECT_EQ(grid->GetCurrentSelectData(), three[2]);
}

TEST_F(UIItemGridTest, BindingNullHidesEveryCellAndReportsNoSelection) {
    UIItemDataList four = Records(4);
    grid->DataProvider(&four);
    grid->SelectItemSlot(1);
    ASSERT_NE(grid->SelectItem(), nullptr);
    selects.clear();
    grid->DataProvider(nullptr);
    EXPECT_EQ(grid->dataList, nullptr);
    EXPECT_TRUE(grid->getComponentsInChildren(false).empty());
    // One call that carries null, not an empty list: listeners are told that nothing is selected.
    EXPECT_EQ(selects, std::vector<UIItemSlot*>{nullptr});
    EXPECT_EQ(grid->SelectItem(), nullptr);
}

TEST_F(UIItemGridTest, SelectingTheSelectedCellFiresTheCallbacksAgain) {
    UIItemDataList four = Records(4);
    grid->DataProvider(&four);
    grid->SelectItemSlot(1);
    selects.clear();
    grid->SelectItemSlot(1);
    EXPECT_EQ(selects.size(), 1u);
    EXPECT_EQ(grid->SelectItem()->nIndex, 1);
}

TEST_F(UIItemGridTest, SpringPositionStopsAtTheLastPage) {
    UIItemDataList twenty = Records(20);
    grid->DataProvider(&twenty);
    // Twenty cells are 2000 high and the view shows 450, so the furthest position is 1550; index
    // 19 would otherwise ask for 1900. Index 3 is below that limit and gives 3 * 100.
    EXPECT_EQ(grid->GetSpringPositionByIndex(19), (plaf::Vector3{0, 1550, 0}));
    EXPECT_EQ(grid->GetSpringPositionByIndex(3), (plaf::Vector3{0, 300, 0}));
    EXPECT_EQ(grid->GetSpringPositionByIndex(-1), (plaf::Vector3{}));
    grid->AutoSpringToLast();
    // The spring moves over several frames, so it gets time to settle and is compared with a
    // tolerance.
    StepSeconds(2);
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 1550, 0.011);
    EXPECT_TRUE(grid->VerticalDragIsEnd(1));
}

TEST_F(UIItemGridTest, CellsRedrawOddRowsFaintAndHideWhenUnbound) {
    UIItemDataList four = Records(4);
    grid->DataProvider(&four);
    auto cells = grid->getComponentsInChildren(true);
    plaf::GameObject* bk = plaf::GameObject::Create("bk", cells[3]->GetGameObject());
    bk->AddComponent<plaf::Sprite>();
    cells[3]->bk = plaf::Ref<plaf::GameObject>(bk);
    cells[3]->Dirty(true);
    // Index 3 is odd, so redrawing the cell makes its background almost invisible.
    EXPECT_FLOAT_EQ(bk->GetComponent<plaf::Sprite>()->Alpha(), 0.01f);
    cells[2]->bk = plaf::Ref<plaf::GameObject>(bk);
    // The same object now serves cell 2. Its alpha is put back first, since an even row leaves it
    // as it is and the 0.01 would remain.
    bk->GetComponent<plaf::Sprite>()->SetAlpha(1);
    cells[2]->Dirty(true);
    EXPECT_FLOAT_EQ(bk->GetComponent<plaf::Sprite>()->Alpha(), 1);
    // An index of -1 marks a cell as unbound, and the redraw then switches its object off.
    cells[1]->nIndex = -1;
    cells[1]->Dirty(true);
    EXPECT_FALSE(cells[1]->GetGameObject()->ActiveSelf());
}

TEST(UIQuestItemDataTest, FinishedQuestsRankAboveAndNothingOverflows) {
    using CodeShare::UIQuestItemData;
    UIQuestItemData finished, open, big, small;
    finished.questId = 5;
    finished.questStatusAndType.second = UIQuestItemData::QMGR_QUEST_FINISHED;
    open.questId = 900;
    // A finished quest counts as its id plus 1000, and the larger number comes first. A negative
    // result means that the first argument does.
    EXPECT_LT(UIQuestItemData::CompareItem(finished, open), 0) << "1005 sorts before 900";
    big.questId = 0xFFFFFFF0u;
    small.questId = 1;
    EXPECT_EQ(UIQuestItemData::CompareItem(small, big), static_cast<int32_t>(0xFFFFFFF0u - 1u));
}

} // namespace
} // namespace uitest
