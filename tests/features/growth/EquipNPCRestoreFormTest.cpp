// The NPC restore window against the scripted game server: the forged and regenerated
// candidates (rings too), bag first, with their hints; one choice puts an item in with its
// rate at once; money refused before material; a failed restore chooses the item again with
// its tips open, a success resets the panel; no flicker event at all.
#include <gtest/gtest.h>

#include "features/growth/EquipGrowthScene.h"
#include "features/growth/equipment/EquipNPCRestoreForm.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormType.h"
#include "ui/UiScript.h"

namespace equipgrowthtest {
namespace {

using nlohmann::json;
using namespace itemtest;
using storagetest::Block;

// The forge level is passed twice and value is the regenerated attribute. A candidate needs both
// above 0, so a test sets one of them to 0 to get an item that must be left out.
itemwire::ItemFields Restorable(uint32_t type, uint32_t forge, float value, uint32_t guid) {
    itemwire::ItemFields record = Equip(type, forge, 0, value, 0, forge);
    // Equip takes no guid, so it is written afterwards; the tests tell the listed items apart by
    // it.
    record.itemGuid = guid;
    return record;
}

class EquipNPCRestoreFormTest : public EquipGrowthScene {
protected:
    EquipNPCRestoreForm* Form() {
        // Null both when no such window is found and when the object lacks the component, so each
        // test asserts the result.
        plaf::GameObject* object = CodeShare::UiScript::Resolve("EquipNPCRestoreForm");
        return object ? object->GetComponent<EquipNPCRestoreForm>() : nullptr;
    }
};

TEST_F(EquipNPCRestoreFormTest, ForgedRegeneratedItemsBagFirstWithTheirHintsOnEveryRebuild) {
    Block block;
    block.equipment = {{0, Restorable(kSword, kForgeLevel, 5, 10)}};
    block.bag = {{0, Restorable(kHelmet, 0, 5, 11)}, {1, Restorable(kArmor, kForgeLevel, 0, 12)},
                 {2, Restorable(kRing, kForgeLevel, 3, 13)}};
    Load(block);
    Open("EquipNPCRestoreForm");
    EquipNPCRestoreForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetFormType(), CodeShare::FormType::FORM_TYPE_EQUIP_NPC_RESTORE);
    EXPECT_TRUE(form->IsNeedSetLayer());
    // Padding may follow the candidates. The list is thus checked for at least two entries, and a
    // third is accepted further down only if it is null.
    ASSERT_GE(form->itemList.size(), 2u);
    auto first = std::dynamic_pointer_cast<Item>(form->itemList[0]);
    auto second = std::dynamic_pointer_cast<Item>(form->itemList[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetGuid(), 13u) << "the forged regenerated ring in the bag, first";
    EXPECT_EQ(second->GetGuid(), 10u) << "then the worn sword; forge 0 and no attribute are left out";
    EXPECT_EQ(form->itemList.size() > 2 ? form->itemList[2] : nullptr, nullptr);
    EXPECT_EQ(Text(form->strengthenLbl), PromptOf(13716));

    // Emptied and refilled while the window stays open: 13735 has to come and go again, which a
    // hint set only on opening would not manage.
    Load(Block{});
    ASSERT_TRUE(Play("click EquipNPCRestoreForm/refreshBtn\n"));
    EXPECT_EQ(Text(form->strengthenLbl), PromptOf(13735));
    Load(block);
    ASSERT_TRUE(Play("click EquipNPCRestoreForm/refreshBtn\n"));
    EXPECT_EQ(Text(form->strengthenLbl), PromptOf(13716));
}

TEST_F(EquipNPCRestoreFormTest, OneChoicePutsInWithTheRateAndMoneyIsRefusedFirst) {
    Block block;
    block.bag = {{3, Restorable(kSword, kForgeLevel, 5, 10)}};
    Load(block);
    // The block has no material either, so both checks could refuse. The single prompt shows that
    // the money check runs first and ends the press.
    Gold(0);
    Open("EquipNPCRestoreForm");
    EquipNPCRestoreForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Choose("EquipNPCRestoreForm", 0));
    EXPECT_FALSE(IsOpen("EquipTips")) << "no tips step";
    EXPECT_EQ(Text(form->successRateLbl), "rate 50") << "hyPercent 0.5 at once";
    EXPECT_EQ(Text(form->needMoneyLbl), "12");
    EXPECT_TRUE(Shown(form->consumeTemp.Get()));
    ASSERT_TRUE(Play("click EquipNPCRestoreForm/restoreBtn\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(8032)}) << "short of both: the money only";
}

TEST_F(EquipNPCRestoreFormTest, AFailureChoosesTheItemAgainAndASuccessResets) {
    Block block;
    // The script sends no item update, so the sword keeps slot 3 and the material stays at 8 for
    // both presses.
    block.bag = {{3, Restorable(kSword, kForgeLevel, 5, 10)}, {9, storagetest::Stack(kMaterial, 8)}};
    Load(block);
    Open("EquipNPCRestoreForm");
    EquipNPCRestoreForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Choose("EquipNPCRestoreForm", 0));
    // Reply code 1 is the failed restore and code 0 the successful one. The slot is compared in
    // the first request; the second needs only the opcode.
    ASSERT_TRUE(Serve(json::array({{{"step", "expect"}, {"opcode", 680}, {"rpc", true}, {"timeout", 10},
                                    {"checks", {{"slot_type", 1}, {"slot", 3}}}},
                                   Reply(0, 1),
                                   {{"step", "expect"}, {"opcode", 680}, {"rpc", true}, {"timeout", 10}}, Reply(0, 0)})));
    // The result is dropped on purpose: this call marks the start, and the one near the end reads
    // the flickers raised since.
    Flickers();
    ASSERT_TRUE(Play("click EquipNPCRestoreForm/restoreBtn\n"));
    ASSERT_TRUE(Until([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(6582)});
    EXPECT_TRUE(IsOpen("EquipTips")) << "the item's tips open again";
    // The second press below has no new choice before it, so it works only because the failure
    // leaves the item in.
    ASSERT_NE(form->currItem, nullptr);
    EXPECT_EQ(form->currItem->GetGuid(), 10u) << "the item stays put in";
    EXPECT_TRUE(Shown(form->consumeTemp.Get()));

    // Without this the next wait would end at once on the old 6582 and never see the second reply.
    prompts.clear();
    ASSERT_TRUE(Play("click EquipNPCRestoreForm/restoreBtn\n"));
    ASSERT_TRUE(Until([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(prompts, std::vector<std::string>{PromptOf(6292)});
    // A success clears the rate and the cost to 0 and hides the item cell, whereas the failure
    // above kept them.
    EXPECT_EQ(Text(form->successRateLbl), "rate 0");
    EXPECT_EQ(Text(form->needMoneyLbl), "0");
    EXPECT_FALSE(Shown(form->currItemSlot->GetGameObject()));
    EXPECT_EQ(Flickers(), 0) << "the restore raises no flicker";
    ASSERT_TRUE(Play("dump\n"));
    EXPECT_NE(dumps.back().find("EquipNPCRestoreForm kind=1021"), std::string::npos) << dumps.back();
    Finish();
}

} // namespace
} // namespace equipgrowthtest
