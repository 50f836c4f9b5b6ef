// The tab bar of tabbed windows: tabs by id from auto_tableformconfig, hidden while their
// function is locked, the open view's tab selected, the switch to the first visible tab
// when the open view's tab is hidden, picking tabs, red dots on the tab cells and the line
// sprites under the tabs.
#include <algorithm>
#include <set>

#include "app/MPETypes.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/InterfaceRows.h"
#include "platform/ui/UiInput.h"
#include "ui/FormTabItemSlot.h"
#include "ui/lists/RedDotManager.h"
#include "ui/TableForm.h"
#include "ui/UiClassFields.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"

namespace uitest {
namespace {

using namespace CodeShare;

// A tabbed window that adds the tabs of `tabs` in its creation hook.
class TabRootForm : public TableForm {
public:
    // Static because the window is built from its template and wakes inside Push, before a test
    // holds a pointer to it. Values must be set before Open, and SetUp resets them since they
    // outlive each test.
    static inline std::vector<int32_t> tabs;
    static inline int32_t openView = 0;

protected:
    void Awake() override {
        // The base wakes first, so the tabs are added to a window that is already set up.
        TableForm::Awake();
        for (int32_t id : tabs) AddChild(static_cast<FUNC_FORM_ARG>(id), nullptr);
        // 0 stands for no wish and leaves the view that the base chose.
        if (openView) mOpenView = static_cast<FUNC_FORM_ARG>(openView);
    }
};

class TabBarTest : public UiTest {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto b = plaf::ComponentFactory::Instance().Register<TabRootForm>("TabRootForm");
            // The base's field list is enough for the registration, since the test class adds only
            // static members.
            TableFormFields(b);
        }
        // Only ids with a functionlock row, 2007 and 2009, depend on the unlock answer; 2006 and
        // 2008 are visible even though they never enter the unlocked set. The icon names come with
        // and without a path to cover both forms.
        tables = std::make_unique<UiTables>(std::vector<fixtures::TableValues>{
            {"TableFormConfig",
             {{{"formid", 2006}, {"formname", "PageA"}, {"iconname", "Icons/tab_a.png"}},
              {{"formid", 2007}, {"formname", "PageB"}, {"iconname", "tab_b"}},
              {{"formid", 2008}, {"formname", "PageC"}, {"iconname", "tab_c"}},
              {{"formid", 2009}, {"formname", "PageD"}, {"iconname", "tab_d"}}}},
            {"functionlock", {{{"Index", 2007}}, {{"Index", 2009}}}}});
        GameStatePort::Get().IsFunctionUnlocked = [this](uint32_t id) { return unlocked.count(id) > 0; };
        // Each formname in the table needs a template of the same name, because picking a tab
        // opens its page by that name.
        for (const char* name : {"PageA", "PageB", "PageC", "PageD"}) {
            plaf::GameObject* page = plaf::GameObject::Create(name, templates);
            page->AddComponent<plaf::Panel>();
            page->AddComponent<TableForm>();
            AddTemplate(name, page);
        }
        // TabRoot / tabs (grid of FormTabItemSlot cells) and five line sprites
        plaf::GameObject* root = plaf::GameObject::Create("TabRoot", templates);
        root->AddComponent<plaf::Panel>();
        auto* form = root->AddComponent<TabRootForm>();
        plaf::GameObject* bar = plaf::GameObject::Create("tabs", root);
        auto* grid = bar->AddComponent<UIItemGrid>();
        plaf::GameObject* cell = plaf::GameObject::Create("tab", bar);
        cell->AddComponent<plaf::Button>();
        cell->AddComponent<plaf::ButtonMessage>()->functionName = "OnClickItem";
        auto* slot = cell->AddComponent<FormTabItemSlot>();
        plaf::GameObject* icon = plaf::GameObject::Create("icon", cell);
        slot->sprIcon = plaf::Ref<plaf::Sprite>(icon->AddComponent<plaf::Sprite>());
        slot->gbRedDot = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("dot", cell));
        grid->m_template = plaf::Ref<plaf::GameObject>(cell);
        form->m_gridTab = plaf::Ref<UIItemGrid>(grid);
        // Five sprites against at most four tabs, so there is one left over to show what happens
        // past the last tab.
        for (int i = 0; i < 5; ++i) {
            plaf::GameObject* line = plaf::GameObject::Create("line" + std::to_string(i), root);
            form->mTableLineSprites.emplace_back(line->AddComponent<plaf::Sprite>());
        }
        AddTemplate("TabRoot", root);
        // Three tabs with 2007 locked leave two visible cells, 2006 and 2008, which is what most
        // tests start from.
        TabRootForm::tabs = {2006, 2007, 2008};
        TabRootForm::openView = 0;
    }
    void TearDown() override {
        GameStatePort::Get().Clear();
        // The red-dot manager is shared by the whole process, so nodes added by a test must not
        // reach the next one.
        RedDotManager::ResetInstance();
    }

    // The cast holds because the TabRoot template carries a TabRootForm on its root object.
    TabRootForm* Open() { return static_cast<TabRootForm*>(Push("TabRoot")); }
    static std::vector<UIItemSlot*> Cells(TableForm* f) { return f->m_gridTab->getComponentsInChildren(false); }
    // Identifies a cell by its table row and not by its position, which shifts when a tab is
    // hidden.
    static uint32_t TabOf(UIItemSlot* cell) { return cell->GetItemData<TabFormItemData>()->pFormInfo->formid; }

    std::unique_ptr<UiTables> tables;
    std::set<uint32_t> unlocked;
};

