// The gem inlay and removal windows on the gui bundle's templates, played by UI scripts with
// the item tips' put-in buttons, over the items fixture's hero, against the scripted game
// server on 127.0.0.1: the candidate lists (holes, fit by category, display copies counted
// down, worn and bag targets), the pre-selected first empty hole, the checks in order, the
// requests 689 and 690 with their replies, and the costs' red money and shortfall prompts.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/ObjectDef.h"
#include "data/TextKey.h"
#include "features/growth/GrowthScene.h"
#include "features/growth/gems/EquipInlayFluorsparGemstoneForm.h"
#include "features/growth/gems/EquipRemoveFluorsparGemstoneForm.h"
#include "features/growth/gems/HoleItemDataSlot.h"
#include "features/growth/gems/StoneTypeDataSlot.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/EquipTips.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/JsonParse.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace gemholetest {
namespace {

using nlohmann::json;
using fixtures::AddRows;

// Equipment: a sword (weapon, category 1), a rod (weapon of third class 7, category 2), a
// ring (category 3), armour; gems by sub class: fire 1, ice 2, thunder 3, water 4, wind 5.
constexpr uint32_t kSword = 4001, kRod = 4002, kRing = 4003, kArmour = 4004;
constexpr uint32_t kFire = 4101, kIce = 4102, kThunder = 4103, kWater = 4104;
// The inlay's cost item, and the removal's.
constexpr uint32_t kInlayStone = 4201;
constexpr uint32_t kInlayMoney = 500, kRemovalMoney = 300;

json Text(STRING_TEXT_TYPE type, uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(type, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// A field of a peer step: [kind, value].
json F(const char* kind, json value) { return json::array({kind, std::move(value)}); }

itemwire::ItemFields Equipment(uint32_t type, uint32_t guid, std::vector<uint32_t> holes) {
    itemwire::ItemFields f = storagetest::Stack(type, 1, 0, guid);
    f.itemStatus |= itemwire::Bit(3);
    f.equipment.itemEquipInlayGems = std::move(holes);
    return f;
}

class GemHoleTest : public growthtest::GrowthScene {
protected:
    void SetUp() override {
        GrowthScene::SetUp();
        textFills.Fill(TextHooks::Get().clientText, [](uint32_t id) -> std::string {
            switch (id) {
            case 10468: return "hole {0}: {1}";
            case 10469: return "empty";
            case 10449: return "no money to {0}";
            case 10448: return "no items to {0}";
            case 10454: return "inlay";
            case 10455: return "remove";
            case 2019: return "rate {0}%";
            default: return "text " + std::to_string(id);
            }
        });
        SetGold(100000);
    }
    void TearDown() override {
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        session.reset();
        GrowthScene::TearDown();
    }
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = GrowthScene::FixtureTables();
        constexpr uint32_t kEquip = 1, kGemstone = 11, kMaterial = 9, kWeapon = 7;
        AddRows(tables, "ItemPrototype",
                json::array({itemtest::Proto(kSword, kEquip, kWeapon, 1, 6, {{"item3rdClass", 1}}),
                             itemtest::Proto(kRod, kEquip, kWeapon, 1, 6, {{"item3rdClass", 7}}),
                             itemtest::Proto(kRing, kEquip, 9, 1, 9), itemtest::Proto(kArmour, kEquip, 3, 1, 2),
                             itemtest::Proto(kFire, kGemstone, 1, 1, 0, {{"itemStack", 99}}),
                             itemtest::Proto(kIce, kGemstone, 2, 1, 0, {{"itemStack", 99}}),
                             itemtest::Proto(kThunder, kGemstone, 3, 1, 0, {{"itemStack", 99}}),
                             itemtest::Proto(kWater, kGemstone, 4, 1, 0, {{"itemStack", 99}}),
                             itemtest::Proto(kInlayStone, kMaterial, 1, 1, 0, {{"itemStack", 99}})}));
        AddRows(tables, "ItemEquipPrototype",
                json::array({itemtest::EquipRow(kSword), itemtest::EquipRow(kRod), itemtest::EquipRow(kRing),
                             itemtest::EquipRow(kArmour)}));
        // Weapons take fire and ice; rods the first row at or above 2000 (2005: water); the
        // rest the row 3000 of the items fixture (thunder and wind).
        AddRows(tables, "FluorescenceLuckyAtt",
                json::array({{{"Id", 1000}, {"mosaicOrder", {1, 2}}}, {{"Id", 2005}, {"mosaicOrder", {4}}}}));
        AddRows(tables, "FluorescentGemAtt",
                json::array({{{"itemId", kFire}, {"attType", {20, 21}}, {"attValue", {15.0, 0.0}}},
                             {{"itemId", kIce}, {"attType", json::array()}, {"attValue", json::array()}}}));
        AddRows(tables, "GlobalValue",
                json::array({{{"Id", 21}, {"value", 50}, {"u32Vals", {11, kInlayStone}}},
                             {{"Id", 22}, {"u32Vals", {kInlayMoney, 2}}},
                             {{"Id", 23}, {"value", 40}, {"u32Vals", {11}}},
                             {{"Id", 24}, {"u32Vals", {kRemovalMoney}}}}));
        AddRows(tables, "string_text_list",
                json::array({Text(STRING_TEXT_TYPE::ITEM_NAME, kFire, "Fire gem"),
                             Text(STRING_TEXT_TYPE::ITEM_NAME, kIce, "Ice gem"), Text(STRING_TEXT_TYPE::ITEM_NAME, kSword, "Sword"),
                             json{{"stringID", 2000020}, {"stringEN", "Attack"}, {"stringCN", "Attack"}, {"stringVN", "Attack"}}}));
        return tables;
    }

    static void SetGold(int64_t amount) { SetCheque(static_cast<uint32_t>(ChequeType::Gold), amount); }

    EquipInlayFluorsparGemstoneForm* OpenInlay() {
        Run("open EquipInlayFluorsparGemstoneForm\nwait 0.1");
        return itemwindowtest::Window<EquipInlayFluorsparGemstoneForm>("EquipInlayFluorsparGemstoneForm");
    }
    EquipRemoveFluorsparGemstoneForm* OpenRemoval() {
        Run("open EquipRemoveFluorsparGemstoneForm\nwait 0.1");
        return itemwindowtest::Window<EquipRemoveFluorsparGemstoneForm>("EquipRemoveFluorsparGemstoneForm");
    }
    // Taps the candidate cell at that list position and the put-in button of the tips it opens.
    void Put(const std::string& window, size_t position, bool gem) {
        Run("click " + window + "/Scroll/itemGrid/" + std::to_string(1000 + position) + "\nwait 0.1\nclick " +
            (gem ? "ItemTips" : "EquipTips") + "/buttons/callBack\nwait 0.1");
    }
    // Taps the hole cell of that index.
    void ChooseHole(const std::string& window, int hole) {
        Run("click " + window + "/holeInfo/holeGrid/" + std::to_string(1000 + hole) + "\nwait 0.1");
    }

    // The candidate list as "type@guid xcount", in list order; empty records left out.
    static std::vector<std::string> Listed(const CodeShare::UIItemDataList& list) {
        std::vector<std::string> out;
        for (const auto& record : list)
            if (const auto* item = dynamic_cast<const Item*>(record.get()))
                out.push_back(std::to_string(item->GetItemTypeID()) + "@" + std::to_string(item->GetItemGuid()) + " x" +
                              std::to_string(item->GetItemCount()));
        return out;
    }
    // The shown texts of the hole cells, in index order.
    static std::vector<std::string> Holes(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
        std::vector<std::string> out;
        for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false))
            if (auto* hole = dynamic_cast<HoleItemDataSlot*>(cell); hole && hole->GetGameObject()->ActiveSelf() && hole->holeDes)
                out.push_back(hole->holeDes->Text());
        return out;
    }
    // The item of the tips window on top, when it is the equipment tips.
    static uint32_t TopTipsGuid() {
        auto* tips = dynamic_cast<EquipTips*>(itemwindowtest::Top());
        return tips && tips->item ? tips->item->GetItemGuid() : 0;
    }

