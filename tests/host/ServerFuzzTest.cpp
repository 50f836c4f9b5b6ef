// The installed client on the main job's site (its tables: the windows, the activity
// prototypes and the form rows are there), in the world under the game server's fuzzing step.
// First the window rounds: the bag and bank capacities (340) with an extreme value in one
// field at a time, each followed by a friend application (349: its list request 346, answered
// by the road, opens the friends window) and then this test's own way to the windows that walk
// those containers: the warehouse through its keeper, the chat panel's props tab and the
// friends window from the button menu. Then opening tips (786) with an extreme time, length or
// activity, each shown for some frames. Then the bag rounds: the hero entered with 255 extension
// bags, and each round adds 200 more (88) before this test opens the bag window and its
// extension-bag window, which must open within 2 s of the client's frames. Then the last mark,
// at which this test reads the rounds' reports from the log before it sends the go-ahead that
// the fuzzing waits for, so that the rounds' reports are those of the messages before that
// mark, however slow the client is. Then 6,000 mutated bodies of every server opcode of the
// client's declaration, seeded by a setting (a fixed seed by default), a third of those of an
// opcode the road sends with typed fields an extreme value in one integer field. The client
// stays connected and keeps answering, and each message it refuses costs at most one report
// in its log.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>

#include "app/AppTime.h"
#include "features/items/ItemStorage.h"
#include "host/InstalledClient.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/QuotedText.h"
#include "ui/UiScript.h"
#include "world/Hero.h"
#include "world/PlayerDef.h"