TEST_F(TabBarTest, LockedTabsAreHiddenAndTheOpenViewsTabIsSelected) {
    TabRootForm::openView = 2008;
    TabRootForm* root = Open();
    auto cells = Cells(root);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(TabOf(cells[0]), 2006u);
    EXPECT_EQ(TabOf(cells[1]), 2008u);
    EXPECT_EQ(root->m_gridTab->SelectItem(), cells[1]);
    EXPECT_EQ(root->CurrentTable(), "PageC");
    // A hidden tab still belongs to the window: its name can be looked up although it has no cell.
    EXPECT_EQ(root->GetChildName(static_cast<FUNC_FORM_ARG>(2007)), "PageB");
    EXPECT_EQ(static_cast<plaf::Sprite*>(static_cast<FormTabItemSlot*>(cells[0])->sprIcon.Get())->spriteName, "tab_a");
    EXPECT_EQ(root->m_TabSlotList.size(), 2u);

    // Unlocking alone changes nothing on screen; the tabs are worked out again in the redraw. The
    // selection follows the open view's id, so 2008 stays selected while its cell moves from
    // position 1 to 2.
    unlocked.insert(2007);
    root->Dirty(true);
    cells = Cells(root);
    ASSERT_EQ(cells.size(), 3u) << "an unlocked function shows its tab";
    EXPECT_EQ(root->m_gridTab->SelectItem(), cells[2]);
}

TEST_F(TabBarTest, AHiddenOpenViewSwitchesToTheFirstVisibleTabAtTheRedraw) {
    // 2007 is locked, so the wish cannot be met and the window ends up on 2006, the first tab with
    // a cell.
    TabRootForm::openView = 2007;
    TabRootForm* root = Open();
    EXPECT_EQ(static_cast<int32_t>(root->mOpenView), 2006) << "the opening redraw picked the first visible tab";
    EXPECT_EQ(root->CurrentTable(), "PageA");
    EXPECT_EQ(root->m_gridTab->SelectItem(), Cells(root)[0]);

    root->mOpenView = static_cast<FUNC_FORM_ARG>(2007);
    // A switch by id does not ask whether the tab is visible. PageB opens, but there is no cell to
    // select for it.
    root->SetNextTable(root->mOpenView, true, false);
    EXPECT_EQ(root->CurrentTable(), "PageB") << "a switch by id opens a child whose tab is hidden";
    EXPECT_EQ(root->m_gridTab->SelectItem(), nullptr) << "after a switch nothing is selected";
    // A frame without a redraw request keeps the hidden page open, which shows that the correction
    // belongs to the redraw and not to the frame.
    Step();
    EXPECT_EQ(root->CurrentTable(), "PageB");
    // This form of the request waits for the next Step, where the redraw finds 2007 hidden and
    // goes back to 2006.
    root->Dirty(false);
    Step();
    EXPECT_EQ(root->CurrentTable(), "PageA");
    EXPECT_EQ(static_cast<int32_t>(root->mOpenView), 2006);
}

