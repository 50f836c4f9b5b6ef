// Reconnecting in the installed client: a drop in the world and the reconnect that carries
// the login reply's token, refused tries 2 s apart and the reconnect dialog (also over the
// character login's waiting box), a hero's create message that cannot be read, and the GM
// check for the character chosen.
#include <memory>
#include <vector>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "control/GameState.h"
#include "host/InstalledClient.h"
#include "net/PeerHarness.h"
#include "net/ReconnectManager.h"
#include "peers/AccountServicePeer.h"
#include "platform/Clock.h"
#include "ui/UIMainLayer.h"
#include "ui/WindowDump.h"

namespace hosttest {
namespace {

using nlohmann::json;

// The world road's first connection without its walk: login, character list, character
// login and map entry; then the server resets the connection.
json DroppedInTheWorld() { return InstalledClient::InTheWorldThen(json::array({{{"step", "close"}, {"rst", true}}})); }

// The world road's first connection up to the character login (9, 10, 18, 19 and 20), where
// the server closes the connection without an answer.
json DroppedAtTheCharacterLogin() {
    json script = InstalledClient::WorldRoad();
    json steps = json::array();
    for (const json& step : script["connections"][0]) {
        steps.push_back(step);
        if (step.is_object() && step.value("step", "") == "expect" && step.value("opcode", 0) == 20) break;
    }
    steps.push_back({{"step", "close"}});
    script["connections"] = json::array({steps});
    return script;
}

// The road's hero ("Ann" of tests/peers/world_road.json).
constexpr uint64_t kRoadHero = 281517926383625;

// The world road's first connection into the map up to the hero's create message (62), cut
// to `length` bytes, with the map entry's 44 behind it; then the client must close.
json CutHeroCreate(size_t length) {
    json script = InstalledClient::WorldRoad();
    auto isStep = [](const json& step, const char* kind) { return step.is_object() && step.value("step", "") == kind; };
    json steps = json::array(), mapEntry = json::array(), answered;
    for (json step : script["lists"]["enter_map"]) {
        if (isStep(step, "send") && step.value("opcode", 0) == 44) answered = step;
        if (!mapEntry.empty() && isStep(mapEntry.back(), "hero_create")) continue;
        if (isStep(step, "hero_create")) step["cut_to"] = length;
        mapEntry.push_back(step);
    }
    for (const json& step : script["connections"][0]) {
        if (step == "enter_map") break;
        steps.push_back(step);
    }
    for (const json& step : mapEntry) steps.push_back(step);
    steps.push_back(answered);
    steps.push_back({{"step", "wait_close"}});
    script["connections"] = json::array({steps});
    return script;
}

class InstalledReconnectTest : public InstalledClient {
protected:
    std::vector<json> Logins() const {
        std::vector<json> logins;
        for (const json& r : GameRecords())
            if (r.value("opcode", -1) == 9) logins.push_back(r);
        return logins;
    }
    // The reconnect dialog is the open top window: text 121, buttons 802 and 800.
    void ExpectReconnectDialog() const {
        CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->TopForm(), nullptr);
        EXPECT_EQ(main->TopForm()->GetGameObject()->Name(), "MessageBox");
        EXPECT_FALSE(main->TopForm()->IsClosed());
        const std::string dump = CodeShare::WindowDump::Dump();
        for (const char* text : {"\"Cannot connect to the network.\"", "\"Try again\"", "\"Back\""})
            EXPECT_NE(dump.find(text), std::string::npos) << text << "\n" << dump;
    }
    size_t Logged(plaf::LogLevel level, const std::string& part) const { return log.CountContaining(level, part); }
};

TEST_F(InstalledReconnectTest, ADropInTheWorldReconnectsWithTheLoginReplysToken) {
    json script = DroppedInTheWorld();
    script["connections"].push_back("reconnect");  // checks the token and its flag, then enters again
    ASSERT_NO_FATAL_FAILURE(Start(script));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());

    ASSERT_TRUE(PumpUntil([&] { return HasReceived(2, 33); })) << LogText();
    std::vector<json> logins = Logins();
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[0]["decoded"]["token_was_sent"]) << "the first login carries the account token";
    EXPECT_EQ(logins[1]["decoded"]["token_hex"], "5eed7031c0de") << "message 10's token";
    EXPECT_TRUE(logins[1]["decoded"]["token_was_sent"]);
    EXPECT_FALSE(HasReceived(2, 18)) << "the chosen character again, without the list";
    EXPECT_TRUE(HasReceived(2, 20));
    EXPECT_TRUE(PumpUntil([] { return GameState::Instance().IsInWorld; })) << LogText();
}

