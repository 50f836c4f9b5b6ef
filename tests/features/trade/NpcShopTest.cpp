// The NPC shop "NpcShopFrom" from its built-in template over the store fixture, with a bag:
// the goods of the sub type its argument names, buying the typed count, the bag pages and
// the batch sale with its confirmation for precious items, against the scripted game server
// on 127.0.0.1 where requests go out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/StringTextType.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemTestTables.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsPeerLink.h"
#include "features/items/TipsTestText.h"
#include "features/items/WindowTestScene.h"
#include "features/items/cells/XiuliCells.h"
#include "features/items/cells/xiuliData.h"
#include "features/quests/npc/NpcServiceClasses.h"
#include "features/quests/npc/NpcFunctionChatForm.h"
#include "features/trade/StoreTestTables.h"
#include "features/trade/store/NpcShopFrom.h"
#include "features/trade/store/StoreForms.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace npcshoptest {
namespace {

using namespace storetest;
using storagetest::Block;

// Only the prototype rows for these two ids are added by this fixture; kPotion comes in with the
// store fixture. The sword serves the forge level case and the gem the case of an item that is
// precious by its own row.
constexpr uint32_t kSword = 5101, kGem = 5102;
// Shop 21, sub type 3.
constexpr uint32_t kShopPotion = 2131;      // a free potion with a class list without the hero's class: listed
constexpr uint32_t kShopOtherSword = 2132;  // equipment for class 1 only: left out
constexpr uint32_t kShopSword = 2133;       // equipment for class 3: listed
constexpr uint32_t kShopNoItem = 2134;      // no item row: left out
// FixtureTables writes this as the first number of row 319, and the batch sale test forges its
// sword to exactly this level. It therefore checks the boundary: a level equal to the value
// already counts as precious.
constexpr uint32_t kPreciousForge = 7;      // global value 319: [equipment 7, wing 5]
// One id used twice: as the key of the branch row in FixtureTables, and in the npc_function that
// the dialog test builds. The two must agree, or the dialog's button finds no command.
constexpr uint32_t kShopBranch = 140;       // an NPC function's button: "NpcShopFrom|3"

// The rpc key is added only on request. Steps for 290 and 292 pass true and must be followed by a
// reply_rpc step, since the client waits for an answer; 338 leaves it out because the batch sale
// goes out one way.
json Expect(int opcode, json checks = json::object(), bool rpc = false) {
    json step = {{"step", "expect"}, {"opcode", opcode}, {"timeout", 10}, {"ignore", "all"}, {"checks", checks}};
    if (rpc) step["rpc"] = true;
    return step;
}
// A sell list without entries is four u16 zeros. The bag page test writes the same four zeros by
// hand for LoadFromPacket, so a change of the list's layout has to be made in both places.
json EmptySellList() {
    return {{"step", "reply_rpc"}, {"fields", json::array({json::array({"u16", 0}), json::array({"u16", 0}), json::array({"u16", 0}),
                                                           json::array({"u16", 0})})},
            {"err", 0}};
}

// The forge level is the one thing that varies: Sword(0) is ordinary goods, Sword(kPreciousForge)
// makes the batch sale ask first.
itemwire::ItemFields Sword(uint32_t forge) {
    itemwire::ItemFields sword = itemwire::Equipment(kSword, {});
    sword.equipment.itemEquipForgeLevel = forge;
    return sword;
}

// The fixture adds the shop's goods, a bag and a window stage to the store fixture. Tests that
// talk to the server create a peer and a TipsPeerLink, which fills session; the bag page test runs
// without either and feeds its data in by hand.
class NpcShopTest : public StoreTest {
protected:
    // Extends the base list instead of replacing it, so that the windows StoreTest loads stay
    // available beside the added layout.
    std::vector<std::string> Layouts() const override {
        std::vector<std::string> layouts = StoreTest::Layouts();
        layouts.push_back("npc_functions.layout");
        return layouts;
    }
    // Rows are added to the base tables by class name, so a class that the base does not list
    // would silently get nothing. npc_function_branch is for that reason pushed as a table of its
    // own at the end.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = StoreTest::FixtureTables();
        for (fixtures::TableValues& t : tables) {
            // Four goods of shop 21, sub type 3, one for each outcome of the filter. The two sword
            // rows differ in careerLimit, {1} against {3}, and the potion carries {1} as well, so
            // the rows together show that the limit holds back equipment but not the potion. Item
            // 999999 has no prototype row. Expected in the list: 2131, then 2133.
            if (t.cls == "shop_prototype")
                for (json row : {Goods(kShopPotion, 21, 3, kPotion, {{"careerLimit", {1}}, {"CostPrice", 0}, {"discountPrice", 0}}),
                                 Goods(kShopOtherSword, 21, 3, kSword, {{"careerLimit", {1}}}),
                                 Goods(kShopSword, 21, 3, kSword, {{"careerLimit", {3}}}), Goods(kShopNoItem, 21, 3, 999999)})
                    t.rows.push_back(row);
            if (t.cls == "ItemPrototype") {
                t.rows.push_back(itemtest::Proto(kSword, 1, 1, 2, 2, {{"itemStack", 0}}));
                json gem = itemtest::Proto(kGem, 11, 1, 4, 0);
                // This flag makes the gem precious without any forge level, the second way to
                // raise IsRarityProp.
                gem["itemFlags"]["isRarityProp"] = true;
                t.rows.push_back(gem);
            }
            if (t.cls == "ItemEquipPrototype") t.rows.push_back(itemtest::EquipRow(kSword, {{"attTypes", {10}}, {"attValues", {30}}}));
            // The sword at level 7 is compared with the first number of u32Vals. The second number
            // is there to fill the pair; no item of these tests depends on it.
            if (t.cls == "GlobalValue")
                t.rows.push_back({{"Id", 319}, {"key", 0}, {"value", 0}, {"u32Vals", {kPreciousForge, 5}}, {"strDesc", ""}});
            // The batch sale test finds the box by the first text and its buttons by the labels
            // "OK" and "Cancel", so a changed wording here must be changed there too.
            if (t.cls == "string_text_list")
                for (json row : {UiText(18218, "Sell precious items?"), UiText(802, "OK"), UiText(800, "Cancel")}) t.rows.push_back(row);
        }
        // The text is a whole command: the window's name, a bar, then the sub type. The dialog
        // hands it on unchanged, which is why Open uses the same form of argument.
        tables.push_back({"npc_function_branch", json::array({{{"Id", kShopBranch}, {"funcParams", "NpcShopFrom|3"}, {"isClose", 0}}})});
        return tables;
    }
    // The base fixture comes first because the rest builds on its hero and windows. The storage is
    // shared: Load fills it through the fixture's pointer, and the shop sees the same items
    // through the hero. The store manager hook is in place before a test asks the hero for its
    // store.
    void SetUp() override {
        StoreTest::SetUp();
        StoreForms::Register();
        XiuliCells::Register();
        HeroHooks::Get().MakeStoreMgr = [](Hero&) { return std::make_shared<zov_StoreMgr>(); };
        Hero& hero = Hero::Instance();
        storage = std::make_shared<ItemStorage>(&hero);
        hero.m_ItemStorage = storage;
        stage = std::make_unique<itemwindowtest::WindowStage>();
    }
    // A failed ASSERT leaves a test before its own ShutdownSession, so the session is closed here
    // as well. The check for null is needed because a test without a server never fills it.
    // Session and stage go before the base fixture takes down what they stand on.
    void TearDown() override {
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        session.reset();
        stage.reset();
        StoreTest::TearDown();
    }
    // The bag takes the same way in as from the server: the block is written out as bytes and read
    // back as a create packet. Tests call this before Open, so the shop finds the items when it
    // first fills its pages.
    void Load(const Block& block) {
        NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
        storage->LoadFromCreatePacket(packet);
    }
    // Returns the script's output, which the batch sale test needs: it searches the result of
    // "dump" for the message box and its buttons.
    std::string Run(const std::string& text) { return stage->Run(bus, text); }
    // The whole argument, window name included, goes into the form as one parameter. The wait lets
    // the window come up, so Shop() can be used straight after.
    void Open(const std::string& argument) {
        CodeShare::UIMainLayer::Instance()->PushForm("NpcShopFrom", std::make_shared<CodeShare::FormParamter>(argument));
        Run("wait-window NpcShopFrom 1\n");
    }
    // One frame of the windows, then the event bus. TipsPeerLink receives this as its step, so the
    // client keeps running while a test waits for the server.
    void Step() {
        stage->driver->RunFrame();
        bus.Update();
    }
    // Looks the window up anew on each call. Listed and the checks dereference the result, so they
    // belong after Open.
    static NpcShopFrom* Shop() { return itemwindowtest::Window<NpcShopFrom>("NpcShopFrom"); }
    // Gives the goods ids in grid order. Entries that are no stShopItem, such as empty cells, fail
    // the cast and are skipped, and a grid without a data list yields an empty vector; "nothing
    // listed" thus covers both cases.
    static std::vector<uint32_t> Listed() {
        std::vector<uint32_t> ids;
        if (const CodeShare::UIItemDataList* list = Shop()->m_itemGrid->DataProvider())
            for (const auto& data : *list)
                if (const auto* goods = dynamic_cast<const stShopItem*>(data.get())) ids.push_back(goods->m_goodsId);
        return ids;
    }
    // Asks for the object's own active flag and not that of its parents. An unset reference counts
    // as not shown.
    static bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object.Get() && object->ActiveSelf(); }
    // The bag cells' script paths by cell index.
    static std::string Cell(int index) { return "NpcShopFrom/bag/grid/" + std::to_string(1000 + index); }

    // Declared first and so destroyed last, after the session, the stage and the storage.
    plaf::FakeClockScope clock;
    std::shared_ptr<ItemStorage> storage;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    // Null until a TipsPeerLink, which takes it by reference, has signed in.
    std::unique_ptr<GameSession> session;
};

