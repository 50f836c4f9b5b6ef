// The item and gain handlers on a scene with the hero and another player, called directly and
// over the scripted game server: the container messages handed whole to the hero's storage
// (its cells after each) and followed by their events in order (none for 83 and 88), a message
// naming no cell refused, the request answers merged into
// one event a frame while 340 and 341 post one each, the storage missing (4, nothing read),
// the gain prompts with their texts, drop rules and places, the equipment reload of a player
// in and out of the world, the bought fashion's typed event and the fusion answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "control/PlayerControllerFixture.h"
#include "data/ports/PromptPort.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/items/records/ItemRecordWriter.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/ItemGainHandlers.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "ui/UiTables.h"
#include "ui/text/ColorTools.h"

namespace itemgainhandlerstest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;
using Texts = std::vector<std::string>;

// The container messages in a row over one bag, each with its body, what it leaves in the
// hero's storage and the events after it (the storage's own, then the handler's): a herb
// stack created in slot 7, updated, replaced by a blade, moved to slot 8 (the equipment's
// update event), counted up and down to the message's totals, the bag rearranged to one herb
// in slot 2, that herb removed, and an extension bag added.
struct ContainerCase {
    Op op;
    std::vector<uint8_t> body;
    std::function<bool(const ItemStorage&)> done;
    std::vector<std::string> events;
};
std::vector<uint8_t> Bytes(const std::vector<uint32_t>& words, const std::vector<uint8_t>& tail = {}) {
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(w >> (8 * i)));
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}
std::vector<uint8_t> Record(uint32_t type, uint32_t count) { return itemwire::Binary(itemwire::Plain(type, count)); }
uint32_t TypeAt(const ItemStorage& s, uint32_t slot) {
    const ItemStorage::ItemPtr item = s.GetBagItem(slot);
    return item ? item->GetItemTypeID() : 0;
}
uint32_t CountAt(const ItemStorage& s, uint32_t slot) {
    const ItemStorage::ItemPtr item = s.GetBagItem(slot);
    return item ? item->GetItemCount() : 0;
}
std::vector<ContainerCase> ContainerCases(uint32_t herb, uint32_t blade) {
    const uint32_t bag = 1;
    std::vector<uint8_t> arranged = Bytes({bag});
    for (uint8_t b : {uint8_t{1}, uint8_t{0}}) arranged.push_back(b);  // u16 count 1
    const std::vector<uint8_t> entry = Bytes({2}, Record(herb, 1));
    arranged.insert(arranged.end(), entry.begin(), entry.end());
    return {
        {Op::SMSG_CREATE_ITEM, Bytes({bag, 7}, Record(herb, 3)), [=](const ItemStorage& s) { return CountAt(s, 7) == 3; },
         {"event 4 uid 0", "event 5 uid 0"}},
        {Op::SMSG_UPDATE_ITEM, Bytes({bag, 7}, Record(herb, 4)), [=](const ItemStorage& s) { return CountAt(s, 7) == 4; },
         {"event 7 uid 0", "event 4 uid 0"}},
        {Op::SMSG_REPLACE_ITEM, Bytes({bag, 7}, Record(blade, 4)), [=](const ItemStorage& s) { return TypeAt(s, 7) == blade; }, {}},
        {Op::SMSG_SWAP_ITEM, Bytes({bag, 7, bag, 8}), [=](const ItemStorage& s) { return TypeAt(s, 8) == blade && !TypeAt(s, 7); },
         {"event 742 uid 0", "event 4 uid 0"}},
        {Op::SMSG_ADD_ITEM_COUNT, Bytes({bag, 8, 9, 5}), [](const ItemStorage& s) { return CountAt(s, 8) == 9; },
         {"event 8 uid 0", "event 4 uid 0"}},
        {Op::SMSG_SUB_ITEM_COUNT, Bytes({bag, 8, 2, 7}), [](const ItemStorage& s) { return CountAt(s, 8) == 2; },
         {"event 8 uid 0", "event 4 uid 0"}},
        {Op::SMSG_ARRANGE_ITEMS, arranged, [=](const ItemStorage& s) { return TypeAt(s, 2) == herb && !TypeAt(s, 8); },
         {"event 9 uid 0", "event 4 uid 0"}},
        {Op::SMSG_REMOVE_ITEM, Bytes({bag, 2}), [](const ItemStorage& s) { return !TypeAt(s, 2); }, {"event 4 uid 0", "event 6 uid 0"}},
        {Op::SMSG_ADD_ITEM_BAGEX, Bytes({20}), [](const ItemStorage& s) { return s.GetExBagSize() == 1; }, {}},
    };
}
// The answers to the item requests, which carry nothing.
const std::vector<Op> kRequestAnswers = {Op::SMSG_USE_ITEM_RESP,   Op::SMSG_DESTROY_ITEM_RESP, Op::SMSG_ARRANGE_ITEMS_RESP,
                                         Op::SMSG_SWAP_ITEM_RESP,  Op::SMSG_SPLIT_ITEM_RESP,   Op::SMSG_EQUIP_ITEM_RESP,
                                         Op::SMSG_UNEQUIP_ITEM_RESP};

class ItemGainHandlersTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        ItemsModule::Install();
        Hero::ResetInstanceForTests();  // the hero made again, with its item storage
        PlayerControllerTest::SetUp();
        PromptBoxMgr::Reset();
        PromptPort::Get().PopPromptBubblingBox = &PromptBoxMgr::QueueBubblingText;
        handlers.Register(table);
        RecordEvents();
    }
    void TearDown() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        PromptBoxMgr::Reset();
        PlayerControllerTest::TearDown();
        ItemsModule::Uninstall();
        Hero::ResetInstanceForTests();
    }
    SessionHandleStatus Run(Message& m, bool step = true) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        if (step) Step();
        return status;
    }
    size_t Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : journal)
            if (line.rfind("event ", 0) == 0 && line.find("event 782") != 0) events.push_back(line);
        return events;
    }
    static Texts Floating() { return {PromptBoxMgr::BubblingQueue().begin(), PromptBoxMgr::BubblingQueue().end()}; }
    static Texts Strip() { return {PromptBoxMgr::ExpQueue().begin(), PromptBoxMgr::ExpQueue().end()}; }
    static ItemStorage& Storage() { return *Hero::Instance().GetItemStorage(); }

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        auto item = [](uint32_t id, uint32_t cls, uint32_t quality) {
            return nlohmann::json{{"itemTypeID", id}, {"itemClass", cls}, {"itemQuality", quality}};
        };
        tables.push_back({"ItemPrototype", nlohmann::json::array({item(kGold, 9, 0), item(kHerb, 2, 2), item(kBlade, 1, 1)})});
        if (stripMoney)
            for (auto& t : tables)
                if (t.cls == "GlobalValue") t.rows.push_back({{"Id", 10180}, {"u32Vals", {3, 1}}});
        for (auto [id, text] : std::vector<std::pair<uint32_t, std::string>>{
                 {301, "x{0} {1}{2}{3}[-]"}, {302, "{0} +{1}"}, {303, "Exp +{0}"}, {4200, "Power"},
                 {5001, "Glory +{0}"}, {10489, "Fine "}, {601, "Sold"}, {865, " OK"}, {6514, "Fusion failed"}})
            texts.push_back(Text(uitest::ClientText(id), text));
        texts.push_back(Text((uint64_t{20} << 32) | kHerb, "Herb"));
        texts.push_back(Text((uint64_t{20} << 32) | kBlade, "Blade"));
        texts.push_back(Text(4000011, "Gold"));  // currency 1 is cheque 11
    }

    static constexpr uint32_t kGold = 100, kHerb = 101, kBlade = 102;
    bool stripMoney = false;
    ItemGainHandlers handlers;
    PacketHandlerTable table;
};

class ItemGainStripTest : public ItemGainHandlersTest {
protected:
    ItemGainStripTest() { stripMoney = true; }
};

