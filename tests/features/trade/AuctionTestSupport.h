// The market tests' scene: the store fixture with the market's tables (two big types of tabs,
// tradable goods with one shown in the special tab, the gems, the global values 82 to 85, 88
// and 90 and the market's texts), the market's templates and cells, a bag, floating prompts
// captured, and the session on the scripted game server on 127.0.0.1 when a test has one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/items/StorageTestSupport.h"
#include "features/items/TipsPeerLink.h"
#include "features/items/WindowTestScene.h"
#include "features/trade/StoreTestTables.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"

class GameSession;
class ItemStorage;
class TradeBackBuyView;
class TradeBackForm;
class TradeBackRecordView;
class TradeBackSellView;

namespace auctiontest {

using storetest::json;

// Items of the market fixture (the store fixture's kPotion and kEquip are tradable too).
constexpr uint32_t kBlessGem = 1000002, kSoulGem = 1000003;
constexpr uint32_t kSpecial = 5201;   // white, shown in the special tab
constexpr uint32_t kRing = 5202;      // orange, goods of type 1 sub 2
constexpr uint32_t kUntraded = 5203;  // no goods row
constexpr uint32_t kNoItem = 5999;    // no item row at all
// Global values of the fixture.
constexpr uint32_t kMinPrice = 10, kSoulMax = 500, kBlessMax = 600, kGoldMax = 1000, kBundleMax = 3, kPageSize = 10;

// A market entry's item (a head of the item record) and an entry of the peer's "auction"
// field type.
json OfferItem(uint32_t type, uint32_t count, uint32_t guid = 0);
json Offer(uint32_t id, std::vector<json> items, json more = json::object());
// The fields of a reply to 501 or 509.
json ListReply(uint32_t total, const std::vector<json>& offers);
json Expect(int opcode, json checks = json::object());
json Reply(json fields, int err = 0);

class AuctionTest : public storetest::StoreTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override;
    void SetUp() override;
    void TearDown() override;

    // The peer with these steps after the login; the session connected and signed in.
    ::testing::AssertionResult Connect(const json& steps);
    bool Pump(const std::function<bool()>& done);
    // Pumps until the server has `count` frames of `opcode` and no request waits.
    bool PumpRequests(int opcode, int count);
    // The decoded requests of `opcode` the server received, in order.
    std::vector<json> Requests(int opcode) const;
    bool Finish();

    void Load(const storagetest::Block& block);
    std::string Run(const std::string& text) { return stage->Run(bus, text); }
    void Step();
    // Opens the market (the buying view shows); with `view` a tab is clicked too.
    void Open(const std::string& tab = "");
    static TradeBackForm* Form();
    static TradeBackBuyView* Buy();
    static TradeBackSellView* Sell();
    static TradeBackRecordView* Record();

    plaf::FakeClockScope clock;
    std::shared_ptr<ItemStorage> storage;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<tipstest::TipsPeerLink> link;
    std::vector<std::string> prompts;
};

} // namespace auctiontest
