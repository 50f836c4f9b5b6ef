// The equipment forge hub and its enhancement view from the gui bundle's templates: the
// opening from the forge button, the tabs, the candidates and their pages, the costs and the
// rates, the checks of the action, and the requests and replies through the scripted game
// server on 127.0.0.1 (which sends the item's update, 82, before it answers).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "features/growth/ConsumeItemData.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/growth/GrowthHooks.h"
#include "features/growth/GrowthScene.h"
#include "features/growth/equipment/EquipIntensifyConsumeItemSlot.h"
#include "features/growth/equipment/EquipIntensifyItemSlot.h"
#include "features/growth/equipment/EquipIntensifyView.h"
#include "features/growth/equipment/RoleEquipForgeForm.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsShared.h"
#include "net/GameSession.h"
#include "net/PacketHandlerTable.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/text/ColorTools.h"

namespace growthtest {
namespace {

using nlohmann::json;
using itemtest::kNecklace;
using itemtest::kRing;
using itemtest::kSword;
using itemtest::kWing;

constexpr const char* kHub = "RoleEquipForgeForm";
constexpr const char* kView = "RoleEquipForgeForm/views/EquipIntensifyView";
// Forge levels with rows of their own here: a pick row of three options, a row needing
// 25000 of a material, a row listing type 1000006.
constexpr uint32_t kPickLv = 5, kBigLv = 6, kMarkedLv = 7;
constexpr uint32_t kOption1 = 1931, kOption2 = 1932, kOption3 = 1933, kMarkedType = 1000006;
// The wing rows: 50 % (pick rows none), luck adds 60 %.
constexpr float kWingRate = 0.5f, kWingLuck = 0.6f;

json Field(const char* type, json value) { return json::array({type, std::move(value)}); }

class EquipIntensifyViewTest : public GrowthScene {
protected:
    void SetUp() override {
        GrowthScene::SetUp();
        textFills.Fill(TextHooks::Get().clientText, [](uint32_t id) {
            if (id == 2019) return std::string("rate {0}");
            if (id == 5402) return std::string("{0}w");
            return "text " + std::to_string(id);
        });
        fills.Fill(GrowthHooks::Get().SetHeroPartForgeLv, [this](int32_t part, bool reset) { parts.emplace_back(part, reset); });
        SetCheque(kGold, 100000);
    }
    void TearDown() override {
        if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
        fills.ClearAll();
        GrowthScene::TearDown();
    }

    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = GrowthScene::FixtureTables();
        for (fixtures::TableValues& table : tables) {
            if (table.cls == "ItemPrototype") {
                for (uint32_t type : {kOption1, kOption2, kOption3, kMarkedType})
                    table.rows.push_back(itemtest::Proto(type, 9, 1, 0, 0, {{"itemStack", 99999}}));
            } else if (table.cls == "ItemEquipPrototype") {
                for (json& row : table.rows)
                    if (row["itemTypeID"] == kSword) row["ordyLuckyAttValue"] = json::array({0.1});
            } else if (table.cls == "EquipForge") {
                for (json& row : table.rows) {
                    if (row["level"] == kPickLv)
                        row.update({{"qhitemId", {kOption1, kOption2, kOption3}}, {"qhitemNum", {1, 1, 1}},
                                    {"qhpercent", {50, 70, 95}}, {"isPick", 1}});
                    if (row["level"] == kBigLv) row.update({{"qhitemNum", {25000}}});
                    if (row["level"] == kMarkedLv) row.update({{"qhitemId", {kMaterial, kMarkedType}}, {"qhitemNum", {2, 1}}});
                }
            }
        }
        json wing = json::array();
        for (uint32_t level = 0; level <= kMaxLv; ++level)
            wing.push_back({{"level", level}, {"qhitemId", {kMaterial}}, {"qhitemNum", {kMaterialNeeded}}, {"moneyType", kGold},
                            {"qhmoney", 2000 + level}, {"qhpercent", {kWingRate}}, {"luckySpell", kLuckItem},
                            {"luckySpellChance", kWingLuck}, {"luckyNum", 1}, {"protectSpell", kProtectItem},
                            {"protectSpellNum", 1}, {"isPick", 0}});
        tables.push_back({"WingForge", wing});
        return tables;
    }