// Each container message changes the hero's storage, read whole; the handler's events follow
// the storage's own.
TEST_F(ItemGainHandlersTest, ContainerMessagesGoToTheStorageThenPostTheirEvents) {
    for (const ContainerCase& c : ContainerCases(kHerb, kBlade)) {
        journal.clear();
        Message m(c.op);
        m.Raw(c.body);
        EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess) << static_cast<int>(c.op);
        EXPECT_EQ(m.Left(), 0) << static_cast<int>(c.op);
        EXPECT_TRUE(c.done(Storage())) << static_cast<int>(c.op);
        EXPECT_EQ(Events(), c.events) << static_cast<int>(c.op);
    }
    // A message naming a cell that is not there fails its handler and changes nothing.
    Message bad(Op::SMSG_REMOVE_ITEM);
    bad.W(int32_t{1}, uint32_t{500});
    EXPECT_THROW(Run(bad), ItemAddressError);
    EXPECT_EQ(Storage().GetExBagSize(), 1);
    EXPECT_FALSE(Storage().GetBagItem(7));
}

TEST_F(ItemGainHandlersTest, RequestAnswersPostOnceAFrameWhileCapacityAndSaleRecordsPostEach) {
    for (Op op : kRequestAnswers) {
        Message m(op);
        EXPECT_EQ(Run(m, false), SessionHandleStatus::SessionHandleSuccess);
    }
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"event 4 uid 0"}));

    journal.clear();
    Message first(Op::SMSG_SEND_PACKAGE_MSG), second(Op::SMSG_SEND_PACKAGE_MSG), sale(Op::SMSG_MELTING_SUCCESS);
    first.W(uint32_t{60}, uint32_t{50});
    second.W(uint32_t{70}, uint32_t{60});
    Run(first, false);
    Run(second, false);
    Run(sale, false);
    Step();
    EXPECT_EQ(Count("event 4 uid 0"), 3u);
    EXPECT_EQ(Storage().GetBagCapacity(), 70u);
    EXPECT_EQ(Storage().GetBankCapacity(), 60u);
    EXPECT_EQ(Floating(), (Texts{"Sold OK"}));
}

// The same over 127.0.0.1: the peer sends each container message on its own and waits for the
// client's word before the next, so each one's events are those of its own frame; the
// answers, and then the capacity and sale messages, come in one write each, closed by a
// bag-extension message (which posts nothing) that shows they were all handled.
TEST_F(ItemGainHandlersTest, ContainerMessagesAndAnswersOverTheScriptedServer) {
    using nlohmann::json;
    auto send = [](Op op, json fields, bool flush = true) {
        return json{{"step", "send"}, {"opcode", static_cast<int>(op)}, {"fields", std::move(fields)}, {"flush", flush}};
    };
    const json word = {{"step", "expect"}, {"opcode", static_cast<int>(Op::CMSG_CHARACTER_LIST)}};
    const std::vector<ContainerCase> cases = ContainerCases(kHerb, kBlade);
    auto hex = [](const std::vector<uint8_t>& bytes) {
        std::string out;
        for (uint8_t b : bytes) out += "0123456789abcdef"[b >> 4], out += "0123456789abcdef"[b & 15];
        return out;
    };
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
    for (const ContainerCase& c : cases) {
        steps.push_back(send(c.op, json::array({json::array({"raw", hex(c.body)})})));
        steps.push_back(word);
    }
    for (Op op : kRequestAnswers) steps.push_back(send(op, json::array(), false));
    steps.push_back(send(Op::SMSG_ADD_ITEM_BAGEX, json::array({json::array({"u32", 100})})));
    steps.push_back(word);
    steps.push_back(send(Op::SMSG_SEND_PACKAGE_MSG, json::array({json::array({"u32", 60}), json::array({"u32", 50})}), false));
    steps.push_back(send(Op::SMSG_SEND_PACKAGE_MSG, json::array({json::array({"u32", 70}), json::array({"u32", 60})}), false));
    steps.push_back(send(Op::SMSG_MELTING_SUCCESS, json::array(), false));
    steps.push_back(send(Op::SMSG_ADD_ITEM_BAGEX, json::array({json::array({"u32", 101})})));
    steps.push_back({{"step", "wait_close"}});

    nettest::ScriptedPeer peer(json{{"steps", steps}}.dump());
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    std::vector<std::string> events;
    client.bus->AddEventHandlerOfObj(&events, [&](const MPEventArgs& e) {
        const auto type = static_cast<int>(e.Type);
        if (type == 4 || type == 5 || type == 6) events.push_back("event " + std::to_string(type) + " uid " + std::to_string(e.UID));
    });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    auto bags = [&](int n) { return client.PumpUntil([&] { return Storage().GetExBagSize() == n; }); };
    for (const ContainerCase& c : cases) {
        ASSERT_TRUE(client.PumpUntil([&] { return c.done(Storage()); })) << static_cast<int>(c.op) << "\n" << peer.Output();
        std::vector<std::string> own = c.events;  // the handler's events (4, 5 and 6) are recorded
        std::erase_if(own, [](const std::string& e) { return e != "event 4 uid 0" && e != "event 5 uid 0" && e != "event 6 uid 0"; });
        EXPECT_EQ(events, own) << static_cast<int>(c.op);
        events.clear();
        client.session->SendGetCharacterList();
    }
    ASSERT_TRUE(bags(2)) << peer.Output();
    EXPECT_EQ(events, std::vector<std::string>{"event 4 uid 0"}) << "seven answers in one frame, one event";
    events.clear();
    client.session->SendGetCharacterList();
    ASSERT_TRUE(bags(3)) << peer.Output();
    EXPECT_EQ(events, (std::vector<std::string>(3, "event 4 uid 0"))) << "one record each";
    EXPECT_EQ(Storage().GetBagCapacity(), 70u + 20u + 100u + 101u) << "the bag and its three extension bags";
    EXPECT_EQ(Storage().GetBankCapacity(), 60u);
    EXPECT_EQ(Floating(), (Texts{"Sold OK"}));
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    client.bus->RemoveAllMPEventHandlerOfObj(&events);
}