TEST_F(TabBarTest, PickingATabSwitchesAtOnceAndPickingTheOpenOneDoesNothing) {
    TabRootForm* root = Open();
    Step();
    int changes = 0;
    root->OnSelectChange = [&] { ++changes; };
    auto cells = Cells(root);
    // PageA is already open, so this click is no change and the callback stays silent.
    plaf::UiInput::Click(cells[0]->GetGameObject());
    EXPECT_EQ(changes, 0);
    root->SetNextTable("PageA", false, true);  // a pending switch does not stop a pick
    // Cell 1 is 2008, as 2007 has no cell. The switch is complete when the click returns, with no
    // Step between: the view id, the open page and the closed former page are all checked at once.
    plaf::UiInput::Click(cells[1]->GetGameObject());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(static_cast<int32_t>(root->mOpenView), 2008);
    EXPECT_EQ(root->CurrentTable(), "PageC");
    EXPECT_TRUE(root->GetTable("PageA")->IsClosed());
}

TEST_F(TabBarTest, TabCellsShowTheirTabsRedDotAfterAnUpdate) {
    TabRootForm* root = Open();
    Step();
    auto* tab = static_cast<FormTabItemSlot*>(Cells(root)[1]);
    EXPECT_FALSE(tab->gbRedDot->ActiveSelf());
    RedDotManager& dots = RedDotManager::Instance();
    // The node's id equals the tab's form id; that match is how the cell finds its dot.
    dots.AddNode(RedDotManager::NODE_ROOT, 2008, [] { return true; });
    dots.DirtyNode(2008);
    dots.Update();  // raises RED_DOT_UPDATE
    // The cells change when the event is delivered, not when it is raised, so a Step is needed
    // before looking. The other tab has no node and stays dark.
    Step();
    EXPECT_TRUE(tab->gbRedDot->ActiveSelf());
    EXPECT_FALSE(static_cast<FormTabItemSlot*>(Cells(root)[0])->gbRedDot->ActiveSelf());
}

TEST_F(TabBarTest, LineSpritesNeedOnePerVisibleTab) {
    TabRootForm::tabs = {2006, 2007, 2008, 2009};
    // Both locked functions are opened, so all four tabs are visible and four of the five sprites
    // are used.
    unlocked = {2007, 2009};
    TabRootForm* root = Open();
    Step();
    auto& lines = root->mTableLineSprites;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(lines[i]->GetGameObject()->ActiveSelf()) << i;
    EXPECT_EQ(lines[0]->spriteName, "shengzi");
    EXPECT_EQ(lines[2]->spriteName, "shengzi");
    // The sprite under the last visible tab gets a picture of its own and is fitted to its pixel
    // size once.
    EXPECT_EQ(lines[3]->spriteName, "shengziwei");
    EXPECT_EQ(lines[3]->PixelPerfectCount(), 1);
    EXPECT_FALSE(lines[4]->GetGameObject()->ActiveSelf()) << "a sprite past the tabs keeps its state";

    // One sprite short. The names are cleared first so that any drawing would show; the result is
    // all or nothing, and no part of the line is drawn.
    lines.resize(3);
    for (auto& l : lines) l->spriteName.clear();
    root->Dirty(true);
    for (auto& l : lines) EXPECT_EQ(l->spriteName, "") << "3 sprites for 4 tabs draw nothing";
}

TEST_F(TabBarTest, ATabIdWithoutARowIsLoggedAndAddsNothing) {
    TabRootForm* root = Open();
    // The bar may already hold tabs, so the size before the call is what the refused id is
    // measured against.
    size_t tabs = root->mFormTabData.size();
    root->AddChild(static_cast<FUNC_FORM_ARG>(9999), nullptr);
    EXPECT_EQ(root->mFormTabData.size(), tabs);
    EXPECT_TRUE(log.Contains("ERROR! Can't find table_form_info in table! FUNC_FORM_ARG:9999"));
    EXPECT_EQ(root->GetChildName(static_cast<FUNC_FORM_ARG>(9999)), "");
    // This id has no row either, but it is a named value, so the log shows SHOW_MAIL where 9999
    // could only be shown as digits.
    root->AddChild(FUNC_FORM_ARG::SHOW_MAIL, nullptr);
    EXPECT_TRUE(log.Contains("ERROR! Can't find table_form_info in table! FUNC_FORM_ARG:SHOW_MAIL")) << "a named id by its name";
}

} // namespace
} // namespace uitest