    EquipIntensifyView* View() { return itemwindowtest::Window<EquipIntensifyView>(kView); }
    // The hub opened by the forge button's action on that item, its enhancement tab shown.
    EquipIntensifyView* OpenFrom(const std::shared_ptr<Item>& item) {
        TipsShared::OpenForgeHub(item);
        Run("wait 0.2");
        return View();
    }
    // The hub opened without arguments.
    EquipIntensifyView* OpenHub() {
        Run(std::string("open ") + kHub + "\nwait 0.2");
        return View();
    }
    static std::vector<uint32_t> Listed(const EquipIntensifyView& view) {
        std::vector<uint32_t> guids;
        for (const auto& entry : view.itemList)
            if (auto record = std::dynamic_pointer_cast<EquipIntensifyData>(entry)) guids.push_back(record->item->GetGuid());
        return guids;
    }
    std::string Click(const std::string& path) { return Run("click " + std::string(kView) + "/" + path + "\nwait 0.1"); }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
    static bool Shown(plaf::GameObject* object) { return object && object->ActiveSelf(); }
    template <class W> static bool Shown(const plaf::Ref<W>& widget) {
        if constexpr (std::is_same_v<W, plaf::GameObject>) return Shown(widget.Get());
        else return widget && Shown(widget->GetGameObject());
    }
    // The needed-item cell at that position.
    EquipIntensifyConsumeItemSlot* Need(int index) {
        return itemwindowtest::Window<EquipIntensifyConsumeItemSlot>(std::string(kView) + "/consume/needItemGrid/" +
                                                                      std::to_string(1000 + index));
    }

    // Connects the scripted server; the item updates applied in place with the item event, and
    // the flicker events counted.
    void ConnectWith(const json& steps) {
        ASSERT_TRUE(Connect(steps));
        client->session->Handlers().Register(GAME_OPCODE::SMSG_UPDATE_ITEM, [this](NetPacketPtr& pck) {
            Storage().HandleUpdateItemPacket(*pck);
            MPEventManager::Instance()->AddNewEvent(MPETypes::OnItemHandler);
            return SessionHandleStatus::SessionHandleSuccess;
        });
        MPEventManager::Instance()->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::IntensifyFlicker) ++flickers;
        });
    }
    // Runs the session until a prompt shows, then a frame of the windows; the prompts.
    std::vector<std::string> AwaitPrompt() {
        EXPECT_TRUE(Pump([&] { return !prompts.empty(); })) << peer->Output() << Frames();
        Run("wait 0.1");
        return Prompts();
    }
    // Runs the session until the server has received `count` frames of `opcode`.
    void AwaitReceived(int opcode, size_t count) {
        EXPECT_TRUE(Pump([&] { return Received().count(opcode) >= count; })) << peer->Output() << Frames();
        Run("wait 0.1");
    }

    // The item update the server sends before it answers: the cell and the record at `level`.
    static json Update(int32_t kind, uint32_t slot, uint32_t type, uint32_t guid, uint32_t level, bool wing = false) {
        json record = {{"itemGuid", guid}, {"itemTypeID", type}, {"itemCount", 1}, {"itemStatus", wing ? 64 : 8}};
        record[wing ? "itemWingForgeLevel" : "itemEquipForgeLevel"] = level;
        return {{"step", "send"}, {"opcode", 82}, {"fields", json::array({Field("i32", kind), Field("u32", slot), Field("item", record)})}};
    }
    static json Expect(int opcode, json checks) {
        return {{"step", "expect"}, {"opcode", opcode}, {"rpc", true}, {"timeout", 10}, {"ignore", "all"}, {"checks", std::move(checks)}};
    }
    static json Reply(uint32_t result, int code = -1, int64_t level = -1) {
        json fields = json::array({Field("u32", result)});
        if (code >= 0) fields.push_back(Field("u8", code));
        if (level >= 0) fields.push_back(Field("u32", level));
        return {{"step", "reply_rpc"}, {"fields", fields}};
    }
    static json Login() { return {{"step", "expect"}, {"opcode", 9}}; }

    // The bag's sword at `level` (guid 1, slot 0) with materials, luck and protect items.
    void LoadSword(uint32_t level, bool worn = false) {
        storagetest::Block block;
        (worn ? block.equipment : block.bag).push_back({worn ? 5u : 0u, Forged(kSword, 1, level)});
        block.bag.push_back({1, storagetest::Stack(kMaterial, 10, 0, 2)});
        block.bag.push_back({2, storagetest::Stack(kLuckItem, 1, 0, 3)});
        block.bag.push_back({3, storagetest::Stack(kProtectItem, 1, 0, 4)});
        Load(block);
    }

    plaf::HookFills fills;
    std::vector<std::pair<int32_t, bool>> parts;
    int flickers = 0;
};

