// The foldable quest category of a grouped quest list, from a small template tree on a
// stepped clock: records filed under their quest's class, the category name, the entry
// colliders, and the tracker's last clicked quest showing its selection and unfolding its
// category once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/UItableQuestTypeSlot.h"
#include "features/quests/windows/QuestWindowStage.h"
#include "platform/BundleAssets.h"
#include "platform/BundleTree.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemQuestSlot.h"
#include "ui/lists/UIItemTable.h"

namespace questtest::category {
namespace {

// kMainQuest is the one quest given questClass 1 in the table below; the other two leave the class
// to Quest()'s default, which the first test finds to be 2.
constexpr uint32_t kMainQuest = 700, kBranchQuest = 701, kOtherBranch = 702;

// The component key is added only when one is named, so Ref("row") points at a node itself and
// Ref("row/name", "Label") at a component on it. Paths start below the root: "row" is a child of
// QuestCategories, and the root's own name is never part of the path.
json Ref(const std::string& path, const std::string& component = "") {
    json ref = {{"ref", path}};
    if (!component.empty()) ref["component"] = component;
    return ref;
}
// Both arrays are taken by value and moved into the node, so a subtree can be built first and
// handed up. Pass active = false for a node that must start hidden, such as the two templates and
// selectBg.
json Node(const std::string& name, json components, json children = json::array(), bool active = true) {
    return {{"name", name}, {"layer", 8}, {"active", active}, {"components", std::move(components)}, {"children", std::move(children)}};
}
json LabelNode(const std::string& name) { return Node(name, json::array({{{"class", "Label"}}})); }

// A table of category rows; each row a name, a background and a grid of quest entry cells.
json CategoryTree() {
    // The cell's references are spelled from the row downwards, not from the cell, so moving or
    // renaming the grid means changing them too. selectBg starts inactive: a later check that
    // finds it active can only pass if the cell switched it on.
    json cell = Node("cell",
                     json::array({{{"class", "Sprite"}, {"fields", {{"width", 300}, {"height", 60}}}},
                                  {{"class", "BoxCollider"}},
                                  {{"class", "UIItemQuestSlot"},
                                   {"fields",
                                    {{"m_name", Ref("row/grid/cell/name", "Label")},
                                     {"m_questStatus", Ref("row/grid/cell/status", "Label")},
                                     {"m_selectBg", Ref("row/grid/cell/selectBg")}}}}}),
                     json::array({LabelNode("name"), LabelNode("status"),
                                  Node("selectBg", json::array({{{"class", "Sprite"}}}), json::array(), false)}),
                     false);
    // One cell per line with a cellHeight of 60, the same as the cell sprite's height, stacks the
    // entries in a single column.
    json grid = Node("grid",
                     json::array({{{"class", "UIItemGrid"},
                                   {"fields", {{"maxPerLine", 1}, {"cellHeight", 60}, {"m_template", Ref("row/grid/cell")}}}}}),
                     json::array({cell}));
    // The row is inactive like the cell because it is the table's template. Row() relies on this
    // when it skips inactive rows.
    json row = Node("row",
                    json::array({{{"class", "UItableQuestTypeSlot"},
                                  {"fields",
                                   {{"m_Grid", Ref("row/grid", "UIItemGrid")},
                                    {"nLblName", Ref("row/name", "Label")},
                                    {"nSprBg", Ref("row/bg", "Sprite")}}}}}),
                    json::array({LabelNode("name"), Node("bg", json::array({{{"class", "Sprite"}}})), grid}), false);
    return Node("QuestCategories", json::array({{{"class", "UIItemTable"}, {"fields", {{"m_template", Ref("row")}}}}}),
                json::array({row}));
}

class QuestCategoryCellTest : public QuestTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        const json talk = json::array({Cond(19, {}, 1)});
        return {{"QuestPrototype", json::array({Quest(kMainQuest, talk, {}, {{"questClass", 1}}), Quest(kBranchQuest, talk),
                                                Quest(kOtherBranch, talk)})}};
    }
    void SetUp() override {
        // The base set-up runs first, and the stage must exist before the three quests are
        // accepted, since they go into the stage's storage. Accepting them all here lets Log()
        // find a log for each of the three types.
        QuestTest::SetUp();
        stage = std::make_unique<questwindowtest::QuestWindowStage>();
        plaf::Prefab prefab("QuestCategories", plaf::ParseTemplateTree(CategoryTree(), "QuestCategories.json"));
        table = prefab.Instantiate()->GetComponent<CodeShare::UIItemTable>();
        questfeed::Accept(stage->Storage(), 1, kMainQuest, {0});
        questfeed::Accept(stage->Storage(), 2, kBranchQuest, {0});
        questfeed::Accept(stage->Storage(), 3, kOtherBranch, {0});
    }
    void TearDown() override { stage.reset(); }

