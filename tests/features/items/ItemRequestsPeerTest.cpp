// The item requests as the scripted game server on 127.0.0.1 decodes them: the use with and
// without its string, equip and unequip leaving the target to the server, the discard's kind as
// one signed byte, split, arrange, the resolve of an equipment's address, the red fortress join (empty), the equipment value query whose
// reply is kept on the item (truncated) before its continuation runs, and repair all; then the
// storage's automatic potion, equip and unequip actions, the treasure-map task and the repair
// that the skip toggle sends without asking, as the requests they end in.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "data/ObjectProperties.h"
#include "features/items/Item.h"
#include "features/items/StorageTestSupport.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/AppWorldHooks.h"
#include "features/items/cells/bagxiuliSlot.h"
#include "features/items/cells/xiuliData.h"
#include "features/items/windows/BagItemDataSlot.h"
#include "features/items/windows/FixItemView.h"
#include "features/items/windows/RoleBagForm.h"
#include "features/items/windows/SplitView.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "platform/ui/Controls.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "world/Hero.h"

namespace storagetest {
namespace {

using nlohmann::json;

// The per-character settings of the hero (guid 42) for a test, emptied after it.
struct HeroSettings {
    HeroSettings() { AppWorldHooks::Get().HeroGuid = [] { return ObjGUID{42}; }; }
    ~HeroSettings() {
        GameSetting::Instance().m_PlayerSettingList.erase(ObjGUID{42});
        AppWorldHooks::Get().HeroGuid = nullptr;
    }
};

class ItemRequestsPeerTest : public StoragePeerTest {
protected:
    // Two potions in bag slot 3 and one in warehouse slot 5.
    void LoadBagAndBank() {
        Block block;
        block.bag = {{3, Stack(itemtest::kHp10, 2)}};
        block.bank = {{5, Stack(itemtest::kHp10, 1)}};
        Load(block);
    }
    // The swaps (72) of the bag's potion into the warehouse and of the warehouse's back to the
    // bag, the server choosing the target slots.
    static void ExpectStoreAndTake(const std::vector<json>& swaps) {
        ASSERT_EQ(swaps.size(), 2u);
        EXPECT_EQ(swaps[0], (json{{"type", 1}, {"slot", 3}, {"tgt_type", 2}, {"tgt_slot", 0xFFFFFFFFu}}));
        EXPECT_EQ(swaps[1], (json{{"type", 2}, {"slot", 5}, {"tgt_type", 1}, {"tgt_slot", 0xFFFFFFFFu}}))
            << "from the warehouse back to the bag";
    }
};

TEST_F(ItemRequestsPeerTest, EachRequestCarriesItsFields) {
    Block block;
    block.bag = {{9, itemwire::Equipment(itemtest::kSword, {})}};
    Load(block);
    const json steps = json::array({
        {{"step", "expect"}, {"opcode", 9}},
        {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
        {{"step", "expect"}, {"opcode", 420}, {"rpc", true}, {"timeout", 10}, {"ignore", "all"}},
        {{"step", "reply_rpc"}, {"fields", json::array({json::array({"f64", 12.7})})}},
        {{"step", "expect"}, {"opcode", 94}, {"rpc", true}, {"timeout", 10}, {"ignore", "all"}},
        {{"step", "reply_rpc"}, {"fields", json::array({json::array({"i32", 0})})}},
        {{"step", "wait_close"}},
    });
    ASSERT_TRUE(Connect(steps));
    GameSession* session = client->session.get();

    session->SendUseItem(3, 2);
    session->SendUseItem(3, 1, "abc");
    session->SendEquipItem(4, ItemStorage::kServerChoosesSlot);
    session->SendUnequipItem(5, ItemStorage::kServerChoosesSlot);
    session->SendDiscardItem(int8_t{-2}, 6);
    session->SendSplitItem(1, 7, 5);
    session->SendArrangeItems(2);
    session->SendResolveItem(1, 8);
    session->SendRedFortressJoin();
    bool continued = false;
    session->SendGetEquipRichOrUseNum(0, 1, 9, [&] { continued = Storage().GetBagItem(9)->EquipRich == 12; });
    ASSERT_TRUE(Pump([&] { return continued; })) << peer->Output() << Frames();
    session->SendFixAllItem(ObjGUID{77});
    ASSERT_TRUE(Pump([&] { return Received().count(94) == 1; })) << peer->Output();

    const std::multimap<int, json> got = Received();
    auto only = [&](int opcode) { return got.count(opcode) == 1 ? got.find(opcode)->second : json(); };
    auto uses = got.equal_range(66);
    ASSERT_EQ(std::distance(uses.first, uses.second), 2);
    EXPECT_EQ(uses.first->second, (json{{"slot", 3}, {"num", 2}})) << "no string when there is none";
    EXPECT_EQ(std::next(uses.first)->second, (json{{"slot", 3}, {"num", 1}, {"udata", "abc"}}));
    EXPECT_EQ(only(76), (json{{"slot", 4}, {"tgt_slot", 0xFFFFFFFFu}}));
    EXPECT_EQ(only(78), (json{{"slot", 5}, {"tgt_slot", 0xFFFFFFFFu}}));
    EXPECT_EQ(only(95), (json{{"type", -2}, {"slot", 6}}));
    EXPECT_EQ(only(74), (json{{"type", 1}, {"slot", 7}, {"num", 5}}));
    EXPECT_EQ(only(70), (json{{"type", 2}}));
    EXPECT_EQ(only(846), (json{{"slot_type", 1}, {"slot", 8}}));
    EXPECT_EQ(only(708), json::object());
    EXPECT_EQ(only(420).value("slot_type", -1), 1);
    EXPECT_EQ(only(420).value("item", -1), 9);
    EXPECT_EQ(only(420).value("kind", -1), 0);
    EXPECT_EQ(only(94).value("npc", -1), 77);
    EXPECT_EQ(Storage().GetBagItem(9)->EquipRich, 12u) << "12.7 truncated";
    Finish();
}

// The storage's actions end in their requests: the automatic HP potion is the one of the
// highest required level the hero reaches, equipping and unequipping leave the target slot
// to the server, the teleport item carries its target as the use's string.
TEST_F(ItemRequestsPeerTest, ActionsEndInTheirRequests) {
    Block block;
    block.bag = {{1, Stack(itemtest::kHp10, 2)}, {2, Stack(itemtest::kHp40, 2)}, {3, Stack(itemtest::kHp60, 2)},
                 {4, itemwire::Equipment(itemtest::kSword, {})}};
    block.equipment = {{5, itemwire::Equipment(itemtest::kSword, {})}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{78, false}})));