    // A session to the scripted server (which records what it receives), with the item update
    // (82) applied to the hero's storage.
    ::testing::AssertionResult ConnectPeer(const json& steps) {
        peer = std::make_unique<nettest::ScriptedPeer>(json{{"record", "frames.jsonl"}, {"steps", steps}}.dump());
        session = std::make_unique<GameSession>();
        session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        session->Handlers().Register(GAME_OPCODE::SMSG_UPDATE_ITEM, [this](NetPacketPtr& pck) {
            storage->HandleUpdateItemPacket(*pck);
            return SessionHandleStatus::SessionHandleSuccess;
        });
        session->ConnectServer("127.0.0.1", peer->Port());
        if (PumpUntil([&] { return !Received(9).empty(); })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << peer->Output();
    }
    // Runs the session and the windows' frames until `done` holds, 10 s of real time at most,
    // the fake clock no faster than real time.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        nettest::RealTimeStep step;
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            session->Update();
            stage->driver->Step(step.Next());
            MPEventManager::Instance()->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The decoded requests of that opcode the peer received, in order.
    std::vector<json> Received(int opcode) const {
        std::vector<json> out;
        for (const std::string& line : peer->ReadLines("frames.jsonl")) {
            const json record = plaf::ParseJson(line);
            if (record.value("opcode", 0) == opcode) out.push_back(record.value("decoded", json::object()));
        }
        return out;
    }

    std::unique_ptr<GameSession> session;
};

constexpr const char* kInlay = "EquipInlayFluorsparGemstoneForm";
constexpr const char* kRemoval = "EquipRemoveFluorsparGemstoneForm";

// The bag of the inlay's list tests: a sword with holes [fire, empty, ice], a rod with two
// empty holes, a ring whose one hole holds thunder, armour without holes, a stack of 3 fire
// gems, a single ice gem, water and thunder gems, five of the inlay's cost stones; a worn
// sword with one empty hole.
storagetest::Block InlayBag() {
    storagetest::Block block;
    block.bag = {{0, Equipment(kSword, 11, {kFire, 0, kIce})}, {1, Equipment(kRod, 12, {0, 0})},
                 {2, Equipment(kRing, 13, {kThunder})},        {3, Equipment(kArmour, 14, {})},
                 {4, storagetest::Stack(kFire, 3, 0, 21)},      {5, storagetest::Stack(kIce, 1, 0, 22)},
                 {6, storagetest::Stack(kWater, 1, 0, 23)},     {7, storagetest::Stack(kThunder, 1, 0, 24)},
                 {8, storagetest::Stack(kInlayStone, 5, 0, 31)}};
    block.equipment = {{5, Equipment(kSword, 15, {0})}};
    return block;
}

TEST_F(GemHoleTest, InlayListsHolesAndFittingGemsCountsTheChosenGemDownAndPreselectsTheFirstEmptyHole) {
    Load(InlayBag());
    EquipInlayFluorsparGemstoneForm* form = OpenInlay();
    ASSERT_NE(form, nullptr) << log.Entries().size();
    // Bag first (the armour without holes left out), then the worn sword.
    EXPECT_EQ(Listed(form->itemList),
              (std::vector<std::string>{"4001@11 x1", "4002@12 x1", "4003@13 x1", "4101@21 x3", "4102@22 x1", "4104@23 x1",
                                        "4103@24 x1", "4001@15 x1"}));

    // The ring's only hole is filled: refused with 2049, nothing put in.
    Put(kInlay, 2, false);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 2049"}));
    EXPECT_EQ(form->targetEquipment, nullptr);

    // The sword: holes [fire, empty, ice] pre-select hole 1; the bag sword leaves the list and
    // only weapon gems (fire, ice) stay.
    Put(kInlay, 0, false);
    ASSERT_NE(form->targetEquipment, nullptr);
    EXPECT_EQ(form->targetEquipment->GetItemSlotType(), static_cast<uint32_t>(ItemSlotType::ItemSlotBagType));
    EXPECT_EQ(form->holeIdx, 1);
    EXPECT_EQ(Holes(form->holeGrid), (std::vector<std::string>{"hole 1: Fire gem(Attack+15)", "hole 2: empty", "hole 3: Ice gem"}));
    EXPECT_EQ(Listed(form->itemList),
              (std::vector<std::string>{"4002@12 x1", "4003@13 x1", "4101@21 x3", "4102@22 x1", "4001@15 x1"}));
    EXPECT_TRUE(Prompts().empty());

    // The stack of 3 fire gems shows 2; the hero's stack keeps 3.
    Put(kInlay, 2, true);
    ASSERT_NE(form->targetGem, nullptr);
    EXPECT_EQ(form->targetGem->GetItemGuid(), 21u);
    EXPECT_EQ(Listed(form->itemList)[2], "4101@21 x2");
    EXPECT_EQ(storage->GetBagItem(4)->GetItemCount(), 3u);
    // The single ice gem replaces it and leaves the list; the fire stack shows 3 again.
    Put(kInlay, 3, true);
    EXPECT_EQ(form->targetGem->GetItemGuid(), 22u);
    EXPECT_EQ(Listed(form->itemList),
              (std::vector<std::string>{"4002@12 x1", "4003@13 x1", "4101@21 x3", "4001@15 x1"}));
    EXPECT_EQ(storage->GetBagItem(5)->GetItemCount(), 1u);

    // A filled hole: 10466 and no hole chosen.
    ChooseHole(kInlay, 0);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10466"}));
    EXPECT_EQ(form->holeIdx, -1);
    ChooseHole(kInlay, 1);
    EXPECT_EQ(form->holeIdx, 1);

    // The rod (category 2): [empty, empty] pre-selects hole 0; only water (row 2005) fits.
    Run(std::string("click ") + kInlay + "/itemSlot_1Cut\nwait 0.1");
    EXPECT_EQ(form->targetEquipment, nullptr);
    EXPECT_NE(form->targetGem, nullptr) << "taking the equipment out keeps the gem";
    Put(kInlay, 1, false);
    ASSERT_NE(form->targetEquipment, nullptr);
    EXPECT_EQ(form->targetEquipment->GetItemGuid(), 12u);
    EXPECT_EQ(form->holeIdx, 0);
    EXPECT_EQ(Listed(form->itemList), (std::vector<std::string>{"4001@11 x1", "4003@13 x1", "4104@23 x1", "4001@15 x1"}));

    // The ring (category 3, row 3000: thunder and wind) after its gem comes out on the server.
    Run(std::string("click ") + kInlay + "/itemSlot_1Cut\nwait 0.1");
    *storage->GetBagItem(2)->GetItemProp()->itemEquipInlayGems = {0};
    form->GetItemData();
    Put(kInlay, 2, false);
    ASSERT_NE(form->targetEquipment, nullptr);
    EXPECT_EQ(form->targetEquipment->GetItemGuid(), 13u);
    EXPECT_EQ(Listed(form->itemList),
              (std::vector<std::string>{"4001@11 x1", "4002@12 x1", "4103@24 x1", "4001@15 x1"}));

    // The worn sword as the target stays listed.
    Run(std::string("click ") + kInlay + "/itemSlot_1Cut\nwait 0.1");
    Put(kInlay, 6, false);
    ASSERT_NE(form->targetEquipment, nullptr);
    EXPECT_EQ(form->targetEquipment->GetItemSlotType(), static_cast<uint32_t>(ItemSlotType::ItemSlotEquipType));
    EXPECT_EQ(form->targetEquipment->GetItemGuid(), 15u);
    EXPECT_EQ(Listed(form->itemList).back(), "4001@15 x1");
}

TEST_F(GemHoleTest, InlayChecksInOrderSendsTheHoleAndEveryReplyRebuildsAndReopensTheSameTips) {
    Load(InlayBag());
    // Codes 1, 0 and 2 (the last after the item update with the gem in the hole), then a
    // reply without its code.
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
    const json sword = {{"itemGuid", 11}, {"itemTypeID", kSword}, {"itemCount", 1}, {"itemStatus", 8},
                        {"itemEquipInlayGems", {kFire, kFire, kIce}}};
    for (int code : {1, 0, 2}) {
        steps.push_back({{"step", "expect"}, {"opcode", 689}, {"rpc", true}});
        if (code == 2) steps.push_back({{"step", "send"}, {"opcode", 82}, {"fields", json::array({F("i32", 1), F("u32", 0), F("item", sword)})}});
        steps.push_back({{"step", "reply_rpc"}, {"fields", json::array({F("u32", 0), F("u8", code)})}});
    }
    steps.push_back({{"step", "expect"}, {"opcode", 689}, {"rpc", true}});
    steps.push_back({{"step", "reply_rpc"}, {"fields", json::array({F("u32", 0)})}});
    steps.push_back({{"step", "close"}});
    ASSERT_TRUE(ConnectPeer(steps));

    EquipInlayFluorsparGemstoneForm* form = OpenInlay();
    ASSERT_NE(form, nullptr);
    const std::string inlay = std::string("click ") + kInlay + "/ConsumeTemp/inlay\nwait 0.1";
    // The cost panel with its button shows once equipment is in.
    form->OnClickInlay();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10506"}));
    Put(kInlay, 0, false);
    Run(inlay);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10507"}));
    Put(kInlay, 2, true);
    ChooseHole(kInlay, 0);
    Prompts();
    Run(inlay);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10467"}));
    EXPECT_TRUE(Received(689).empty());

    ChooseHole(kInlay, 1);
    const std::vector<std::vector<std::string>> expected = {{"text 10458"}, {"text 10459"}, {}};
    for (size_t round = 0; round < expected.size(); ++round) {
        SCOPED_TRACE(round);
        Run(inlay);
        ASSERT_TRUE(PumpUntil([&] { return TopTipsGuid() == 11; })) << peer->Output();
        EXPECT_EQ(Prompts(), expected[round]);
        // Rebuilt: nothing put in, the sword back in the list.
        EXPECT_EQ(form->targetEquipment, nullptr);
        EXPECT_EQ(form->targetGem, nullptr);
        EXPECT_EQ(Listed(form->itemList).front(), "4001@11 x1");
        // The reopened tips put the sword in again, then the gem.
        Run("click EquipTips/buttons/callBack\nwait 0.1");
        if (round + 1 < expected.size()) {
            ASSERT_NE(form->targetEquipment, nullptr);
            Put(kInlay, 2, true);
        }
    }
    const std::vector<json> sent = Received(689);
    ASSERT_EQ(sent.size(), 3u);
    for (const json& request : sent) {
        EXPECT_EQ(request["slot_type"], 1);
        EXPECT_EQ(request["slot"], 0);
        EXPECT_EQ(request["hole_idx"], 1);
        EXPECT_EQ(request["fls_item_slot"], 4);
    }
    // After the update the sword's holes are full: put in again it is refused.
    EXPECT_EQ(*storage->GetBagItem(0)->GetItemProp()->itemEquipInlayGems, (std::vector<uint32_t>{kFire, kFire, kIce}));
    EXPECT_EQ(form->targetEquipment, nullptr);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 2049"}));

    // A reply without its code: logged, nothing prompted or rebuilt.
    Put(kInlay, 1, false);
    Put(kInlay, 2, true);
    ASSERT_NE(form->targetEquipment, nullptr);
    ASSERT_NE(form->targetGem, nullptr);
    EXPECT_EQ(form->targetGem->GetItemTypeID(), kWater) << "the rod takes water";
    Run(inlay);
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("growth reply of opcode 689"); })) << peer->Output();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_NE(form->targetEquipment, nullptr);
}

