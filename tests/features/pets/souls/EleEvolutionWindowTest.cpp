// The evolution window "EleEvolutionWindow" from the built-in templates: the two places (the
// same item never in both, a third soul ignored, an emptied place), the listing's hints, and
// the combine request 682 with its replies as the scripted game server on 127.0.0.1 sends them.
#include <gtest/gtest.h>

#include "features/items/Item.h"
#include "features/pets/souls/EleEvolutionWindow.h"
#include "features/pets/souls/SoulWindowScene.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

namespace soultest {
namespace {

using nlohmann::json;

// These tests read the window's fields directly and click by item guid, so they do not depend on
// where a cell stands in the grid.
class EleEvolutionWindowTest : public SoulWindowTest {
protected:
    EleEvolutionWindow* OpenWindow() { return dynamic_cast<EleEvolutionWindow*>(Open("EleEvolutionWindow")); }
    // Hides the inherited LoadBag to fix the bag at 20 slots; entries must use slots below that.
    void LoadBag(storagetest::Entries bag) {
        storagetest::Block block;
        block.bagCapacity = 20;
        block.bag = std::move(bag);
        Load(block);
    }
    // Finds the listed record by guid, then the cell holding that same record. Entries that are
    // not items fail the cast and are skipped. It returns right after the handler, so the loops
    // never go on over a list the click may have changed.
    static void Click(EleEvolutionWindow& w, uint32_t guid) {
        for (const auto& record : w.itemData)
            if (auto item = std::dynamic_pointer_cast<Item>(record); item && item->GetGuid() == guid)
                for (CodeShare::UIItemSlot* cell : w.bagGrid->getComponentsInChildren(true))
                    if (cell->nItemData == record) return w.OnClickItem(cell);
        ADD_FAILURE() << "no listed item " << guid;
    }
    // An empty place reads as 0, which no item in these tests has as its guid.
    static uint32_t GuidOf(const std::shared_ptr<Item>& item) { return item ? item->GetGuid() : 0; }
    static bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }
};

TEST_F(EleEvolutionWindowTest, EachSoulFillsOnePlaceAndAThirdChangesNothing) {
    // The slots have gaps, so dataId is seen to hold slot numbers and not positions in the list.
    LoadBag({{0, Soul(kSoul, 11, {{3, 0}})}, {2, Soul(kOtherSoul, 12, {{5, 0}, {1, 1}})}, {4, Soul(kSoul, 13, {{2, 0}})},
             {6, storagetest::Stack(kBook, 1, 0, 14)}});
    EleEvolutionWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->strengthenLbl->Text(), T(13739));
    EXPECT_EQ(w->dataId, (std::vector<uint32_t>{0, 2, 4, 6}));

    Click(*w, 14);  // a book has no stages
    EXPECT_EQ(w->address, 0u);
    Click(*w, 11);
    Click(*w, 11);
    EXPECT_EQ(GuidOf(w->_itemOne), 11u);
    EXPECT_EQ(w->addresst, 0u) << "the same soul never fills both places";
    Click(*w, 12);
    EXPECT_EQ(GuidOf(w->_itemTwo), 12u);
    EXPECT_TRUE(Shown(w->consumeTemp));
    EXPECT_EQ(w->levelT->Text(), "+1");
    EXPECT_EQ(w->jieT->Text(), "Ⅱ");
    Click(*w, 13);
    EXPECT_EQ(GuidOf(w->_itemOne), 11u);
    EXPECT_EQ(GuidOf(w->_itemTwo), 12u);

    // Emptying the first place leaves soul 12 in the second, so the next click tests that it
    // cannot move or be doubled.
    w->OnSelectOne();
    EXPECT_FALSE(Shown(w->oneShow));
    EXPECT_FALSE(Shown(w->consumeTemp));
    Click(*w, 12);
    EXPECT_EQ(w->_itemOne, nullptr) << "the soul of the second place does not fill the first";
    EXPECT_EQ(w->address, 0u);

    // The ore is not listed here, so rereading the bag swaps the hint for the one of an empty
    // listing.
    LoadBag({{6, storagetest::Stack(kMatA, 1, 0, 15)}});
    w->GetItemData();
    EXPECT_EQ(w->strengthenLbl->Text(), T(13738));
}

// The click order decides the places, not the bag order: clicking slot 5 and then slot 2 sends 5
// first, and the second round reverses it.
TEST_F(EleEvolutionWindowTest, CombineSendsBothSlotsInPlaceOrderAndEveryReplyEmptiesThePlaces) {
    ASSERT_TRUE(ConnectWith(json::array({
        {{"step", "expect"}, {"opcode", 682}, {"rpc", true}, {"checks", {{"first_slot", 5}, {"second_slot", 2}}}},
        {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", 0})})}},
        {{"step", "expect"}, {"opcode", 682}, {"rpc", true}, {"checks", {{"first_slot", 2}, {"second_slot", 5}}}},
        {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", 3})})}},
    })));
    LoadBag({{2, Soul(kSoul, 11, {{3, 0}})}, {5, Soul(kOtherSoul, 12, {{5, 0}})}});
    EleEvolutionWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // A request sent here would reach the server with the wrong slots and also spoil the final
    // count of two.
    w->GredeUpBtn();  // one place empty: nothing is sent
    Click(*w, 12);
    Click(*w, 11);
    w->GredeUpBtn();
    // The places empty only once the reply arrives, so the test waits on that before choosing
    // again.
    ASSERT_TRUE(Pump([&] { return w->address == 0; })) << Frames();
    EXPECT_EQ(w->addresst, 0u);
    EXPECT_EQ(prompts, (std::vector<std::string>{T(6292)}));

    Click(*w, 11);
    Click(*w, 12);
    w->GredeUpBtn();
    ASSERT_TRUE(Pump([&] { return w->address == 0; })) << Frames();
    // The prompts are not cleared between rounds; the one counted is still the first round's
    // success.
    EXPECT_EQ(prompts.size(), 1u) << "no prompt for a non-zero result";
    Finish();
    EXPECT_EQ(Requests(682).size(), 2u);
}

} // namespace
} // namespace soultest