TEST_F(EquipIntensifyViewTest, TheForgeButtonOpensTheHubWithTheItemPutInTabsActOnlyWhenOnAndClosingReopensTheBag) {
    AddRecordingWindow("EquipTips");
    AddRecordingWindow("RoleBagForm");
    LoadSword(3);
    EquipIntensifyView* view = OpenFrom(Storage().GetBagItem(0));
    ASSERT_NE(view, nullptr);
    auto* hub = RoleEquipForgeForm::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->CurrentTable(), RoleEquipForgeForm::kIntensifyView);
    ASSERT_TRUE(view->currItem);
    EXPECT_EQ(view->currItem->item->GetGuid(), 1u);
    EXPECT_EQ(view->nextItem->forgeLv, 4u);
    EXPECT_FALSE(itemwindowtest::OpenedWith("EquipTips")) << "a preselection is put in without its tips";
    EXPECT_TRUE(Shown(view->consumeTemp));
    EXPECT_TRUE(Shown(view->intensifyBtn));
    EXPECT_FALSE(Shown(view->forgingEquLbl));
    EXPECT_EQ(Text(view->needMoneyLbl), "1003");
    EXPECT_EQ(Text(view->successRateLbl), "rate 60");
    EXPECT_EQ(hub->itemguid, 0u) << "the view took the preselection";

    // A tab message from a toggle that is off does nothing; a click switches the tab on.
    plaf::GameObject* append = hub->GetGameObject()->FindChild("tabs")->FindChild("append");
    plaf::SendUiMessage(hub->GetGameObject(), "OnClickOpenAppendView", append);
    Run("wait 0.1");
    EXPECT_EQ(hub->CurrentTable(), RoleEquipForgeForm::kIntensifyView);
    Run(std::string("click ") + kHub + "/tabs/append\nwait 0.1");
    EXPECT_EQ(hub->CurrentTable(), RoleEquipForgeForm::kAppendView);

    // Without an extension bag the bag button only prompts.
    Run(std::string("click ") + kHub + "/expandBag\nwait 0.1");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{DataManager::GetText4UI(10910)}));
    EXPECT_EQ(itemwindowtest::Top(), hub);

    Run(std::string("click ") + kHub + "/close\nwait 0.3");
    EXPECT_EQ(RoleEquipForgeForm::Instance(), nullptr);
    ASSERT_NE(itemwindowtest::Top(), nullptr);
    EXPECT_EQ(itemwindowtest::Top()->GetGameObject()->Name(), "RoleBagForm");

    // The pooled hub reopened without arguments keeps its item; the view its record, its panel
    // reset by the close, and no preselection since the view took it.
    EXPECT_EQ(OpenHub(), view);
    EXPECT_EQ(hub->m_itme, Storage().GetBagItem(0));
    EXPECT_EQ(hub->itemguid, 0u);
    ASSERT_TRUE(view->currItem);
    EXPECT_EQ(view->currItem->item->GetGuid(), 1u);
    EXPECT_FALSE(Shown(view->consumeTemp));
    EXPECT_FALSE(Shown(view->currItemSlot));
}

