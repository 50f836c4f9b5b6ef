// The regenerate and evolution views against the scripted game server: the rows by
// regenerate type and last forge level, the candidates, the rate set by the need cell's
// event, the silent button with nothing put in, the requests and the redraw after a success.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "features/growth/EquipGrowthScene.h"
#include "features/growth/equipment/EquipEvolutionItemSlot.h"
#include "features/growth/equipment/EquipEvolutionView.h"
#include "features/growth/equipment/EquipRegenerateData.h"
#include "features/growth/equipment/EquipRegenerateView.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UiScript.h"

namespace equipgrowthtest {
namespace {

using nlohmann::json;
using namespace itemtest;
using storagetest::Block;

template <class W> W* Find(const std::string& name) {
    plaf::GameObject* object = CodeShare::UiScript::Resolve(name);
    // Null if the name resolves to nothing or the object has no W, so callers assert before they
    // read the view.
    return object ? object->GetComponent<W>() : nullptr;
}

itemwire::ItemFields Regenerated(uint32_t type, float value, uint32_t idx = 0, uint32_t guid = 0) {
    itemwire::ItemFields record = Equip(type, kForgeLevel, 0, value, idx, kForgeLevel);
    // A guid of 0 leaves the one Equip gave. Just the evolution test that adds a rod later asks
    // for its own.
    if (guid) record.itemGuid = guid;
    return record;
}

// Adds nothing to the scene; it only gives the regenerate tests a suite name of their own.
class EquipRegenerateViewTest : public EquipGrowthScene {};

TEST_F(EquipRegenerateViewTest, EachKindReadsItsRowAndTheRateWaitsForTheNeedCell) {
    Block block;
    // The worn sword is cell 0, ahead of the rod and the helmet from the bag; the NPC windows list
    // the bag first. It alone has an attribute, 5, which the loop below uses to recognise it.
    block.equipment = {{0, Regenerated(kSword, 5, 1)}};
    block.bag = {{0, Regenerated(kRod, 0)}, {1, Regenerated(kHelmet, 0)}, {2, Regenerated(kRing, 3)},
                 {3, Regenerated(kNecklace, 3)}, {4, Wing()}};
    Load(block);
    Open("EquipRegenerateView");
    auto* view = Find<EquipRegenerateView>("EquipRegenerateView");
    ASSERT_NE(view, nullptr);
    // The member is the index of the last listed item, not a count: three candidates give 2, one
    // gives 0 and none gives -1.
    EXPECT_EQ(view->equipItemindex, 2) << "the sword, the rod and the helm: no ring, necklace or wing";
    EXPECT_EQ(Text(view->forgingEquLbl), PromptOf(13715));

    // Rows 1000 + L, 2000 + L, 3000 + L cost 10, 20 and 30; without the material the need
    // cell keeps its add mark and the rate stays 0.
    const std::string money[] = {"10", "20", "30"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PutIn("EquipRegenerateView", i)) << i;
        EXPECT_EQ(Text(view->needMoneyLbl), money[i]) << i;
        EXPECT_EQ(Text(view->successRateLbl), "rate 0") << i;
        // The text must be filled for cell 0 and empty for cells 1 and 2, whose attribute value is
        // 0.
        EXPECT_EQ(Text(view->regenerateAttLbl).empty(), i != 0) << "only the sword has an attribute: " << i;
    }
    // With the material the need cell hides its add mark and raises 874: 0.25 x 100.
    block.bag.push_back({9, storagetest::Stack(kMaterial, 2)});
    // The storage is replaced here, so the sword is put in again for the need cell to see the new
    // material.
    Load(block);
    ASSERT_TRUE(PutIn("EquipRegenerateView", 0));
    // The rate is set by an event and not by putting the item in, so some frames must pass before
    // the label is read.
    ASSERT_TRUE(Play("wait 0.1\n"));
    EXPECT_EQ(Text(view->successRateLbl), "rate 25");
}

TEST_F(EquipRegenerateViewTest, TheRequestCarriesTheSlotAndASuccessShowsTheNewAttribute) {
    Block block;
    block.bag = {{4, Regenerated(kSword, 0)}, {9, storagetest::Stack(kMaterial, 2)}};
    Load(block);
    Open("EquipRegenerateView");
    auto* view = Find<EquipRegenerateView>("EquipRegenerateView");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Serve(json::array({{{"step", "expect"}, {"opcode", 677}, {"rpc", true}, {"timeout", 10},
                                    {"checks", {{"slot_type", 1}, {"slot", 4}}}},
                                   UpdateStep(1, 4, Regenerated(kSword, 8, 1)), Reply(0, 0)})));
    // Pressed with an empty cell first. The script has a single expected request, so one sent here
    // by mistake would use it up before the real press.
    ASSERT_TRUE(Play("click EquipRegenerateView/regenerateBtn\nwait 0.2\n"));
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(Requests(677).empty()) << "nothing put in: nothing sent";

