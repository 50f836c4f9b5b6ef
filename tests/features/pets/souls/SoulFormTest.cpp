// The amulet-hole window "SoulForm" and the book list "SoulBookForm" from the built-in
// templates: the hole cells and buttons, the preview by hole number (gaps in the numbers
// too), a soul in bag slot 0, the protective option, and the requests 683 to 685 with their
// replies as the scripted game server on 127.0.0.1 sends them; the count cell against the bag.
#include <gtest/gtest.h>

#include "features/items/Item.h"
#include "features/pets/souls/SoulBookForm.h"
#include "features/pets/souls/SoulForm.h"
#include "features/pets/souls/SoulHoleCells.h"
#include "features/pets/souls/SoulViewTools.h"
#include "features/pets/souls/SoulWindowScene.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

namespace soultest {
namespace {

using nlohmann::json;

// The pairs become the reply's fields in the given order: {{"u32", 0}, {"u8", 1}} gives [["u32",
// 0], ["u8", 1]]. Each pair is built with json::array, because nlohmann::json turns a braced list
// of string and value pairs into an object, which would lose the order and merge repeated kinds.
json Reply(std::initializer_list<std::pair<const char*, int64_t>> fields) {
    json out = json::array();
    for (const auto& [kind, value] : fields) out.push_back(json::array({kind, value}));
    return {{"step", "reply_rpc"}, {"fields", out}};
}

class SoulFormTest : public SoulWindowTest {
protected:
    SoulForm* OpenForm() {
        auto* form = dynamic_cast<SoulForm*>(Open("SoulForm"));
        StepFrames();
        return form;
    }
    void LoadBag(storagetest::Entries bag) {
        storagetest::Block block;
        block.bagCapacity = 10;
        block.bag = std::move(bag);
        Load(block);
    }
    // A cell belongs to a record when both hold the same object, not an equal one. The result is
    // null when no cell shows the record, for instance before the grid has been filled.
    static CodeShare::UIItemSlot* CellOf(CodeShare::UIItemGrid& grid, const CodeShare::UIItemDataPtr& record) {
        for (CodeShare::UIItemSlot* cell : grid.getComponentsInChildren(true))
            if (cell->nItemData == record) return cell;
        return nullptr;
    }
    // Picks by item guid, as a click on the listed cell would. The return leaves the loop together
    // with the call, so the loop never continues over elementDatas after the handler may have
    // rebuilt the list.
    static void Pick(SoulForm& w, uint32_t guid) {
        for (const auto& record : w.elementDatas)
            if (auto item = std::dynamic_pointer_cast<Item>(record); item && item->GetGuid() == guid)
                return w.OnSelectItem(CellOf(*w.elementGrid.Get(), record));
        ADD_FAILURE() << "no listed item " << guid;
    }
    // The same for a hole, searched by its number and not its place in the list, because the
    // numbers can have gaps. The unchecked cast relies on artlDatas holding only ErtlSlot records.
    static void PickHole(SoulForm& w, uint32_t hole) {
        for (const auto& record : w.artlDatas)
            if (std::static_pointer_cast<ErtlSlot>(record)->holeId == hole) return w.OnClickErtl(CellOf(*w.artlGrid.Get(), record));
        ADD_FAILURE() << "no hole " << hole;
    }
    // "<hole>:<soul type>/<stage count>" per listed hole.
    static std::string Holes(const SoulForm& w) {
        // An empty hole prints the soul type 0 and still counts one stage, so an amulet with a
        // two-stage soul in hole 1 and an empty hole 2 gives "1:4101/2 2:0/1".
        std::string out;
        for (const auto& record : w.artlDatas) {
            const auto& hole = static_cast<const ErtlSlot&>(*record);
            out += (out.empty() ? "" : " ") + std::to_string(hole.holeId) + ":" + std::to_string(hole.iconId) + "/" +
                   std::to_string(hole.ertjie);
        }
        return out;
    }
    // One digit per hole mark, hole 1 on the left: "01000" means that only hole 2 is marked.
    static std::string Marks(const SoulForm& w) {
        std::string out;
        for (const auto* mark : {&w.hole1, &w.hole2, &w.hole3, &w.hole4, &w.hole5}) out += SoulViewTools::Shown(*mark) ? "1" : "0";
        return out;
    }
};

TEST_F(SoulFormTest, HolesButtonsAndPromptsOfAnAmuletWithTwoHoles) {
    // Amulet 21 lists hole 2 before hole 1, so the window has to sort them. Amulet 22 has all five
    // holes open, the case in which no book is offered.
    LoadBag({{1, Soul(kSoul, 11, {{3, 0}})},
             {2, Amulet(21, {{2, 0, {}}, {1, kOtherSoul, {{4, 0}, {2, 1}}}})},
             {3, Amulet(22, {{1, 0, {}}, {2, 0, {}}, {3, 0, {}}, {4, 0, {}}, {5, 0, {}}})}});
    SoulForm* w = OpenForm();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->strengthenLbl->Text(), T(13743)) << "the redraw of the next frame";
    EXPECT_FALSE(SoulViewTools::Shown(w->consumeTemp));
    EXPECT_EQ(w->SuccProb->Text(), "50%");
    EXPECT_EQ(w->need->Text(), std::to_string(kRemoveCost));