TEST_F(EquipIntensifyViewTest, CandidatesWornFirstThenTheBagBelowTheBoundInPagesOfEight) {
    AddRecordingWindow("EquipTips");
    storagetest::Block block;
    block.equipment = {{0, Forged(kSword, 10, kBagMaxLv - 1)},
                       {1, Forged(kAmulet, 11, 3, kBagMaxLv + 2)},   // worn: its equipment and wing levels
                       {2, Forged(kSword, 12, kBagMaxLv)}};
    block.bag = {{0, Forged(kAmulet, 20, kBagMaxLv + 2, kBagMaxLv - 1)},  // bag: its amulet level
                 {1, Forged(kAmulet, 21, 0, kBagMaxLv)},
                 {2, Forged(kRing, 22, 0)},
                 {3, Forged(kNecklace, 23, 0)},
                 {4, Forged(kWing, 24, 0, 0, kBagMaxLv)},
                 {5, Forged(kWing, 25, 0, 0, 2)}};
    Load(block);
    EquipIntensifyView* view = OpenHub();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Listed(*view), (std::vector<uint32_t>{10, 11, 20, 25}));
    EXPECT_EQ(std::dynamic_pointer_cast<EquipIntensifyData>(view->itemList[2])->forgeLv, kBagMaxLv + 2)
        << "a bag amulet is shown with its equipment level";
    EXPECT_EQ(std::dynamic_pointer_cast<EquipIntensifyData>(view->itemList[3])->forgeLv, 2u) << "a wing by its wing level";
    EXPECT_EQ(view->maxPage, 1);
    EXPECT_EQ(Text(view->forgingEquLbl), "text 13700");

    // No candidate: one page and hint 13717; eight give one page, nine two.
    for (auto [count, pages] : {std::pair{0u, 1}, {8u, 1}, {9u, 2}}) {
        storagetest::Block swords;
        for (uint32_t i = 0; i < count; ++i) swords.bag.push_back({i, Forged(kSword, 100 + i, 1)});
        Load(swords);
        view->OnClickRefresh();
        EXPECT_EQ(view->maxPage, pages) << count;
        EXPECT_EQ(view->itemList.size(), 8u * pages) << "padded to whole pages";
    }
    EXPECT_EQ(Text(view->forgingEquLbl), "text 13700");
    Load({});
    view->OnClickRefresh();
    EXPECT_EQ(Text(view->forgingEquLbl), "text 13717");
    EXPECT_TRUE(Shown(view->forgingEquLbl));

    // Two pages: a drag ending within 30 units springs back, past them it turns the page, and
    // the last page holds.
    storagetest::Block nine;
    for (uint32_t i = 0; i < 9; ++i) nine.bag.push_back({i, Forged(kSword, 100 + i, 1)});
    Load(nine);
    view->OnClickRefresh();
    plaf::ScrollView* scroll = itemwindowtest::Window<plaf::ScrollView>(std::string(kView) + "/list/Scroll");
    ASSERT_NE(scroll, nullptr);
    for (auto [x, page] : {std::pair{-25.0f, 0}, {-760.0f, 1}, {-1500.0f, 1}, {-700.0f, 1}, {-600.0f, 0}, {80.0f, 0}}) {
        scroll->GetTransform().SetLocalPosition({x, 0, 0});
        for (auto& finished : scroll->onDragFinished) finished();
        EXPECT_EQ(view->currentPageIndex, page) << x;
    }

    // An empty filler cell does nothing.
    Click("list/Scroll/equipItemGrid/1012");
    EXPECT_FALSE(itemwindowtest::OpenedWith("EquipTips"));
    EXPECT_FALSE(view->currItem);
}

TEST_F(EquipIntensifyViewTest, ChecksRunInTheirOrderAndAnItemAtTheBoundEntersTheMaximumState) {
    AddRecordingWindow("EquipTips");
    storagetest::Block block;
    block.bag = {{0, Forged(kSword, 1, kPickLv)}, {1, Forged(kSword, 2, 3)}};
    Load(block);
    EquipIntensifyView* view = OpenHub();
    ASSERT_NE(view, nullptr);
    view->OnClickIntensify();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 13723"})) << "nothing put in";

    // A pick row without a chosen option, then money short while the items are short too, then
    // the items alone.
    view->tempSlot = plaf::Ref<CodeShare::UIItemSlot>(view->equipItemGrid->GetUIItemSlot(0));
    view->ItemPut();
    ASSERT_TRUE(view->currItem);
    EXPECT_EQ(Text(view->successRateLbl), "rate 0") << "a pick row shows 0 until an option is chosen";
    Click("intensify");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6584"}));
    view->tempSlot = plaf::Ref<CodeShare::UIItemSlot>(view->equipItemGrid->GetUIItemSlot(1));
    view->ItemPut();
    SetCheque(kGold, 10);
    Click("intensify");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 8032"}));
    SetCheque(kGold, 100000);
    Click("intensify");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6297"}));

    // With the materials at hand, the item reached the bound meanwhile: the maximum state, then 6583.
    block.bag.push_back({2, storagetest::Stack(kMaterial, 10, 0, 3)});
    Load(block);
    Storage().GetBagItem(1)->GetItemProp()->itemEquipForgeLevel = kBagMaxLv;
    Click("intensify");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6583"}));
    EXPECT_FALSE(Shown(view->consumeTemp));
    EXPECT_TRUE(Shown(view->intensifyBtn));
    EXPECT_TRUE(Shown(view->forgingEquLbl));
    EXPECT_EQ(Text(view->forgingEquLbl), "text 13721");
    EXPECT_EQ(view->currItem->forgeLv, kBagMaxLv);
    EXPECT_EQ(view->nextItem->forgeLv, kBagMaxLv + 1);
}

