// The enhancement requests against the scripted game server: the opcode by the item class,
// the option sent + 1, the flags, and the continuation with the reply or the RPC error.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "net/GameSessionHooks.h"
#include "net/PeerHarness.h"
#include "platform/HookSlot.h"

namespace {

// err starts at -1, a value neither a success (0) nor an uncalled continuation can be mistaken
// for, and calls tells one run from a repeated one.
struct ForgeOutcome {
    int calls = 0;
    int32_t err = -1;
    std::vector<uint8_t> body;
};

// The returned callback writes through a reference, so the outcome must live until the request has
// ended. Its bool argument is dropped because these tests check the error and the body.
std::function<void(NetBuffer&, int32_t, bool)> Record(ForgeOutcome& o) {
    return [&o](NetBuffer& reply, int32_t err, bool) {
        ++o.calls;
        o.err = err;
        o.body = reply.ReadableBytes();
    };
}

} // namespace

// Sends three requests one after another over a single connection. The third gets a close where
// the others get a reply, which shows that a lost connection still runs the continuation, once and
// with a non-zero error.
TEST(GrowthRequests, OpcodeByItemClassOptionPlusOneAndTheContinuationGetsReplyOrError) {
    constexpr uint32_t kAmuletType = 7701;
    plaf::HookFills fills;
    // Makes the opcode choice independent of item tables: kAmuletType is class 2 and goes out as
    // 686, while type 5 below gets class 1 and goes out as 676.
    fills.Fill(GameSessionHooks::Get().ItemClassOfType,
               [](uint32_t type) -> uint32_t { return type == kAmuletType ? 2u : 1u; });
    // The steps are matched in order, so each request below has to be sent in the script's
    // sequence. The first expected message, opcode 9, comes from connecting and not from a call in
    // the test.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 676, "rpc": true, "checks": {"slot_type": 0, "slot": 3, "cost_idx": 0,
            "lucky": false, "protect": false, "on_backpack": true}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u8", 1], ["u32", 4]]},
        {"step": "expect", "opcode": 686, "rpc": true, "checks": {"slot_type": 1, "slot": 12, "cost_idx": 3}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u8", 0]]},
        {"step": "expect", "opcode": 735, "rpc": true, "checks": {"slot_type": 1, "slot": 2, "cost_idx": 2,
            "lucky": true, "protect": false, "on_backpack": true}},
        {"step": "close"}]})");
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));

    ForgeOutcome equip, amulet, wing;
    // Option -1 must arrive as cost_idx 0. The later calls pass 2 and 1 and arrive as 3 and 2.
    client.session->SendEquipForge(0, 3, -1, false, false, true, 5, Record(equip));
    ASSERT_TRUE(client.PumpUntil([&] { return equip.calls > 0; })) << peer.Output();
    EXPECT_EQ(equip.err, 0);
    // The body is the whole reply in little-endian order: u32 0 gives four zero bytes, u8 1 one
    // byte, u32 4 the bytes 4, 0, 0, 0. The leading result code is therefore still there for the
    // continuation to read.
    EXPECT_EQ(equip.body, (std::vector<uint8_t>{0, 0, 0, 0, 1, 4, 0, 0, 0}));

    client.session->SendEquipForge(1, 12, 2, false, false, true, kAmuletType, Record(amulet));
    ASSERT_TRUE(client.PumpUntil([&] { return amulet.calls > 0; })) << peer.Output();
    EXPECT_EQ(amulet.body, (std::vector<uint8_t>{0, 0, 0, 0, 0}));

    client.session->SendWingForge(1, 2, 1, true, false, true, Record(wing));
    ASSERT_TRUE(client.PumpUntil([&] { return wing.calls > 0; })) << peer.Output();
    EXPECT_NE(wing.err, 0) << "the closed connection ends the request with an error";
    EXPECT_EQ(wing.calls, 1);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// Runs the four equipment slot requests from a table, then a wing request that the server answers
// by closing.
TEST(GrowthRequests, SlotRequestsCarrySlotTypeAndSlotAndEndOnAShortConnection) {
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 677, "rpc": true, "checks": {"slot_type": 0, "slot": 4}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u8", 0]]},
        {"step": "expect", "opcode": 678, "rpc": true, "checks": {"slot_type": 1, "slot": 9}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u8", 1]]},
        {"step": "expect", "opcode": 679, "rpc": true, "checks": {"slot_type": 1, "slot": 30}},
        {"step": "reply_rpc", "fields": [["u32", 7]]},
        {"step": "expect", "opcode": 680, "rpc": true, "checks": {"slot_type": 0, "slot": 14}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u8", 2]]},
        {"step": "expect", "opcode": 736, "rpc": true, "checks": {"slot_type": 1, "slot": 2}},
        {"step": "close"}]})");
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));

    // body is the expected raw reply. The third case answers with the u32 7 alone: err is still 0,
    // since a non-zero result code inside a delivered reply is not an RPC error, and the
    // continuation must cope with the shorter body.
    struct Case {
        std::function<void(GameSession&, std::function<void(NetBuffer&, int32_t, bool)>)> send;
        std::vector<uint8_t> body;
    };
    const std::vector<Case> cases = {
        {[](GameSession& s, auto on) { s.SendEquipRegenerate(0, 4, std::move(on)); }, {0, 0, 0, 0, 0}},
        {[](GameSession& s, auto on) { s.SendEquipEvolution(1, 9, std::move(on)); }, {0, 0, 0, 0, 1}},
        {[](GameSession& s, auto on) { s.SendEquipAppend(1, 30, std::move(on)); }, {7, 0, 0, 0}},
        {[](GameSession& s, auto on) { s.SendEquipRestore(0, 14, std::move(on)); }, {0, 0, 0, 0, 2}},
    };
    // Waiting for the answer before the next send keeps the script's order and keeps the local
    // outcome alive while its callback can run.
    for (size_t i = 0; i < cases.size(); ++i) {
        ForgeOutcome o;
        cases[i].send(*client.session, Record(o));
        ASSERT_TRUE(client.PumpUntil([&] { return o.calls > 0; })) << i << peer.Output();
        EXPECT_EQ(o.err, 0) << i;
        EXPECT_EQ(o.body, cases[i].body) << i;
    }
    ForgeOutcome wing;
    client.session->SendWingAppend(1, 2, Record(wing));
    ASSERT_TRUE(client.PumpUntil([&] { return wing.calls > 0; })) << peer.Output();
    EXPECT_NE(wing.err, 0) << "the closed connection ends the request with an error";
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}