TEST_F(GemHoleTest, RemovalListsEquipmentWithGemsAndExtractsOnlyFromAGemHole) {
    storagetest::Block block;
    // Holes but no gem (not listed), a gem in the last hole, two gems; a worn ring with a gem.
    block.bag = {{0, Equipment(kSword, 11, {0, 0})}, {1, Equipment(kRod, 12, {0, kWater})},
                 {2, Equipment(kArmour, 14, {kThunder, kThunder})}};
    block.equipment = {{8, Equipment(kRing, 13, {kThunder})}};
    Load(block);
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
    const json rod = {{"itemGuid", 12}, {"itemTypeID", kRod}, {"itemCount", 1}, {"itemStatus", 8},
                      {"itemEquipInlayGems", {0, 0}}};
    steps.push_back({{"step", "expect"}, {"opcode", 690}, {"rpc", true}});
    steps.push_back({{"step", "reply_rpc"}, {"fields", json::array({F("u32", 0), F("u8", 0)})}});
    steps.push_back({{"step", "expect"}, {"opcode", 690}, {"rpc", true}});
    steps.push_back({{"step", "send"}, {"opcode", 82}, {"fields", json::array({F("i32", 1), F("u32", 1), F("item", rod)})}});
    steps.push_back({{"step", "reply_rpc"}, {"fields", json::array({F("u32", 0), F("u8", 1)})}});
    steps.push_back({{"step", "close"}});
    ASSERT_TRUE(ConnectPeer(steps));

    EquipRemoveFluorsparGemstoneForm* form = OpenRemoval();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Listed(form->itemList), (std::vector<std::string>{"4002@12 x1", "4004@14 x1", "4003@13 x1"}));
    auto shown = [](const plaf::Ref<plaf::GameObject>& object) { return object.Get() && object->ActiveSelf(); };
    const std::string extract = std::string("click ") + kRemoval + "/ConsumeTemp/extract\nwait 0.1";

    // The rod: no hole pre-selected, the extract button covered.
    Put(kRemoval, 0, false);
    ASSERT_EQ(form->currItem, storage->GetBagItem(1)) << "the hero's own item";
    const std::vector<std::string> holes = Holes(form->holeGrid);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0], "hole 1: empty");
    EXPECT_EQ(form->holeIdx, -1);
    EXPECT_TRUE(shown(form->btnmask));
    EXPECT_FALSE(shown(form->ExtractBrn));
    // The gem hole uncovers the button; an empty hole after it prompts 10471 and keeps it.
    ChooseHole(kRemoval, 1);
    EXPECT_EQ(form->holeIdx, 1);
    EXPECT_TRUE(shown(form->ExtractBrn));
    ChooseHole(kRemoval, 0);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10471"}));
    EXPECT_TRUE(shown(form->ExtractBrn));
    Run(extract);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10472"}));
    EXPECT_TRUE(Received(690).empty());

    // Code 0: 10461, the button covered, the same equipment's tips again, no rebuild.
    ChooseHole(kRemoval, 1);
    const CodeShare::UIItemDataPtr first = form->itemList.front();
    Run(extract);
    ASSERT_TRUE(PumpUntil([&] { return TopTipsGuid() == 12; })) << peer->Output();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10461"}));
    EXPECT_TRUE(shown(form->btnmask));
    EXPECT_FALSE(shown(form->ExtractBrn));
    EXPECT_EQ(form->itemList.front(), first) << "not rebuilt";
    // Code 1 after the update (the rod's gem gone): 10460, the list rebuilt, the tips of the
    // record now at that position (the armour).
    Run("click EquipTips/buttons/callBack\nwait 0.1");
    ChooseHole(kRemoval, 1);
    Run(extract);
    ASSERT_TRUE(PumpUntil([&] { return TopTipsGuid() == 14; })) << peer->Output();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 10460"}));
    EXPECT_EQ(Listed(form->itemList), (std::vector<std::string>{"4004@14 x1", "4003@13 x1"}));
    const std::vector<json> sent = Received(690);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["slot_type"], 1);
    EXPECT_EQ(sent[1]["slot"], 1);
    EXPECT_EQ(sent[1]["hole_idx"], 1);
}

