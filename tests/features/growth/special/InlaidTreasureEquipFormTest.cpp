// The treasure window "InlaidTreasureEquipForm" from the gui bundle: the candidates (equipment
// forged to the row's level with the row's number of gems, bag then equipment), the costs of
// the row, the checks money first, and the request 692 with its two reply codes through the
// scripted game server on 127.0.0.1.
#include <gtest/gtest.h>

#include "features/growth/special/InlaidTreasureEquipForm.h"
#include "features/growth/special/SpecialWindowScene.h"
#include "features/items/Item.h"
#include "net/PeerHarness.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace specialtest {
namespace {

using nlohmann::json;

// Loads a bag of near misses around one matching treasure for the list and cost tests. The reply
// test replaces that storage with its own block.
class InlaidTreasureEquipFormTest : public SpecialWindowTest {
protected:
    void SetUp() override {
        SpecialWindowTest::SetUp();
        storagetest::Block block;
        // Slot 0 matches the row. Slot 1 is one gem short and slot 2 one forge level short, so
        // each fails on a single condition; the wing and the amulet test the kind of item.
        block.bag = {{0, Treasure(kTreasure, kTreasureForge, kTreasureGems, 11)},
                     {1, Treasure(kTreasure, kTreasureForge, kTreasureGems - 1, 12)},
                     {2, Treasure(kTreasure, kTreasureForge - 1, kTreasureGems, 13)},
                     {3, Treasure(kTreasureWing, 9, 3, 14)},
                     {4, Treasure(kTreasureAmulet, 9, 3, 15)}};
        block.equipment = {{1, Treasure(kTreasure, kTreasureForge + 1, kTreasureGems + 1, 21)}};
        Load(block);
    }
    InlaidTreasureEquipForm* OpenTreasure() { return dynamic_cast<InlaidTreasureEquipForm*>(Open("InlaidTreasureEquipForm")); }
    // Keeps the list's order, which the bag-first expectation relies on, and skips entries that
    // are not items, such as the padding of a page.
    static std::vector<uint32_t> Listed(const InlaidTreasureEquipForm& form) {
        std::vector<uint32_t> guids;
        for (const auto& data : form.itemList)
            if (auto item = std::dynamic_pointer_cast<Item>(data)) guids.push_back(item->GetGuid());
        return guids;
    }
    static std::string TopWindow() {
        CodeShare::Form* top = CodeShare::UIMainLayer::Instance()->TopForm();
        return top ? top->GetGameObject()->Name() : "";
    }
    // The result code is the second field, a single byte after a u32 that stays 0 here.
    static json Reply(uint8_t code) {
        return {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", 0}), json::array({"u8", code})})}};
    }
};

TEST_F(InlaidTreasureEquipFormTest, OnlyEquipmentAtTheRowsForgeAndGemCountIsListed) {
    InlaidTreasureEquipForm* form = OpenTreasure();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Listed(*form), (std::vector<uint32_t>{11, 21})) << "exactly at the row's values, the bag first; no wing, no amulet";
    EXPECT_EQ(form->maxPage, 1);
    // Two candidates still give eight entries, as the list is filled up to a whole page.
    EXPECT_EQ(form->itemList.size(), 8u);
    EXPECT_TRUE(form->forgingEquLbl->GetGameObject()->ActiveSelf());
    // The cost panel stays hidden until an item is put in; the next test sees it shown.
    EXPECT_FALSE(form->ConsumeTemp->ActiveSelf());
}

TEST_F(InlaidTreasureEquipFormTest, ThePutInListsTheRowsCostsAndTheChecksPromptMoneyFirst) {
    InlaidTreasureEquipForm* form = OpenTreasure();
    ASSERT_NE(form, nullptr);
    // Cell 1000 is the first of the list, here item 11. Clicking it only opens the tips; their
    // callBack button puts the item in. The waits let each window settle before the next click.
    ASSERT_TRUE(Play("click InlaidTreasureEquipForm/list/grid/1000\nwait 0.2\nclick EquipTips/buttons/callBack\nwait 0.2\n"));
    std::vector<std::pair<uint32_t, uint32_t>> materials;
    for (const auto& data : form->needItemList)
        if (auto record = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(data); record && record->pItem)
            materials.emplace_back(record->pItem->GetItemTypeID(), record->pItem->GetItemAmount());
    EXPECT_EQ(materials, (std::vector<std::pair<uint32_t, uint32_t>>{{kMaterialA, 3}})) << "the count-0 position skipped";
    EXPECT_EQ(form->needMoneyType, 11u);
    EXPECT_EQ(form->needMoneyLbl->Text(), std::to_string(kTreasureMoney));
    EXPECT_EQ(form->successRateLbl->Text(), "text 2019 0") << "the template sets no rate";
    EXPECT_TRUE(form->ConsumeTemp->ActiveSelf());

    // With no gold and no material in the bag both checks would fail, yet only the money prompt
    // appears. Once the gold is exactly the price, the second click gets as far as the material
    // prompt.
    Gold(0);
    ASSERT_TRUE(Play("click InlaidTreasureEquipForm/consume/upgrade\n"));
    Gold(kTreasureMoney);
    ASSERT_TRUE(Play("click InlaidTreasureEquipForm/consume/upgrade\n"));
    EXPECT_EQ(prompts, (std::vector<std::string>{T(10449) + " " + T(10457), T(10448) + " " + T(10457)}));
}

// With the materials the upgrade goes out; code 1 prompts 10465, rebuilds the list and opens the
// tips of the item the chosen cell then holds; code 0 prompts 10464.
TEST_F(InlaidTreasureEquipFormTest, TheRepliesPromptAndReopenTheTipsOfTheChosenCell) {
    storagetest::Block block;
    // Both treasures meet the row, so the worn one can take over the first cell when the bag one
    // goes. The stack of 3 is exactly what the row asks for.
    block.bag = {{0, Treasure(kTreasure, kTreasureForge, kTreasureGems, 11)}, {5, storagetest::Stack(kMaterialA, 3, 0, 16)}};
    block.equipment = {{1, Treasure(kTreasure, kTreasureForge, kTreasureGems, 21)}};
    Load(block);
    Gold(kTreasureMoney);
    // The first reply waits for the test's go-ahead, sent once the bag item is gone.
    ASSERT_TRUE(ConnectWith(json::array({{{"step", "expect"}, {"opcode", 692}, {"timeout", 10}, {"ignore", "all"}},
                                         nettest::AwaitGoAhead(1, 10), Reply(1),
                                         {{"step", "expect"}, {"opcode", 692}, {"timeout", 10}, {"ignore", "all"}}, Reply(0)})));
    InlaidTreasureEquipForm* form = OpenTreasure();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Play("click InlaidTreasureEquipForm/list/grid/1000\nwait 0.2\nclick EquipTips/buttons/callBack\nwait 0.2\n"
                     "click InlaidTreasureEquipForm/consume/upgrade\n"));
    ASSERT_TRUE(Pump([&] { return !Requests(692).empty(); })) << peer->Output();
    // Slot type 1 is the bag. The default of -1 makes a missing field fail the comparison and not
    // pass as slot 0.
    EXPECT_EQ(Requests(692)[0].value("slot_type", -1), 1);
    EXPECT_EQ(Requests(692)[0].value("slot", -1), 0);
    // Meanwhile the server took the bag item: after the rebuild the chosen cell holds the worn one.
    NetBuffer removal;
    // The packet names the storage first and the slot second: bag, slot 0, where item 11 lies.
    removal.Write(int32_t{1});
    removal.Write(uint32_t{0});
    Storage().HandleRemoveItemPacket(removal);
    // The go-ahead must follow the removal. If the reply came earlier, the list could be rebuilt
    // with item 11 still in its first cell, and the tips would open for that one.
    ASSERT_TRUE(nettest::SendGoAhead(*client->session, 1));
    ASSERT_TRUE(Pump([&] { return !prompts.empty(); })) << peer->Output();
    // The prompt alone does not show that the tips are open again, so a few frames run before the
    // window is checked.
    StepFrames(3);
    EXPECT_EQ(prompts, std::vector<std::string>{T(10465)});
    EXPECT_EQ(Listed(*form), std::vector<uint32_t>{21});
    ASSERT_NE(form->currItem, nullptr);
    EXPECT_EQ(form->currItem->GetGuid(), 21u);
    EXPECT_EQ(TopWindow(), "EquipTips") << "the tips with the put-in button again";

    // No grid cell is clicked this time: the put-in button works straight from the reopened tips.
    // Gold and material are still there, since no message took them from the client.
    ASSERT_TRUE(Play("click EquipTips/buttons/callBack\nwait 0.2\nclick InlaidTreasureEquipForm/consume/upgrade\n"));
    // The prompts were not cleared, so the second reply makes two in all.
    ASSERT_TRUE(Pump([&] { return prompts.size() == 2; })) << peer->Output();
    EXPECT_EQ(prompts[1], T(10464));
    EXPECT_EQ(Requests(692)[1].value("slot_type", -1), 0) << "the worn item";
    Finish();
}

} // namespace
} // namespace specialtest
