// The installed client on the main job's site (its activity 1, "Devil Square") in the world,
// given an opening tip whose time lies beyond what a TimeSpan holds (786 {1, 10^12 s, 0 s
// left}): the tip counts down to the span's end with one warning naming the message and the
// field, and the client still answers a server request.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>

#include "app/AppTime.h"
#include "app/ServerValue.h"
#include "host/InstalledClient.h"
#include "ui/WindowDump.h"

namespace hosttest::activitytip {
namespace {

using nlohmann::json;

constexpr uint64_t kProbeSn = 4343;

// The seconds the main window's tip cell shows ("time [Label "h:mm:ss"]" after the tips list),
// when it shows one.
std::optional<int64_t> TipSeconds() {
    const std::string dump = CodeShare::WindowDump::Dump();
    const size_t tips = dump.find("activityTips");
    if (tips == std::string::npos) return std::nullopt;
    static const std::regex time(R"re(time \[Label "(\d+):(\d\d):(\d\d)"\])re");
    std::smatch m;
    const std::string rest = dump.substr(tips);
    if (!std::regex_search(rest, m, time)) return std::nullopt;
    return std::stoll(m[1]) * 3600 + std::stoll(m[2]) * 60 + std::stoll(m[3]);
}

class InstalledActivityTipTest : public InstalledClient {};

TEST_F(InstalledActivityTipTest, ATipBeyondATimeSpanCountsDownToTheSpansEndAndTheClientAnswers) {
    const json steps = json::array({
        {{"step", "send"},
         {"opcode", 786},
         {"fields", json::array({json::array({"u8", 1}), json::array({"u64", 1'000'000'000'000}), json::array({"u32", 0})})}},
        Probe(kProbeSn),  // a light-skill query, answered at once
    });
    ASSERT_NO_FATAL_FAILURE(StartOnMainJobSite(InTheWorldThen(steps)));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());

    ASSERT_TRUE(PumpUntil([] { return TipSeconds().has_value(); }, 30)) << CodeShare::WindowDump::Dump() << LogText();
    EXPECT_TRUE(PumpUntil([&] { return Answered(kProbeSn); })) << "no answer to the light-skill query\n" << LogText();

    // What is left to the span's end by the server clock of the frame that showed it (read just
    // before and just after that frame), and a second later a second less.
    const int64_t before = AppTime::RealServerTime();
    Frame();
    const int64_t after = AppTime::RealServerTime();
    const int64_t shown = *TipSeconds();
    EXPECT_GE(shown, servervalue::kMaxSpanSeconds - after - 1);
    EXPECT_LE(shown, servervalue::kMaxSpanSeconds - before + 1);
    EXPECT_TRUE(PumpUntil([&] { return TipSeconds().value_or(shown) < shown; }, 10)) << "the tip counts down";
    const std::string end = std::to_string(servervalue::kMaxSpanSeconds);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning,
                                  "SMSG_GAME_PALY_PROMPT: tip time 1000000000000 lies outside 0.." + end + ", taken as " + end),
              1u)
        << LogText();
}

} // namespace
} // namespace hosttest::activitytip
