// The enhancement window "EleIntensifyWindow" from the built-in templates: the bag listing and
// its hints, choosing a soul and a stage, the costs of the next step's ErtlAttr row, the
// lucky and protective items with the chance, the cap, and the request 681 with its replies as
// the scripted game server on 127.0.0.1 sends them.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "data/rows/GrowthRows.h"
#include "features/growth/special/SpecialRecords.h"
#include "features/items/Item.h"
#include "features/pets/elemIntensifyData.h"
#include "features/pets/souls/EleIntensifyWindow.h"
#include "features/pets/souls/SoulViewTools.h"
#include "features/pets/souls/SoulWindowScene.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

namespace soultest {
namespace {

using nlohmann::json;

json Fields(std::initializer_list<std::pair<const char*, uint32_t>> fields) {
    json out = json::array();
    for (const auto& [kind, value] : fields) out.push_back(json::array({kind, value}));
    return out;
}

std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
using SoulViewTools::Shown;

class EleIntensifyWindowTest : public SoulWindowTest {
protected:
    EleIntensifyWindow* OpenWindow() { return dynamic_cast<EleIntensifyWindow*>(Open("EleIntensifyWindow")); }
    void LoadBag(storagetest::Entries bag, uint32_t capacity = 40) {
        storagetest::Block block;
        block.bagCapacity = capacity;
        block.bag = std::move(bag);
        Load(block);
    }
    // The cell of the grid that shows the record at that position.
    static CodeShare::UIItemSlot* CellOf(CodeShare::UIItemGrid& grid, const CodeShare::UIItemDataPtr& record) {
        for (CodeShare::UIItemSlot* cell : grid.getComponentsInChildren(true))
            if (cell->nItemData == record) return cell;
        return nullptr;
    }
    // Chooses the listed item of that guid.
    static void Choose(EleIntensifyWindow& w, uint32_t guid) {
        for (const auto& record : w.itemsData)
            if (auto item = std::dynamic_pointer_cast<Item>(record); item && item->GetGuid() == guid) {
                w.OnClickItems(CellOf(*w.itemGrid.Get(), record));
                return;
            }
        ADD_FAILURE() << "no listed item " << guid;
    }
    static void ChooseStage(EleIntensifyWindow& w, uint32_t num) {
        for (const auto& record : w.phaseData)
            if (std::static_pointer_cast<PhaseData>(record)->num == num) {
                w.OnClickPhase(CellOf(*w.phaseGrid.Get(), record));
                return;
            }
        ADD_FAILURE() << "no stage " << num;
    }
    static void ClickAuxiliary(EleIntensifyWindow& w, size_t index) {
        ASSERT_LT(index, w.fzData.size());
        w.OnClickfz(CellOf(*w.fzGrid.Get(), w.fzData[index]));
    }
};

TEST_F(EleIntensifyWindowTest, ListsTheElementItemsThenEmptyEntriesWithTheirHint) {
    LoadBag({{0, Soul(kSoul, 11, {{3, 0}})}, {3, storagetest::Stack(kBook, 2, 0, 12)}, {5, storagetest::Stack(kMatA, 4, 0, 13)},
             {7, Soul(kOtherSoul, 14, {{2, 1}})}});
    EleIntensifyWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->itemsData.size(), 40u);
    std::vector<uint32_t> listed;
    for (const auto& record : w->itemsData)
        if (auto item = std::dynamic_pointer_cast<Item>(record)) listed.push_back(item->GetGuid());
    EXPECT_EQ(listed, (std::vector<uint32_t>{11, 12, 14})) << "any sub class of class 18, in slot order";
    EXPECT_EQ(w->itemsData[3], nullptr);
    EXPECT_EQ(Text(w->strengthenLbl), T(13737));
    EXPECT_EQ(w->itemIndex, -1) << "each listing counts afresh";
    EXPECT_FALSE(Shown(w->cur));

    ASSERT_TRUE(Play("dump\n"));
    ASSERT_FALSE(dumps.empty());
    EXPECT_NE(dumps.back().find(T(13737)), std::string::npos) << dumps.back();