    // The order of choices is amulet, hole, soul. A soul picked without an amulet gives text
    // 13036, and one picked with an amulet but without a hole gives text 13011 further down.
    Pick(*w, 11);
    EXPECT_EQ(prompts, (std::vector<std::string>{T(13036)}));
    Pick(*w, 21);
    EXPECT_EQ(Holes(*w), "1:4101/2 2:0/1") << "sorted by hole number";
    EXPECT_TRUE(SoulViewTools::Shown(w->openBookBtn));
    EXPECT_TRUE(SoulViewTools::Shown(w->consumeTemp));
    Pick(*w, 11);
    EXPECT_EQ(prompts.back(), T(13011));

    // An empty hole offers the inlay button and a filled one the remove button. Each choice moves
    // the single mark and swaps the buttons.
    PickHole(*w, 2);
    EXPECT_TRUE(SoulViewTools::Shown(w->inlayBtn));
    EXPECT_FALSE(SoulViewTools::Shown(w->removeBtn));
    EXPECT_EQ(Marks(*w), "01000");
    PickHole(*w, 1);
    EXPECT_TRUE(SoulViewTools::Shown(w->removeBtn));
    EXPECT_FALSE(SoulViewTools::Shown(w->inlayBtn));
    EXPECT_EQ(Marks(*w), "10000");

    // Choosing another amulet drops the chosen hole, so no mark is left.
    Pick(*w, 22);
    EXPECT_EQ(w->artlDatas.size(), 5u);
    EXPECT_FALSE(SoulViewTools::Shown(w->openBookBtn)) << "five holes: no book";
    EXPECT_EQ(Marks(*w), "00000");

    // SelectFZ is a toggle: the first call raises the shown chance from 50% to 100%, the second
    // takes it back.
    w->SelectFZ();
    EXPECT_EQ(w->SuccProb->Text(), "100%");
    EXPECT_TRUE(SoulViewTools::Shown(w->select));
    w->SelectFZ();
    EXPECT_EQ(w->SuccProb->Text(), "50%");
}

TEST_F(SoulFormTest, APreviewTakesTheChosenHoleByNumberAndASecondSoulRestoresTheFirstRecord) {
    // Slot 0 is a real bag slot, so a chosen soul there cannot be told from no choice by the slot
    // number alone. The amulet has holes 3 and 1 without a 2, which separates a hole's number from
    // its index.
    LoadBag({{0, Soul(kSoul, 11, {{3, 0}, {1, 0}, {2, 0}})}, {4, Soul(kOtherSoul, 12, {{5, 0}})},
             {6, Amulet(21, {{3, 0, {}}, {1, kOtherSoul, {{4, 0}}}})}});
    SoulForm* w = OpenForm();
    ASSERT_NE(w, nullptr);
    Pick(*w, 21);
    PickHole(*w, 3);
    Pick(*w, 11);
    EXPECT_EQ(Holes(*w), "1:4101/1 3:4100/3") << "hole 3 is the second record, not position 2";
    EXPECT_TRUE(w->ertlChosen);
    // The slot is 0 here just as it could be with nothing chosen, so the flag checked above is
    // what tells the two states apart.
    EXPECT_EQ(w->ertlSlot, 0u);
    // The preview changes the records at once, but the cells are read only after the frames that
    // redraw them.
    StepFrames();
    auto* cell = dynamic_cast<ElementSelect*>(CellOf(*w->artlGrid.Get(), w->artlDatas[1]));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(SoulViewTools::Shown(cell->itemShow));
    ASSERT_EQ(cell->phaseShow.size(), 5u);
    // The soul has three stages, so the first three of the five stage icons are active and the
    // other two are hidden.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(cell->phaseShow[i]->GetGameObject()->ActiveSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(cell->phaseShow[i]->spriteName, "zi") << "the amulet's element";
        }
    }

    // Before the second soul is shown, the saved record returns to hole 3, and it is this empty
    // record that is saved again. Had the first preview been saved in its place, a later restore
    // would bring back 4100 instead of 0.
    Pick(*w, 12);
    EXPECT_EQ(Holes(*w), "1:4101/1 3:4101/1") << "the first preview went back, the second took hole 3";
    EXPECT_EQ(w->shangciErtl->iconId, 0u) << "the saved record is the empty hole";
    EXPECT_EQ(w->ertlSlot, 4u);

    // Picking the same amulet again also undoes the preview, so hole 3 is back to type 0 with one
    // stage.
    Pick(*w, 21);
    EXPECT_FALSE(w->ertlChosen) << "another amulet choice forgets the soul";
    EXPECT_EQ(Holes(*w), "1:4101/1 3:0/1");
}

