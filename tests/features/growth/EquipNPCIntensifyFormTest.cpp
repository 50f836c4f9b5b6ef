// The NPC enhancement window: its candidates between the bag bound and the maximum, the luck
// and protect items and the capped rate, and its requests and replies through the scripted
// game server on 127.0.0.1 (which sends the item's update, 82, before it answers).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/growth/GrowthScene.h"
#include "features/growth/equipment/EquipIntensifyItemSlot.h"
#include "features/growth/equipment/EquipNPCIntensifyForm.h"
#include "features/items/Item.h"
#include "net/GameSession.h"
#include "net/PacketHandlerTable.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/UiTestSupport.h"

namespace growthtest {
namespace {

using nlohmann::json;
using itemtest::kRing;
using itemtest::kSword;
using itemtest::kWing;

// The same name serves the open command, the widget paths and the window lookup, so the three
// cannot drift apart.
constexpr const char* kForm = "EquipNPCIntensifyForm";

class EquipNPCIntensifyFormTest : public GrowthScene {
protected:
    void SetUp() override {
        // The base scene comes first because the lines below add to it. Of the texts, 2019 alone
        // gets a {0} placeholder: a rate then reads "rate 100", and another id such as 8032 reads
        // "text 8032".
        GrowthScene::SetUp();
        // the rate text with its number
        textFills.Fill(TextHooks::Get().clientText,
                       [](uint32_t id) { return id == 2019 ? std::string("rate {0}") : "text " + std::to_string(id); });
        // PutIn depends on this window: it looks EquipTips up as a TestForm and takes the put-in
        // callback out of the last argument it recorded.
        AddRecordingWindow("EquipTips");
        // Enough gold for the cost of 1000 plus the item's level, so a test meets the money prompt
        // only after lowering the amount itself.
        SetCheque(kGold, 100000);
    }