TEST_F(EquipIntensifyViewTest, RatesCountsAndMarkersOfTheNeededItems) {
    storagetest::Block block;
    block.bag = {{0, Forged(kSword, 1, kPickLv)}, {1, Forged(kSword, 2, kBigLv)}, {2, Forged(kSword, 3, kMarkedLv)},
                 {3, storagetest::Stack(kMaterial, 3000, 0, 4)}};
    block.bag[0].record.equipment.itemEquipLuckyAttrIdxs = {1};
    Load(block);
    EquipIntensifyView* view = OpenHub();
    ASSERT_NE(view, nullptr);
    auto putIn = [&](int cell) {
        view->tempSlot = plaf::Ref<CodeShare::UIItemSlot>(view->equipItemGrid->GetUIItemSlot(cell));
        view->ItemPut();
        Run("wait 0.1");
    };

    // The lucky bonus of 10 on the third option of 95: 100.
    putIn(0);
    ASSERT_EQ(view->needItemList.size(), 3u);
    Click("consume/needItemGrid/1002");
    EXPECT_EQ(view->costIdx, 2);
    EXPECT_EQ(Text(view->successRateLbl), "rate 100");
    Click("consume/needItemGrid/1000");
    EXPECT_EQ(Text(view->successRateLbl), "rate 60") << "50 + 10";

    // 25000 needed against 3000 owned.
    putIn(1);
    EquipIntensifyConsumeItemSlot* need = Need(0);
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(Text(need->itemCount), "[" + ColorTools::GetColorStrByColorType(CommonColorType::Quality_Red) + "]3000[-][" +
                                          ColorTools::GetColorStrByColorType(CommonColorType::Quality_White) + "]/2.0w[-]");
    EXPECT_EQ(Text(view->successRateLbl), "rate 60");

    // Type 1000006 shows the pick marker though the row is no pick row; a material of a
    // non-pick row cannot be chosen.
    putIn(2);
    ASSERT_EQ(view->needItemList.size(), 2u);
    EXPECT_FALSE(Shown(Need(0)->pickObj));
    EXPECT_TRUE(Shown(Need(1)->pickObj));
    Click("consume/needItemGrid/1000");
    EXPECT_EQ(view->costIdx, -1);

    // The rule text opened and closed with an item below the bound.
    Click("ruleBtn");
    EXPECT_TRUE(Shown(view->ruleDes));
    EXPECT_FALSE(Shown(view->consumeTemp));
    EXPECT_FALSE(Shown(view->intensifyBtn));
    Click("ruleBtn");
    EXPECT_FALSE(Shown(view->ruleDes));
    EXPECT_TRUE(Shown(view->consumeTemp));
    EXPECT_TRUE(Shown(view->intensifyBtn));
}

