// Test support for the skill-book windows over the scripted game server on 127.0.0.1: the
// combat module, the prompts shown, the session with the client's handler table, a frame pump,
// the requests the peer received, and the tables a test loads.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/CombatModule.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/ports/PromptPort.h"
#include "handlers/GameSessionHandler.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"

namespace skillbooktest {

class SkillBookPeer {
protected:
    SkillBookPeer() {
        CombatModule::Install();
        PromptBoxMgr::ClearAll();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    ~SkillBookPeer() {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        ShutdownPeer();
        CombatModule::Uninstall();
        PromptBoxMgr::ClearAll();
    }

    // Starts the peer playing tests/peers/`script` and connects; `frame` runs one UI frame.
    void ConnectPeer(const std::string& script, std::function<void()> frame) {
        mFrame = std::move(frame);
        peer = std::make_unique<nettest::ScriptedPeer>(nettest::ReadPeerScript(script));
        session = std::make_unique<GameSession>();
        session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        handler.InitPacketHandlerTable();
        session->ConnectServer("127.0.0.1", peer->Port());
        ASSERT_TRUE(Pump([&] { return !Sent().empty(); })) << peer->Output();
    }
    void ShutdownPeer() {
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    }
    bool Pump(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            session->Update();
            if (mFrame) mFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The requests the peer received as "<opcode>:<payload hex>", pings left out.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const std::string& line : peer->ReadLines("frames.jsonl")) {
            nlohmann::json record = nlohmann::json::parse(line);
            if (!record.contains("opcode") || record["opcode"] == 1) continue;
            out.push_back(std::to_string(record["opcode"].get<int>()) + ":" + record["payload_hex"].get<std::string>());
        }
        return out;
    }
    size_t SentCount(int opcode) const {
        size_t n = 0;
        for (const std::string& s : Sent()) n += s.rfind(std::to_string(opcode) + ":", 0) == 0;
        return n;
    }

    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<GameSession> session;
    GameSessionHandler handler;
    std::vector<std::string> prompts;
    // Last, so the tables go first when the test ends.
    std::unique_ptr<SpellTables> tables;

private:
    std::function<void()> mFrame;
};

} // namespace skillbooktest