    // The lookup is by name after the 0.1 wait and may find nothing, so callers assert the pointer
    // before they use it.
    EquipNPCIntensifyForm* Open() {
        Run(std::string("open ") + kForm + "\nwait 0.1");
        return itemwindowtest::Window<EquipNPCIntensifyForm>(kForm);
    }
    static std::vector<uint32_t> Listed(const EquipNPCIntensifyForm& form) {
        std::vector<uint32_t> guids;
        // Padding entries fail this cast and are left out: with five candidates on two pages
        // itemList has eight entries, and the result has five guids.
        for (const auto& entry : form.itemList)
            if (auto record = std::dynamic_pointer_cast<EquipIntensifyData>(entry)) guids.push_back(record->item->GetGuid());
        return guids;
    }
    // Taps the candidate cell and presses the put-in button of the tips it opened.
    void PutIn(int cell) {
        // Cell names count on from 1000 across the pages, so cell 4, the first one of the second
        // page, is "1004".
        Run(std::string("click ") + kForm + "/list/grid/" + std::to_string(1000 + cell) + "\nwait 0.1");
        auto* tips = itemwindowtest::Window<uitest::TestForm>("EquipTips");
        // A failed ASSERT leaves only this helper. Callers wrap it in ASSERT_NO_FATAL_FAILURE so
        // that the test stops as well, instead of going on with nothing put in.
        ASSERT_TRUE(tips && tips->lastArg);
        // ArgAs gives a pointer to the callback. Both the pointer and the callback behind it are
        // tested, since calling an empty one would end the run instead of failing the test.
        const auto* action = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(tips->lastArg->mArg2);
        ASSERT_TRUE(action && *action);
        (*action)();
        Run("wait 0.1");
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
    // Null counts as not shown. EXPECT_TRUE on this therefore also proves that the object exists,
    // while EXPECT_FALSE is satisfied by a missing one.
    static bool Shown(plaf::GameObject* object) { return object && object->ActiveSelf(); }
    // The unused branch is discarded at compile time, so a Ref to a GameObject goes straight to
    // the overload above, and other widgets are asked for their object first.
    template <class W> static bool Shown(const plaf::Ref<W>& widget) {
        if constexpr (std::is_same_v<W, plaf::GameObject>) return Shown(widget.Get());
        else return widget && Shown(widget->GetGameObject());
    }

    // Connects the scripted server and counts the flicker events on the client's bus.
    void ConnectWith(const json& steps) {
        // If connecting fails, the function returns here, before client->session is touched.
        ASSERT_TRUE(Connect(steps));
        // the item update as the item handlers apply it: in place, then the item event
        client->session->Handlers().Register(GAME_OPCODE::SMSG_UPDATE_ITEM, [this](NetPacketPtr& pck) {
            // The storage changes before the event is raised, so a listener that reads the bag on
            // OnItemHandler already finds the new level.
            Storage().HandleUpdateItemPacket(*pck);
            MPEventManager::Instance()->AddNewEvent(MPETypes::OnItemHandler);
            return SessionHandleStatus::SessionHandleSuccess;
        });
        // The handler captures the fixture and is registered with it as owner; TearDown removes it
        // by that same key. Other event types on the bus are ignored.
        MPEventManager::Instance()->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::IntensifyFlicker) ++flickers;
        });
    }
    void TearDown() override {
        // The handlers go before the scene is taken down, so an event raised during the teardown
        // cannot reach this fixture. The bus may already be null, hence the check.
        if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
        GrowthScene::TearDown();
    }
    // Runs the session until a prompt shows, then a frame of the windows; the prompts.
    std::vector<std::string> AwaitPrompt() {
        // EXPECT is used because ASSERT cannot return from a function with a result. On a timeout
        // the server's output and the frames are printed, and the caller then compares an empty
        // list.
        EXPECT_TRUE(Pump([&] { return !prompts.empty(); })) << peer->Output() << Frames();
        Run("wait 0.1");
        // Prompts() hands over what has gathered since its last call, which is why a later check
        // in the same test expects just the newest text.
        return Prompts();
    }
    // The item update the server sends before its answer: the bag cell and the record.
    static json Update(uint32_t slot, uint32_t type, uint32_t guid, uint32_t level) {
        const json record = {{"itemGuid", guid}, {"itemTypeID", type}, {"itemCount", 1}, {"itemStatus", 8},
                             {"itemEquipForgeLevel", level}};
        json fields = json::array();
        // This 1 and the slot after it address the bag cell, the same pair that a forge request
        // carries as slot_type and slot.
        fields.push_back(json::array({"i32", 1}));
        fields.push_back(json::array({"u32", slot}));
        fields.push_back(json::array({"item", record}));
        return {{"step", "send"}, {"opcode", 82}, {"fields", fields}};
    }
    // Only the named fields are compared. An empty object therefore checks none of them, which
    // suits steps where the reply is what matters.
    static json Forge(json checks) {
        return {{"step", "expect"}, {"opcode", 676}, {"rpc", true}, {"timeout", 10}, {"ignore", "all"}, {"checks", std::move(checks)}};
    }
    // The fields are a u32 result and, when that is 0, a u8 code: code 0 leads to prompt 6292, 1
    // to 6581 and 2 to 6582. Code 1 is followed by the item's new level.
    static json Reply(json fields) { return {{"step", "reply_rpc"}, {"fields", std::move(fields)}}; }

    // The bag's sword at `level` (guid 1, slot 0) with materials, luck and protect items.
    void LoadSword(uint32_t level, uint32_t materials = 10, bool luck = true) {
        storagetest::Block block;
        // The sword and the protect item are loaded in each case. The cells are fixed: sword 0,
        // material 1, luck 2, protect 3.
        block.bag = {{0, Forged(kSword, 1, level)}, {3, storagetest::Stack(kProtectItem, 1, 0, 4)}};
        // A count of 0 leaves the cell out instead of loading an empty stack.
        if (materials > 0) block.bag.push_back({1, storagetest::Stack(kMaterial, materials, 0, 2)});
        if (luck) block.bag.push_back({2, storagetest::Stack(kLuckItem, 1, 0, 3)});
        // Loading replaces the former content, so a second call without luck takes the luck item
        // away while the window stays open.
        Load(block);
    }

    // Runs on over the whole test without a reset: a second flicker is checked as 2, not as 1.
    int flickers = 0;
};

