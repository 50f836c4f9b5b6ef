// The refine window "RefineStoneFrom" from the gui bundle: storing from one bag stack (the
// count reserved on the client), the gold and rate of the stored count, the one stack at a
// time, extracting through the scripted game server on 127.0.0.1 (769 with the NPC, the slot and
// the count), the reply's box, the highlight of the product stacks that grew, a refused
// refining, the empty bag and the arrange button.
#include <gtest/gtest.h>

#include "app/ObjGUID.h"
#include "buffer/NetBuffer.h"
#include "features/growth/special/RefineStoneCells.h"
#include "features/growth/special/RefineStoneFrom.h"
#include "features/growth/special/SpecialRecords.h"
#include "features/growth/special/SpecialWindowScene.h"
#include "features/items/Item.h"
#include "features/items/records/ItemRecordWriter.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"

namespace specialtest {
namespace {

using nlohmann::json;

class RefineStoneFromTest : public SpecialWindowTest {
protected:
    RefineStoneFrom* OpenRefine() { return dynamic_cast<RefineStoneFrom*>(Open("RefineStoneFrom", ObjGUID{77})); }
    // The bag list as (bag slot, count shown) per stack listed.
    static std::vector<std::pair<uint32_t, uint32_t>> Bag(const RefineStoneFrom& form) {
        std::vector<std::pair<uint32_t, uint32_t>> stacks;
        for (const auto& data : *form.bagItemGrid->DataProvider())
            if (auto record = std::dynamic_pointer_cast<ReStoneItemBagData>(data))
                stacks.emplace_back(record->item->GetItemSlot(), record->itemCount);
        return stacks;
    }
    static uint32_t Stored(const RefineStoneFrom& form) {
        for (const auto& data : *form.leftDownIconGrid->DataProvider())
            if (auto record = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(data); record && record->pItem)
                return record->pItem->GetItemAmount();
        return 0;
    }
    // The bag cell drawing the stack of that slot.
    static RefineStoneItemDataSlot* CellOf(const RefineStoneFrom& form, uint32_t slot) {
        const plaf::GameObject* grid = form.bagItemGrid->GetGameObject();
        for (size_t i = 0; i < grid->ChildCount(); ++i)
            if (auto* cell = grid->Child(i)->GetComponent<RefineStoneItemDataSlot>();
                cell && cell->m_reStoneItem && cell->m_reStoneItem->item->GetItemSlot() == slot)
                return cell;
        return nullptr;
    }
    static bool Lit(const RefineStoneFrom& form, uint32_t slot) {
        RefineStoneItemDataSlot* cell = CellOf(form, slot);
        return cell && cell->sfxObj.Get()->ActiveSelf();
    }
    // Stores `count` of the stack in the bag list's cell `cell` through the count panel.
    ::testing::AssertionResult Store(size_t cell, uint32_t count) {
        return Play("click RefineStoneFrom/bag/grid/" + std::to_string(1000 + cell) + "\ntype RefineStoneFrom/countPanel/count/input \"" +
                    std::to_string(count) + "\"\nclick RefineStoneFrom/countPanel/store\n");
    }
    // A new bag stack or a count change of one, as the server's item messages leave it.
    void Put(uint32_t slot, uint32_t type, uint32_t count, uint32_t guid) {
        NetBuffer packet;
        packet.Write(int32_t{1});
        packet.Write(slot);
        packet.Append(itemwire::Binary(storagetest::Stack(type, count, 0, guid)));
        if (Storage().GetBagItem(slot)) Storage().HandleUpdateItemPacket(packet);
        else Storage().HandleCreateItemPacket(packet);
    }
    static json Reply(uint32_t result, uint32_t made) {
        return {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", result}), json::array({"u32", made})})}};
    }
    static json Expect(int opcode) { return {{"step", "expect"}, {"opcode", opcode}, {"timeout", 10}, {"ignore", "all"}}; }

    void LoadStones() {
        storagetest::Block block;
        block.bag = {{5, storagetest::Stack(kRawStone, 10, 0, 51)}, {7, storagetest::Stack(kRawStone, 4, 0, 71)},
                     {9, storagetest::Stack(kProduct, 2, 0, 91)}, {10, storagetest::Stack(kMaterialA, 3, 0, 101)}};
        Load(block);
    }
};

TEST_F(RefineStoneFromTest, StoringReservesFromOneStackWithItsGoldAndRate) {
    LoadStones();
    RefineStoneFrom* form = OpenRefine();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->targetPropsId, kRawStone) << "the last recipe row";
    EXPECT_EQ(form->nowGoldCost, kGoldCost);
    using Stacks = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(Bag(*form), (Stacks{{5, 10}, {7, 4}, {9, 2}})) << "raw stones and products only";
    EXPECT_EQ(form->sucrateText->Text(), "text 12103") << "12103 with \"0%\", which this text does not show";