    using P = ObjectProperties::UNIT64_PROPERTIES;
    Hero::Instance().SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP), 100);
    Hero::Instance().SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP_MAX), 1000);
    Storage().UseMedicineFunc(ItemSubClass::Drug_HPMedicine);  // the hero is of level 50
    Storage().EquipItem(Storage().GetBagItem(4));
    Storage().UseTeleportItem(ItemStorage::kServerChoosesSlot, 12);  // no item: nothing
    Storage().UseTeleportItem(3, 77);
    Storage().DeEquipItem(Storage().GetItem(ItemSlotType::ItemSlotEquipType, 5));
    ASSERT_TRUE(Pump([&] { return Received().count(78) == 1; })) << peer->Output();
    const std::multimap<int, json> got = Received();
    auto uses = got.equal_range(66);
    ASSERT_EQ(std::distance(uses.first, uses.second), 2);
    EXPECT_EQ(uses.first->second, (json{{"slot", 2}, {"num", 1}})) << "required level 40, not 10 or 60";
    EXPECT_EQ(std::next(uses.first)->second, (json{{"slot", 3}, {"num", 1}, {"udata", "77"}})) << "the teleport target";
    EXPECT_EQ(got.find(76)->second, (json{{"slot", 4}, {"tgt_slot", 0xFFFFFFFFu}}));
    EXPECT_EQ(got.find(78)->second, (json{{"slot", 5}, {"tgt_slot", 0xFFFFFFFFu}}));
    Finish();
}