TEST_F(GemHoleTest, ShortMoneyIsRedAndTheShortfallsNameTheWindowsOperation) {
    storagetest::Block block = InlayBag();
    block.bag[8].record.itemCount = 1;  // one cost stone of two
    block.bag.push_back({9, Equipment(kArmour, 16, {kWater})});
    Load(block);
    SetGold(kInlayMoney - 1);
    EquipInlayFluorsparGemstoneForm* inlay = OpenInlay();
    ASSERT_NE(inlay, nullptr);
    Put(kInlay, 0, false);
    Put(kInlay, 2, true);
    EXPECT_EQ(inlay->needMoneyLbl->Text(), std::to_string(kInlayMoney));
    EXPECT_EQ(inlay->needMoneyLbl->color, ColorTools::GetColorByColorType(CommonColorType::Text_Red));
    EXPECT_EQ(inlay->successRateLbl->Text(), "rate 50%");
    ASSERT_EQ(inlay->costs.needItemList.size(), 1u) << "the stones; 11 is the money";
    const std::string click = std::string("click ") + kInlay + "/ConsumeTemp/inlay\nwait 0.1";
    Run(click);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"no money to inlay"}));
    // Gold enough: white (the costs are read when equipment goes in); one stone of two: the
    // items' shortfall.
    SetGold(kInlayMoney);
    Run(std::string("click ") + kInlay + "/itemSlot_1Cut\nwait 0.1");
    Put(kInlay, 0, false);
    EXPECT_EQ(inlay->needMoneyLbl->color, ColorTools::GetColorByColorType(CommonColorType::Text_White));
    Run(click);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"no items to inlay"}));
    Run(std::string("click ") + kInlay + "/close\nwait 0.1");

    SetGold(kRemovalMoney - 1);
    EquipRemoveFluorsparGemstoneForm* removal = OpenRemoval();
    ASSERT_NE(removal, nullptr);
    Put(kRemoval, 0, false);
    EXPECT_EQ(removal->needMoneyLbl->color, ColorTools::GetColorByColorType(CommonColorType::Text_Red));
    EXPECT_EQ(removal->successRateLbl->Text(), "rate 40%");
    ChooseHole(kRemoval, 0);
    Run(std::string("click ") + kRemoval + "/ConsumeTemp/extract\nwait 0.1");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"no money to remove"}));
}