TEST_F(EquipIntensifyViewTest, RequestsSendTheOptionPlusOneTheAmuletOpcodeAndTheWingsLuck) {
    storagetest::Block block;
    block.bag = {{0, Forged(kSword, 1, 3)},
                 {1, Forged(kSword, 2, kPickLv)},
                 {2, Forged(kAmulet, 3, 4, kBagMaxLv - 1)},
                 {3, Forged(kWing, 4, 0, 0, 2)},
                 {4, storagetest::Stack(kMaterial, 10, 0, 5)},
                 {5, storagetest::Stack(kOption3, 1, 0, 6)},
                 {6, storagetest::Stack(kLuckItem, 1, 0, 7)}};
    Load(block);
    ConnectWith(json::array({
        Login(),
        Expect(676, {{"slot_type", 1}, {"slot", 0}, {"cost_idx", 0}, {"lucky", false}, {"protect", false}, {"on_backpack", true}}),
        Reply(0, 3),
        Expect(676, {{"slot", 1}, {"cost_idx", 3}}),
        Reply(0, 3),
        Expect(686, {{"slot", 2}, {"cost_idx", 0}}),
        Reply(0, 3),
        Expect(735, {{"slot", 3}, {"cost_idx", 2}, {"lucky", true}, {"protect", false}, {"on_backpack", true}}),
        Reply(0, 3),
        {{"step", "wait_close"}},
    }));
    EquipIntensifyView* view = OpenHub();
    ASSERT_NE(view, nullptr);
    auto putIn = [&](int cell) {
        view->tempSlot = plaf::Ref<CodeShare::UIItemSlot>(view->equipItemGrid->GetUIItemSlot(cell));
        view->ItemPut();
        Run("wait 0.1");
    };
    putIn(0);
    Click("intensify");
    AwaitReceived(676, 1);
    putIn(1);
    Click("consume/needItemGrid/1002");
    Click("intensify");
    AwaitReceived(676, 2);
    putIn(2);
    EXPECT_EQ(view->currItem->forgeLv, 4u) << "a bag amulet at amulet level bound - 1 takes the costs of its equipment level";
    EXPECT_EQ(Text(view->needMoneyLbl), "1004");
    Click("intensify");
    AwaitReceived(686, 1);

    // The wing: its luck and protect records after the material, the rate uncapped.
    putIn(3);
    ASSERT_EQ(view->needItemList.size(), 3u);
    EXPECT_EQ(Text(view->needMoneyLbl), "2002");
    EXPECT_EQ(Text(view->successRateLbl), "rate 50");
    Click("consume/needItemGrid/1001");
    EXPECT_EQ(view->costIdx, 1) << "the luck record's position; it goes out + 1";
    EXPECT_TRUE(view->m_UseLuck);
    EXPECT_FALSE(view->m_UseProtect);
    EXPECT_EQ(Text(view->successRateLbl), "rate 110") << "(0.5 + 0.6) x 100, not capped";
    Click("intensify");
    AwaitReceived(735, 1);
    EXPECT_TRUE(Pump([&] { return flickers > 0; }));
    EXPECT_TRUE(Prompts().empty()) << "code 3 shows nothing";
    EXPECT_EQ(flickers, 1) << "only the wing reply flickers for code 3";
    Finish();
}

TEST_F(EquipIntensifyViewTest, RepliesPromptRedrawFromTheUpdatedItemAndFlickerOnSuccess) {
    LoadSword(3, true);
    ConnectWith(json::array({
        Login(),
        Expect(676, {{"slot_type", 0}, {"slot", 5}}), Update(0, 5, kSword, 1, 4), Reply(0, 0),
        Expect(676, json::object()), Reply(0, 1, 4),
        Expect(676, json::object()), Update(0, 5, kSword, 1, 3), Reply(0, 1, 3),
        Expect(676, json::object()), Update(0, 5, kSword, 1, 8), Reply(0, 1, 8),
        Expect(676, json::object()), Reply(0, 2),
        Expect(676, json::object()), Reply(0, 1),
        Expect(676, json::object()), Update(0, 5, kSword, 1, kBagMaxLv), Reply(0, 0),
        {{"step", "wait_close"}},
    }));
    EquipIntensifyView* view = OpenFrom(Storage().GetItem(ItemSlotType::ItemSlotEquipType, 5));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->currItem);

    Click("intensify");
    EXPECT_EQ(AwaitPrompt(), (std::vector<std::string>{"text 6292"}));
    EXPECT_EQ(flickers, 1);
    EXPECT_EQ(parts, (std::vector<std::pair<int32_t, bool>>{{6, true}})) << "the worn sword's part takes the level";
    EXPECT_EQ(view->currItem->forgeLv, 4u);
    EXPECT_EQ(view->nextItem->forgeLv, 5u);
    EXPECT_EQ(Text(view->needMoneyLbl), "1004");

    // Code 1: the same level, a lower one, a higher one; each redrawn from the item's level.
    for (auto [expected, level] : {std::pair{std::vector<std::string>{"text 6298"}, 4u},
                                   {std::vector<std::string>{"text 6581"}, 3u}, {std::vector<std::string>{}, 8u}}) {
        Click("intensify");
        if (expected.empty()) {
            AwaitReceived(676, 4);
            EXPECT_TRUE(Pump([&] { return view->currItem->forgeLv == level; }));
            Run("wait 0.1");
            EXPECT_TRUE(Prompts().empty());
        } else {
            EXPECT_EQ(AwaitPrompt(), expected);
        }
        EXPECT_EQ(view->currItem->forgeLv, level);
        EXPECT_EQ(Text(view->needMoneyLbl), std::to_string(1000 + level));
    }
    EXPECT_EQ(flickers, 1) << "an equipment reply of code 1 does not flicker";

    // Code 2: 6582, the cells hidden, money 0 and rate 0, the list rebuilt, panel and button kept.
    Click("intensify");
    EXPECT_EQ(AwaitPrompt(), (std::vector<std::string>{"text 6582"}));
    EXPECT_FALSE(Shown(view->currItemSlot));
    EXPECT_FALSE(Shown(view->nextItemSlot));
    EXPECT_EQ(Text(view->needMoneyLbl), "0");
    EXPECT_EQ(Text(view->successRateLbl), "rate 0");
    EXPECT_TRUE(view->needItemList.empty());
    EXPECT_TRUE(Shown(view->consumeTemp));
    EXPECT_TRUE(Shown(view->intensifyBtn));
    EXPECT_EQ(Listed(*view), (std::vector<uint32_t>{1}));

    // A code 1 reply without its level ends at the read error and changes nothing.
    view->tempSlot = plaf::Ref<CodeShare::UIItemSlot>(view->equipItemGrid->GetUIItemSlot(0));
    view->ItemPut();
    plaf::LogCapture logs(true);
    Click("intensify");
    AwaitReceived(676, 6);
    EXPECT_TRUE(Pump([&] { return logs.Contains("growth reply of opcode 676"); }));
    Run("wait 0.2");
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(view->currItem->forgeLv, 8u);

    // A success reaching the bound, answered after the hub closed: the continuation still runs,
    // the item leaves the list and the view is in the maximum state.
    Storage().GetItem(ItemSlotType::ItemSlotEquipType, 5)->GetItemProp()->itemEquipForgeLevel = kBagMaxLv - 1;
    Click("intensify");
    Run(std::string("click ") + kHub + "/close\nwait 0.1");
    EXPECT_EQ(AwaitPrompt(), (std::vector<std::string>{"text 6292"}));
    EXPECT_TRUE(Listed(*view).empty());
    EXPECT_EQ(Text(view->forgingEquLbl), "text 13721");
    EXPECT_TRUE(Shown(view->forgingEquLbl));
    EXPECT_FALSE(Shown(view->consumeTemp));
    EXPECT_EQ(view->currItem->forgeLv, kBagMaxLv);
    Finish();
}