TEST_F(SoulFormTest, TheThreeRequestsCarryTheirFieldsAndTheRepliesRebuildTheLists) {
    // The script runs strictly in this order: one inlay, three removals with the outcomes 0, 1 and
    // 2, then the book. The book's reply carries a nonzero code on purpose, to show that the
    // window reacts to it in the same way.
    ASSERT_TRUE(ConnectWith(json::array({
        {{"step", "expect"}, {"opcode", 684}, {"rpc", true}, {"checks", {{"slot", 6}, {"hole_id", 2}, {"ertl_slot", 0}}}},
        Reply({{"i32", 0}}),
        {{"step", "expect"}, {"opcode", 685}, {"rpc", true}, {"checks", {{"slot", 6}, {"hole_id", 1}, {"is_use", true}}}},
        Reply({{"u32", 0}, {"u8", 0}}),
        {{"step", "expect"}, {"opcode", 685}, {"rpc", true}, {"checks", {{"is_use", false}}}},
        Reply({{"u32", 0}, {"u8", 1}}),
        {{"step", "expect"}, {"opcode", 685}, {"rpc", true}},
        Reply({{"u32", 0}, {"u8", 2}}),
        {{"step", "expect"}, {"opcode", 683}, {"rpc", true}, {"checks", {{"slot", 6}}}},
        Reply({{"i32", 7}}),
    })));
    LoadBag({{0, Soul(kSoul, 11, {{3, 0}})}, {6, Amulet(21, {{1, kOtherSoul, {{4, 0}}}, {2, 0, {}}})}});
    SoulForm* w = OpenForm();
    ASSERT_NE(w, nullptr);
    // Without an amulet the inlay stays silent while the removal prompts, hence exactly one prompt
    // after both calls.
    w->SendInlay();  // no amulet: nothing
    w->SendRemove();
    EXPECT_EQ(prompts, (std::vector<std::string>{T(13038)}));
    Pick(*w, 21);
    PickHole(*w, 2);
    // The soul lies in slot 0, so the missing choice has to be recognised by ertlChosen and not by
    // a zero slot.
    w->SendInlay();  // no soul chosen: nothing
    Pick(*w, 11);
    w->SendInlay();
    // Pump waits for a total number of prompts, so each wait counts on from the ones before: 13038
    // was the first and 2007 is the second.
    ASSERT_TRUE(Pump([&] { return prompts.size() == 2; })) << Frames();
    EXPECT_EQ(prompts.back(), T(2007));
    EXPECT_FALSE(w->ertlChosen) << "the lists were rebuilt";
    EXPECT_EQ(Marks(*w), "01000") << "the hole mark stays";

    // The reply rebuilt the lists, so the hole is picked anew. SelectFZ before the call makes
    // is_use true, as the script's first removal expects.
    PickHole(*w, 1);
    w->SelectFZ();
    w->SendRemove();
    ASSERT_TRUE(Pump([&] { return prompts.size() == 3; })) << Frames();
    EXPECT_EQ(prompts.back(), T(13039));
    // The toggle is now off again. Of the two removals the first is answered with outcome 1, which
    // prompts nothing, so the count rises by one for both.
    w->SelectFZ();
    w->SendRemove();
    w->SendRemove();
    ASSERT_TRUE(Pump([&] { return prompts.size() == 4; })) << Frames();
    EXPECT_EQ(prompts.back(), T(13041)) << "outcome 1 shows nothing, outcome 2 its text";

    w->OpenBook();
    EXPECT_TRUE(SoulViewTools::Shown(w->bookTips));
    w->SendBook();
    ASSERT_TRUE(Pump([&] { return !SoulViewTools::Shown(w->bookTips); })) << Frames();
    EXPECT_FALSE(SoulViewTools::Shown(w->openBookBtn)) << "any book reply hides the book button";
    Finish();
    // This is an assertion that ends the test, because the next line indexes the first element.
    ASSERT_EQ(Requests(684).size(), 1u);
    EXPECT_EQ(Requests(684)[0]["slot_type"], Requests(683)[0]["slot_type"]);
    EXPECT_EQ(Requests(685).size(), 3u);
}