TEST_F(GemHoleTest, TheHoleMarkerShowsTheGemsSubClassOnlyWhileItsGridHasACell) {
    Load(InlayBag());
    plaf::GameObject* root = plaf::GameObject::Create("marker");
    auto* cell = root->AddComponent<StoneTypeDataSlot>();
    auto* sprite = plaf::GameObject::Create("stone_type", root)->AddComponent<plaf::Sprite>();
    auto* grid = plaf::GameObject::Create("stoneGrid", root)->AddComponent<CodeShare::UIItemGrid>();
    cell->stone_type = plaf::Ref<plaf::Sprite>(sprite);
    cell->stoneGrid = plaf::Ref<CodeShare::UIItemGrid>(grid);
    struct Case {
        uint32_t gem;  // 0: an empty hole
        const char* sprite;
    } cases[] = {{kFire, "stone_fire"}, {kIce, "stone_ice"}, {kThunder, "stone_an"}, {kWater, "stone_water"}, {0, "stone_no"}};
    sprite->spriteName = "before";
    cell->SetItemData(Item::FakeFromItemTypeID(kFire, 1));
    cell->Dirty(true);
    EXPECT_EQ(sprite->spriteName, "before") << "its grid has no cell yet";
    plaf::GameObject::Create("Cell", grid->GetGameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        cell->SetItemData(c.gem ? Item::FakeFromItemTypeID(c.gem, 1) : nullptr);
        cell->Dirty(true);
        EXPECT_EQ(sprite->spriteName, c.sprite);
    }
    // A gem of another sub class leaves the sprite as it was.
    cell->SetItemData(Item::FakeFromItemTypeID(kSword, 1));
    cell->Dirty(true);
    EXPECT_EQ(sprite->spriteName, "stone_no");
    plaf::GameObject::DestroyImmediate(root);
}