TEST_F(InstalledReconnectTest, ThreeRefusedTriesTwoSecondsApartOpenTheReconnectDialog) {
    ASSERT_NO_FATAL_FAILURE(Start(DroppedInTheWorld()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(game->Finish()) << game->Output();  // the peer has closed its port
    ReconnectManager* reconnect = ReconnectManager::Instance();
    ASSERT_NE(reconnect, nullptr) << "the installed modules' manager";

    // Judged by the manager's clock around the frames, not by how long they take: the frames
    // that delivered a close to the manager (the drop, then each refused try's) and those that
    // made a try, each with its start and end and the start of the frame before it.
    struct Span {
        double before, start, end;
    };
    auto closes = std::make_shared<int>(0);
    MPEventManager::Instance()->AddEventHandlerOfObj(closes.get(), MPETypes::OnDisconnected,
                                                     [closes](const MPEventArgs&) { ++*closes; });
    std::vector<Span> closed, tried;
    double before = plaf::Clock::AppTime();
    const double deadline = before + 30;
    while (!IsOpen("MessageBox")) {
        ASSERT_LT(plaf::Clock::AppTime(), deadline) << "no reconnect dialog\n" << LogText();
        const int closesBefore = *closes, triesBefore = reconnect->TriesMade();
        const double start = plaf::Clock::AppTime();
        Frame();
        const Span span{before, start, plaf::Clock::AppTime()};
        if (*closes > closesBefore) closed.push_back(span);
        if (reconnect->TriesMade() > triesBefore) tried.push_back(span);
        before = start;
    }
    MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(closes.get());
    ASSERT_EQ(closed.size(), 4u) << "the drop and the three refusals";
    ASSERT_EQ(tried.size(), 3u);
    // Each try 2 s after the close before it, on the first frame past them: the try's frame
    // ends 2 s or more after the close's frame starts, and the frame before it starts less than
    // 2 s after the close's frame ends.
    for (size_t i = 0; i < tried.size(); ++i) {
        EXPECT_GE(tried[i].end - closed[i].start, ReconnectManager::kRetryDelay) << "try " << i + 1;
        EXPECT_LT(tried[i].before - closed[i].end, ReconnectManager::kRetryDelay) << "try " << i + 1;
        EXPECT_LT(tried[i].start, closed[i + 1].end) << "try " << i + 1 << " before its refusal";
    }
    EXPECT_EQ(reconnect->TriesMade(), ReconnectManager::kMaxTries);
    ExpectReconnectDialog();
}

// The character login's waiting box is on top when the tries run out: it gives way to the
// dialog at once, instead of keeping it out until its own time-out logs the player out.
TEST_F(InstalledReconnectTest, ADropAtTheCharacterLoginShowsTheDialogOnTheFrameAfterTheLastTry) {
    ASSERT_NO_FATAL_FAILURE(Start(DroppedAtTheCharacterLogin()));
    ASSERT_NO_FATAL_FAILURE(EnterWithCharacter());
    ASSERT_TRUE(PumpUntil([&] { return HasReceived(1, 20); })) << LogText();
    ASSERT_TRUE(game->Finish()) << game->Output();  // the peer has closed its port
    EXPECT_TRUE(IsOpen("WaitingBox")) << "the character login waits";

    ASSERT_TRUE(PumpUntil([&] { return Logged(plaf::LogLevel::Warning, "Reconnect failed after 3 tries.") > 0; }, 20))
        << LogText();
    Frame();  // the failure's event is delivered
    ASSERT_NO_FATAL_FAILURE(ExpectReconnectDialog());
    EXPECT_FALSE(IsOpen("WaitingBox"));
    EXPECT_EQ(Logged(plaf::LogLevel::Info, "Reconnect dialog shown."), 1u);
    EXPECT_EQ(Logged(plaf::LogLevel::Info, "refused the window MessageBox"), 0u) << LogText();
    EXPECT_FALSE(HasReceived(1, 33)) << "no map was entered";
}

// A create message of the hero that cannot be read: no world without its hero. The session
// is closed as broken (nothing behind the cut is handled, 44 goes unanswered) and the
// reconnect takes over.
class InstalledCutHeroTest : public InstalledReconnectTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(InstalledCutHeroTest, ACutHeroCreateClosesTheSessionInsteadOfEnteringTheWorld) {
    ASSERT_NO_FATAL_FAILURE(Start(CutHeroCreate(GetParam())));
    ASSERT_NO_FATAL_FAILURE(EnterWithCharacter());
    ASSERT_TRUE(PumpUntil([&] { return Logged(plaf::LogLevel::Info, "Reconnecting to the game server, try 1 of 3.") > 0; }))
        << LogText();
    EXPECT_TRUE(game->Finish()) << "the client closed the connection\n" << game->Output();
    EXPECT_EQ(Logged(plaf::LogLevel::Error, "The hero's create message cannot be read"), 1u) << LogText();
    EXPECT_FALSE(HasReceived(1, 45));
    EXPECT_FALSE(GameState::Instance().IsInWorld);
    AppGame* app = AppGame::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetLocatableController(ObjGUID(kRoadHero)), nullptr) << "no half-made hero";
}

INSTANTIATE_TEST_SUITE_P(Lengths, InstalledCutHeroTest, ::testing::Values(82, 93, 261),
                         [](const ::testing::TestParamInfo<size_t>& info) { return "CutTo" + std::to_string(info.param); });

TEST_F(InstalledReconnectTest, TheGmCheckAsksForTheChosenCharacter) {
    ASSERT_NO_FATAL_FAILURE(Start(WorldRoad()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    auto checks = [&] {
        std::vector<peertest::AccountServiceRequest> found;
        for (const auto& r : account->Requests())
            if (r.path.rfind("/CheckAllowGM.html", 0) == 0) found.push_back(r);
        return found;
    };
    ASSERT_TRUE(PumpUntil([&] { return !checks().empty(); })) << LogText();
    std::vector<peertest::AccountServiceRequest> found = checks();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].query, (std::vector<std::pair<std::string, std::string>>{{"playerId", "9"}}));
}

} // namespace
} // namespace hosttest