TEST_F(SoulFormTest, TheBookListShowsTheBagsHoleOpeningBooksInSlotOrder) {
    // The entries are given out of slot order, and their guids run against it: slot 1 holds 32 and
    // slot 5 holds 31. Sorting by guid would give {31, 32}. The class 18 book and the soul must be
    // left out.
    LoadBag({{5, storagetest::Stack(kSlotBook, 3, 0, 31)}, {1, storagetest::Stack(kSlotBook, 1, 0, 32)},
             {2, storagetest::Stack(kBook, 1, 0, 33)}, {3, Soul(kSoul, 11, {{3, 0}})}});
    auto* w = dynamic_cast<SoulBookForm*>(Open("SoulBookForm"));
    ASSERT_NE(w, nullptr);
    StepFrames();
    std::vector<uint32_t> guids;
    for (const auto& record : w->booksData) guids.push_back(std::static_pointer_cast<Item>(record)->GetGuid());
    EXPECT_EQ(guids, (std::vector<uint32_t>{32, 31}));
}

// A count cell against the bag: owned and needed, the owned count in red and the add mark
// while the bag holds fewer than the record's stack.
TEST_F(SoulFormTest, TheCountCellCountsTheBagsBooksAgainstTheNeededStack) {
    auto* w = dynamic_cast<SoulBookForm*>(Open("SoulBookForm"));
    ASSERT_NE(w, nullptr);
    // The needed record is an item made from its type with a stack of 3. It is never in the bag,
    // so the owned count can only come from the bag's own stack.
    auto need = std::make_shared<CodeShare::UIGameItemData>();
    need->pItem = Item::FakeFromItemTypeID(kSlotBook, 3);
    w->needsItem = {need};
    struct Case {
        uint32_t held;
        std::string text;
        bool addMark;
    };
    // The three cases lie below, at and above the need. Holding exactly 3 of 3 is enough, so red
    // text and the add mark belong to 1 alone.
    for (const Case& c : {Case{1, "[c61e00]1[-]/3", true}, Case{3, "3[-]/3", false}, Case{5, "5[-]/3", false}}) {
        LoadBag({{2, storagetest::Stack(kSlotBook, c.held, 0, 40)}});
        // Setting the provider again after each load makes the cell count the new bag. The grid
        // gets a pointer to the window's own list, which lives as long as the window.
        w->needItem->DataProvider(&w->needsItem);
        StepFrames();
        auto* cell = dynamic_cast<SoulBookSlot*>(CellOf(*w->needItem.Get(), need));
        ASSERT_NE(cell, nullptr) << c.held;
        EXPECT_EQ(cell->numLbl->Text(), c.text) << c.held;
        EXPECT_EQ(cell->mAdd->ActiveSelf(), c.addMark) << c.held;
    }
}

} // namespace
} // namespace soultest