namespace hosttest {
namespace {

using nlohmann::json;

// The fuzzing's seed and its opcode list are settings of the test, so that a run over many
// seeds, or with a name added to a copy of the opcode list, needs no change here:
//   SERVER_FUZZ_SEED      the seed (default 86)
//   SERVER_FUZZ_OPCODES   a copy of src/net/GameOpcode.h whose server opcodes are fuzzed
//   SERVER_FUZZ_LOG       a file the fuzzing's log is copied to (a JSON line per message:
//                         its opcode, mutation and body), for replaying a find
// Its verdict holds for every seed: what the client must do with each message does not hang
// on the order the seed gives them.
constexpr int kDefaultSeed = 86;
constexpr int kMessages = 6000;
// The marker of the fuzzing step's end, and the mark of each window round (its start) and the
// last one after them (the base plus the marks still to come), both time syncs
// (tests/peers/game_server.py).
constexpr int32_t kMarkerZone = 12345;
constexpr int64_t kMarkerStart = 1234567890;
constexpr int32_t kSequenceZone = 23456;
constexpr int64_t kSequenceStart = 1234567891;
constexpr uint64_t kApplicant = 281517926383642;  // "Di", no friend of the hero
// The extension bags of the hero's create message, and those each bag round adds (88), all of
// a full bag's cells; the bag rounds, one for each extreme of the round's own 88.
constexpr uint32_t kFullBag = ItemStorage::kBagSize;
constexpr size_t kCreatedBags = 255;
constexpr int kAddedBags = 200;
constexpr int64_t kBagRounds = 3;

class ServerFuzzTest : public InstalledClient {};

int Seed() {
    const char* seed = std::getenv("SERVER_FUZZ_SEED");
    return seed && *seed ? std::atoi(seed) : kDefaultSeed;
}

// A log line's opcode when it names one ("opcode[N]" or "Opcode[N]"), else -1.
int OpcodeOf(const std::string& text) {
    static const std::regex named(R"([Oo]pcode\[(\d+)\])");
    std::smatch m;
    return std::regex_search(text, m, named) ? std::stoi(m[1]) : -1;
}

json Field(const char* type, const json& value) { return json::array({type, value}); }

json Send(int opcode, const json& fields) { return {{"step", "send"}, {"opcode", opcode}, {"fields", fields}}; }

// The first step of the road's list `name` that `pick` accepts, and the one after it when
// `andNext`.
json RoadSteps(const json& road, const std::string& name, const std::function<bool(const json&)>& pick, bool andNext = false) {
    const json& list = road["lists"][name];
    for (size_t i = 0; i < list.size(); ++i)
        if (pick(list[i])) return andNext ? json::array({list[i], list.at(i + 1)}) : json::array({list[i]});
    ADD_FAILURE() << "the road's list " << name << " has no such step";
    return json::array();
}

TEST_F(ServerFuzzTest, MutatedBodiesOfEveryServerOpcodeLeaveTheClientConnectedAndAnswering) {
    // The warehouse keeper of the road beside the hero, and the answer to a tap on him (733)
    // that opens his window; the road's activity switched on with its opening tip.
    const json road = WorldRoad();
    const json keeper = RoadSteps(road, "r2_warehouse", [](const json& s) { return s["step"] == "creature_create"; });
    const json tapped = RoadSteps(road, "r2_warehouse", [](const json& s) { return s.value("opcode", 0) == 733; }, true);
    ASSERT_EQ(keeper.size(), 1u);
    ASSERT_EQ(tapped.size(), 2u);
    const uint64_t keeperGuid = keeper[0]["guid"];

    // The friend application (its list request answered by the road's auto_rpc opens the
    // friends window, the first time), the mark, and this test's refusal of the application
    // (350) with its answer.
    const json application = Send(349, json::array({Field("u64", kApplicant), Field("string", "Di")}));
    const json mark = {{"step", "mark"}};
    const json refused = {{"step", "expect"}, {"opcode", 350}, {"rpc", true}, {"timeout", 30}, {"ignore", "all"}};
    const json answered = {{"step", "reply_rpc"}, {"fields", json::array()}};
    // Each capacity: the application, then the mark at which this test opens its windows; the
    // keeper's tap is answered, and the application's refusal, its last step, ends the round.
    json capacities = {{"state", Send(340, json::array({Field("u32", 60), Field("u32", 64)}))}};
    capacities["then"] = json::array({application, mark});
    for (const json& step : tapped) capacities["then"].push_back(step);
    capacities["then"].push_back(refused);
    capacities["then"].push_back(answered);
    const json tips = {{"state", Send(786, json::array({Field("u8", 1), Field("now_s", 0), Field("u32", 3600)}))},
                       {"then", json::array({{{"step", "sleep"}, {"seconds", 0.2}}})}};
    // The hero enters with 255 extension bags of a full bag's cells; each round adds many more
    // (88), then the application's box and the mark at which this test opens the bag window and
    // its extension-bag window, and its refusal ends the round.
    json bags = {{"state", Send(88, json::array({Field("u32", kFullBag)}))}, {"then", json::array()}};
    for (int i = 0; i < kAddedBags; ++i) bags["then"].push_back(Send(88, json::array({Field("u32", kFullBag)})));
    for (const json& step : {application, mark, refused, answered}) bags["then"].push_back(step);

    // Left out: the server messages whose accepted forms end the session or send the client
    // back to its login screen, which it then obeys: the kick (8), the character login reply
    // (21: its entering wait logs out when no world entry follows), the character logout
    // reply (23) and the offline escrow reply (859: a log-out 5 s later); of the create
    // messages (62) those of the hero, whose unreadable forms close the session: the road's
    // hero, and whichever id a fuzzed map entry (30) names as the hero's from then on.
    json fuzz = {{"step", "fuzz"},
                 {"seed", Seed()},
                 {"count", kMessages},
                 {"exclude", {8, 21, 23, 859}},
                 {"spare_hero_create", true},
                 {"log", "fuzz.jsonl"},
                 {"sequences", json::array({capacities, tips, bags})},
                 // The last mark, and this test's go-ahead once it has read the rounds'
                 // reports: no fuzzed body comes before.
                 {"before_bodies", json::array({mark, AwaitGoAhead(1)})}};
    if (const char* opcodes = std::getenv("SERVER_FUZZ_OPCODES"); opcodes && *opcodes) fuzz["opcode_file"] = opcodes;
    json steps = keeper;
    for (const json& step : road["lists"]["activity_tips"]) steps.push_back(step);
    steps.push_back(fuzz);
    json script = InTheWorldThen(steps);
    ChangeSteps(script, "hero_create",
                [](json& hero) { hero["containers"]["bag_ex"] = json(kCreatedBags, json::array({kFullBag, json::array()})); });
    ASSERT_NO_FATAL_FAILURE(StartOnMainJobSite(script));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    log.Clear();

    // At each mark: the warehouse from the keeper's window, the chat panel's props tab (from
    // its face button) and the friends window from the button menu, each closed again; last the
    // application's box, refused (its right button).
    const std::string open = "tap-creature " + std::to_string(keeperGuid) +
                             " 15\n"
                             "wait-window NpcMutifunctionChatForm 5\n"
                             "click NpcMutifunctionChatForm/bg/buttons/1000\n"
                             "wait-window CangKuWindow 5\n"
                             "click CangKuWindow/btnClose\n"
                             "wait-closed CangKuWindow 5\n"
                             "click NpcMutifunctionChatForm/bg/close\n"
                             "wait-closed NpcMutifunctionChatForm 5\n"
                             "click MainWindow/actions/chatPanel\n"
                             "wait 0.3\n"
                             "click MainWindow/chatPanel/chat/input/face\n"
                             "click MainWindow/chatPanel/chat/right/propsTab\n"
                             "click MainWindow/chatPanel/chat/right/close\n"
                             "click MainWindow/chatPanel/close\n"
                             "wait 0.3\n"
                             "click MainWindow/menu/buttons/OpenFriendWindow\n"
                             "wait-window QIR_FriendsTableForm 5\n"
                             "click QIR_FriendsTableForm/btnClose\n"
                             "wait-closed QIR_FriendsTableForm 5\n"
                             "click MessageBox/ButtonPanel/btn_confirm\n";
    // At each mark of the bag rounds (the last ones): the bag window and its extension-bag
    // window, which must open within 2 s of the client's frames (each counted at its frame rate:
    // a frame that builds the windows takes a second of real time in a sanitizer build on a
    // busy machine), the bag window's cells no more than the bag's and the six kept bags', then
    // both closed and the application refused.
    const std::string openBags = "click MainWindow/menu/buttons/OpenBagForm\n"
                                 "wait-window RoleBagForm 2\n"
                                 "click RoleBagForm/btnExpand\n"
                                 "wait-window EXBagForm 2\n";
    const std::string closeBags = "click EXBagForm/btnClose\n"
                                  "wait-closed EXBagForm 5\n"
                                  "click RoleBagForm/btnClose\n"
                                  "wait-closed RoleBagForm 5\n"
                                  "click MessageBox/ButtonPanel/btn_confirm\n";
    const auto began = std::chrono::steady_clock::now();
    const auto now = [began] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    CodeShare::UiScript ui({[this] { Frame(); }, now});
    // The marks count down to the last one (0 to come), which follows the rounds.
    size_t rounds = 0;
    for (int64_t seen = -1;; ++rounds) {
        int64_t left = seen;
        ASSERT_TRUE(PumpUntil(
            [&] {
                left = AppTime::StartServerTime() - kSequenceStart;
                return AppTime::OffsetServerTZ() == kSequenceZone && left != seen;
            },
            60))
            << "no mark after the one with " << seen << " to come\n" << game->Output() << LogText();
        seen = left;
        if (left == 0) break;
        if (left > kBagRounds) {
            ASSERT_TRUE(ui.RunText(open)) << "at the mark with " << left << " to come: " << ui.Error() << "\n" << LogText();
            continue;
        }
        const double opening = now();
        const CodeShare::UiScript::Clock frames = FrameClock();
        CodeShare::UiScript bagUi(frames);
        ASSERT_TRUE(bagUi.RunText(openBags)) << "at the mark with " << left << " to come: " << bagUi.Error() << "\n" << LogText();
        EXPECT_LT(frames.now(), 2.0) << "the bag windows, at the mark with " << left << " to come (" << frames.now() * kFrameRate
                                     << " frames, " << now() - opening << " s)";
        const ItemStorage* storage = Hero::Instance().GetItemStorage();
        ASSERT_NE(storage, nullptr);
        EXPECT_LE(storage->GetBagCapacity(), kFullBag * (1 + PlayerDef::BagExCountMax)) << "the bag window's cells";
        ASSERT_TRUE(ui.RunText(closeBags)) << "at the mark with " << left << " to come: " << ui.Error() << "\n" << LogText();
    }
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetExBagSize(), PlayerDef::BagExCountMax);

