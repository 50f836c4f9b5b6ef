// The quest and reward cells that other windows' lists fill, drawn from their records: the
// two reward item cells (name, count, icon, quality frame, a missing item row, the tips), the
// quest cell that keeps its log and the one that draws nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/ports/ItemPort.h"
#include "features/items/ItemTestTables.h"
#include "features/items/records/ItemDef.h"
#include "features/quests/QuestExtraCells.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/windows/QuestWindowStage.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"

namespace questtest::extracells {
namespace {

// kMissing has no row in the item table below, which is what drives the missing-row cases.
constexpr uint32_t kGem = 4101, kMissing = 4199, kQuest = 720;

class QuestExtraCellsTest : public QuestTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        // The gem's row carries the quality 3 that both frame checks use. Text 6132 ends in a
        // space, so the logged line is that text directly followed by the id, as in "No item row:
        // 4199".
        return {{"QuestPrototype", json::array({Quest(kQuest, json::array({Cond(19, {}, 1)}))})},
                {"ItemPrototype", json::array({itemtest::Proto(kGem, 1, 0, 3, 1)})},
                {"string_text_list", json::array({Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 6132), "No item row: ")})}};
    }
    void SetUp() override {
        QuestTest::SetUp();
        stage = std::make_unique<questwindowtest::QuestWindowStage>();
        // As the items module fills them; the tips record the item type asked for.
        stage->fills.Fill(ItemPort::Get().GetSpriteNameByQuality, &ItemDef::GetSpriteNameByQuality);
        // Returns an empty pointer, so nothing is opened and the recorded type is the only trace
        // of a request. The lambda captures the fixture, so it must not be called once the fixture
        // is gone.
        stage->fills.Fill(ItemPort::Get().FakeFromItemTypeID, [this](uint32_t type, uint32_t, uint32_t) {
            tips.push_back(type);
            return std::shared_ptr<LookupItem>();
        });
    }
    void TearDown() override {
        // The cells are destroyed while the stage still exists. Only the cell objects are recorded
        // in the list, as the parts hang below them.
        for (plaf::GameObject* object : objects) plaf::GameObject::DestroyImmediate(object);
        stage.reset();
    }

    // A cell of class T with the named parts made as children.
    template <class T> T* MakeCell() {
        plaf::GameObject* object = plaf::GameObject::Create("cell");
        // Recorded so that TearDown destroys it. The returned cell has no parts yet: each test
        // assigns the fields its cell draws to before the first Draw.
        objects.push_back(object);
        return object->AddComponent<T>();
    }
    template <class W> plaf::Ref<W> Part(plaf::GameObject* cell, const std::string& name) {
        // The parent passed to Create makes the part a child of the cell. The name plays no role
        // in wiring it up; the caller does that by assigning the returned reference to a field.
        return plaf::Ref<W>(plaf::GameObject::Create(name, cell)->AddComponent<W>());
    }
    static std::shared_ptr<CodeShare::UINormalRewardItemData> Reward(uint32_t item, uint32_t num) {
        auto record = std::make_shared<CodeShare::UINormalRewardItemData>();
        record->itemId = item;
        record->num = num;
        return record;
    }
    // The record is set before the cell is marked dirty, so the redraw sees the new one. The tests
    // read the labels straight afterwards without running the clock, and so depend on Dirty(true)
    // drawing at once.
    static void Draw(CodeShare::UIItemSlot* cell, CodeShare::UIItemDataPtr record) {
        cell->SetItemData(std::move(record));
        cell->Dirty(true);
    }

    std::unique_ptr<questwindowtest::QuestWindowStage> stage;
    std::vector<plaf::GameObject*> objects;
    std::vector<uint32_t> tips;
};