    LoadBag({{5, storagetest::Stack(kMatA, 4, 0, 13)}});
    w->GetItemDates();
    EXPECT_EQ(w->itemsData.size(), 40u);
    for (const auto& record : w->itemsData) EXPECT_EQ(record, nullptr);
    EXPECT_EQ(Text(w->strengthenLbl), T(13736));
}

TEST_F(EleIntensifyWindowTest, ChoosingASoulShowsItBeforeAndAfterOrHidesTheNextLevelWhenFull) {
    LoadBag({{0, Soul(kSoul, 11, {{4, 0}, {10, 0}})}, {1, Soul(kSoul, 12, {{3, 0}, {9, 1}})}, {2, storagetest::Stack(kBook, 1, 0, 13)}});
    EleIntensifyWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);

    Choose(*w, 11);
    EXPECT_FALSE(Shown(w->NextObj)) << "the last stage is full";
    EXPECT_FALSE(Shown(w->cur)) << "nothing else is redrawn";
    EXPECT_TRUE(w->phaseData.empty());

    Choose(*w, 13);  // a book has no stages
    ASSERT_NE(w->currenEle, nullptr);
    EXPECT_EQ(w->currenEle->GetGuid(), 11u);

    Choose(*w, 12);
    EXPECT_EQ(w->stageSwitch, 2u) << "the last stage";
    EXPECT_TRUE(Shown(w->cur));
    EXPECT_TRUE(Shown(w->NextObj));
    EXPECT_EQ(Text(w->lbl_Level), "+9");
    EXPECT_EQ(Text(w->lbl_LevelT), "+10");
    EXPECT_EQ(w->phaseData.size(), 2u);
    EXPECT_EQ(Text(w->phaseLbl), "Ⅱ" + T(706));
    ASSERT_NE(w->currenEleT, nullptr);
    EXPECT_EQ(w->currenEleT->GetItemProp()->itemErtl->back().lv, 10u);
    EXPECT_EQ(w->currenEle->GetItemProp()->itemErtl->back().lv, 9u) << "the copy is the display item's own";
    // The next step of stage 2 from level 9: the row of level 10.
    ASSERT_EQ(w->needsItem.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<elemIntensifyData>(w->needsItem[0])->itemNum, 10u);
    EXPECT_EQ(Text(w->needMoney), "1000");
    EXPECT_EQ(Text(w->chanceLbl), "30%");
}

TEST_F(EleIntensifyWindowTest, StageOneOfAFullFirstStageShowsItsRowAndIsRefusedAtTheCap) {
    LoadBag({{0, Soul(kSoul, 11, {{10, 0}, {4, 0}})}, {1, storagetest::Stack(kMatA, 3, 0, 12)}});
    EleIntensifyWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    Choose(*w, 11);
    ASSERT_EQ(w->phaseData.size(), 2u);
    ChooseStage(*w, 1);
    EXPECT_EQ(w->stageSwitch, 1u);
    EXPECT_FALSE(Shown(w->NextObj));
    // The row of stage 1 at the last stage's level + 1: kSoul x 10000 + 100 + 5.
    ASSERT_NE(w->_data, nullptr);
    EXPECT_EQ(w->_data->ID, uint64_t{kSoul} * 10000 + 100 + 5);
    ASSERT_EQ(w->needsItem.size(), 2u);
    const auto first = std::static_pointer_cast<elemIntensifyData>(w->needsItem[0]);
    EXPECT_EQ(first->itemTypeID, kMatA);
    EXPECT_EQ(first->itemNum, 5u);
    EXPECT_EQ(first->itemCount, 3u);
    EXPECT_EQ(Text(w->needMoney), "500");

    // Without a session a sent request would end in the failure prompt: only the refusal shows.
    w->EleIntensifyBtn();
    EXPECT_EQ(prompts, (std::vector<std::string>{T(13744)}));
    EXPECT_EQ(Text(w->strengthenLbl), T(13744));
    EXPECT_FALSE(Shown(w->consumeTemp));
}