    // At the last mark the client has handled every message of the rounds and no fuzzed body
    // yet. The windows read the capacities as the client holds them: the rounds' only reports
    // are the capacities' own, one line for each field out of range, the tips' times beyond a
    // span, and the one refusal of the extension bags beyond the last kind.
    std::string roundReports;
    size_t capacityWarnings = 0, bagWarnings = 0;
    for (const plaf::LogEntry& entry : log.Entries()) {
        if (entry.level == plaf::LogLevel::Info) continue;
        const bool warning = entry.level == plaf::LogLevel::Warning;
        if (warning && entry.text.rfind("SMSG_SEND_PACKAGE_MSG: ", 0) == 0) ++capacityWarnings;
        else if (warning && entry.text == "SMSG_ADD_ITEM_BAGEX: extension bag count 7 lies outside 0..6, taken as 6") ++bagWarnings;
        else if (!warning || entry.text.rfind("SMSG_GAME_PALY_PROMPT: tip time ", 0) != 0) roundReports += entry.text + "\n";
    }
    EXPECT_EQ(roundReports, "") << "reports of the window rounds beside the capacities' own";
    EXPECT_LE(capacityWarnings, rounds);
    EXPECT_EQ(bagWarnings, 1u);
    ASSERT_NO_FATAL_FAILURE(SendGoAhead(1));

