// Server messages in the world after the world road's walk (tests/peers/world_road.json): a
// short message caught without a half-made object, gains and a tip that become prompts, and a
// player whom the map entry names as the hero, created again whole or cut short.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "control/GameState.h"
#include "control/PlayerController.h"
#include "control/RemotePlayerComponent.h"
#include "data/DBMgr.h"
#include "features/items/ItemStorage.h"
#include "handlers/WorldRoadFixture.h"
#include "hud/PromptBoxMgr.h"
#include "hud/prompts/PromptMsgBox.h"
#include "net/FormatArgs.h"
#include "net/PeerHarness.h"
#include "platform/Log.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"
#include "world/Player.h"

namespace handlertest {
namespace {

using nlohmann::json;

TEST_F(WorldRoadTest, AShortMessageInTheWorldIsCaughtAndLeavesNothingHalfMade) {
    nettest::ScriptedPeer peer(Road("short_message").dump());
    EnterWorld(peer);
    Walk(peer);
    // The road's own 439 comes before the movement sync, with the hero's one quick-use item;
    // both short messages come after the sync.
    const auto items = [] {
        auto slots = GameState::Instance().UseItemDatas();
        slots.fill(-1);
        slots[0] = 81;
        return slots;
    }();
    ASSERT_TRUE(PumpUntil([&] { return GameState::Instance().UseItemDatas() == items; })) << peer.Output();
    ASSERT_TRUE(PumpUntil([&] { return log.CountContaining(plaf::LogLevel::Error, "opcode[439] exception") > 0; })) << peer.Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception"), 1u);
    EXPECT_EQ(app->GetLocatableController(ObjGUID(kOther)), nullptr) << "no half-made object";
    EXPECT_EQ(GameState::Instance().UseItemDatas(), items);
    EXPECT_TRUE(disconnects.empty());
    ExpectInWorld();
}

// Gains and a tip from the server after the walk, their bodies written here (item records by
// the peer's field type "item"): the prompts with their texts, the capacities
// refused without the hero's item storage (the dispatcher's warning), the query window for a
// creature not in the world, the tip's filled text.
TEST_F(WorldRoadTest, GainsAndATipFromTheServerBecomePrompts) {
    auto record = [](uint32_t type, uint32_t count) {
        return json::array({"item", {{"itemGuid", 1}, {"itemTypeID", type}, {"itemCount", count}}});
    };
    json items = json::array({record(100, 5), record(101, 2)});
    json script = Road("");
    script["switches"]["gains"] = {
        {"append",
         json::array({{{"step", "send"}, {"opcode", 99}, {"fields", json::array({json::array({"u64", 1500})})}},
                      {{"step", "send"}, {"opcode", 98}, {"fields", json::array({json::array({"u8", 1}), json::array({"u64", 200})})}},
                      {{"step", "send"}, {"opcode", 96}, {"fields", items}},
                      {{"step", "send"}, {"opcode", 340}, {"fields", json::array({json::array({"u32", 60}), json::array({"u32", 50})})}},
                      {{"step", "send"}, {"opcode", 318},
                       {"fields", json::array({json::array({"u64", kOther}), json::array({"u32", 9101}), json::array({"u32", 5})})}},
                      {{"step", "send"}, {"opcode", 320},
                       {"fields", json::array({json::array({"u64", 0}), json::array({"u32", 9100}), json::array({"u32", 0}),
                                               json::array({"u32", 9})})}}})}};
    script["switch"] = "gains";
    // What the UI module fills in the client: the server texts.
    FormatArgsHooks::Get().Text = [](uint64_t id) { return DBMgr::GetText(id); };
    struct Unfill {
        ~Unfill() { FormatArgsHooks::Get().Text = nullptr; }
    } unfill;
    nettest::ScriptedPeer peer(script.dump());
    EnterWorld(peer);
    Walk(peer);
    ASSERT_TRUE(PumpUntil([&] { return PromptBoxMgr::CurrentMsgBox() != nullptr; })) << peer.Output();
    EXPECT_EQ(PromptBoxMgr::CurrentMsgBox()->m_text, "Boss 9 comes");
    EXPECT_EQ(prompts, (std::vector<std::string>{"Exp +1500", "Gold +200", "x2 [dfdfdfff]Herb[-]"}))
        << "type 100 shows nothing; the herb has no prototype row here: quality 0";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "Handle Opcode[340] Error!"), 0u);
    EXPECT_EQ(Hero::Instance().GetItemStorage()->GetBankCapacity(), 50u) << "340 reaches the hero's containers";
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find(" ActivityInsideQueryForm kind=0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text [Label \"Ask 5\"]"), std::string::npos) << "the filled text\n" << dump;
    ExpectInWorld();
}

