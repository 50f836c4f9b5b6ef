// The map windows' scene with a game session to the scripted game server on 127.0.0.1 that
// records every frame it receives, a hero of career 2 at level 30 on the fixture's town, and
// the floating prompts recorded.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "MapWindowFixture.h"
#include "data/ports/PromptPort.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/JsonParse.h"

namespace maptest {

class MapPeerTest : public MapWindowTest {
protected:
    static constexpr uint32_t kLevelCell = 4, kCareerCell = 31;

    void Connect(const std::string& script) {
        peer = std::make_unique<nettest::ScriptedPeer>(nettest::SkippingBarriers(script));
        session = std::make_unique<GameSession>();
        session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
        session->ConnectServer("127.0.0.1", peer->Port());
        ASSERT_TRUE(PumpUntil([&] { return !Frames(9).empty(); })) << peer->Output();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        PlaceHero(kTown, {100, 0, 50});
        Hero::Instance().SetS32Value(kLevelCell, 30);
        Hero::Instance().SetS32Value(kCareerCell, 2);
    }
    ~MapPeerTest() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        if (!session) return;
        session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer->Finish()) << peer->Output();
    }

    // Pumps the session and steps frames until `done` or the real time runs out.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            session->Update();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Runs frames for a short real time, then waits until the peer has recorded all they sent.
    void Settle(double seconds = 0.2) {
        PumpUntil([] { return false; }, seconds);
        EXPECT_TRUE(nettest::AwaitRecorded(*session, *peer)) << peer->Output();
    }
    // The decoded frames of `opcode` that the server received, in order.
    std::vector<json> Frames(int opcode) const {
        std::vector<json> out;
        for (const std::string& line : peer->ReadLines("frames.jsonl")) {
            json frame = plaf::ParseJson(line);
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame.value("decoded", json()));
        }
        return out;
    }

    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<GameSession> session;
    std::vector<std::string> prompts;
};

} // namespace maptest