TEST_F(QuestExtraCellsTest, TheTaskRewardItemCellShowsACountAboveOneAndLogsAMissingRow) {
    auto* cell = MakeCell<wupa_TaskRewardItemSlot>();
    plaf::GameObject* go = cell->GetGameObject();
    cell->m_reward_icon = Part<plaf::Sprite>(go, "icon");
    cell->m_reward_quality = Part<plaf::Sprite>(go, "quality");
    cell->m_reward_name = Part<plaf::Label>(go, "name");
    cell->m_reward_num = Part<plaf::Label>(go, "num");
    Draw(cell, Reward(kGem, 1));
    EXPECT_EQ(cell->m_reward_name->Text(), DataManager::GetItemName(kGem));
    EXPECT_FALSE(cell->m_reward_num->GetGameObject()->ActiveSelf()) << "a count of 1 is not shown";
    EXPECT_EQ(cell->m_reward_quality->spriteName, ItemDef::GetSpriteNameByQuality(3));
    // The same cell is reused after a count of 1 hid the number, so this also checks that the
    // label is switched back on.
    Draw(cell, Reward(kGem, 5));
    EXPECT_TRUE(cell->m_reward_num->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell->m_reward_num->Text(), "5");

    // The count of 2 would be shown if the cell drew it, so the "5" left from the previous record
    // proves that drawing stopped at the missing row.
    Draw(cell, Reward(kMissing, 2));
    EXPECT_TRUE(log.Contains("No item row: " + std::to_string(kMissing))) << "text 6132 and the id";
    EXPECT_EQ(cell->m_reward_num->Text(), "5") << "nothing drawn without a row";
    cell->OnClickItem();
    EXPECT_TRUE(tips.empty()) << "a click does nothing";
}

TEST_F(QuestExtraCellsTest, TheTaskRewardCellAlwaysShowsItsCountAndOpensTheTips) {
    auto* cell = MakeCell<yurk_TaskRewardSlot>();
    plaf::GameObject* go = cell->GetGameObject();
    cell->icon = Part<plaf::Sprite>(go, "icon");
    cell->Quality = Part<plaf::Sprite>(go, "quality");
    cell->num = Part<plaf::Label>(go, "num");
    Draw(cell, Reward(kGem, 1));
    EXPECT_EQ(cell->num->Text(), "1");
    EXPECT_EQ(cell->Quality->spriteName, DataManager::GetQualitySpriteName(3));
    ASSERT_NE(cell->item, nullptr);
    // Goes in by message name, while the later call is made directly; both must reach the same
    // method.
    cell->ReceiveUiMessage("ShowItemTips", nullptr);
    EXPECT_EQ(tips, (std::vector<uint32_t>{kGem}));

    // Unlike the cell in the test above, this one is silent about a missing row. The count stays 1
    // instead of 7, yet the gem drawn before must not be offered either: a second entry in tips
    // would mean that the old item was still in use.
    Draw(cell, Reward(kMissing, 7));
    EXPECT_EQ(cell->num->Text(), "1") << "a missing row leaves the cell as it was";
    cell->ShowItemTips();
    EXPECT_EQ(tips.size(), 1u) << "no tips without a row";
    EXPECT_FALSE(log.Contains(std::to_string(kMissing)));
}

TEST_F(QuestExtraCellsTest, TheQuestCellsKeepTheirLogAndDrawNothing) {
    questfeed::Accept(stage->Storage(), 1, kQuest, {0});
    // A separate log object with the same key and type as the accepted quest. Within this test the
    // name hides the fixture's log, which the other tests search for printed lines.
    auto log = std::make_shared<QuestLog>(1, kQuest);
    auto* current = MakeCell<wupa_CurrentTasksItemSlot>();
    current->m_task_name = Part<plaf::Label>(current->GetGameObject(), "name");
    // The label is given a text first, so that a cell which wrote an empty or new name would be
    // noticed.
    current->m_task_name->SetText("kept");
    Draw(current, log);
    EXPECT_EQ(current->m_Item, log);
    EXPECT_EQ(current->m_task_name->Text(), "kept");
    // A record of another type clears m_Item; keeping the earlier quest would leave the cell
    // holding a log that its list no longer shows.
    Draw(current, Reward(kGem, 1));
    EXPECT_EQ(current->m_Item, nullptr) << "another record is no quest";

    auto* line = MakeCell<wupa_TasksListItemSlot>();
    line->m_task_name = Part<plaf::Label>(line->GetGameObject(), "name");
    line->m_task_name->SetText("kept");
    Draw(line, log);
    EXPECT_EQ(line->m_task_name->Text(), "kept");
}

} // namespace
} // namespace questtest::extracells