    ASSERT_TRUE(Store(0, 4));
    EXPECT_EQ(Bag(*form), (Stacks{{5, 6}, {7, 4}, {9, 2}}));
    EXPECT_EQ(Stored(*form), 4u);
    EXPECT_EQ(form->nedGoldCount->Text(), std::to_string(4 * kGoldCost));
    EXPECT_EQ(form->sucrateText->Text(), "text 1210335% ") << "client text 12103, then 0.35 x 100, the percent sign and a blank";
    EXPECT_EQ(CellOf(*form, 5)->itemNum->Text(), "6");
    // A change of the hero's mount property (42) redraws the cells in the next frame; another does nothing.
    CellOf(*form, 5)->itemNum->SetText("stale");
    Hero::Instance().BoardCastAttrDataChanged(41);
    StepFrames();
    EXPECT_EQ(CellOf(*form, 5)->itemNum->Text(), "stale");
    Hero::Instance().BoardCastAttrDataChanged(RefineStoneItemDataSlot::kRedrawProperty);
    StepFrames();
    EXPECT_EQ(CellOf(*form, 5)->itemNum->Text(), "6");
    EXPECT_FALSE(form->m_countInputPanel->ActiveSelf());

    // A count above what is left is not stored; the panel stays open.
    ASSERT_TRUE(Play("click RefineStoneFrom/bag/grid/1000\ntype RefineStoneFrom/countPanel/count/input \"7\"\n"));
    EXPECT_LE(form->m_countInput->CurValue(), 6u) << "the entry holds to the stack";
    ASSERT_TRUE(Play("click RefineStoneFrom/countPanel/close\n"));

    ASSERT_TRUE(Store(0, 6));
    EXPECT_EQ(Bag(*form), (Stacks{{7, 4}, {9, 2}})) << "nothing left of slot 5";
    EXPECT_EQ(Stored(*form), 10u);
    EXPECT_EQ(form->nedGoldCount->Text(), std::to_string(10 * kGoldCost));