// The treasure-map task uses one of the remembered map half a second after it starts.
TEST_F(ItemRequestsPeerTest, TheTreasureMapTaskUsesTheRememberedMapAfterHalfASecond) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    Block block;
    block.bag = {{3, Stack(itemtest::kTreasureMap, 2)}};
    Load(block);
    Storage().m_lastUsedTreasureMapId = itemtest::kTreasureMap;
    ASSERT_TRUE(Connect(Expecting({{66, false}})));

    plaf::GameObject* root = plaf::GameObject::Create("quest root");
    root->AddComponent<plaf::Component>()->StartTask(Storage().HandleTreasureMapFinish());
    driver.Step(0.4);
    for (int i = 0; i < 20; ++i) client->Frame();
    EXPECT_EQ(Received().count(66), 0u) << "not before half a second";
    driver.Step(0.2);
    ASSERT_TRUE(Pump([&] { return Received().count(66) == 1; })) << peer->Output();
    EXPECT_EQ(Received().find(66)->second, (json{{"slot", 3}, {"num", 1}}));
    plaf::GameObject::DestroyImmediate(root);
    Finish();
}

// The split window: confirming a count of 0 sends nothing and keeps the window open; a count
// of 5 sends the split of the item's address and closes the window.
TEST_F(ItemRequestsPeerTest, TheSplitWindowSendsOnlyACountAboveZero) {
    plaf::FrameDriver driver;
    Block block;
    block.bag = {{4, Stack(itemtest::kHp10, 20)}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{74, false}})));

    plaf::GameObject* root = plaf::GameObject::Create("splitView");
    root->SetActive(false);
    splitView* view = root->AddComponent<splitView>();
    plaf::InputField* input = plaf::GameObject::Create("count", root)->AddComponent<plaf::InputField>();
    view->splitInput = plaf::Ref<plaf::InputField>(input);
    root->SetActive(true);
    view->SetupArg(std::make_shared<CodeShare::FormParamter>(Storage().GetBagItem(4)));
    input->SetValue("0");
    view->OnClickConfirmSplit();
    EXPECT_FALSE(view->IsClosed()) << "a count of 0 keeps the window";
    input->SetValue("5");
    view->OnClickConfirmSplit();
    EXPECT_EQ(input->Value(), "0") << "closing resets the count (the window layer, absent here, closes it)";
    ASSERT_TRUE(Pump([&] { return Received().count(74) == 1; })) << peer->Output();
    EXPECT_EQ(Received().find(74)->second, (json{{"type", 1}, {"slot", 4}, {"num", 5}})) << "one split, of 5";
    plaf::GameObject::DestroyImmediate(root);
    Finish();
}

// The bag window's arrange button asks for the bag (kind 1); the warehouse cell's moves leave
// the target slot to the server.
TEST_F(ItemRequestsPeerTest, TheBagWindowArrangesTheBagAndItsCellsMoveItems) {
    plaf::FrameDriver driver;
    LoadBagAndBank();
    ASSERT_TRUE(Connect(Expecting({{70, false}})));

    plaf::GameObject* root = plaf::GameObject::Create("RoleBagForm");
    root->SetActive(false);
    RoleBagForm* bag = root->AddComponent<RoleBagForm>();
    BagItemDataSlot* cell = plaf::GameObject::Create("cell", root)->AddComponent<BagItemDataSlot>();
    root->SetActive(true);
    cell->SetItemData(Storage().GetBagItem(3));
    cell->Dirty(true);
    cell->Save2CangKu();
    cell->SetItemData(Storage().GetItem(ItemSlotType::ItemSlotBankType, 5));
    cell->Dirty(true);
    cell->OnClickAccess();
    bag->OnClickRefreshBag();
    ASSERT_TRUE(Pump([&] { return Received().count(70) == 1; })) << peer->Output();
    const std::multimap<int, json> got = Received();
    EXPECT_EQ(got.find(70)->second, (json{{"type", 1}}));
    ExpectStoreAndTake(Requests(72));
    plaf::GameObject::DestroyImmediate(root);
    Finish();
}

