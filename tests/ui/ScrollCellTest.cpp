// The endless ticker's cells and wraps, the drag-axis lock, and the quest, reward and
// category cells.
#include "data/ports/ItemPort.h"
#include "platform/ui/UiInput.h"
#include "ui/UiClassFields.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/lists/QuestLogView.h"
#include "ui/lists/UICircleScroll.h"
#include "ui/lists/UIItemQuestSlot.h"
#include "ui/lists/UINormalRewardItemSlot.h"
#include "ui/lists/wupa_DragScrollView.h"

namespace uitest {
namespace {

using namespace CodeShare;

// A record that carries its own position, so a test can read from a cell which record it shows.
struct Numbered : UIItemData {
    explicit Numbered(int v) : value(v) {}
    int value;
};

// Adds nothing to its base; it exists so that the ticker's template has a concrete cell class
// known to the component factory.
class TickerCell : public UIItemSlot {};

class TickerTest : public UiTest {
protected:
    void SetUp() override {
        // The factory is one shared instance while SetUp runs before each test, so the flag keeps
        // the class from being registered again.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto b = plaf::ComponentFactory::Instance().Register<TickerCell>("TickerCell");
            ItemSlotFields(b);
        }
        tickerObject = plaf::GameObject::Create("ticker");
        // Kept inactive until Start has set the direction, so the ticker does not start up with
        // its default one.
        tickerObject->SetActive(false);
        ticker = tickerObject->AddComponent<UICircleScroll>();
        plaf::GameObject* cell = plaf::GameObject::Create("cell", tickerObject);
        ticker->m_template = plaf::Ref<UIItemSlot>(cell->AddComponent<TickerCell>());
    }
    // The order matters: direction first, then activation, then the records 0 to records - 1.
    void Start(UICircleScroll::SCROLL_DIR dir, int records) {
        ticker->m_direction = dir;
        tickerObject->SetActive(true);
        UIItemDataList list;
        for (int i = 0; i < records; ++i) list.push_back(std::make_shared<Numbered>(i));
        ticker->DataProvider(list);
    }
    // Follows the order of m_slots, which is the row order of the block, so a wrap shows up as
    // every value moving along by one place.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& cell : ticker->m_slots) out.push_back(cell->GetItemData<Numbered>()->value);
        return out;
    }
    plaf::GameObject* tickerObject = nullptr;
    UICircleScroll* ticker = nullptr;
};

TEST_F(TickerTest, GoingUpEachRowPitchShowsTheNextRecords) {
    Start(UICircleScroll::SCROLL_DIR::up, 6);
    // Five cells serve six records, so one record is always out of sight. The last cell sits at
    // -320, four rows down, which makes the row pitch 80.
    ASSERT_EQ(ticker->m_slots.size(), 5u);
    EXPECT_EQ(ticker->m_slots[2]->GetGameObject()->Name(), "item_2_0");
    EXPECT_FLOAT_EQ(ticker->m_slots[4]->GetTransform().LocalPosition().y, -320);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The block moves 1 unit per step. After 80 steps it stands exactly at one pitch, and the wrap
    // needs more than that.
    Step(80);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4})) << "one row pitch not yet passed";
    // Step 81 passes the pitch: the block jumps back by 80, which leaves y at 1, and each cell
    // takes the following record.
    Step();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NEAR(tickerObject->GetTransform().LocalPosition().y, 1, 1e-3) << "the block jumped back a row";
    // Starting from 1, the block reaches 81 with the last of these steps and wraps again. After
    // record 5 comes record 0.
    Step(80);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 0}));
}

TEST_F(TickerTest, GoingDownTheFirstWrapShowsTheRowBefore) {
    Start(UICircleScroll::SCROLL_DIR::down, 6);
    // Going down, a single step is enough, because there is no row above the block to fill the gap
    // at the top. The row before record 0 is the last record, 5.
    Step();
    EXPECT_EQ(Shown(), (std::vector<int>{5, 0, 1, 2, 3}));
}

TEST_F(TickerTest, OneRecordFillsEveryCellAndNoRecordsStandStill) {
    Start(UICircleScroll::SCROLL_DIR::left, 1);
    EXPECT_EQ(ticker->m_slots.size(), 8u) << "four rows, two columns";
    // Long enough for the block to wrap, yet every index comes round to the only record, so all
    // eight cells keep showing 0.
    Step(100);
    for (int v : Shown()) EXPECT_EQ(v, 0);
    // An empty list has no record to turn to, so the ticker must stop moving; it also stays where
    // it was and does not return to its start.
    ticker->DataProvider({});
    plaf::Vector3 at = tickerObject->GetTransform().LocalPosition();
    Step(10);
    EXPECT_EQ(tickerObject->GetTransform().LocalPosition(), at);
}