TEST_F(EleIntensifyWindowTest, TheLuckyItemRaisesTheChanceAndTheProtectiveOneSwitchesTheFlags) {
    LoadBag({{0, Soul(kSoul, 11, {{3, 0}})}});
    EleIntensifyWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    Choose(*w, 11);
    ASSERT_EQ(w->fzData.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<elemIntensifyData>(w->fzData[0])->itemTypeID, kLucky);
    EXPECT_EQ(std::static_pointer_cast<elemIntensifyData>(w->fzData[1])->isUse, 0u);

    ClickAuxiliary(*w, 0);
    EXPECT_TRUE(w->selectPromote);
    EXPECT_FALSE(w->selectPromoteT);
    EXPECT_EQ(Text(w->chanceLbl), "35%");
    EXPECT_TRUE(Shown(w->xuSpr));

    ClickAuxiliary(*w, 0);
    EXPECT_FALSE(w->selectPromote);
    EXPECT_EQ(Text(w->chanceLbl), "30%");
    EXPECT_EQ(w->once, 0u);

    ClickAuxiliary(*w, 0);
    ClickAuxiliary(*w, 1);
    EXPECT_FALSE(w->selectPromote);
    EXPECT_TRUE(w->selectPromoteT);
    EXPECT_EQ(w->fz, EleIntensifyWindow::fzSwitch::bh);
    EXPECT_TRUE(Shown(w->bhSpr));
    EXPECT_FALSE(Shown(w->xuSpr));
    EXPECT_EQ(Text(w->chanceLbl), "30%");
}

TEST_F(EleIntensifyWindowTest, TheEnhanceRequestAndItsRepliesAgainstThePeer) {
    const json stage3 = {{"slot", 4}, {"stage_index", 2}, {"lucky", false}, {"protective", true}};
    ASSERT_TRUE(ConnectWith(json::array({
        {{"step", "expect"}, {"opcode", 681}, {"rpc", true}, {"checks", stage3}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 0}})}},
        {{"step", "expect"}, {"opcode", 681}, {"rpc", true}, {"checks", stage3}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 7}})}},
        {{"step", "expect"}, {"opcode", 681}, {"rpc", true}, {"checks", stage3}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 1}})}},
        {{"step", "expect"}, {"opcode", 681}, {"rpc", true}},
        {{"step", "reply_rpc"}, {"err", 5}, {"fields", Fields({})}},
        {{"step", "expect"}, {"opcode", 681}, {"rpc", true}, {"checks", {{"lucky", false}, {"protective", false}}}},
        {{"step", "reply_rpc"}, {"fields", Fields({{"u32", 0}, {"u8", 0}})}},
    })));
    LoadBag({{4, Soul(kSoul, 11, {{10, 0}, {10, 1}, {3, 0}})}, {5, storagetest::Stack(kProtect, 2, 0, 12)}});
    EleIntensifyWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    Choose(*w, 11);
    ASSERT_EQ(w->stageSwitch, 3u);
    ClickAuxiliary(*w, 1);
    ASSERT_TRUE(w->selectPromoteT);

    int refreshes = 0;
    client->bus->AddEventHandlerOfObj(this, [&refreshes](const MPEventArgs& e) {
        if (e.Type == MPETypes::AMULET_REFRESH) ++refreshes;
    });
    const auto send = [&](size_t promptsBefore) {
        w->EleIntensifyBtn();
        return Pump([&] { return prompts.size() > promptsBefore; });
    };

    // Outcome 0 with the protective item: the failure prompt, the soul stays chosen.
    ASSERT_TRUE(send(prompts.size())) << Frames();
    EXPECT_EQ(prompts.back(), T(6298));
    ASSERT_NE(w->currenEle, nullptr);
    StepFrames(2);
    EXPECT_EQ(refreshes, 1);

    // A non-zero result: nothing at all.
    const size_t before = prompts.size();
    w->EleIntensifyBtn();
    Pump([&] { return Requests(681).size() >= 2; });
    StepFrames(4);
    EXPECT_EQ(prompts.size(), before);
    EXPECT_EQ(refreshes, 1);

    // Outcome 1: the success prompt.
    ASSERT_TRUE(send(prompts.size())) << Frames();
    EXPECT_EQ(prompts.back(), T(6292));
    StepFrames(2);
    EXPECT_EQ(refreshes, 2);

    // An RPC error: the failure prompt, no event.
    ASSERT_TRUE(send(prompts.size())) << Frames();
    EXPECT_EQ(prompts.back(), T(6298));
    StepFrames(2);
    EXPECT_EQ(refreshes, 2);

    // Outcome 0 without protection: the window starts over.
    ClickAuxiliary(*w, 1);
    ASSERT_FALSE(w->selectPromoteT);
    ASSERT_TRUE(send(prompts.size())) << Frames();
    EXPECT_EQ(prompts.back(), T(6298));
    EXPECT_EQ(w->currenEle, nullptr);
    EXPECT_FALSE(Shown(w->hechengBtn));
    Finish();
}

} // namespace
} // namespace soultest