TEST_F(ItemGainHandlersTest, WithoutTheItemStorageNothingIsReadAndTheAnswerIsAnError) {
    ItemsModule::Uninstall();
    Hero::ResetInstanceForTests();
    Hero::Instance().SetGuid(kHero);
    ASSERT_EQ(Hero::Instance().GetItemStorage(), nullptr);
    for (Op op : {Op::SMSG_CREATE_ITEM, Op::SMSG_ADD_ITEM_BAGEX, Op::SMSG_SEND_PACKAGE_MSG}) {
        Message m(op);
        m.W(uint32_t{60}, uint32_t{80});
        EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleError) << static_cast<int>(op);
        EXPECT_EQ(m.Left(), 8);
    }
    EXPECT_TRUE(Events().empty());
}

// Types below 101 show nothing; repeats all show; the excellent list raises the equipment's
// quality (5, green) and adds the note.
TEST_F(ItemGainHandlersTest, ItemGainsShowOnePromptPerRecordFromType101) {
    Message m(Op::SMSG_GET_ITEM_POPMSG);
    for (const itemwire::ItemFields& r : {itemwire::Plain(kGold, 500), itemwire::Plain(kHerb, 3), itemwire::Plain(kHerb, 3),
                                          itemwire::Equipment(kBlade, {2, 4})})
        m.Raw(itemwire::Binary(r));
    EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(Floating(), (Texts{"x3 [ad63f7ff]Herb[-]", "x3 [ad63f7ff]Herb[-]", "x1 [40c475ff]Fine Blade[-]"}));
}

