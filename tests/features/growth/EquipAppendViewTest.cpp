// The append view against the scripted game server: the candidates, the attribute line and
// costs of the item put in through its tips, the refusals in their order, the request naming
// the item's present slot after an arrange, the replies and the redraw from the item update.
#include <gtest/gtest.h>

#include "features/growth/EquipGrowthScene.h"
#include "features/growth/equipment/EquipAppendData.h"
#include "features/growth/equipment/EquipAppendItemSlot.h"
#include "features/growth/equipment/EquipAppendView.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UiScript.h"

namespace equipgrowthtest {
namespace {

using nlohmann::json;
using namespace itemtest;
using storagetest::Block;

// The list index that PutIn takes is a position among the candidates on show, not a bag slot. The
// tests go offline up to Serve, and from there a scripted server answers the append.
class EquipAppendViewTest : public EquipGrowthScene {
protected:
    // Looks the window up by name at each call and gives null when either the object or its
    // component is not there, so a caller asserts on the result before reading its labels.
    EquipAppendView* View() {
        plaf::GameObject* object = CodeShare::UiScript::Resolve("EquipAppendView");
        return object ? object->GetComponent<EquipAppendView>() : nullptr;
    }
    ::testing::AssertionResult PutIn(int index, const std::string& tips = "EquipTips") {
        // The base class name is needed here: this two-argument PutIn hides the inherited one, so
        // an unqualified call with three arguments would not compile.
        return EquipGrowthScene::PutIn("EquipAppendView", index, tips);
    }
};

TEST_F(EquipAppendViewTest, EquipmentAndWingsAreListedWithTheLineOfThePresentLevelAndTheRowsCosts) {
    Block block;
    block.equipment = {{0, Equip(kSword, 0, 3)}};
    itemwire::ItemFields plainSword = Equip(kSword);
    // Equip uses the type as the guid, so without this the plain sword would share its guid with
    // the equipped one.
    plainSword.itemGuid = 77;
    block.bag = {{0, Equip(kRing)}, {1, Equip(kNecklace)}, {2, Wing(2)}, {3, plainSword}};
    Load(block);
    Open("EquipAppendView");
    EquipAppendView* view = View();
    ASSERT_NE(view, nullptr);
    // Three candidates give 2, because the field holds the last index counted from 0.
    EXPECT_EQ(view->equipItemindex, 2) << "the sword, the wing and the plain sword; no ring or necklace";
    EXPECT_EQ(Text(view->forgingEquLbl), PromptOf(13714));
    EXPECT_EQ(Text(view->successRateLbl), "rate 0");

    // The cases follow the list order: the equipped sword, the wing, the plain sword. The rates
    // come from the row's probability, 0.5 giving 50 and 0.2 giving 20, and the next level is the
    // current one plus 1.
    struct Case {
        int index;
        std::string line, rate, money, current, next;
    } cases[] = {
        {0, "+7.5\n", "rate 50", "100", "+3", "+4"},  // step 2.5 x level 3
        {1, "", "rate 20", "50", "+2", "+3"},         // a wing: no line
        {2, "", "rate 50", "100", "+0", "+1"},        // level 0: no line
    };
    // Each item is put in over the one before, so a label left from the last case would show up as
    // a mismatch.
    for (const Case& c : cases) {
        ASSERT_TRUE(PutIn(c.index, c.index == 1 ? "WingTips" : "EquipTips")) << c.index;
        const std::string line = Text(view->appendAttLbl);
        if (c.line.empty()) {
            EXPECT_EQ(line, "") << c.index;
        } else {
            // Only the head and the tail of the line are compared. The head is the fixture's text
            // for 10420, and the tail is the bonus with its line break.
            EXPECT_EQ(line.rfind("Append: ", 0), 0u) << line;
            EXPECT_EQ(line.substr(line.size() - c.line.size()), c.line) << line;
        }
        EXPECT_EQ(Text(view->successRateLbl), c.rate) << c.index;
        EXPECT_EQ(Text(view->needMoneyLbl), c.money) << c.index;
        EXPECT_EQ(Text(view->currItemSlot->appendLv), c.current) << c.index;
        EXPECT_EQ(Text(view->nextItemSlot->appendLv), c.next) << c.index;
        EXPECT_TRUE(Shown(view->consumeTemp.Get())) << c.index;
        EXPECT_FALSE(Shown(view->forgingEquLbl->GetGameObject())) << c.index;
    }
    // The dump is taken with the last case, the plain sword, still put in, hence its rate of 50.
    ASSERT_TRUE(Play("dump\n"));
    EXPECT_NE(dumps.back().find("rate [Label \"rate 50\"]"), std::string::npos) << dumps.back();
}

TEST_F(EquipAppendViewTest, TheButtonRefusesInOrderAndTheRuleTextLeavesItShown) {
    Block block;
    // The fixture's sword row has a maximum level of 6, so the first sword is at the limit and the
    // second has room left.
    block.bag = {{0, Equip(kSword, 0, 6)}, {1, Equip(kSword, 0, 3)}};
    // Both swords come from the same type and would otherwise have the same guid.
    block.bag[1].record.itemGuid = 78;
    Load(block);
    // Takes away the 1000 that SetUp gives, so that money is still short once the material is
    // there.
    Gold(0);
    Open("EquipAppendView");
    EquipAppendView* view = View();
    ASSERT_NE(view, nullptr);

    // Nothing put in: the rule text opened and closed leaves the button, which asks for an item.
    ASSERT_TRUE(Play("click EquipAppendView/ruleBtn\nclick EquipAppendView/ruleBtn\n"));
    EXPECT_TRUE(Shown(view->appendBtn.Get()));
    EXPECT_FALSE(Shown(view->consumeTemp.Get()));
    EXPECT_TRUE(Shown(view->forgingEquLbl->GetGameObject()));
    ASSERT_TRUE(Play("click EquipAppendView/appendBtn\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(13724)});

    // At the row's maximum (6): prompt 6301, the panel hidden, the button kept, hint 13722.
    prompts.clear();
    ASSERT_TRUE(PutIn(0));
    ASSERT_TRUE(Play("click EquipAppendView/appendBtn\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(6301)});
    EXPECT_FALSE(Shown(view->consumeTemp.Get()));
    EXPECT_TRUE(Shown(view->appendBtn.Get()));
    EXPECT_TRUE(Shown(view->forgingEquLbl->GetGameObject()));
    EXPECT_EQ(Text(view->forgingEquLbl), PromptOf(13722));

    // Below it, short of both: the material first; then, with the material, the money.
    prompts.clear();
    // The row asks for 2 of the material and 100 gold, and both are at zero here, yet exactly one
    // prompt is expected.
    ASSERT_TRUE(PutIn(1));
    ASSERT_TRUE(Play("click EquipAppendView/appendBtn\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(10400)});
    prompts.clear();
    storagetest::Block more = block;
    // Two pieces are exactly what the row costs, so the material check passes at its limit and the
    // money check is reached.
    more.bag.push_back({5, storagetest::Stack(kMaterial, 2)});
    Load(more);
    ASSERT_TRUE(PutIn(1));
    ASSERT_TRUE(Play("click EquipAppendView/appendBtn\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(8032)});
}

TEST_F(EquipAppendViewTest, TheRequestNamesTheSlotTheItemHasAfterAnArrangeAndTheReplyRedrawsFromTheUpdate) {
    Block block;
    // Nine pieces and the default 1000 gold cover both appends at 2 and 100 each, so neither click
    // is refused before a request goes out.
    block.bag = {{0, Equip(kSword, 0, 4)}, {6, storagetest::Stack(kMaterial, 9)}};
    Load(block);
    Open("EquipAppendView");
    EquipAppendView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PutIn(0));
    ASSERT_EQ(Text(view->currItemSlot->appendLv), "+4");

    // The server moves the sword to slot 3; the first append is answered after the update to
    // level 5, the second fails.
    ASSERT_TRUE(Serve(json::array({ArrangeStep(1, {{3, Equip(kSword, 0, 4)}, {6, storagetest::Stack(kMaterial, 9)}}),
                                   {{"step", "expect"}, {"opcode", 679}, {"rpc", true}, {"timeout", 10}},
                                   UpdateStep(1, 3, Equip(kSword, 0, 5)), Reply(0, 0),
                                   {{"step", "expect"}, {"opcode", 679}, {"rpc", true}, {"timeout", 10}}, Reply(0, 1)})));
    // The click has to wait until the arrange has reached the storage, or the sword would still be
    // in slot 0 when the request is built.
    ASSERT_TRUE(Until([&] { return Storage().GetBagItem(3) != nullptr; })) << Frames();
    // Drops whatever was counted so far, so the check below sees the flickers of this append
    // alone.
    Flickers();
    ASSERT_TRUE(Play("click EquipAppendView/appendBtn\n"));
    // No prompt has been raised up to here, so the first one marks the reply as handled.
    ASSERT_TRUE(Until([&] { return !prompts.empty(); })) << Frames();
    const std::vector<json> sent = Requests(679);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["slot_type"], 1);
    EXPECT_EQ(sent[0]["slot"], 3) << "the sword's present slot, not the 0 it was put in from";
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(6299)});
    EXPECT_EQ(Flickers(), 1);
    // The reply carries just a result and a code. The new level comes from the item update sent
    // ahead of it, and the next level follows as 5 plus 1.
    EXPECT_EQ(Text(view->currItemSlot->appendLv), "+5");
    EXPECT_EQ(Text(view->nextItemSlot->appendLv), "+6");
    EXPECT_TRUE(Shown(view->consumeTemp.Get()));

    // A prompt left over from the first append would end the wait below at once, before the second
    // reply.
    prompts.clear();
    ASSERT_TRUE(Play("click EquipAppendView/appendBtn\n"));
    ASSERT_TRUE(Until([&] { return !prompts.empty(); })) << Frames();
    // The second reply has result 0 but code 1, so it is the code that makes this append a
    // failure.
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(6304)});
    EXPECT_EQ(Flickers(), 0) << "a failed equipment append raises nothing";
    Finish();
}

TEST_F(EquipAppendViewTest, AWingReplyFlickersWhateverTheCodeThenPromptsTheFailure) {
    Block block;
    // The wing is in bag slot 2 but is the first candidate, so it is put in by index 0 while the
    // request must name slot 2.
    block.bag = {{2, Wing(1)}, {6, storagetest::Stack(kMaterial, 9)}};
    Load(block);
    Open("EquipAppendView");
    ASSERT_TRUE(PutIn(0, "WingTips"));
    // A wing is appended through opcode 736, not the 679 used for equipment. The script itself
    // checks the slot fields, and its reply has result 0 with the failing code 3.
    ASSERT_TRUE(Serve(json::array({{{"step", "expect"}, {"opcode", 736}, {"rpc", true}, {"timeout", 10},
                                    {"checks", {{"slot_type", 1}, {"slot", 2}}}},
                                   Reply(0, 3)})));
    Flickers();
    ASSERT_TRUE(Play("click EquipAppendView/appendBtn\n"));
    ASSERT_TRUE(Until([&] { return !prompts.empty(); })) << Frames();
    // The flicker comes despite the failing code, where a failed equipment append raises none.
    EXPECT_EQ(Flickers(), 1);
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(6304)});
    // Makes sure the wing did not also go out as an equipment request.
    EXPECT_TRUE(Requests(679).empty());
    Finish();
}

} // namespace
} // namespace equipgrowthtest