    const bool handledAll = PumpUntil(
        [] { return AppTime::OffsetServerTZ() == kMarkerZone && AppTime::StartServerTime() == kMarkerStart; }, 120);
    if (const char* keep = std::getenv("SERVER_FUZZ_LOG"); keep && *keep) {
        std::error_code failed;
        std::filesystem::copy_file(game->Path("fuzz.jsonl"), keep, std::filesystem::copy_options::overwrite_existing, failed);
        EXPECT_FALSE(failed) << "the fuzz log not copied to " << keep << ": " << failed.message();
    }
    ASSERT_TRUE(handledAll)
        << "the client did not handle the fuzzing's last message\n" << game->Output() << LogText();
    const std::vector<plaf::LogEntry> lines = log.Entries();
    // Still on the first connection, and a ping after the fuzzing is answered: its pong puts
    // the server clock back near the device's.
    ASSERT_TRUE(PumpUntil([&] { return game->Output().find("FUZZED") != std::string::npos; }, 30)) << game->Output();
    EXPECT_TRUE(PumpUntil([] { return std::llabs(AppTime::OffsetServerTime()) < 60000; }, 10));
    EXPECT_TRUE(GameSession::Instance()->IsRunning());
    // The opening tips reached the activities (the road's is switched on): a time beyond any
    // clock is reported.
    EXPECT_GE(log.CountContaining(plaf::LogLevel::Warning, "SMSG_GAME_PALY_PROMPT"), 1u) << "no tip's time was reported";
    for (const json& r : GameRecords()) EXPECT_EQ(r.value("conn", 1), 1) << r.dump();

    // Each refusal is one report on one line: no opcode gives more warning or error lines than
    // it had messages. The drain's report of a failed handler comes with its stack line.
    std::map<int, int> sent;
    std::map<int, std::string> replays;  // the fuzz log's lines of each opcode, cut short
    std::ifstream fuzzLog(game->Path("fuzz.jsonl"));
    for (std::string line; std::getline(fuzzLog, line);) {
        const int opcode = json::parse(line).value("opcode", -1);
        ++sent[opcode];
        replays[opcode] += line.substr(0, 300) + "\n";
    }
    std::map<int, std::string> reports;  // the lines naming each opcode
    std::map<int, int> counts;
    size_t refusals = 0;
    for (const plaf::LogEntry& entry : lines) {
        if (entry.level == plaf::LogLevel::Info || entry.text.rfind("  at ", 0) == 0) continue;
        // A request of the client's own that the fuzzing server leaves unanswered times out
        // ("RPC Invoke opcode[N] failed, 1."): not a refused message, and how many of them
        // fall inside the run depends on the machine's speed.
        if (entry.text.rfind("RPC Invoke opcode[", 0) == 0) continue;
        ++refusals;
        EXPECT_TRUE(std::none_of(entry.text.begin(), entry.text.end(),
                                 [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
            << "a raw control byte in the line: " << plaf::OneLineText(entry.text);
        int opcode = OpcodeOf(entry.text);
        if (opcode < 0) continue;
        ++counts[opcode];
        reports[opcode] += entry.text + "\n";
    }
    size_t messages = 0;
    for (const auto& [opcode, count] : sent) messages += count;
    EXPECT_LE(refusals, messages);
    for (const auto& [opcode, count] : counts)
        EXPECT_LE(count, sent[opcode]) << "opcode " << opcode << ":\n" << reports[opcode] << "its messages:\n" << replays[opcode];
}

} // namespace
} // namespace hosttest