    ASSERT_TRUE(PutIn("EquipRegenerateView", 0));
    EXPECT_EQ(Text(view->regenerateAttLbl), "");
    // Called for its effect only: the count checked after the reply starts from here.
    Flickers();
    ASSERT_TRUE(Play("click EquipRegenerateView/regenerateBtn\n"));
    ASSERT_TRUE(Until([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(10401)});
    EXPECT_EQ(Flickers(), 1);
    // The label was empty before the press, so a plus sign can come only from the attribute in the
    // update.
    EXPECT_NE(Text(view->regenerateAttLbl).find("+"), std::string::npos) << Text(view->regenerateAttLbl);
    EXPECT_TRUE(Shown(view->consumeTemp.Get()));
    ASSERT_TRUE(Play("dump\n"));
    // The dump is searched for the label's current text, which ties the written output to what the
    // view holds.
    EXPECT_NE(dumps.back().find("regenerateAtt [Label \"" + Text(view->regenerateAttLbl)), std::string::npos) << dumps.back();
    Finish();
}

class EquipEvolutionViewTest : public EquipGrowthScene {};

TEST_F(EquipEvolutionViewTest, OnlyRegeneratedEquipmentIsListedAndNoneGivesTheHint) {
    Block block;
    // One reason each for being left out: the sword has no attribute yet, and the ring and the
    // wing are kinds this view does not take, even with the ring's value of 3.
    block.bag = {{0, Regenerated(kSword, 0)}, {1, Regenerated(kRing, 3)}, {2, Wing()}};
    Load(block);
    Open("EquipEvolutionView");
    auto* view = Find<EquipEvolutionView>("EquipEvolutionView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->equipItemindex, -1);
    EXPECT_EQ(Text(view->forgingEquLbl), PromptOf(13720));
    EXPECT_TRUE(Shown(view->forgingEquLbl->GetGameObject()));

    // The rod's attribute of 4 makes it the only candidate, so the index goes from -1 to 0 and the
    // hint changes with it.
    block.bag.push_back({3, Regenerated(kRod, 4, 0, 90)});
    Load(block);
    ASSERT_TRUE(Play("click EquipEvolutionView/refreshBtn\n"));
    EXPECT_EQ(view->equipItemindex, 0);
    EXPECT_EQ(Text(view->forgingEquLbl), PromptOf(13716));
}

TEST_F(EquipEvolutionViewTest, BothCellsShowTheItemTheRateFollowsTheEventAndASuccessKeepsItIn) {
    Block block;
    block.bag = {{5, Regenerated(kSword, 4, 1)}};
    Load(block);
    Open("EquipEvolutionView");
    auto* view = Find<EquipEvolutionView>("EquipEvolutionView");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PutIn("EquipEvolutionView", 0));
    ASSERT_NE(view->currItem, nullptr);
    ASSERT_NE(view->nextItem, nullptr);
    // The preview is a separate data object around the same item, so the pointers differ while
    // their item members are equal.
    EXPECT_NE(view->currItem, view->nextItem) << "a copy where the row exists";
    EXPECT_EQ(view->nextItem->item, view->currItem->item);
    EXPECT_EQ(view->nextItem->attrVal, 4);
    // Compared by pointer: each cell must show the very object the view holds, not another with
    // equal values.
    EXPECT_EQ(view->currItemSlot->data, view->currItem);
    EXPECT_EQ(view->nextItemSlot->data, view->nextItem);
    const std::string before = Text(view->regenerateAttLbl);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(Text(view->needMoneyLbl), "11") << "the evolution cost of row 1000 + L";
    EXPECT_EQ(Text(view->successRateLbl), "rate 0");
    // There is no material in the bag, so the need cell does not raise the event and the rate
    // stays 0. The test raises it by hand, and the rate goes to 75 regardless of the material.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::EQUIPREGENERATE);
    ASSERT_TRUE(Play("wait 0.1\n"));
    EXPECT_EQ(Text(view->successRateLbl), "rate 75");

    Block stocked = block;
    stocked.bag.push_back({9, storagetest::Stack(kMaterial, 3)});
    Load(stocked);
    // Put in again after the reload, now with the material that the request needs.
    ASSERT_TRUE(PutIn("EquipEvolutionView", 0));
    ASSERT_TRUE(Serve(json::array({{{"step", "expect"}, {"opcode", 678}, {"rpc", true}, {"timeout", 10},
                                    {"checks", {{"slot_type", 1}, {"slot", 5}}}},
                                   UpdateStep(1, 5, Regenerated(kSword, 9, 1)), Reply(0, 0)})));
    ASSERT_TRUE(Play("click EquipEvolutionView/evolutionBtn\n"));
    ASSERT_TRUE(Until([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(10404)});
    // Both texts describe the same sword, first with attribute 4 and then with 9, so a view that
    // kept its old text fails the comparison below.
    const std::string after = Text(view->regenerateAttLbl);
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("9"), std::string::npos) << after;
    // Unlike the NPC restore window, which empties itself on success, this view keeps the item
    // ready for another press.
    ASSERT_NE(view->currItem, nullptr) << "the item stays put in";
    EXPECT_EQ(view->currItem->attrVal, 9);
    EXPECT_TRUE(Shown(view->consumeTemp.Get()));
    Finish();
}

} // namespace
} // namespace equipgrowthtest