    QuestLog* Log(uint32_t type) { return stage->Storage().GetQuestLogByEntry(type); }
    // An entry of `type`'s log under category `id`, or an entry without a quest when `type` is 0.
    std::shared_ptr<CodeShare::UItableQuestTypeData> Entry(uint32_t type, int32_t id) {
        std::shared_ptr<CodeShare::UIItemQuest> quest;
        if (type != 0) {
            quest = std::make_shared<CodeShare::UIItemQuest>();
            // This shared_ptr has an empty owner and only carries the address, so it never deletes
            // the log; the storage keeps owning it and must outlive any use of the entry. As it
            // points at the stored log itself, a change made through Log(type) is seen by the
            // entry at once.
            quest->questLog = std::shared_ptr<const CodeShare::QuestLogView>(std::shared_ptr<void>(), Log(type));
        }
        // The name is made from the id and not from the resulting category, so Entry(kMainQuest,
        // 9) is called "cat9" although it is filed under 1.
        return std::make_shared<CodeShare::UItableQuestTypeData>("cat" + std::to_string(id), quest, id);
    }
    // Fill records before calling this. The table is given the address of the fixture's member,
    // not of a local, so the list stays in place for the whole test, and the clock then runs 0.3
    // seconds before any row is looked up.
    void Bind() {
        table->DataProvider(&records);
        stage->Run(0.3);
    }
    // Returns null when no active row has the category or when the match is of another class, so a
    // test should assert the result before using it.
    UItableQuestTypeSlot* Row(int category) const {
        for (CodeShare::UITableItemGrid* row : table->getComponentsInChildren())
            if (row->Category() == category && row->GetGameObject()->ActiveSelf()) return dynamic_cast<UItableQuestTypeSlot*>(row);
        return nullptr;
    }
    // The index counts entries within one category in record order. In the test below, branch cell
    // 0 is kBranchQuest, 1 is the entry without a quest and 2 is kOtherBranch.
    static CodeShare::UIItemQuestSlot* Cell(UItableQuestTypeSlot* row, int i) {
        return dynamic_cast<CodeShare::UIItemQuestSlot*>(row->m_Grid->GetUIItemSlot(i));
    }
    // Reads the collider's own flag and not whether its object is shown, which is why it can be
    // asked of cells in a folded category.
    static bool ColliderOn(CodeShare::UIItemQuestSlot* cell) {
        return cell->GetGameObject()->GetComponent<plaf::BoxCollider>()->Enabled();
    }

    std::unique_ptr<questwindowtest::QuestWindowStage> stage;
    CodeShare::UIItemTable* table = nullptr;
    CodeShare::UIItemDataList records;
};

// Each Entry call passes the id 9, which matches neither class, so a 9 in the result shows that
// the id was used and a 1 or 2 that the log's class replaced it. The last case has a quest record
// but no log in it, and falls back to its id of 4.
TEST_F(QuestCategoryCellTest, EntriesAreFiledUnderTheirQuestsClass) {
    EXPECT_EQ(Entry(kMainQuest, 9)->m_CategoryOfTable, 1) << "the log's class wins over the id";
    EXPECT_EQ(Entry(kBranchQuest, 9)->m_CategoryOfTable, 2);
    EXPECT_EQ(Entry(0, 9)->m_CategoryOfTable, 9) << "without a quest entry the id stays";
    auto exitOnly = std::make_shared<CodeShare::UIItemQuest>();
    EXPECT_EQ(CodeShare::UItableQuestTypeData("exit", exitOnly, 4).m_CategoryOfTable, 4) << "an entry without a log";
}

TEST_F(QuestCategoryCellTest, TheTrackersLastClickShowsItsEntryAndUnfoldsItsCategoryOnce) {
    // Three of the four entries share category 2, with the one lacking a quest in the middle, so a
    // mistake that shifts the cells by one would show in the collider and selection checks.
    records = {Entry(kMainQuest, 1), Entry(kBranchQuest, 2), Entry(0, 2), Entry(kOtherBranch, 2)};
    Bind();
    UItableQuestTypeSlot* main = Row(1);
    UItableQuestTypeSlot* branch = Row(2);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(main->nLblName->Text(), "cat1");
    EXPECT_EQ(branch->nLblName->Text(), "cat2");
    EXPECT_FALSE(branch->m_IsFoldActive) << "nothing selected: the category stays folded";
    // Folded cells have not drawn yet; the category still finds them.
    EXPECT_TRUE(ColliderOn(Cell(branch, 0)));
    EXPECT_FALSE(ColliderOn(Cell(branch, 1))) << "an entry without a quest";
    EXPECT_TRUE(ColliderOn(Cell(branch, 2)));

    // The flag is set on the stored log, as a click in the tracker would leave it. Both rows are
    // marked dirty although only the branch row holds the selected log, to show that main stays
    // folded after the same redraw.
    Log(kOtherBranch)->isSelected = true;
    branch->Dirty(false);
    main->Dirty(false);
    stage->Run(0.3);
    EXPECT_TRUE(branch->m_IsFoldActive) << "the selected entry unfolds its category";
    EXPECT_FALSE(main->m_IsFoldActive);
    EXPECT_FALSE(Cell(branch, 0)->m_selectBg->ActiveSelf());
    EXPECT_FALSE(Cell(branch, 1)->m_selectBg->ActiveSelf());
    EXPECT_TRUE(Cell(branch, 2)->m_selectBg->ActiveSelf());
    // ActiveInHierarchy also needs the parents to be active, so this proves that the grid was
    // opened; the ActiveSelf checks above could pass inside a hidden grid.
    EXPECT_TRUE(Cell(branch, 2)->GetGameObject()->ActiveInHierarchy()) << "the unfolded cells show";

    // Redraws with the selection unchanged. Code that flipped the fold whenever it met a selected
    // entry would close the category here.
    branch->Dirty(false);
    stage->Run(0.3);
    EXPECT_TRUE(branch->m_IsFoldActive) << "an open category is not folded again";

    // isSelected is kept on each log separately, so the old flag has to be cleared by hand when
    // the selection moves. Nothing is asserted here about whether the branch category stays open.
    Log(kOtherBranch)->isSelected = false;
    Log(kMainQuest)->isSelected = true;
    branch->Dirty(false);
    main->Dirty(false);
    stage->Run(0.3);
    EXPECT_FALSE(Cell(branch, 2)->m_selectBg->ActiveSelf()) << "shown exactly while its log is selected";
    EXPECT_TRUE(main->m_IsFoldActive);
    EXPECT_TRUE(Cell(main, 0)->m_selectBg->ActiveSelf());
}

} // namespace
} // namespace questtest::category
