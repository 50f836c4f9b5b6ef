// The installed client in the world under the game server's fuzzing step: about 3,000
// mutated bodies of every server opcode of the client's declaration, with a fixed seed.
// The client stays connected and keeps answering, and each message it refuses costs at most
// one report in its log.
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "app/AppTime.h"
#include "host/InstalledClient.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"

namespace hosttest {
namespace {

using nlohmann::json;

constexpr int kSeed = 86;
constexpr int kMessages = 3000;
// The marker of the fuzzing step's end: its time sync (tests/peers/game_server.py).
constexpr int32_t kMarkerZone = 12345;
constexpr int64_t kMarkerStart = 1234567890;

class ServerFuzzTest : public InstalledClient {};

// A log line's opcode when it names one ("opcode[N]" or "Opcode[N]"), else -1.
int OpcodeOf(const std::string& text) {
    static const std::regex named(R"([Oo]pcode\[(\d+)\])");
    std::smatch m;
    return std::regex_search(text, m, named) ? std::stoi(m[1]) : -1;
}

TEST_F(ServerFuzzTest, MutatedBodiesOfEveryServerOpcodeLeaveTheClientConnectedAndAnswering) {
    // Left out: the server messages whose accepted forms end the session or send the client
    // back to its login screen, which it then obeys: the kick (8), the character login reply
    // (21: its entering wait logs out when no world entry follows), the character logout
    // reply (23) and the offline escrow reply (859: a log-out 5 s later); of the create
    // messages (62) those of the hero, whose unreadable forms close the session.
    json fuzz = {{"step", "fuzz"},          {"seed", kSeed},     {"count", kMessages}, {"exclude", {8, 21, 23, 859}},
                 {"spare_hero_create", true}, {"log", "fuzz.jsonl"}};
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen(json::array({fuzz}))));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    log.Clear();

    ASSERT_TRUE(PumpUntil([] { return AppTime::OffsetServerTZ() == kMarkerZone && AppTime::StartServerTime() == kMarkerStart; },
                          120))
        << "the client did not handle the fuzzing's last message\n" << game->Output() << LogText();
    const std::vector<plaf::LogEntry> lines = log.Entries();
    // Still on the first connection, and a ping after the fuzzing is answered: its pong puts
    // the server clock back near the device's.
    ASSERT_TRUE(PumpUntil([&] { return game->Output().find("FUZZED") != std::string::npos; }, 30)) << game->Output();
    EXPECT_TRUE(PumpUntil([] { return std::llabs(AppTime::OffsetServerTime()) < 60000; }, 10));
    EXPECT_TRUE(GameSession::Instance()->IsRunning());
    for (const json& r : GameRecords()) EXPECT_EQ(r.value("conn", 1), 1) << r.dump();

    // Each refusal is one report on one line: no opcode gives more warning or error lines than
    // it had messages. The drain's report of a failed handler comes with its stack line.
    std::map<int, int> sent;
    std::ifstream fuzzLog(game->Path("fuzz.jsonl"));
    for (std::string line; std::getline(fuzzLog, line);) ++sent[json::parse(line).value("opcode", -1)];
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
        EXPECT_EQ(entry.text.find_first_of("\r\n"), std::string::npos) << "a server's text broke the line: " << entry.text;
        int opcode = OpcodeOf(entry.text);
        if (opcode < 0) continue;
        ++counts[opcode];
        reports[opcode] += entry.text + "\n";
    }
    EXPECT_LE(refusals, static_cast<size_t>(kMessages));
    for (const auto& [opcode, count] : counts)
        EXPECT_LE(count, sent[opcode]) << "opcode " << opcode << ":\n" << reports[opcode];
}

} // namespace
} // namespace hosttest