TEST_F(NpcShopTest, ListsTheSubTypesGoodsForTheClassAndBuysTheTypedCount) {
    // The steps are in the order the client must send: the sign-in packet 9, the sell lists of
    // store types 3 and 4, each answered empty, then the purchase. The purchase reply is a single
    // i32 of 0.
    nettest::ScriptedPeer peer(json{{"record", "frames.jsonl"},
                                    {"steps", json::array({Expect(9), Expect(290, {{"store_type", 3}}, true), EmptySellList(),
                                                           Expect(290, {{"store_type", 4}}, true), EmptySellList(),
                                                           Expect(292, {{"goods_id", kShopPotion}, {"count", 4}}, true),
                                                           {{"step", "reply_rpc"}, {"fields", json::array({json::array({"i32", 0})})}, {"err", 0}}})}}
                                   .dump());
    tipstest::TipsPeerLink link(peer, session, [this] { Step(); });
    ASSERT_TRUE(link.SignedIn()) << peer.Output();
    Open("NpcShopFrom|3");
    ASSERT_NE(Shop(), nullptr);
    EXPECT_TRUE(Listed().empty()) << "nothing before the sell lists";
    // Both sell lists answered: a late answer redraws the goods and closes the buy panel.
    ASSERT_TRUE(link.Pump([&] {
        // The server may have counted a request whose answer is still on its way, so two received
        // requests are not enough; the pending count must reach 0 as well.
        return !Listed().empty() && link.Received(290) == 2 && session->PendingRequestCount() == 0;
    })) << peer.Output();
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{kShopPotion, kShopSword}));
    ASSERT_TRUE(Shop()->mCurShopItemData);
    EXPECT_EQ(Shop()->mCurShopItemData->m_goodsId, kShopPotion) << "the panel is filled for the first goods";
    EXPECT_EQ(Shop()->m_buyItemName->Text(), "Potion");
    EXPECT_FALSE(Shown(Shop()->m_buyView)) << "and closed";

    // Cell 1000 is the first goods cell, the potion.
    Run("click NpcShopFrom/goods/grid/1000\nwait 0.1\n");
    EXPECT_TRUE(Shown(Shop()->m_buyView)) << "a goods click opens the panel";
    Run("type NpcShopFrom/buyView/count/input 4\n");
    EXPECT_EQ(Shop()->m_input->Value(), "4");
    Run("click NpcShopFrom/buyView/buy\nwait 0.1\n");
    // The reply carries no count, so the 4 that appears here is the typed count, booked by the
    // client once the answer is in.
    ASSERT_TRUE(link.Pump([&] { return Shop()->mCurShopItemData->m_shopStock.m_alreadyBuy == 4; })) << peer.Output();
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    EXPECT_EQ(link.Received(292), 1);
}