TEST_F(UiTest, TheFirstMovementOfEachDragChoosesTheAxis) {
    plaf::GameObject* view = plaf::GameObject::Create("view");
    view->AddComponent<plaf::Panel>();
    auto* scroll = view->AddComponent<plaf::ScrollView>();
    scroll->movement = plaf::ScrollView::Movement::Unrestricted;
    // Switched off so that the panel's bounds do not correct the position, and the exact offsets
    // below depend on the drag alone.
    scroll->restrictWithinPanel = false;
    plaf::GameObject* item = plaf::GameObject::Create("item", view);
    auto* lock = item->AddComponent<wupa_DragScrollView>();
    lock->scrollView = plaf::Ref<plaf::ScrollView>(scroll);

    plaf::UiInput::BeginPress(item);
    // The larger part decides: 8 up against 3 across locks the view to vertical. This movement is
    // spent on the decision.
    plaf::UiInput::Drag(item, 3, 8);
    EXPECT_EQ(scroll->movement, plaf::ScrollView::Movement::Vertical);
    EXPECT_EQ(view->GetTransform().LocalPosition(), (plaf::Vector3{})) << "the first movement moves nothing";
    // With the axis chosen, only the vertical 5 is applied and the sideways 4 is dropped.
    plaf::UiInput::Drag(item, 4, 5);
    EXPECT_EQ(view->GetTransform().LocalPosition(), (plaf::Vector3{0, 5, 0}));
    // Letting go clears the choice. Without that the next drag, 9 across and 2 up, would stay
    // locked to vertical.
    plaf::UiInput::EndPress(item, 0.1f);
    EXPECT_FALSE(lock->initDrag);
    plaf::UiInput::BeginPress(item);
    plaf::UiInput::Drag(item, 9, 2);
    EXPECT_EQ(scroll->movement, plaf::ScrollView::Movement::Horizontal);
}

// Answers only what the quest cell asks for, with both flags set by the test, so each state can be
// made without real quest data.
class FakeQuestLog : public QuestLogView {
public:
    FakeQuestLog(bool fake, bool finished) : fake(fake), finished(finished) {}
    std::string QuestName() const override { return "Wolves at the Gate"; }
    bool IsFake() const override { return fake; }
    bool IsFinished() const override { return finished; }
    bool fake, finished;
};

class CommonCellTest : public UiTest {
protected:
    void SetUp() override {
        // The rows form a chain that the reward cell follows: item 9001 leads to icon 77, and 77
        // to the picture file. The item's name is found under a 64-bit key with 20 in the upper
        // half and the item id in the lower, here 85899354921.
        tables = std::make_unique<UiTables>(std::vector<fixtures::TableValues>{
            {"string_text_list",
             {TextRow(ClientText(528), "Goodbye"), TextRow(ClientText(529), "accepted"), TextRow(ClientText(530), "available"),
              TextRow(ClientText(531), "done"), TextRow(ClientText(6276), "no item "),
              TextRow((uint64_t{20} << 32) | 9001, "Healing Draught")}},
            {"ItemPrototype", {{{"itemTypeID", 9001}, {"itemIconId", 77}, {"itemQuality", 3}}}},
            {"ResourceTexture", {{{"Id", 77}, {"strFile", "Icons/potion_red.png"}}}}});
        // Two different answers, so a cell that passed on anything but the item's quality of 3
        // would show the other frame.
        ItemPort::Get().GetSpriteNameByQuality = [](uint32_t q) { return q == 3 ? std::string("quality_orange") : std::string("kuang_jin"); };
    }
    void TearDown() override {
        ItemPort::Get().Clear();
    }
    // Returns the cell inactive. The caller sets the child references first and activates it
    // afterwards, so start-up code finds them in place.
    template <class Cell> Cell* MakeCell(const char* name) {
        plaf::GameObject* o = plaf::GameObject::Create(name);
        o->SetActive(false);
        auto* cell = o->AddComponent<Cell>();
        cell->nIndex = 0;
        return cell;
    }
    static plaf::Label* AddLabel(plaf::GameObject* parent, const char* name) {
        return plaf::GameObject::Create(name, parent)->AddComponent<plaf::Label>();
    }
    std::unique_ptr<UiTables> tables;
};