// A player whom the next map entry names as the hero, then created again: the second create
// message reads a new data object into the player's controller, which still carries the
// follower made for another player. The frames after it read the new object (the sanitizer
// build catches a read of the old one).
TEST_F(WorldRoadTest, APlayerNamedTheHeroAndCreatedAgainIsReadFromItsNewData) {
    constexpr uint64_t kNamed = kRoadHero + 5;
    json script = Road("");
    json enter = script["lists"]["enter_map"][0];  // the road's 30, here naming the player
    ASSERT_EQ(enter.value("opcode", 0), 30);
    enter["fields"][0][1] = kNamed;
    const json at = json::array({12.0, 0.0, 22.0});
    script["switches"]["named_hero"] = {
        {"append", json::array({{{"step", "player_create"}, {"guid", kNamed}, {"name", "Cy"}, {"position", at}},
                                enter,
                                {{"step", "player_create"}, {"guid", kNamed}, {"name", "Dee"}, {"position", at}}})}};
    script["switch"] = "named_hero";
    nettest::ScriptedPeer peer(script.dump());
    EnterWorld(peer);
    Walk(peer);
    const auto named = [&] { return app->GetController<PlayerController>(ObjGUID(kNamed)); };
    ASSERT_TRUE(PumpUntil([&] { return named() && named()->player() && named()->player()->Name() == "Dee"; }))
        << peer.Output();
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_NE(named(), nullptr);
    EXPECT_EQ(Hero::Instance().Guid(), ObjGUID(kNamed));
    ASSERT_NE(named()->RemotePlayer(), nullptr) << "the follower made while it was another player";
    EXPECT_EQ(named()->RemotePlayer()->Controller(), named());
    EXPECT_TRUE(disconnects.empty());
}

// The player the map entry names as the hero, then a create message for it cut short: the
// new data object it would read is dropped, the drain logs the cut once and the player keeps
// its name, position and id. The next whole create message is read as usual.
TEST_F(WorldRoadTest, ACutCreateMessageLeavesThePlayerNamedTheHeroWithWhatItHeld) {
    constexpr uint64_t kNamed = kRoadHero + 6;
    json script = Road("");
    json enter = script["lists"]["enter_map"][0];  // the road's 30, here naming the player
    ASSERT_EQ(enter.value("opcode", 0), 30);
    enter["fields"][0][1] = kNamed;
    auto create = [&](const char* name, const json& at) {
        return json{{"step", "player_create"}, {"guid", kNamed}, {"name", name}, {"position", at}};
    };
    json cut = create("Dee", json::array({30.0, 0.0, 40.0}));
    cut["cut"] = 1;  // ends inside the appearance count, after the name and the position
    script["switches"]["cut_create"] = {
        {"append", json::array({create("Cy", json::array({12.0, 0.0, 22.0})), enter, cut,
                                nettest::AwaitGoAhead(1),  // once the test has read the player after the cut
                                create("Eve", json::array({14.0, 0.0, 24.0}))})}};
    script["switch"] = "cut_create";
    nettest::ScriptedPeer peer(script.dump());
    EnterWorld(peer);
    Walk(peer);
    const auto named = [&] { return app->GetController<PlayerController>(ObjGUID(kNamed)); };
    ASSERT_TRUE(PumpUntil([&] { return log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception") > 0; }))
        << peer.Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception"), 1u);
    ASSERT_NE(named(), nullptr);
    ASSERT_NE(named()->player(), nullptr);
    EXPECT_EQ(Hero::Instance().Guid(), ObjGUID(kNamed));
    EXPECT_EQ(named()->player()->Name(), "Cy");
    EXPECT_EQ(named()->player()->GetNetPosition(), (plaf::Vector3{12, 0, 22}));
    EXPECT_EQ(named()->player()->Guid(), ObjGUID(kNamed));
    for (int frame = 0; frame < 10; ++frame) Frame();
    ASSERT_TRUE(nettest::SendGoAhead(*session, 1));

    ASSERT_TRUE(PumpUntil([&] { return named() && named()->player() && named()->player()->Name() == "Eve"; }))
        << peer.Output();
    EXPECT_EQ(named()->player()->GetNetPosition(), (plaf::Vector3{14, 0, 24}));
    EXPECT_EQ(named()->player()->Guid(), ObjGUID(kNamed)) << "a replaced data object keeps the id";
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_NE(named(), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception"), 1u);
    EXPECT_TRUE(disconnects.empty());
}

} // namespace
} // namespace handlertest