TEST_F(ItemGainHandlersTest, PetGainsTakeTheRowsQualityAndShowNothingWhenEmpty) {
    Message empty(Op::SMSG_GET_PET_POPMSG);
    EXPECT_EQ(Run(empty), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_TRUE(Floating().empty());
    Message herb(Op::SMSG_GET_PET_POPMSG), unknown(Op::SMSG_GET_PET_POPMSG);
    herb.W(kHerb, uint32_t{2});
    unknown.W(uint32_t{999}, uint32_t{1});
    Run(herb);
    Run(unknown);
    EXPECT_EQ(Floating(), (Texts{"x2 [ad63f7ff]Herb[-]", "x1 [dfdfdfff][-]"})) << "no row: quality 0's colour";
}

// Each message comes twice in a row: all four drop the repeated line.
TEST_F(ItemGainHandlersTest, CurrencyExperiencePowerAndGloryPrompts) {
    auto twice = [&](Op op, auto... values) {
        for (int i = 0; i < 2; ++i) {
            Message m(op);
            m.W(values...);
            EXPECT_EQ(Run(m, false), SessionHandleStatus::SessionHandleSuccess);
            EXPECT_EQ(m.Left(), 0);
        }
    };
    twice(Op::SMSG_GET_CURRENCY_POPMSG, uint8_t{1}, uint64_t{250});
    twice(Op::SMSG_GET_EXP_POPMSG, uint64_t{1500});
    twice(Op::SMSG_GET_BATTLE_SCORE_POPMSG, uint64_t{0});
    twice(Op::SMSG_GET_GUILD_GLORY_POPMSG, uint32_t{7});
    EXPECT_EQ(Floating(), (Texts{"Gold +250", "Exp +1500", "Glory +7"}));
    EXPECT_EQ(Strip(), (Texts{"[c][BA62D8] Power+0[-][/c]"})) << "a score of 0 still shows its plus sign";
}

TEST_F(ItemGainStripTest, ExperienceGoesPurpleToTheStripWhenTheGlobalValueListsOne) {
    Message exp(Op::SMSG_GET_EXP_POPMSG);
    exp.W(uint64_t{1500});
    Run(exp);
    EXPECT_TRUE(Floating().empty());
    EXPECT_EQ(Strip(), (Texts{ColorTools::GetStringWithColorByColorType("Exp +1500", CommonColorType::Quality_Purple)}));
}

TEST_F(ItemGainHandlersTest, EquipmentReloadRebuildsAPlayerInTheWorldAndAlwaysPosts47) {
    playertest::CastingPlayer* other = Other(2);
    ASSERT_NE(other, nullptr);
    Step();  // the spawn's own events
    other->looks.clear();
    journal.clear();
    Message known(Op::SMSG_ITEM_RELOADEQUIP);
    known.W(Id(10, 2), uint16_t{0});
    Run(known);
    EXPECT_EQ(known.Left(), 0);
    EXPECT_EQ(other->looks, (std::vector<std::string>{"ResetAppearce"}));
    const std::string uid = std::to_string(Id(10, 2).value);
    EXPECT_EQ(Events(), (std::vector<std::string>{"event 801 uid " + uid, "event 47 uid " + uid}));

    journal.clear();
    Message unknown(Op::SMSG_ITEM_RELOADEQUIP);
    unknown.W(Id(10, 404), uint16_t{0});
    Run(unknown);
    EXPECT_EQ(unknown.Left(), 2) << "only the identifier is read";
    EXPECT_EQ(Events(), (std::vector<std::string>{"event 47 uid " + std::to_string(Id(10, 404).value)}));
}

TEST_F(ItemGainHandlersTest, FashionPostsItsTwoTypedValuesAndFusionAnswersByResult) {
    std::vector<MPEventArgs> fashions;
    bus.AddEventHandlerOfObj(&fashions, static_cast<MPETypes>(48), [&](const MPEventArgs& e) { fashions.push_back(e); });
    Message fashion(Op::SMSG_BUY_FASHION);
    fashion.W(uint32_t{12}, int64_t{-5});
    Run(fashion);
    ASSERT_EQ(fashions.size(), 1u);
    EXPECT_EQ(fashions[0].Param<uint32_t>(0), 12u);
    EXPECT_EQ(fashions[0].Param<int64_t>(1), -5);
    bus.RemoveAllMPEventHandlerOfObj(&fashions);

    Message failed(Op::SMSG_EQUIP_JHXP_FUSE), failedAgain(Op::SMSG_EQUIP_JHXP_FUSE), done(Op::SMSG_EQUIP_JHXP_FUSE);
    failed.W(uint32_t{3});
    failedAgain.W(uint32_t{3});
    done.W(uint32_t{0});
    Run(failed);
    Run(failedAgain);
    EXPECT_EQ(Count("event 746 uid 0"), 0u);
    Run(done);
    EXPECT_EQ(Floating(), (Texts{"Fusion failed"}));
    EXPECT_EQ(Count("event 746 uid 0"), 1u);
}

} // namespace

} // namespace itemgainhandlerstest