TEST_F(EquipIntensifyViewTest, ATimeOutOrAClosedConnectionChangesNothingAndAWingCodeOneFlickers) {
    storagetest::Block block;
    block.bag = {{0, Forged(kWing, 1, 0, 0, 2)}, {1, storagetest::Stack(kMaterial, 10, 0, 2)}};
    Load(block);
    ConnectWith(json::array({
        Login(),
        Expect(735, {{"cost_idx", 0}, {"lucky", false}}), Update(1, 0, kWing, 1, 2, true), Reply(0, 1, 2),
        Expect(735, json::object()),  // left unanswered
        Expect(735, json::object()),
        {{"step", "close"}},
    }));
    EquipIntensifyView* view = OpenFrom(Storage().GetBagItem(0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->currItem);
    Click("intensify");
    EXPECT_EQ(AwaitPrompt(), (std::vector<std::string>{"text 6298"}));
    EXPECT_EQ(flickers, 1) << "a wing reply flickers whatever its code";
    EXPECT_TRUE(parts.empty()) << "no model update for a wing";
    // The needed-item cell replays its effect for 2 seconds.
    ASSERT_NE(Need(0), nullptr);
    EXPECT_TRUE(Shown(Need(0)->sfxGo));
    Run("wait 2.1");
    EXPECT_FALSE(Shown(Need(0)->sfxGo));

    // No answer for 5 s: the time-out changes nothing.
    Click("intensify");
    AwaitReceived(735, 2);
    plaf::Clock::Advance(5.5);
    int frames = 0;
    Pump([&] { return ++frames > 30; });  // the session's time-out sweep runs in these frames
    Run("wait 0.2");
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(flickers, 1);
    EXPECT_EQ(view->currItem->forgeLv, 2u);

    // A connection closed during a request changes nothing either.
    Click("intensify");
    AwaitReceived(735, 3);
    EXPECT_TRUE(Pump([&] { return !client->disconnects.empty(); }));
    Run("wait 0.2");
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(flickers, 1);
    EXPECT_EQ(view->currItem->forgeLv, 2u);
    EXPECT_TRUE(Shown(view->consumeTemp));
}

} // namespace
} // namespace growthtest