    // The store holds stones of slot 5: those of slot 7 do nothing until the remove button.
    ASSERT_TRUE(Play("click RefineStoneFrom/bag/grid/1000\n"));
    EXPECT_FALSE(form->m_countInputPanel->ActiveSelf());
    ASSERT_TRUE(Play("click RefineStoneFrom/leftDown/remove\nclick RefineStoneFrom/bag/grid/1001\n"));
    EXPECT_TRUE(form->m_countInputPanel->ActiveSelf()) << "slot 7 after the remove";
    EXPECT_EQ(form->targetSoltId, 7u);
    EXPECT_EQ(Bag(*form), (Stacks{{5, 10}, {7, 4}, {9, 2}}));
    EXPECT_EQ(form->nedGoldCount->Text(), "0");
}

TEST_F(RefineStoneFromTest, AnEmptyBagShowsHalfTheBankCapacityOfEmptyPlaces) {
    storagetest::Block block;
    block.bankCapacity = 70;
    Load(block);
    RefineStoneFrom* form = OpenRefine();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Bag(*form).empty());
    EXPECT_EQ(form->bagItemGrid->DataProvider()->size(), 36u) << "35 places, padded to whole pages of 12";
    EXPECT_EQ(form->maxPageInBag, 3);
    EXPECT_EQ(form->targetPropsId, 0u) << "no bag item, no recipe";
}

// Extract: nothing stored prompts 15803, too little gold 15807; then three refinings against
// the server: 3 made (the grown stack and a new stack of 1 light up), 0 made (nothing lights),
// and a refused one (no box, the store kept). The arrange button sends 70 and leaves the list.
TEST_F(RefineStoneFromTest, ExtractSendsTheStoreAndTheReplyLightsTheGrownProductStacks) {
    LoadStones();
    const json cut = {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", 0})})}};
    ASSERT_TRUE(ConnectWith(json::array({Expect(769), Reply(0, 3), Expect(769), Reply(0, 0), Expect(769), Reply(5, 3),
                                         Expect(769), cut, Expect(70)})));
    RefineStoneFrom* form = OpenRefine();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Play("click RefineStoneFrom/leftDown/extract\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{T(15803)});
    ASSERT_TRUE(Store(0, 10));
    Gold(10 * kGoldCost - 1);
    ASSERT_TRUE(Play("click RefineStoneFrom/leftDown/extract\n"));
    EXPECT_EQ(prompts, (std::vector<std::string>{T(15803), T(15807)}));

    Gold(10000);
    Put(9, kProduct, 5, 91);   // the server's item messages before the reply: the stack grew by 3
    Put(11, kProduct, 1, 111);  // and a new stack of 1
    ASSERT_TRUE(Play("click RefineStoneFrom/leftDown/extract\n"));
    ASSERT_TRUE(Pump([&] { return form->m_getItemIsResult; })) << peer->Output();
    EXPECT_EQ(Requests(769), std::vector<json>{(json{{"npc", 77}, {"slot", 5}, {"count", 10}, {"sn", 1}})})
        << "a request with its sequence trailer";
    ASSERT_TRUE(Play("dump\n"));
    EXPECT_NE(dumps.back().find("text 15808 RawX10"), std::string::npos) << dumps.back();
    EXPECT_NE(dumps.back().find("text 13049 GemX3"), std::string::npos) << dumps.back();
    EXPECT_NE(dumps.back().find("text 7525"), std::string::npos) << "the box's one button";
    EXPECT_TRUE(form->m_storeItemList.empty());
    EXPECT_TRUE(Lit(*form, 9)) << "2 -> 5";
    EXPECT_TRUE(Lit(*form, 11)) << "a new stack of 1";
    EXPECT_FALSE(Lit(*form, 5)) << "raw stones never light";
    ASSERT_TRUE(Play("wait 2.1\n"));
    EXPECT_FALSE(Lit(*form, 9)) << "the highlight ends after 2 s";

    ASSERT_TRUE(Store(0, 2));
    Put(9, kProduct, 6, 91);  // grew, but the server made nothing
    ASSERT_TRUE(Play("click RefineStoneFrom/leftDown/extract\n"));
    ASSERT_TRUE(Pump([&] { return Requests(769).size() == 2 && form->m_storeItemList.empty(); })) << peer->Output();
    ASSERT_TRUE(Play("dump\n"));
    EXPECT_NE(dumps.back().find("text 13049 GemX0"), std::string::npos) << dumps.back();
    EXPECT_FALSE(Lit(*form, 9)) << "made 0 lights nothing";

    ASSERT_TRUE(Store(0, 3));
    ASSERT_TRUE(Play("click RefineStoneFrom/leftDown/extract\n"));
    ASSERT_TRUE(Pump([&] { return Requests(769).size() == 3; })) << peer->Output();
    ASSERT_TRUE(Play("wait 0.3\ndump\n"));
    EXPECT_EQ(Stored(*form), 3u) << "a refused refining keeps the store";
    EXPECT_EQ(dumps.back().find("text 13049 GemX3\ntext"), std::string::npos);

    // A reply cut before the count is logged and changes nothing.
    ASSERT_TRUE(Play("click RefineStoneFrom/leftDown/extract\n"));
    ASSERT_TRUE(Pump([&] { return log.CountContaining(plaf::LogLevel::Error, "refine reply: ") == 1; })) << peer->Output();
    EXPECT_EQ(Stored(*form), 3u);

    const auto before = Bag(*form);
    ASSERT_TRUE(Play("click RefineStoneFrom/btnArrange\n"));
    ASSERT_TRUE(Pump([&] { return !Requests(70).empty(); })) << peer->Output();
    Put(12, kRawStone, 9, 121);
    StepFrames(3);
    EXPECT_EQ(Bag(*form), before) << "no item event redraws the list";
    Finish();
}

} // namespace
} // namespace specialtest
