/*
 * Builds the scene in which the market tests run: table rows, JSON steps for the scripted server,
 * and the window stage with its event bus. A test loads a bag, connects if it needs the server,
 * opens the form through the stage's script and then reads the views directly. Connecting has to
 * precede opening when the first requests matter, because the views send them as they show. While
 * a test waits on the network, each pumped step runs a frame and the bus, so windows and session
 * advance together. Floating prompts from all of this gather in one list, which tests clear before
 * the action they check.
 */
#include "features/trade/AuctionTestSupport.h"

#include "app/MPEventManager.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemTestTables.h"
#include "features/items/cells/ItemCells.h"
#include "features/trade/auction/AuctionForms.h"
#include "features/trade/auction/TradeBackBuyView.h"
#include "features/trade/auction/TradeBackForm.h"
#include "features/trade/auction/TradeBackRecordView.h"
#include "features/trade/auction/TradeBackSellView.h"
#include "net/GameSession.h"
#include "platform/FrameDriver.h"
#include "data/ports/PromptPort.h"
#include "world/Hero.h"

namespace auctiontest {

namespace {

// A row has a single value and a list, and a global may use either or both. Row 83 keeps the
// minimum price in the value and the maxima in the list.
json Global(uint32_t id, uint32_t value, std::vector<uint32_t> vals) {
    return {{"Id", id}, {"key", 0}, {"value", value}, {"u32Vals", vals}, {"strDesc", ""}};
}

// The same text goes into all three language columns, so expected strings do not depend on the
// language chosen.
json TabText(uint32_t type, uint32_t id, const std::string& text) {
    return {{"stringID", textkey::Make(type, id)}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

json Goods(uint32_t item, uint32_t type, uint32_t sub, uint32_t special = 0) {
    return {{"Item_ID", item}, {"Goods_Type", type}, {"Goods_Subtype", sub}, {"Display_In_Special_Tab", special}};
}

} // namespace

json OfferItem(uint32_t type, uint32_t count, uint32_t guid) {
    return {{"itemGuid", guid}, {"itemTypeID", type}, {"itemCount", count}};
}

json Offer(uint32_t id, std::vector<json> items, json more) {
    json offer = {{"Id", id}, {"playerName", "Seller"}, {"bundleNum", items.size()}, {"items", items}};
    // Keys in `more` win over the defaults set above, so a test can add a price or replace the
    // seller. The bundle number follows the item count: two items give 2.
    offer.update(more);
    return offer;
}

json ListReply(uint32_t total, const std::vector<json>& offers) {
    // The total comes first and the number of offers in this reply second. They are separate so
    // that a test can announce more offers than one page carries.
    json fields = json::array({json::array({"u32", total}), json::array({"u32", offers.size()})});
    for (const json& offer : offers) fields.push_back(json::array({"auction", offer}));
    return fields;
}

// Without checks the step asks only for the opcode; with them the named request fields must match
// too.
json Expect(int opcode, json checks) {
    return {{"step", "expect"}, {"opcode", opcode}, {"rpc", true}, {"timeout", 10}, {"ignore", "all"}, {"checks", checks}};
}

json Reply(json fields, int err) { return {{"step", "reply_rpc"}, {"fields", fields}, {"err", err}}; }

// Extends the store's tables by class name, through references so that the rows land in the
// returned list. A class absent from the store's set gets no rows here.
std::vector<fixtures::TableValues> AuctionTest::FixtureTables() const {
    std::vector<fixtures::TableValues> tables = StoreTest::FixtureTables();
    const auto name = static_cast<uint32_t>(STRING_TEXT_TYPE::ITEM_NAME);
    for (fixtures::TableValues& t : tables) {
        // kUntraded is left out on purpose: it has an item row below but no goods row, which is
        // what keeps it off the selling list.
        if (t.cls == "Auction_Goods_Prototype")
            for (json row : {Goods(storetest::kPotion, 2, 1), Goods(storetest::kEquip, 1, 2), Goods(kSpecial, 3, 3, 1), Goods(kRing, 1, 2),
                             Goods(kBlessGem, 4, 1), Goods(kSoulGem, 4, 1)})
                t.rows.push_back(row);
        if (t.cls == "ItemPrototype")
            for (json row : {itemtest::Proto(kBlessGem, 11, 1, 2, 0, {{"itemStack", 999}, {"itemIconId", 41}}),
                             itemtest::Proto(kSoulGem, 11, 1, 3, 0, {{"itemStack", 999}, {"itemIconId", 42}}),
                             itemtest::Proto(kSpecial, 4, 1, 0, 0, {{"itemStack", 20}, {"itemIconId", 43}}),
                             itemtest::Proto(kRing, 4, 1, 3, 0, {{"itemStack", 20}, {"itemIconId", 44}}),
                             itemtest::Proto(kUntraded, 4, 1, 1, 0, {{"itemStack", 20}, {"itemIconId", 45}})})
                t.rows.push_back(row);
        // In row 83 the maxima stand in the order soul, bless, gold, unlike the order of the price
        // inputs. Row 88 names the bless gem before the soul gem. Swapping either pair would
        // change which price a rule applies to.
        if (t.cls == "GlobalValue")
            for (json row : {Global(82, 0, {100, 1000}), Global(83, kMinPrice, {kSoulMax, kBlessMax, kGoldMax}), Global(84, kBundleMax, {}),
                             Global(85, 0, {5}), Global(88, 0, {11, 12, kBlessGem, kSoulGem}), Global(90, kPageSize, {})})
                t.rows.push_back(row);
        if (t.cls == "string_text_list")
            for (json row : {storetest::UiText(13101, "Single"), storetest::UiText(13100, "Bundle"), storetest::UiText(5991, "All"),
                             storetest::UiText(13105, "Quality"), storetest::UiText(13104, "Phase"), storetest::UiText(13103, "Kind"),
                             storetest::UiText(5823, "Price"), storetest::UiText(13116, "Bundle full"),
                             storetest::UiText(13102, "Tax {0}% from {1}"), storetest::UiText(13729, "Nothing on sale"),
                             storetest::UiText(13730, "No trades"), storetest::UiText(835, "Bought"), storetest::UiText(601, "Sold"),
                             storetest::UiText(13131, "gold below {0}"), storetest::UiText(13132, "soul below {0}"),
                             storetest::UiText(13133, "bless below {0}"), storetest::UiText(13134, "gold above {0}"),
                             storetest::UiText(13135, "soul above {0}"), storetest::UiText(13136, "bless above {0}"),
                             storetest::UiText(13137, "long ago"), storetest::UiText(13138, "{0} d"), storetest::UiText(13139, "{0} h"),
                             storetest::UiText(13140, "{0} min"), TabText(1030, 1001, "Arms"), TabText(1030, 2001, "Goods"),
                             TabText(1031, 1001, "Swords"), TabText(1031, 1002, "Rings"), TabText(1031, 2001, "Potions"),
                             TabText(name, kSpecial, "Token"), TabText(name, kRing, "Ring"), TabText(name, kSoulGem, "Soul gem"),
                             TabText(name, kBlessGem, "Bless gem")})
                t.rows.push_back(row);
    }
    // Added after the loop, since growing the list inside it would invalidate the references being
    // walked. Tab texts use big type times 1000 plus small type: big 1, small 2 is 1002, "Rings",
    // where the ring's goods row belongs.
    tables.push_back({"AuctionTab", json::array({{{"Id", 1}, {"Big_Type", 1}, {"Small_Type", 1}},
                                                  {{"Id", 2}, {"Big_Type", 1}, {"Small_Type", 2}},
                                                  {{"Id", 3}, {"Big_Type", 2}, {"Small_Type", 1}}})});
    return tables;
}

// The storage is created and handed to the hero before any window opens, so views and Load work on
// the same bag.
void AuctionTest::SetUp() {
    StoreTest::SetUp();
    AuctionForms::Register();
    ItemCells::Register();
    Hero& hero = Hero::Instance();
    storage = std::make_shared<ItemStorage>(&hero);
    hero.m_ItemStorage = storage;
    stage = std::make_unique<itemwindowtest::WindowStage>();
    for (const char* tips : {"ItemTips", "EquipTips"}) stage->AddRecordingWindow(tips);
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
}

void AuctionTest::TearDown() {
    // The prompt callback captures this fixture, so it must be gone before the fixture is. The
    // link goes before the session, stage and peer, because it was built on the session and peer
    // and its step callback uses the stage. The session is null in tests that never connected.
    PromptPort::Get().PopPromptBubblingBox = nullptr;
    if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    link.reset();
    session.reset();
    stage.reset();
    peer.reset();
    StoreTest::TearDown();
}

::testing::AssertionResult AuctionTest::Connect(const json& steps) {
    // The login frame, opcode 9, is put before the test's own steps, so a test scripts only what
    // follows signing in.
    json all = json::array({json{{"step", "expect"}, {"opcode", 9}}});
    for (const json& step : steps) all.push_back(step);
    peer = std::make_unique<nettest::ScriptedPeer>(json{{"record", "frames.jsonl"}, {"steps", all}}.dump());
    // The link receives the session by reference and signs it in. Its callback runs Step during
    // waits; without it no window would react to a reply.
    link = std::make_unique<tipstest::TipsPeerLink>(*peer, session, [this] { Step(); });
    if (link->SignedIn()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << peer->Output();
}

// Without a connection this returns false at once, so a test that forgot to connect fails instead
// of waiting.
bool AuctionTest::Pump(const std::function<bool()>& done) { return link && link->Pump(done); }

bool AuctionTest::PumpRequests(int opcode, int count) {
    // Arrival at the server is not enough: the pending count must also fall to 0, so the replies
    // are back too. The opcode count runs from the start of the connection and is a lower bound.
    return Pump([&] { return link->Received(opcode) >= count && session->PendingRequestCount() == 0; });
}

std::vector<json> AuctionTest::Requests(int opcode) const {
    std::vector<json> out;
    if (!peer) return out;
    for (const std::string& line : peer->ReadLines("frames.jsonl")) {
        const json record = json::parse(line);
        // Records of other opcodes, or without a decoded body, are passed over. The file is the
        // one named in the peer's script.
        if (record.value("opcode", -1) == opcode && record.contains("decoded")) out.push_back(record["decoded"]);
    }
    return out;
}

bool AuctionTest::Finish() {
    // Needs an earlier Connect. The session closes first, so that the peer can reach the end of
    // its script before its result is read.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    return peer->Finish();
}

void AuctionTest::Load(const storagetest::Block& block) {
    // The bag goes through the same packet reader the storage uses at creation, so the cells are
    // parsed, not set by hand. A second call replaces the first bag.
    NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
    storage->LoadFromCreatePacket(packet);
}

void AuctionTest::Step() {
    // The frame runs before the bus, so events raised by a window in this frame are delivered in
    // the same step.
    stage->driver->RunFrame();
    bus.Update();
}

void AuctionTest::Open(const std::string& tab) {
    CodeShare::UIMainLayer::Instance()->PushForm("TradeBackForm", nullptr);
    Run("wait-window TradeBackForm 1\nwait 0.1\n");
    // The form opens on the buying view; the tab is clicked only once the window is there.
    if (!tab.empty()) Run("click TradeBackForm/tabs/" + tab + "\nwait 0.1\n");
}

TradeBackForm* AuctionTest::Form() { return itemwindowtest::Window<TradeBackForm>("TradeBackForm"); }
TradeBackBuyView* AuctionTest::Buy() { return itemwindowtest::Window<TradeBackBuyView>("TradeBackForm/content/TradeBackBuyView"); }
TradeBackSellView* AuctionTest::Sell() { return itemwindowtest::Window<TradeBackSellView>("TradeBackForm/content/TradeBackSellView"); }
TradeBackRecordView* AuctionTest::Record() {
    return itemwindowtest::Window<TradeBackRecordView>("TradeBackForm/content/TradeBackRecordView");
}

} // namespace auctiontest