TEST_F(NpcShopTest, TheNpcShopFunctionOpensTheShopOnItsSubTypesGoods) {
    nettest::ScriptedPeer peer(json{{"record", "frames.jsonl"},
                                    {"steps", json::array({Expect(9), Expect(290, {{"store_type", 3}}, true), EmptySellList(),
                                                           Expect(290, {{"store_type", 4}}, true), EmptySellList()})}}
                                   .dump());
    tipstest::TipsPeerLink link(peer, session, [this] { Step(); });
    ASSERT_TRUE(link.SignedIn()) << peer.Output();
    NpcServiceClasses::Register();
    npc_function shop;
    // Both entries name the same branch row, so either of them leads to the command
    // "NpcShopFrom|3".
    shop.funcVParams1 = {kShopBranch, kShopBranch};
    // std::any gives its content back only under the exact type, hence the casts to const
    // pointers, even for null. The form receives a pointer to the local variable shop, which must
    // live until the dialog has closed.
    CodeShare::UIMainLayer::Instance()->PushForm(
        "NpcFunctionChatForm", std::make_shared<CodeShare::FormParamter>(std::any(static_cast<const ::Creature*>(nullptr)),
                                                                        std::any(static_cast<const npc_function*>(&shop)), std::any(false)));
    Run("wait-window NpcFunctionChatForm 1\n");
    auto* dialog = itemwindowtest::Window<NpcFunctionChatForm>("NpcFunctionChatForm");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->args, "NpcShopFrom|3") << "the button's command from its branch row";

    Run("click NpcFunctionChatForm/bg/button\nwait-window NpcShopFrom 1\n");
    ASSERT_NE(Shop(), nullptr) << "the command opens the shop by its window name";
    EXPECT_EQ(itemwindowtest::Window<NpcFunctionChatForm>("NpcFunctionChatForm"), nullptr) << "the dialog closed first";
    // Both sell lists answered: a late answer redraws the goods and closes the buy panel.
    ASSERT_TRUE(link.Pump([&] {
        return !Listed().empty() && link.Received(290) == 2 && session->PendingRequestCount() == 0;
    })) << peer.Output();
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{kShopPotion, kShopSword})) << "sub type 3's goods for the hero's class";
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(NpcShopTest, AnArgumentWithoutSubTypeListsNothingAndTheBagFillsWholePages) {
    Load(Block{40, 80, {}, {{2, storagetest::Stack(kPotion, 20)}, {7, Sword(0)}}, {}, {}});
    Open("NpcShopFrom");
    // Without a server the test supplies the answer itself: four zero counts are loaded as the
    // list of store type 3, and the event then makes the window redraw. The empty goods list is so
    // due to the missing sub type and not to a list that has yet to come.
    NetBuffer reply;
    for (int section = 0; section < 4; ++section) reply.Write(uint16_t{0});
    Hero::Instance().store()->m_fixedStore.LoadFromPacket(3, reply);
    bus.AddNewEvent(MPETypes::RefreshSpecialSellList);
    Run("wait 0.1\n");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Shop()->mCurShopItemData);

    const NpcShopFrom& shop = *Shop();
    // A capacity of 40 needs two pages of 25, and 2 * 25 = 50 entries.
    ASSERT_EQ(shop.bagItemList.size(), 50u) << "the capacity, padded by the grid to two whole pages of 25";
    // The items of slots 2 and 7 stand in cells 0 and 1: the bag view closes the gaps between
    // slots, and each entry keeps its slot number for the sale.
    for (int cell : {0, 1}) {
        const auto* entry = dynamic_cast<const xiuliData*>(shop.bagItemList[cell].get());
        ASSERT_TRUE(entry && entry->_data) << cell;
        EXPECT_EQ(entry->_data->GetItemSlot(), cell == 0 ? 2u : 7u);
        EXPECT_TRUE(entry->isNpcStoreBag);
        EXPECT_TRUE(entry->isShowTips);
    }
    EXPECT_EQ(dynamic_cast<const xiuliData*>(shop.bagItemList[2].get()), nullptr) << "then empty entries";
    EXPECT_EQ(shop.maxPage, 2);
    EXPECT_EQ(shop.bagItemGrid->AutoFillNullObj, 50);
    EXPECT_EQ(shop.selectItemGrid->DataProvider()->size(), 2u) << "one page dot per page";
}