TEST_F(GemHoleTest, AWornTargetGoesOutAsSlotType0AndItsTipsReopenPastTheGemBeforeIt) {
    storagetest::Block block;
    block.bag = {{3, storagetest::Stack(kFire, 1, 0, 21)}, {8, storagetest::Stack(kInlayStone, 5, 0, 31)}};
    block.equipment = {{5, Equipment(kSword, 15, {0, 0})}};
    Load(block);
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
    steps.push_back({{"step", "expect"}, {"opcode", 689}, {"rpc", true}});
    steps.push_back({{"step", "reply_rpc"}, {"fields", json::array({F("u32", 0), F("u8", 0)})}});
    steps.push_back({{"step", "close"}});
    ASSERT_TRUE(ConnectPeer(steps));
    EquipInlayFluorsparGemstoneForm* form = OpenInlay();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Listed(form->itemList), (std::vector<std::string>{"4101@21 x1", "4001@15 x1"}));
    Put(kInlay, 1, false);
    Put(kInlay, 0, true);
    Run(std::string("click ") + kInlay + "/ConsumeTemp/inlay\nwait 0.1");
    // The sword's cell, not a hole cell of its gem row, is chosen again.
    ASSERT_TRUE(PumpUntil([&] { return TopTipsGuid() == 15; })) << peer->Output();
    const std::vector<json> sent = Received(689);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["slot_type"], 0);
    EXPECT_EQ(sent[0]["slot"], 5);
    EXPECT_EQ(sent[0]["hole_idx"], 0);
    EXPECT_EQ(sent[0]["fls_item_slot"], 3);
}

} // namespace
} // namespace gemholetest