TEST_F(CommonCellTest, QuestCellsShowTheNameAndTheStateInItsColour) {
    auto* cell = MakeCell<UIItemQuestSlot>("quest");
    cell->m_name = plaf::Ref<plaf::Label>(AddLabel(cell->GetGameObject(), "name"));
    // The position at activation, x = 12, becomes the label's home, to which each redraw returns
    // it.
    cell->m_name->GetTransform().SetLocalPosition({12, 0, 0});
    cell->m_questType = plaf::Ref<plaf::Label>(AddLabel(cell->GetGameObject(), "type"));
    cell->m_questStatus = plaf::Ref<plaf::Label>(AddLabel(cell->GetGameObject(), "status"));
    cell->GetGameObject()->SetActive(true);
    struct Case {
        bool fake, finished;
        std::string otherName, name, status;
    };
    // Three rules in three rows: a finished quest is done, another name replaces the quest's own,
    // and a fake quest is available even when it also counts as finished.
    for (const Case& c : {Case{false, true, "", "Wolves at the Gate", "[56BD57FF](done)[-]"},
                          Case{false, false, "Talk to Mei", "Talk to Mei", "[FFEE00](accepted)[-]"},
                          Case{true, true, "", "Wolves at the Gate", "[FFEE00](available)[-]"}}) {
        auto quest = std::make_shared<UIItemQuest>();
        quest->questLog = std::make_shared<FakeQuestLog>(c.fake, c.finished);
        quest->otherName = c.otherName;
        // Pushed away in every round; otherwise the check for 12 would pass even if the redraw
        // never touched the position.
        cell->m_name->GetTransform().SetLocalPosition({99, 0, 0});
        cell->SetItemData(quest);
        cell->Dirty(true);
        EXPECT_EQ(cell->m_name->Text(), c.name);
        EXPECT_EQ(cell->m_questStatus->Text(), c.status);
        EXPECT_FLOAT_EQ(cell->m_name->GetTransform().LocalPosition().x, 12) << "back at its place";
    }
    // A wrapper around the quest: the cell has to unwrap it and also write itself into the
    // wrapper's slot, so that the group can find its cell.
    auto grouped = std::make_shared<UItableQuestTypeData>();
    grouped->quest = std::make_shared<UIItemQuest>();
    // An exit row has no quest log here, so the cell must take its text from the string table
    // before asking for one, and it hides the state and type labels.
    grouped->quest->isExitBtn = true;
    cell->SetItemData(grouped);
    cell->Dirty(true);
    EXPECT_EQ(grouped->slot.Get(), cell);
    EXPECT_EQ(cell->m_name->Text(), "Goodbye");
    EXPECT_FALSE(cell->m_questStatus->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->m_questType->GetGameObject()->ActiveSelf());
    cell->SetItemData(nullptr);
    cell->Dirty(true);
    EXPECT_FALSE(cell->GetGameObject()->ActiveSelf()) << "no record hides the cell";
}

TEST_F(CommonCellTest, RewardCellsDrawTheItemAndOpenItsTip) {
    auto* cell = MakeCell<UINormalRewardItemSlot>("reward");
    plaf::GameObject* o = cell->GetGameObject();
    cell->m_reward_name = plaf::Ref<plaf::Label>(AddLabel(o, "name"));
    cell->m_reward_num = plaf::Ref<plaf::Label>(AddLabel(o, "num"));
    cell->m_reward_icon = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("icon", o)->AddComponent<plaf::Sprite>());
    cell->m_reward_quality = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("frame", o)->AddComponent<plaf::Sprite>());
    o->SetActive(true);
    auto reward = std::make_shared<UINormalRewardItemData>();
    // Only the id and the amount are given; name, icon and frame are looked up. The icon's path
    // "Icons/potion_red.png" is cut down to "potion_red", without folder and extension.
    reward->itemId = 9001;
    reward->num = 25;
    cell->SetItemData(reward);
    cell->Dirty(true);
    EXPECT_EQ(cell->m_reward_name->Text(), "Healing Draught");
    EXPECT_EQ(cell->m_reward_num->Text(), "25");
    EXPECT_EQ(cell->m_reward_icon->spriteName, "potion_red");
    EXPECT_EQ(cell->m_reward_quality->spriteName, "quality_orange");

    std::vector<uint32_t> tips;  // the main stack asks the item port for the tip's item
    // Returning no item is enough for the test, which only wants to see which id was asked for.
    ItemPort::Get().FakeFromItemTypeID = [&](uint32_t id, uint32_t, uint32_t) {
        tips.push_back(id);
        return std::shared_ptr<LookupItem>();
    };
    // A click opens the tip but does not select the cell, unlike cells that stand for a choice.
    cell->OnClickItem();
    EXPECT_EQ(tips, (std::vector<uint32_t>{9001}));
    EXPECT_FALSE(cell->IsSelected());

    auto missing = std::make_shared<UINormalRewardItemData>();
    // No item row has this id. The cell logs the string table's "no item " followed by the number
    // and stops before drawing, so the amount stays at 25 and does not become 1.
    missing->itemId = 4242;
    missing->num = 1;
    cell->SetItemData(missing);
    cell->Dirty(true);
    EXPECT_TRUE(log.Contains("no item 4242"));
    EXPECT_EQ(cell->m_reward_num->Text(), "25") << "the cell stays as it was";

    auto* category = MakeCell<wupa_CategoryItemSlot>("category");
    category->m_label = plaf::Ref<plaf::Label>(AddLabel(category->GetGameObject(), "label"));
    category->GetGameObject()->SetActive(true);
    auto button = std::make_shared<wupa_CategoryItemSlotData>();
    button->btnName = "Weapons";
    category->SetItemData(button);
    category->Dirty(true);
    EXPECT_EQ(category->m_label->Text(), "Weapons");
}

} // namespace
} // namespace uitest