// The bag window's cell stores an item in the warehouse and takes one out, the server
// choosing the target slot.
TEST_F(ItemRequestsPeerTest, TheBagCellStoresAndTakesThroughTheSwap) {
    plaf::FrameDriver driver;
    LoadBagAndBank();
    ASSERT_TRUE(Connect(Expecting({{72, false}, {72, false}})));
    plaf::GameObject* root = plaf::GameObject::Create("bag");
    auto* cell = plaf::GameObject::Create("cell", root)->AddComponent<bagxiuliSlot>();
    cell->SetItemData(std::make_shared<xiuliData>(false, ObjGUID(), Storage().GetBagItem(3), false));
    cell->Dirty(true);
    cell->Save2CangKu();
    cell->SetItemData(std::make_shared<xiuliData>(false, ObjGUID(), Storage().GetItem(ItemSlotType::ItemSlotBankType, 5), false));
    cell->Dirty(true);
    cell->GetFromCangKu();
    ASSERT_TRUE(Pump([&] { return Received().count(72) == 2; })) << peer->Output();
    ExpectStoreAndTake(Requests(72));
    plaf::GameObject::DestroyImmediate(root);
    Finish();
}

// The automatic uses under auto control: a special gift bag whose count grows in the bag is
// used whole, one in the warehouse is not; a potion is taken only below the ratio and only
// after more than the interval, and HP and MP potions can both go in one run.
TEST_F(ItemRequestsPeerTest, AutomaticUsesUnderAutoControl) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    const HeroSettings settingsOfHero;
    const std::shared_ptr<PlayerSetting> setting = GameSetting::Instance().m_PlayerSetting();
    ASSERT_NE(setting, nullptr);
    setting->m_bAutoUseGiftBag_save = true;
    setting->m_NeedAutoTakeHpMedicine_save = setting->m_NeedAutoTakeMpMedicine_save = true;
    setting->m_AutoTakeHpMedicine_save = setting->m_AutoTakeMpMedicine_save = 0.3f;  // not exact as a double
    setting->m_AutoUseMedicineInterval_save = 5;
    Block block;
    block.bag = {{1, Stack(itemtest::kHp40, 3)}, {2, Stack(itemtest::kMp, 3)}, {6, Stack(itemtest::kGiftBag, 4)}};
    block.bank = {{6, Stack(itemtest::kGiftBag, 2)}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{708, false}})));

    auto grow = [&](int32_t kind, uint32_t slot, uint32_t count) {
        NetBuffer packet;
        packet.Append(std::vector<uint8_t>{static_cast<uint8_t>(kind), 0, 0, 0, static_cast<uint8_t>(slot), 0, 0, 0,
                                           static_cast<uint8_t>(count), 0, 0, 0, 1, 0, 0, 0});
        Storage().HandleAddItemCountPacket(packet);
    };
    using P = ObjectProperties::UNIT64_PROPERTIES;
    auto bars = [](int64_t hp, int64_t mp) {
        Hero& hero = Hero::Instance();
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP), hp);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_HP_MAX), 1000);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_MP), mp);
        hero.SetS64Value(static_cast<uint32_t>(P::UNIT64_FIELD_MP_MAX), 500);
    };
    const int64_t now = AppTime::RealServerTime();
    AppGame* app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();

    grow(1, 6, 5);  // not under auto control yet
    bars(100, 100);
    Storage().AutoUseMedicine();
    EXPECT_EQ(Storage().m_lastUseHpMedicineTime, 0) << "no attempt without auto control";
    app->SetIsAutoControl(true);
    ASSERT_TRUE(app->IsAutoControl());

    grow(2, 6, 3);  // the warehouse
    grow(1, 6, 5);  // used: slot 6, 5
    bars(300, 150);  // exactly at both ratios
    Storage().AutoUseMedicine();
    EXPECT_EQ(Storage().m_lastUseHpMedicineTime, 0);
    bars(299, 150);
    Storage().m_lastUseHpMedicineTime = now - 5;  // exactly the interval
    Storage().AutoUseMedicine();
    EXPECT_EQ(Storage().m_lastUseHpMedicineTime, now - 5);
    Storage().m_lastUseHpMedicineTime = now - 6;
    Storage().AutoUseMedicine();  // used: slot 1
    EXPECT_EQ(Storage().m_lastUseHpMedicineTime, now);
    bars(299, 149);
    Storage().m_lastUseHpMedicineTime = 0;
    Storage().AutoUseMedicine();  // used: slots 1 and 2
    EXPECT_EQ(Storage().m_lastUseMpMedicineTime, now);
    client->session->SendRedFortressJoin();
    ASSERT_TRUE(Pump([&] { return Received().count(708) == 1; })) << peer->Output();

    EXPECT_EQ(Requests(66), (std::vector<json>{{{"slot", 6}, {"num", 5}}, {{"slot", 1}, {"num", 1}}, {{"slot", 1}, {"num", 1}},
                                       {{"slot", 2}, {"num", 1}}}));
    plaf::GameObject::DestroyImmediate(app->GetGameObject());
    Finish();
}

