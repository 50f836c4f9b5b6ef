// The gem enhancement window and the two fluorspar synthesis windows on the gui bundle's
// templates, driven by UI scripts (a cell chosen, its tips' put button pressed) and read back
// from the windows' lists and the dump: the counted-down gem and material lists, the slots,
// the pairing rule of the fluorspar synthesis, the refusals, and the requests 691, 687 and
// 688 as the scripted game server on 127.0.0.1 receives them, with the replies' prompts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "features/growth/GemWindowScene.h"
#include "features/growth/gems/FluorsparGemstoneEnhancementForm.h"
#include "features/growth/gems/FluorsparGemstoneItemSlot.h"
#include "features/growth/gems/GemBagList.h"
#include "features/growth/gems/GemPanels.h"
#include "features/growth/gems/SyntheticFluorsparForm.h"
#include "features/growth/gems/SyntheticFluorsparGemstoneForm.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace gemwindowstest {
namespace {

using namespace gemtest;
using nlohmann::json;
using storagetest::Block;
using storagetest::Stack;

// "slot:count" for each record of a list ("-" for an empty one), the padding left out.
std::string Counts(const CodeShare::UIItemDataList& list) {
    std::string out;
    for (const CodeShare::UIItemDataPtr& record : list) {
        const Item* item = GemBagList::ItemOf(record);
        // Records without an item are passed over without a mark, so this string can't tell where
        // the gaps lie; PositionOf covers that.
        if (!item) continue;
        // An ItemDataInfo carries its own count, which the window lowers while a gem sits in a
        // slot. Other records show the count of the item they hold, so a lowered display copy also
        // reads correctly here.
        const auto* info = dynamic_cast<const ItemDataInfo*>(record.get());
        out += (out.empty() ? "" : " ") + std::to_string(item->GetItemSlot()) + ":" +
               std::to_string(info ? info->itemCount : item->GetItemCount());
    }
    return out;
}

// The position of the first record of that bag slot; -1 without one.
int PositionOf(const CodeShare::UIItemDataList& list, uint32_t slot) {
    // The index counts empty entries too: in a list of slot 0, an empty entry and slot 2, slot 2
    // is at position 2.
    for (size_t i = 0; i < list.size(); ++i)
        if (const Item* item = GemBagList::ItemOf(list[i]); item && item->GetItemSlot() == slot) return static_cast<int>(i);
    return -1;
}

// The script step that waits for one request of that opcode; checks carries the field values the
// test cares about.
json Rpc(int opcode, json checks) {
    return {{"step", "expect"}, {"opcode", opcode}, {"rpc", true}, {"timeout", 10}, {"ignore", "all"}, {"checks", std::move(checks)}};
}
// A reply body as GrowthFlow reads it: a u32 result of 0, then one byte with the outcome code. No
// level follows, even after code 1.
json Reply(int code) {
    return {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", 0}), json::array({"u8", code})})}};
}

class GemWindowsTest : public GemWindowScene {
protected:
    void SetUp() override {
        // The base scene comes first because it fills the client texts itself; the fill below has
        // to come after it to take effect in these tests.
        GemWindowScene::SetUp();
        rateFill.Fill(TextHooks::Get().clientText, [](uint32_t id) -> std::string {
            switch (id) {
            // Three texts get a {0} placeholder so that the tests see the number or name put into
            // them: a rate of 25 reads "rate 25". Other ids keep the scene's plain form.
            case 2019: return "rate {0}";
            case 10449: return "money short: {0}";
            case 10448: return "items short: {0}";
            default: return "text " + std::to_string(id);
            }
        });
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: this fill goes before the scene removes its own.
        rateFill.ClearAll();
        GemWindowScene::TearDown();
    }
    // Chooses the list cell and presses its tips' put button.
    void Put(const std::string& window, const std::string& grid, int cell, const std::string& tips) {
        // Cells are named 1000 plus their position in the list, so cell 2 is "1002". The position
        // is that of the list as it stands now, which shifts when a single gem leaves. The waits
        // give the tips window time to open before its button is clicked, and the window time to
        // take the item.
        Run("click " + window + "/Scroll/" + grid + "/" + std::to_string(1000 + cell) + "\nwait 0.1\nclick " + tips +
            "/buttons/callBack\nwait 0.1\n");
    }
    // Runs the session until the server has answered every request, then a few frames.
    void Answered() {
        // On a timeout the assertion leaves just this helper and the test runs on, so the server's
        // output and the frames are printed here to explain the failures that follow.
        ASSERT_TRUE(Pump([&] { return client->session->PendingRequestCount() == 0; })) << peer->Output() << Frames();
        Run("wait 0.2\n");
    }
    std::string Label(const std::string& path) {
        // A missing label gives a text with its path, so a comparison fails with the path in its
        // message instead of following a null pointer.
        auto* label = itemwindowtest::Window<plaf::Label>(path);
        return label ? label->Text() : "(no label " + path + ")";
    }
    static bool Shown(const std::string& path) {
        // An unknown path counts as not shown. A renamed object would therefore pass an
        // EXPECT_FALSE, which is why the tests also check the same path as shown at some point.
        plaf::GameObject* object = CodeShare::UiScript::Resolve(path);
        return object && object->ActiveInHierarchy();
    }

    // Kept apart from the scene's textFills so that it can be cleared by itself before the scene
    // is torn down.
    plaf::HookFills rateFill;
};

constexpr const char* kEnhance = "FluorsparGemstoneEnhancementForm";
constexpr const char* kFluorsparForm = "SyntheticFluorsparForm";
constexpr const char* kGemForm = "SyntheticFluorsparGemstoneForm";

TEST_F(GemWindowsTest, TheListCountsTakeOneOffAndGiveOneBackByBagCell) {
    Block block;
    block.bag = {{0, Stack(kGem3, 3)}, {1, Stack(kGem3b, 1)}, {2, Stack(kFluorspar, 2)}};
    Load(block);
    // A list record for that bag cell which starts at the full stack count.
    auto info = [&](uint32_t slot) { return std::make_shared<ItemDataInfo>(Storage().GetBagItem(slot), Storage().GetBagItem(slot)->GetItemCount()); };
    // The list mixes both kinds of record, ItemDataInfo and a display copy, around one empty entry
    // at position 2.
    CodeShare::UIItemDataList list{info(0), info(1), nullptr, GemPanels::BagDisplayCopy(*Storage().GetBagItem(2))};
    GemBagList::CutOne(list, *Storage().GetBagItem(0));
    GemBagList::CutOne(list, *Storage().GetBagItem(2));
    // Held here because the cut below takes the record out of the list, and AddOne needs it to put
    // the gem back.
    CodeShare::UIItemDataPtr single = list[1];
    // Slot 1 has a count of 1, so its entry at position 1 becomes empty rather than being removed.
    // That makes position 1, not 2, the first empty one for the AddOne below.
    GemBagList::CutOne(list, *Storage().GetBagItem(1));
    EXPECT_EQ(Counts(list), "0:2 2:1") << "a stack counts down; a single one leaves";
    EXPECT_EQ(Storage().GetBagItem(2)->GetItemCount(), 2u) << "the display copy counts, not the hero's item";
    GemBagList::AddOne(list, single);
    EXPECT_EQ(PositionOf(list, 1), 1) << "back at the first empty entry";
    // The record's bag cell is already listed, so its count rises from 2 to 3 and no second entry
    // appears.
    GemBagList::AddOne(list, list[0]);
    EXPECT_EQ(Counts(list), "0:3 1:1 2:1");
    // With slot 1 cut again and the empty entries erased, two records remain; the gem then has no
    // gap to fill and lands at position 2, the end.
    GemBagList::CutOne(list, *Storage().GetBagItem(1));
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    GemBagList::AddOne(list, single);
    EXPECT_EQ(PositionOf(list, 1), static_cast<int>(list.size()) - 1) << "appended without an empty entry";
    GemBagList::AddOne(list, nullptr);
    EXPECT_EQ(Counts(list), "0:3 2:1 1:1") << "an empty record adds nothing";
}

TEST_F(GemWindowsTest, EnhancementTakesTwoOfAStackAndSendsItsBagSlotTwice) {
    Block block;
    // One stack feeds both slots. The cost item and the third stack are there to show that the
    // list leaves out what is no gem.
    block.bag = {{0, Stack(kGem3, 3)}, {2, Stack(kCostItem, 5)}, {3, Stack(itemtest::kHp10, 1)}};
    Load(block);
    SetGold(1000);
    // Both requests name bag slot 0 twice, since both gems come from that stack. The second reply
    // stops after the u32 result of 0, so the code byte that must follow is absent.
    ASSERT_TRUE(Connect(json::array({{{"step", "expect"}, {"opcode", 9}},
                                     Rpc(691, {{"fls_item_slot", 0}, {"other_item_slot", 0}, {"payload_len", 16}}),
                                     Reply(1), Rpc(691, {{"fls_item_slot", 0}, {"other_item_slot", 0}}),
                                     {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", 0})})}},
                                     {{"step", "wait_close"}}})));
    const std::string opened = Run(std::string("open ") + kEnhance + "\nwait 0.1\ndump\n");
    auto* form = itemwindowtest::Window<FluorsparGemstoneEnhancementForm>(kEnhance);
    ASSERT_NE(form, nullptr) << opened;
    EXPECT_EQ(Counts(form->itemList), "0:3") << "gems only, from the bag";
    EXPECT_TRUE(Shown(std::string(kEnhance) + "/forgingEquLbl"));
    EXPECT_FALSE(Shown(std::string(kEnhance) + "/ConsumeTemp"));

    // The first gem goes into slot 1: the stack counts 3 to 2, and the costs of enhancing kGem3
    // appear.
    Put(kEnhance, "itemGrid", 0, "ItemTips");
    EXPECT_EQ(Counts(form->itemList), "0:2");
    EXPECT_TRUE(Shown(std::string(kEnhance) + "/ConsumeTemp"));
    EXPECT_EQ(Label(std::string(kEnhance) + "/ConsumeTemp/needMoneyLbl"), "500");
    EXPECT_EQ(Label(std::string(kEnhance) + "/ConsumeTemp/successRateLbl"), "rate 25");
    EXPECT_EQ(form->costs.needItemList.size(), 1u) << "the cost item; the entry of count 0 is skipped";
    // Cell 0 again, because a stack with gems left keeps its place in the list.
    Put(kEnhance, "itemGrid", 0, "ItemTips");
    EXPECT_EQ(form->itemData1, form->itemData2) << "both slots hold the stack's one record";
    EXPECT_EQ(Counts(form->itemList), "0:1");
    const std::string dump = Run("dump\n");
    EXPECT_NE(dump.find("itemSlot_2"), std::string::npos) << dump;
    EXPECT_EQ(Storage().GetBagItem(0)->GetItemCount(), 3u) << "the hero's stack keeps its count";

    // Code 1 brings the prompt. The script sends no item change, so the rebuilt list shows the
    // bag's three gems again.
    Run(std::string("click ") + kEnhance + "/ConsumeTemp/enhance\n");
    Answered();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 10462"});
    EXPECT_EQ(form->itemData1, nullptr);
    EXPECT_EQ(Counts(form->itemList), "0:3") << "the slots emptied and the list rebuilt";

    // A reply without its outcome code is logged and changes nothing.
    Put(kEnhance, "itemGrid", 0, "ItemTips");
    // The first reply emptied both slots, so they must be filled again before another request can
    // go out.
    Put(kEnhance, "itemGrid", 0, "ItemTips");
    Run(std::string("click ") + kEnhance + "/ConsumeTemp/enhance\n");
    // The short reply still settles the request; otherwise the pending count would stay at 1 and
    // this wait would time out.
    Answered();
    EXPECT_TRUE(Prompts().empty());
    // The gems stay in their slots, unlike after the reply with a code.
    EXPECT_NE(form->itemData2, nullptr);
    EXPECT_TRUE(log.Contains("growth reply of opcode 691")) << "the short reply is logged";
    Finish();
}

TEST_F(GemWindowsTest, EnhancementPutsASingleGemBackRefusesMixedLevelsAndFollowsItemEvents) {
    Block block;
    block.bag = {{0, Stack(kGem3b, 1)}, {1, Stack(kGem4, 1)}, {2, Stack(kGem3, 2)}};
    Load(block);
    SetGold(1000);
    Run(std::string("open ") + kEnhance + "\nwait 0.1\n");
    auto* form = itemwindowtest::Window<FluorsparGemstoneEnhancementForm>(kEnhance);
    ASSERT_NE(form, nullptr);
    Put(kEnhance, "itemGrid", 0, "ItemTips");
    EXPECT_EQ(Counts(form->itemList), "1:1 2:2") << "a single gem leaves the list";
    // After the put the list was closed up to slots 1 and 2 at positions 0 and 1, so the gem
    // returns at position 2 and the order becomes 1, 2, 0. The cell numbers below follow that
    // order.
    Run(std::string("click ") + kEnhance + "/itemSlot_1Cut\n");
    EXPECT_EQ(PositionOf(form->itemList, 0), 2) << "and comes back at the first empty position";
    EXPECT_FALSE(Shown(std::string(kEnhance) + "/ConsumeTemp"));

    Put(kEnhance, "itemGrid", 2, "ItemTips");  // the level 3 gem
    Put(kEnhance, "itemGrid", 0, "ItemTips");  // the level 4 gem
    ASSERT_NE(form->itemData2, nullptr) << "any two gems go in";
    // The test connects no server: the refusal comes on the client, when the button is pressed.
    // The bag holds no cost item either, yet the levels are what the single prompt names.
    Run(std::string("click ") + kEnhance + "/ConsumeTemp/enhance\n");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 10470"});

    // The event is only queued here; Run delivers it after its script, so the list is read after
    // that call.
    MPEventManager::Instance()->AddNewEvent(MPETypes::ITEM_CHANGE_COUNT);
    Run("wait 0.1\n");
    // The rebuild goes back to bag order and does not take off the two gems in the slots: before
    // the event the list held slot 2 alone.
    EXPECT_EQ(Counts(form->itemList), "0:1 1:1 2:2") << "an item event shows the full bag counts";
    EXPECT_NE(form->itemData1, nullptr) << "the slotted gems stay";
}

TEST_F(GemWindowsTest, FluorsparPairsASuitItemWithAnExcellentOneAndNamesTheSuitItem) {
    Block block;
    // Slots 0 and 1 are suit items without excellent attributes, 2 is excellent but of no suit, 3
    // is both, and 4 is neither. Slot 4 and the cost item must stay out of the list.
    block.bag = {{0, Equipment(itemtest::kSuitEquip, false)},  {1, Equipment(itemtest::kSuitPartner, false)},
                 {2, Equipment(itemtest::kPlainEquip, true)},  {3, Equipment(itemtest::kSuitEquip, true)},
                 {4, Equipment(itemtest::kPlainEquip, false)}, {5, Stack(kCostItem, 5)}};
    Load(block);
    SetGold(5000);
    // Slot 2 can't be the suit item, so slot 3, which is both, has to be sent as the suit one.
    ASSERT_TRUE(Connect(json::array({{{"step", "expect"}, {"opcode", 9}},
                                     Rpc(687, {{"suit_item_slot", 3}, {"ex_item_slot", 2}, {"payload_len", 16}}), Reply(1),
                                     {{"step", "wait_close"}}})));
    Run(std::string("open ") + kFluorsparForm + "\nwait 0.1\n");
    auto* form = itemwindowtest::Window<SyntheticFluorsparForm>(kFluorsparForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Counts(form->itemList), "0:1 1:1 2:1 3:1") << "suit or excellent equipment only";
    // The bag slots in the form's first and second place, with -1 for an empty place: "0,-1" is
    // the item of slot 0 in the first.
    auto slots = [&] {
        return std::to_string(form->item1 ? static_cast<int>(form->item1->GetItemSlot()) : -1) + "," +
               std::to_string(form->item2 ? static_cast<int>(form->item2->GetItemSlot()) : -1);
    };
    // Items that are put in stay listed here, so cells 0 to 3 match bag slots 0 to 3 for the whole
    // test.
    auto put = [&](int cell) { Put(kFluorsparForm, "equipGrid", cell, "EquipTips"); };

    put(0);
    put(1);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 10475"}) << "a suit item wants an excellent one";
    EXPECT_EQ(slots(), "0,-1");
    // Slot 3 is accepted beside slot 0 for its excellent attributes, though it belongs to a suit
    // as well.
    put(3);
    EXPECT_EQ(slots(), "0,3");
    // The second item keeps its place when the first is cut; it does not move up.
    Run(std::string("click ") + kFluorsparForm + "/itemSlot_1Cut\n");
    EXPECT_EQ(slots(), "-1,3");
    EXPECT_FALSE(Shown(std::string(kFluorsparForm) + "/ConsumeTemp")) << "a cut hides the costs";
    put(3);
    EXPECT_EQ(slots(), "-1,3") << "the item already in changes nothing";
    EXPECT_TRUE(Prompts().empty());
    // The new item fills the empty first place. Slot 1 was refused beside slot 0, but slot 3
    // supplies the excellent side.
    put(1);
    EXPECT_EQ(slots(), "1,3") << "any listed item complements one that is both";

    // Both places are emptied first, so that slot 3 goes into the first and slot 2 into the
    // second.
    Run(std::string("click ") + kFluorsparForm + "/itemSlot_1Cut\nclick " + kFluorsparForm + "/itemSlot_2Cut\n");
    put(3);
    put(2);
    EXPECT_EQ(slots(), "3,2");
    EXPECT_EQ(Label(std::string(kFluorsparForm) + "/ConsumeTemp/needMoneyLbl"), "1000");
    EXPECT_EQ(Label(std::string(kFluorsparForm) + "/ConsumeTemp/successRateLbl"), "rate 30");
    Run(std::string("click ") + kFluorsparForm + "/ConsumeTemp/synthetic\n");
    Answered();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 10446"});
    // The reply with code 1 clears both places. The cost panel, which a cut hides, stays visible.
    EXPECT_EQ(slots(), "-1,-1");
    EXPECT_TRUE(Shown(std::string(kFluorsparForm) + "/ConsumeTemp")) << "the cost panel stays with empty slots";
    Finish();
}

TEST_F(GemWindowsTest, GemSynthesisCountsTheChosenMaterialFromTheSelect) {
    Block block;
    block.bag = {{0, Stack(kFluorspar, 2)}, {1, Stack(kFluorspar2, 1)}, {2, Stack(kGem3, 1)}};
    Load(block);
    // Less than the 300 gold of the gem synthesis, so that the first press is refused.
    SetGold(100);
    // The script holds a single 688, so the refused press must not send one. It names bag slot 1,
    // the material chosen last.
    ASSERT_TRUE(Connect(json::array({{{"step", "expect"}, {"opcode", 9}},
                                     Rpc(688, {{"fls_item_slot", 1}, {"payload_len", 12}}), Reply(0), {{"step", "wait_close"}}})));
    Run(std::string("open ") + kGemForm + "\nwait 0.1\n");
    auto* form = itemwindowtest::Window<SyntheticFluorsparGemstoneForm>(kGemForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Counts(form->itemList), "0:2 1:1") << "fluorspar materials only";
    // Just the cell is clicked, without the put button, to show that the choice alone takes one
    // off the count.
    Run(std::string("click ") + kGemForm + "/Scroll/itemGrid/1000\nwait 0.1\n");
    EXPECT_EQ(Counts(form->itemList), "0:1 1:1") << "chosen from the select, before the put button";
    EXPECT_EQ(Storage().GetBagItem(0)->GetItemCount(), 2u) << "the bag keeps its count";
    Run("click ItemTips/btnClose\nwait 0.1\n");
    // A single material is held at a time: slot 0 goes from 1 back to 2, while slot 1, with its
    // count of 1, leaves the list.
    Put(kGemForm, "itemGrid", 1, "ItemTips");
    EXPECT_EQ(Counts(form->itemList), "0:2") << "the first returns; the single other leaves";
    EXPECT_EQ(Label(std::string(kGemForm) + "/ConsumeTemp/successRateLbl"), "rate 40");

    Run(std::string("click ") + kGemForm + "/ConsumeTemp/synthetic\n");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"money short: text 10453"}) << "the shortfall names the gem synthesis";
    // Exactly the price: 300 gold is enough for 300.
    SetGold(300);
    Run(std::string("click ") + kGemForm + "/ConsumeTemp/synthetic\n");
    Answered();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 10451"});
    // Code 0 clears the choice too, and the list shows the full bag counts again.
    EXPECT_EQ(form->currItem, nullptr);
    EXPECT_EQ(Counts(form->itemList), "0:2 1:1");
    Finish();
}

TEST_F(GemWindowsTest, TheGemCellShowsIconQualityAndLevelOfItsGem) {
    Block block;
    block.bag = {{0, Stack(kGem4, 2)}};
    Load(block);
    auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset("FluorsparGemstoneItemSlot"));
    ASSERT_NE(prefab, nullptr);
    // The cell is made from the bundle's template without a window around it, so the test destroys
    // it itself at the end.
    plaf::GameObject* root = prefab->Instantiate();
    auto* cell = root->GetComponent<FluorsparGemstoneItemSlot>();
    ASSERT_NE(cell, nullptr);
    cell->SetItemData(Storage().GetBagItem(0));
    // Dirty follows each SetItemData, so that the checks read the cell as drawn for the new
    // record.
    cell->Dirty(true);
    EXPECT_TRUE(cell->itemGo->ActiveSelf());
    EXPECT_EQ(cell->itemLv->Text(), "+4");
    EXPECT_FALSE(cell->mQuality->spriteName.empty()) << "the quality frame of quality 2";
    // The record wraps the same gem, but the cell wants the item itself. GemBagList::ItemOf, in
    // contrast, finds the item in both kinds of record.
    cell->SetItemData(std::make_shared<ItemDataInfo>(Storage().GetBagItem(0), 1));
    cell->Dirty(true);
    EXPECT_FALSE(cell->itemGo->ActiveSelf()) << "a record that is no item hides the gem";
    plaf::GameObject::Destroy(root);
}

} // namespace
} // namespace gemwindowstest
