// The attribute window, its potential panel and the rebirth window, against the scripted game
// server on 127.0.0.1 where a request is sent.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "features/items/WindowTestScene.h"
#include "features/pets/attributes/AttributeRequests.h"
#include "features/pets/attributes/AttributeScene.h"
#include "features/pets/attributes/RoleAttributeForm.h"
#include "features/pets/attributes/TurnBornForm.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "world/Hero.h"

namespace attributetest {
namespace {

using nlohmann::json;
using itemwindowtest::Window;

constexpr const char* kPage = "RoleAttributeForm/pages/RoleAttributeCommonlyView";
constexpr const char* kPanel = "RoleAttributeForm/addTips";

// A server step that waits up to 10 seconds for the opcode. The rpc and checks keys are written
// only when used, so a plain message and an unchecked body need no extra arguments.
json Expect(int opcode, bool rpc, json checks = json::object()) {
    json step = {{"step", "expect"}, {"opcode", opcode}, {"timeout", 10}};
    if (rpc) step["rpc"] = true;
    if (!checks.empty()) step["checks"] = checks;
    return step;
}

std::string Input(const std::string& row) {
    plaf::GameObject* object = CodeShare::UiScript::Resolve(std::string(kPanel) + "/" + row + "/input");
    const auto* input = object ? object->GetComponent<plaf::InputField>() : nullptr;
    return input ? input->Value() : "<none>";
}

// A wrong path, a grid without data and an empty grid all give 0, so a check for 0 means something
// only beside one on the same path that finds cells.
size_t GridCount(const std::string& path) {
    auto* grid = Window<CodeShare::UIItemGrid>(path);
    return grid && grid->DataProvider() ? grid->DataProvider()->size() : 0;
}

class AttributeWindowTest : public AttributeScene {};

// The window sends 323 and 429 by itself when opened, and the two answers fill different parts:
// the attribute message the grid, the call's reply the free points. The strength of 7 comes from
// the hero's own value set before opening.
TEST_F(AttributeWindowTest, OpeningAsksForTheAttributesAndTheFreePoints) {
    SetPotential(4, 7);
    ASSERT_TRUE(Serve(json::array({Expect(323, false), Expect(429, true),
                                   AttributesReply({{kMaxLife, 500}, {kDamageMin, 3}, {kDamageMin + 1, 9}}),
                                   PotentialReply(30, 5, {2, 3}),
                                   Expect(429, true), {{"step", "reply_rpc"}, {"err", 5}}})));
    Open("RoleAttributeForm");
    ASSERT_TRUE(Until([] { return Text(std::string(kPage) + "/grid/1000/value") == "500"; })) << Frames();
    EXPECT_EQ(Text(std::string(kPage) + "/grid/1001/value"), "3~9") << "every cell redraws from the reply";
    // The answers come one after the other, so the grid being filled does not mean the points are
    // there yet. The totals 30 and 5 less the spent 2 and 3 leave 30 free.
    ASSERT_TRUE(Until([] { return Hero::Instance().m_lastPotenial == 30; })) << Frames();
    Play("wait 0.1\n");
    EXPECT_EQ(Hero::Instance().m_UsedPotenial, 5u);
    EXPECT_EQ(Text(std::string(kPage) + "/info/potentialPoint"), "30");
    EXPECT_EQ(Text(std::string(kPage) + "/potential/strength/value"), "7");
    EXPECT_EQ(Text(std::string(kPage) + "/info/factionName"), "text 867") << "no guild";
    EXPECT_EQ(Text(std::string(kPage) + "/info/fruitCutLbl"), "0/155");

    // A failed query changes nothing.
    AttributeRequests::SendGetUsedPotenial();
    // Waits until the server has the second request; the frames after it give the error reply time
    // to arrive before the points are checked as unchanged.
    ASSERT_TRUE(Until([&] { return Requests(429).size() == 2; }));
    Play("wait 0.3\n");
    EXPECT_EQ(Hero::Instance().m_lastPotenial, 30u);

    Play("click " + std::string(kPage) + "/pages/element\nwait 0.05\n");
    EXPECT_EQ(GridCount(std::string(kPage) + "/grid"), 0u) << "career 3 has no element rows";
    // Going back to three cells also shows that the 0 above came from the page and not from a
    // wrong path.
    Play("click " + std::string(kPage) + "/pages/base\nwait 0.05\n");
    EXPECT_EQ(GridCount(std::string(kPage) + "/grid"), 3u);
    Finish();
}

// The page name in the parameter picks the page on opening; without a parameter the window returns
// to the one it showed last. The same form pointer is read after closing and reopening, so the
// test relies on the window object being kept.
TEST_F(AttributeWindowTest, TheLastPageIsKeptAndLockedTabsPromptOnce) {
    CodeShare::UIMainLayer::Instance()->PushForm(
        "RoleAttributeForm", std::make_shared<CodeShare::FormParamter>(std::any(std::string(RoleAttributeForm::kMasterView))));
    Play("wait 0.05\n");
    auto* form = Window<RoleAttributeForm>("RoleAttributeForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurrentTable(), RoleAttributeForm::kMasterView);
    Play("click RoleAttributeForm/btnClose\nwait 0.5\n");
    Open("RoleAttributeForm");
    Play("wait 0.05\n");
    EXPECT_EQ(form->CurrentTable(), RoleAttributeForm::kMasterView) << "opened plainly: the last page";
    Play("click RoleAttributeForm/tabs/commonly\nwait 0.05\n");
    EXPECT_EQ(form->CurrentTable(), RoleAttributeForm::kCommonlyView);

    // Takes whatever opening the window queued, so only the prompts of the locked tab are left to
    // compare.
    Prompts();
    Play("click RoleAttributeForm/tabs/locked\nclick RoleAttributeForm/tabs/locked\nclick RoleAttributeForm/tabs/locked\n");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 7025"}) << "dropped while the same text is queued";
}

// Works without a server: the free points are set on the hero directly. Whatever is typed, an
// input may hold at most the free points the other inputs leave over.
TEST_F(AttributeWindowTest, PanelClampsToTheFreePoints) {
    Open("RoleAttributeForm");
    Play("click RoleAttributeForm/btnAdd\nwait 0.05\n");
    EXPECT_EQ(Text(std::string(kPanel) + "/free"), "0");
    for (const char* row : {"strength", "dexterity", "intelligence", "constitution", "control"}) {
        // All five rows prompt with the same text, and a text still queued is dropped when it
        // comes again. The queue is emptied for each row, and the mark must go back to 0 with it
        // or Prompts would skip the new entry.
        PromptBoxMgr::BubblingQueue().clear();
        promptsSeen = 0;
        Play("click " + std::string(kPanel) + "/" + row + "/add\n");
        EXPECT_EQ(Prompts(), std::vector<std::string>{"text 10437"}) << row;
        EXPECT_EQ(Input(row), "0") << row;
    }
    PromptBoxMgr::BubblingQueue().clear();
    promptsSeen = 0;
    // Reducing an input that is already 0 has a prompt of its own, different from the one for
    // having no points left.
    Play("click " + std::string(kPanel) + "/strength/reduce\n");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 13019"});

    SetPotential(4, 7);
    Hero::Instance().m_lastPotenial = 30;
    // Writing the hero's fields tells nobody, so the events that a server answer would cause are
    // queued by hand; the next frames deliver them to the panel.
    MPEventManager::Instance()->AddNewEvent(MPETypes::ATT_REFRSH);
    MPEventManager::Instance()->AddNewEvent(MPETypes::RefreshPotenialPoint);
    Play("wait 0.05\n");
    EXPECT_EQ(Text(std::string(kPanel) + "/free"), "30");
    Play("type " + std::string(kPanel) + "/strength/input \"10\"\n");
    EXPECT_EQ(Text(std::string(kPanel) + "/free"), "20");
    // 50 is cut to the 30 free points, since the 10 typed before are replaced and not added to.
    // That leaves 0 free and a total of 7 + 30 = 37.
    Play("type " + std::string(kPanel) + "/strength/input \"50\"\n");
    EXPECT_EQ(Input("strength"), "30");
    EXPECT_EQ(Text(std::string(kPanel) + "/free"), "0");
    EXPECT_EQ(Text(std::string(kPanel) + "/strength/total"), "37");
    Play("type " + std::string(kPanel) + "/strength/input \"99999999999\"\n");
    EXPECT_EQ(Input("strength"), "30") << "more than a u32 is clamped like any amount too large";

    // The refresh sets the inputs back to 0. Dexterity then takes all 30 points, so the 5 typed
    // for strength is cut to 0 while dexterity keeps its amount.
    MPEventManager::Instance()->AddNewEvent(MPETypes::ATT_REFRSH);
    Play("wait 0.05\ntype " + std::string(kPanel) + "/dexterity/input \"30\"\ntype " + std::string(kPanel) +
         "/strength/input \"5\"\n");
    EXPECT_EQ(Input("strength"), "0") << "the most it can take";
    EXPECT_EQ(Input("dexterity"), "30");

    SetHero(50, 4);
    MPEventManager::Instance()->AddNewEvent(MPETypes::ATT_REFRSH);
    Play("wait 0.05\n");
    EXPECT_FALSE(CodeShare::UiScript::Resolve(std::string(kPanel) + "/control")->ActiveSelf()) << "four potentials";
}

// Follows a submit through to the refreshed panel: 428 carries the distribution, and its result 0
// makes the client ask for the points and the attributes again. The entries are pairs of potential
// and amount in rising order of potential, constitution (1) before strength (4), though strength
// is typed first.
TEST_F(AttributeWindowTest, SubmitSendsTheDistributionAndRefreshes) {
    Hero::Instance().m_lastPotenial = 30;
    ASSERT_TRUE(Serve(json::array({Expect(323, false), Expect(429, true), PotentialReply(30, 0, {}),
                                   Expect(428, true, {{"entries", json::array({json::array({1, 2}), json::array({4, 5})})}}),
                                   Result("u32", 0), Expect(429, true), PotentialReply(30, 0, {7}), Expect(323, false)})));
    Open("RoleAttributeForm");
    // The first query must be answered before anything is typed, as its reply refreshes the
    // points. This waits for the request, and the 0.2 seconds that follow leave time for the
    // reply.
    ASSERT_TRUE(Until([&] { return Requests(429).size() == 1; }));
    Play("wait 0.2\nclick RoleAttributeForm/btnAdd\nwait 0.05\ntype " + std::string(kPanel) + "/strength/input \"5\"\ntype " +
         std::string(kPanel) + "/constitution/input \"2\"\n");
    // 30 less 5 and 2, counted by the panel alone; nothing has been sent yet.
    EXPECT_EQ(Text(std::string(kPanel) + "/free"), "23");
    Play("click " + std::string(kPanel) + "/submit\n");
    ASSERT_TRUE(Until([&] { return Requests(323).size() == 2; })) << Frames();
    // The same 23 now comes from the server's reply, 30 less the 7 spent. The inputs are back at
    // 0, so it can no longer be the panel's own subtraction.
    ASSERT_TRUE(Until([] { return Text(std::string(kPanel) + "/free") == "23"; }));
    EXPECT_EQ(Input("strength"), "0") << "ATT_REFRSH reset the panel";
    EXPECT_EQ(Hero::Instance().m_lastPotenial, 23u);
    Finish();
}

// Covers the normal rebirth up to its request, then the diamond mode, then a count past the last
// table row. The bag holds 6 of the choice item, one more than the 5 demanded, so the demand is
// what ends the choosing.
TEST_F(AttributeWindowTest, RebirthCostsChoicesAndRequest) {
    storagetest::Block block;
    block.bag = {{0, storagetest::Stack(kChoiceA, 6)}};
    Load(block);
    // Value 36 is the rebirth count the window reads. At 4 row 1 applies, giving 10 + 5 x 3 = 25
    // points now and 10 + 5 x 4 = 30 after the next one.
    Hero::Instance().SetS32Value(36, 4);
    ASSERT_TRUE(Serve(json::array({Expect(674, true, {{"is_gem", false}, {"items", json::array({json::array({kChoiceA, 5})})}}),
                                   Result("i32", 0)})));
    Open("TurnBornForm");
    auto* form = Window<TurnBornForm>("TurnBornForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text("TurnBornForm/labels/curPoint"), "25") << "10 + 5 x 3";
    EXPECT_EQ(Text("TurnBornForm/labels/nextPoint"), "30");
    EXPECT_EQ(Text("TurnBornForm/labels/needLevel"), "40");
    EXPECT_EQ(Text("TurnBornForm/labels/downLevel"), "1");
    EXPECT_EQ(TurnBornForm::GetReBornPoint(12), 100u) << "beyond the last row: the last row";
    EXPECT_EQ(TurnBornForm::GetReBornPoint(0), 0u);

    // The same item is chosen twice, 2 and then 3. The two amounts must merge into one entry of 5,
    // and reaching the demand hides the add button.
    for (const char* count : {"2", "3"}) {
        Play(std::string("click TurnBornForm/AddPro1\nclick TurnBornForm/addpropView/addpropUIItemGrid/1000\n") +
             "type TurnBornForm/SelectItemCountPanel/count \"" + count + "\"\nclick TurnBornForm/SelectItemCountPanel/SelectConfirmBtn\n");
    }
    ASSERT_EQ(form->m_addpropList.size(), 1u);
    EXPECT_EQ(form->m_addpropList[0]->itemDemand, 5u);
    EXPECT_EQ(form->m_itemAgoNum, 5u);
    EXPECT_FALSE(CodeShare::UiScript::Resolve("TurnBornForm/AddPro1")->ActiveSelf()) << "all five chosen";
    EXPECT_EQ(form->m_ItemDataList.size(), 2u) << "the fixed item, then the chosen one";

    // The request carries only the chosen items, here 5 of kChoiceA; the fixed item is shown in
    // the window but not listed in the message.
    Play("click TurnBornForm/btnReborn\n");
    ASSERT_TRUE(Until([&] { return !Prompts().empty() || Requests(674).size() == 1; }));
    ASSERT_TRUE(Until([&] { return PromptBoxMgr::BubblingQueue().size() == 1; })) << Frames();
    // Read from the queue itself, because the Prompts call in the wait above may already have
    // taken this text.
    EXPECT_EQ(PromptBoxMgr::BubblingQueue().back(), "text 9116");

    // Switching to diamond mode rebuilds the costs from the gem columns of the same row: the level
    // falls from 40 to 30, the item list holds only kGemItem, and the earlier choices no longer
    // count.
    Play("click TurnBornForm/diamondRebirthToggle\n");
    EXPECT_TRUE(form->m_diamondRebirthState);
    EXPECT_EQ(Text("TurnBornForm/labels/needLevel"), "30") << "40 less 10";
    EXPECT_TRUE(form->m_addpropList.empty()) << "the choices are dropped";
    ASSERT_EQ(form->m_ItemDataList.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CodeShare::UIGameItemData>(form->m_ItemDataList[0])->pItem->GetItemTypeID(), kGemItem);
    ASSERT_EQ(form->m_CoseDataList.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<CodeShare::UIGameItemData>(form->m_CoseDataList[0])->chequeType,
              static_cast<ChequeType>(kGemCurrency))
        << "the gem currency first";

    Hero::Instance().SetS32Value(36, 12);
    // Setting the value does not redraw the window by itself; announcing the change of 36 does.
    // The count 12 lies past the last row, so row 10 with level 90 applies.
    Hero::Instance().BoardCastAttrDataChanged(36);
    Play("wait 0.05\n");
    EXPECT_FALSE(form->m_diamondRebirthState) << "the redraw returns to the normal mode";
    EXPECT_EQ(Text("TurnBornForm/labels/curCount"), "12");
    EXPECT_EQ(Text("TurnBornForm/labels/needLevel"), "90");
    Play("click TurnBornForm/diamondRebirthToggle\n");
    EXPECT_EQ(Text("TurnBornForm/labels/needLevel"), "0") << "90 less 200 stops at 0";
    Finish();
}

} // namespace
} // namespace attributetest