// Closing the repair window with its skip toggle on sends the next repair of that kind the
// same day straight away; the other kind still asks.
TEST_F(ItemRequestsPeerTest, TheRepairSkipToggleSendsTheNextRepairStraightAway) {
    plaf::FrameDriver driver;
    const HeroSettings settingsOfHero;
    itemwire::ItemFields worn = itemwire::Equipment(itemtest::kPlainEquip, {});
    worn.equipment.itemDurability = 50;
    Block block;
    block.bag = {{1, worn}};
    Load(block);
    ASSERT_TRUE(Connect(Expecting({{93, true}})));

    GameSetting& settings = GameSetting::Instance();
    ASSERT_TRUE(settings.CheckNeedPrompt(MessageBox::DontPromptType::DONT_HINT_FIX));
    plaf::GameObject* root = plaf::GameObject::Create("FixItemView");
    FixItemView* view = root->AddComponent<FixItemView>();
    plaf::Toggle* skip = plaf::GameObject::Create("notHint", root)->AddComponent<plaf::Toggle>();
    view->m_notHint = plaf::Ref<plaf::Toggle>(skip);
    view->SetupArg(std::make_shared<CodeShare::FormParamter>(Storage().GetBagItem(1), false, ObjGUID{77}));
    skip->SetValue(true);
    view->Close();
    EXPECT_FALSE(settings.CheckNeedPrompt(MessageBox::DontPromptType::DONT_HINT_FIX));
    EXPECT_TRUE(settings.CheckNeedPrompt(MessageBox::DontPromptType::DONT_HINT_ALL_FIX)) << "repair all still asks";

    FixItemView::ShowFixItemView(Storage().GetBagItem(1), ObjGUID{77});
    ASSERT_TRUE(Pump([&] { return Received().count(93) == 1; })) << peer->Output();
    const json repair = Received().find(93)->second;
    EXPECT_EQ(repair.value("slot_type", -1), 1);
    EXPECT_EQ(repair.value("slot", -1), 1);
    EXPECT_EQ(repair.value("npc", -1), 77);
    plaf::GameObject::DestroyImmediate(root);
    Finish();
}

} // namespace
} // namespace storagetest