TEST_F(EquipNPCIntensifyFormTest, ListsTheBagFirstFromTheBagBoundToBelowTheMaximumAmuletsByTheirAmuletLevel) {
    storagetest::Block block;
    block.equipment = {{0, Forged(kSword, 20, kBagMaxLv + 1)}};
    block.bag = {{0, Forged(kSword, 1, kBagMaxLv)},          // at the bound: listed here
                 {1, Forged(kSword, 2, kBagMaxLv - 1)},      // below it: the view's
                 {2, Forged(kSword, 3, kMaxLv)},             // at the maximum: in neither
                 {3, Forged(kAmulet, 4, 3, kBagMaxLv + 2)},  // amulet level in range
                 {4, Forged(kAmulet, 5, kBagMaxLv + 2, 3)},  // equipment level only in range
                 {5, Forged(kRing, 6, kBagMaxLv + 1)},       // no sub class rule here
                 {6, Forged(kWing, 7, 0, 0, kBagMaxLv + 1)}};
    Load(block);
    EquipNPCIntensifyForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The bag's guids keep their slot order, 1, 4, 6, and the worn 20 comes last although it sits
    // in slot 0 of the equipment. Guid 5 fails because an amulet is judged by its amulet level,
    // here 3, and the wing 7 is not taken despite its kBagMaxLv + 1.
    EXPECT_EQ(Listed(*form), (std::vector<uint32_t>{1, 4, 6, 20}));
    EXPECT_EQ(form->equipItemIndex, -1);
    // 13714 stands while there are candidates but nothing is put in; the empty list further down
    // changes it to 13717.
    EXPECT_EQ(Text(form->strengthenLbl), "text 13714");
    EXPECT_TRUE(Shown(form->strengthenLbl));
    EXPECT_FALSE(Shown(form->consumeTemp));
    EXPECT_FALSE(Shown(form->intensifyBtn));
    const auto amulet = std::dynamic_pointer_cast<EquipIntensifyData>(form->itemList[1]);
    EXPECT_EQ(amulet->forgeLv, kBagMaxLv + 2) << "the list shows the amulet level";

    storagetest::Block none;
    none.bag = {{0, Forged(kSword, 1, kBagMaxLv - 1)}};
    Load(none);
    // The storage was swapped under the open window, so the list is rebuilt the way the refresh
    // button does it.
    form->OnClickRefresh();
    EXPECT_TRUE(Listed(*form).empty());
    EXPECT_EQ(form->maxPage, 1);
    EXPECT_EQ(Text(form->strengthenLbl), "text 13717");
}

TEST_F(EquipNPCIntensifyFormTest, CandidatesFillWholePagesOfFourAndAFillerCellDoesNothing) {
    // Pages are the candidates divided by four, rounded up, and at least one: 0 gives 1, 4 gives
    // 1, 5 gives 2. In the last case itemList has 8 entries, three of them padding.
    struct Case {
        uint32_t candidates;
        int32_t pages;
    } cases[] = {{0, 1}, {4, 1}, {5, 2}};
    EquipNPCIntensifyForm* form = nullptr;
    // The window is opened once and then refreshed, and the case with five candidates must stay
    // last, since the clicks after the loop rely on its second page.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.candidates << " candidates");
        storagetest::Block block;
        for (uint32_t i = 0; i < c.candidates; ++i) block.bag.push_back({i, Forged(kSword, 1 + i, kBagMaxLv)});
        Load(block);
        if (!form) form = Open();
        else form->OnClickRefresh();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->maxPage, c.pages);
        EXPECT_EQ(form->itemList.size(), static_cast<size_t>(4 * c.pages)) << "padded with empty records";
        EXPECT_EQ(Listed(*form).size(), c.candidates);
    }
    // the fifth cell on the second page is the only candidate there; the sixth is a filler
    Run(std::string("click ") + kForm + "/list/grid/1005\nwait 0.1");
    EXPECT_FALSE(itemwindowtest::OpenedWith("EquipTips").has_value());
    EXPECT_FALSE(form->currSlot);
    Run(std::string("click ") + kForm + "/list/grid/1004\nwait 0.1");
    EXPECT_TRUE(itemwindowtest::OpenedWith("EquipTips").has_value());
    // Guid 5 is 1 + 4, the fifth sword. The click on the cell already stores it, before the put-in
    // button of the tips is pressed.
    EXPECT_EQ(form->m_itemguid, 5u);
}