TEST_F(NpcShopTest, BatchSaleSendsWholeStacksAndAsksForPreciousItems) {
    // Each sale entry is a pair of slot and count and takes 8 bytes, so two entries make a payload
    // of 16 and one entry 8. Nothing is answered, as 338 is no RPC.
    nettest::ScriptedPeer peer(json{{"record", "frames.jsonl"},
                                    {"steps", json::array({Expect(9), Expect(338, {{"entries", {{2, 20}, {9, 1}}}, {"payload_len", 16}}),
                                                           Expect(338, {{"entries", {{7, 1}}}, {"payload_len", 8}})})}}
                                   .dump());
    tipstest::TipsPeerLink link(peer, session, [this] { Step(); });
    ASSERT_TRUE(link.SignedIn()) << peer.Output();
    // Cells 0 to 3: the potions of slots 2 and 9 around the precious sword of slot 7, and the rare gem.
    Load(Block{40, 80, {}, {{2, storagetest::Stack(kPotion, 20)}, {7, Sword(kPreciousForge)}, {9, storagetest::Stack(kPotion, 1)},
                            {11, storagetest::Stack(kGem, 1)}}, {}, {}});
    Open("NpcShopFrom|3");
    NpcShopFrom& shop = *Shop();

    Run("click " + Cell(0) + "\nwait 0.1\n");
    EXPECT_TRUE(shop.m_itemGroup.empty()) << "outside batch mode a click selects nothing";
    // Cells 0 and 2 hold slots 2 and 9, so the selection becomes {2: 20, 9: 1}: the key is the
    // slot, the value the whole stack.
    Run("click NpcShopFrom/batchSell\nclick " + Cell(0) + "\nclick " + Cell(2) + "\nwait 0.1\n");
    EXPECT_EQ(shop.m_itemGroup, (std::map<uint32_t, uint32_t>{{2, 20}, {9, 1}}));
    EXPECT_TRUE(Shown(shop.m_batchSellBtnT));
    EXPECT_FALSE(Shown(shop.m_batchSellBtn));
    EXPECT_FALSE(shop.IsRarityProp);
    // With nothing precious selected the confirm button sends at once, without a box.
    Run("click NpcShopFrom/batchSellConfirm\nwait 0.1\n");
    ASSERT_TRUE(link.Pump([&] { return link.Received(338) == 1; })) << peer.Output();
    EXPECT_TRUE(shop.m_itemGroup.empty());
    EXPECT_FALSE(shop.isBatchSellItem);

    // The precious sword and a potion, then the sword dropped again: the box still asks;
    // cancelling sends nothing and ends batch mode.
    Run("click NpcShopFrom/batchSell\nclick " + Cell(1) + "\nclick " + Cell(0) + "\nclick " + Cell(1) + "\nwait 0.1\n");
    EXPECT_EQ(shop.m_itemGroup, (std::map<uint32_t, uint32_t>{{2, 20}}));
    EXPECT_TRUE(shop.IsRarityProp) << "the flag only rises";
    std::string box = Run("click NpcShopFrom/batchSellConfirm\nwait-window MessageBox 2\ndump\n");
    EXPECT_NE(box.find("Sell precious items?"), std::string::npos) << box;
    // The button's path is taken from the dump by its label, since it is not fixed in the test.
    Run("click " + tipstest::BoxButton(box, "Cancel") + "\nwait 0.1\n");
    EXPECT_TRUE(shop.m_itemGroup.empty());
    EXPECT_FALSE(shop.isBatchSellItem);
    EXPECT_FALSE(shop.IsRarityProp);

    // An item event between selecting and confirming empties the selection.
    Run("click NpcShopFrom/batchSell\nclick " + Cell(0) + "\nwait 0.1\n");
    ASSERT_EQ(shop.m_itemGroup.size(), 1u);
    bus.AddNewEvent(MPETypes::OnItemHandler);
    Run("wait 0.1\n");  // the event goes out after the script
    EXPECT_FALSE(Shown(shop.m_batchSellBtnT)) << "the confirm button is gone";
    // The button is hidden by now and cannot be clicked in a script, so its handler is called
    // directly. It has to cope with an empty selection: batch mode ends and nothing is sent, as
    // the count of 338 at the end confirms.
    shop.OnClickBatchSellBtnT();
    Run("wait 0.1\n");
    EXPECT_TRUE(shop.m_itemGroup.empty());
    EXPECT_FALSE(shop.isBatchSellItem);

    // Deselecting the only item ends batch mode; the rare gem is precious by its row.
    Run("click NpcShopFrom/batchSell\nclick " + Cell(3) + "\nwait 0.1\n");
    EXPECT_TRUE(shop.IsRarityProp) << "the row's flag";
    // The flag falls here because batch mode itself ends with the last item removed; dropping the
    // sword earlier left a potion selected and the flag up.
    Run("click " + Cell(3) + "\nwait 0.1\n");
    EXPECT_FALSE(shop.isBatchSellItem);
    EXPECT_FALSE(shop.IsRarityProp);

    // The sword alone, confirmed in the box: one pair with its whole stack.
    Run("click NpcShopFrom/batchSell\nclick " + Cell(1) + "\nwait 0.1\n");
    box = Run("click NpcShopFrom/batchSellConfirm\nwait-window MessageBox 2\ndump\n");
    Run("click " + tipstest::BoxButton(box, "OK") + "\nwait 0.1\n");
    // The count runs over the whole test: the two potion stacks were the first 338, the sword is
    // the second.
    ASSERT_TRUE(link.Pump([&] { return link.Received(338) == 2; })) << peer.Output();
    EXPECT_TRUE(shop.m_itemGroup.empty());
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    EXPECT_EQ(link.Received(338), 2) << "nothing else was sold";
}

} // namespace
} // namespace npcshoptest