TEST_F(EquipNPCIntensifyFormTest, LuckRaisesTheRateByItsChanceCappedAndProtectDropsLuck) {
    LoadSword(kBagMaxLv);
    EquipNPCIntensifyForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(PutIn(0));
    ASSERT_TRUE(form->currItem);
    EXPECT_TRUE(Shown(form->consumeTemp));
    EXPECT_TRUE(Shown(form->intensifyBtn));
    EXPECT_FALSE(Shown(form->strengthenLbl));
    EXPECT_EQ(form->nextItem->forgeLv, kBagMaxLv + 1);
    // The cost belongs to the item's present level, not to the level shown in the preview.
    EXPECT_EQ(Text(form->needMoneyLbl), std::to_string(1000 + kBagMaxLv));
    EXPECT_EQ(Text(form->successRateLbl), "rate " + std::to_string(kBaseRate));
    // Cell 1000 is the luck choice and 1001 the protect choice in the clicks that follow.
    ASSERT_EQ(form->specialItemList.size(), 2u);

    Run(std::string("click ") + kForm + "/consume/special/1000\nwait 0.1");
    EXPECT_TRUE(form->isLucky());
    EXPECT_EQ(Text(form->successRateLbl), "rate 100") << kBaseRate << " + " << kLuckChance << " capped at 100";
    EXPECT_NE(Run("dump").find("rate 100"), std::string::npos) << "the dump shows the window's rate";
    Run(std::string("click ") + kForm + "/consume/special/1001\nwait 0.1");
    EXPECT_FALSE(form->isLucky());
    EXPECT_TRUE(form->isProtect());
    EXPECT_EQ(Text(form->successRateLbl), "rate " + std::to_string(kBaseRate));

    // below the cap the luck item adds its whole chance
    storagetest::Block block;
    // This block has no luck item, yet the chance is added below: the choice alone moves the rate,
    // and a missing item shows up when the button is pressed.
    block.bag = {{0, Forged(kSword, 1, kBagMaxLv)}, {1, Forged(kSword, 5, kLowRateLv)}};
    Load(block);
    form->OnClickRefresh();
    ASSERT_NO_FATAL_FAILURE(PutIn(1));
    EXPECT_EQ(Text(form->successRateLbl), "rate " + std::to_string(kLowRate));
    Run(std::string("click ") + kForm + "/consume/special/1000\nwait 0.1");
    EXPECT_EQ(Text(form->successRateLbl), "rate " + std::to_string(kLowRate + kLuckChance));
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(EquipNPCIntensifyFormTest, ChecksRunInTheWindowsOrderAndAMissingItemEndsThePressSilently) {
    LoadSword(kBagMaxLv, 1);
    EquipNPCIntensifyForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(PutIn(0));
    // One gold short of the cost. The exact amount set further down passes, so the check refuses
    // only when gold is below the cost.
    SetCheque(kGold, 1000 + kBagMaxLv - 1);
    form->OnClickIntensify();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 8032"})) << "money first, though the materials are short too";
    SetCheque(kGold, 1000 + kBagMaxLv);
    form->OnClickIntensify();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6297"})) << "1 material of " << kMaterialNeeded;

    // The materials now suffice, so the second 6297 can come only from the absent luck item; both
    // shortages share that text.
    LoadSword(kBagMaxLv, kMaterialNeeded, false);
    Run(std::string("click ") + kForm + "/consume/special/1000\nwait 0.1");  // luck chosen, none in the bag
    ASSERT_TRUE(form->isLucky());
    form->OnClickIntensify();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6297"}));

    // The materials vanish together with the sword. Had the item not been looked up first, this
    // press would prompt 6297 instead of staying silent.
    storagetest::Block gone;
    Load(gone);
    form->OnClickIntensify();
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(EquipNPCIntensifyFormTest, ASuccessReachingTheMaximumLeavesNoPreviewAndTheNextPressPrompts6585) {
    LoadSword(kMaxLv - 1);
    // The steps run from top to bottom. The update to kMaxLv leaves before the reply, so the bag
    // has the new level by the time the window handles its answer.
    ConnectWith(json::array({
        {{"step", "expect"}, {"opcode", 9}},
        Forge({{"slot_type", 1}, {"slot", 0}, {"cost_idx", 0}, {"lucky", false}, {"protect", false}, {"on_backpack", false}}),
        Update(0, kSword, 1, kMaxLv),
        Reply(json::array({json::array({"u32", 0}), json::array({"u8", 0})})),
        {{"step", "wait_close"}},
    }));
    EquipNPCIntensifyForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(PutIn(0));
    Run(std::string("click ") + kForm + "/intensify");
    EXPECT_EQ(AwaitPrompt(), (std::vector<std::string>{"text 6292"}));
    EXPECT_EQ(flickers, 1);
    // The item stays put in although it no longer qualifies for the list; the next press needs it
    // to reach the check for the maximum.
    ASSERT_TRUE(form->currItem);
    EXPECT_EQ(form->currItem->forgeLv, kMaxLv);
    EXPECT_FALSE(Shown(form->nextItemSlot));
    EXPECT_FALSE(Shown(form->consumeTemp));
    // The button outlives the preview and the costs, so the player can still press it and be told
    // 6585.
    EXPECT_TRUE(Shown(form->intensifyBtn));
    EXPECT_TRUE(Shown(form->strengthenLbl));
    EXPECT_TRUE(Listed(*form).empty()) << "the item left the list";

    Run(std::string("click ") + kForm + "/intensify\nwait 0.1");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6585"}));
    Finish();
    EXPECT_EQ(Received().count(676), 1u) << "the press at the maximum sends nothing";
}

TEST_F(EquipNPCIntensifyFormTest, ALuckRequestDroppedBelowTheBoundEmptiesTheWindowAndEveryCarriedOutReplyFlickers) {
    LoadSword(kBagMaxLv);
    // Three requests are scripted. The first drops the sword to kBagMaxLv - 1, just under the
    // list's lower bound, the second is answered with code 2 and the third with result 7.
    ConnectWith(json::array({
        {{"step", "expect"}, {"opcode", 9}},
        Forge({{"cost_idx", 0}, {"lucky", true}, {"protect", false}, {"on_backpack", false}}),
        Update(0, kSword, 1, kBagMaxLv - 1),
        Reply(json::array({json::array({"u32", 0}), json::array({"u8", 1}), json::array({"u32", kBagMaxLv - 1})})),
        Forge(json::object()),
        Reply(json::array({json::array({"u32", 0}), json::array({"u8", 2})})),
        Forge(json::object()),
        Reply(json::array({json::array({"u32", 7})})),  // not carried out: nothing at all
        {{"step", "wait_close"}},
    }));
    EquipNPCIntensifyForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(PutIn(0));
    Run(std::string("click ") + kForm + "/consume/special/1000\nwait 0.1");
    Run(std::string("click ") + kForm + "/intensify");
    EXPECT_EQ(AwaitPrompt(), (std::vector<std::string>{"text 6581"}));
    EXPECT_EQ(flickers, 1);
    // Here the put-in item goes too, unlike at the maximum, where it stays on show.
    EXPECT_FALSE(Shown(form->currItemSlot));
    EXPECT_FALSE(Shown(form->consumeTemp));
    EXPECT_FALSE(Shown(form->intensifyBtn));
    EXPECT_EQ(Text(form->strengthenLbl), "text 13717");
    EXPECT_TRUE(Listed(*form).empty());

    // the window keeps the item's guid: a press still goes out, and code 2 flickers too, its
    // reply arriving after the window closed
    form->OnClickIntensify();
    // Closed straight after sending, so the reply finds no open window. The form pointer is used
    // again below, which relies on the object outliving Close.
    form->Close();
    EXPECT_EQ(AwaitPrompt(), (std::vector<std::string>{"text 6582"}));
    EXPECT_EQ(flickers, 2);
    form->OnClickIntensify();
    // The third reply shows no prompt to wait for, so the server's progress is watched instead;
    // the half second after it gives the reply time to arrive.
    ASSERT_TRUE(Pump([&] { return peer->Output().find("wait_close") != std::string::npos || Received().count(676) == 3; }));
    Run("wait 0.5");
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(flickers, 2) << "a result other than 0 raises nothing";
    Finish();
}

} // namespace
} // namespace growthtest
