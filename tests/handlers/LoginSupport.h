// The login road's fixture: the window test fixture (fake clock, frames, bus, UI root) with the
// application root (AppGame), a game session, the reconnect manager, the legacy session with its character handler and the
// filled opcode table, text rows for the login texts, a waiting box and a "RoleSelectorForm"
// template, the error text of code 9, and records of the events, prompts and error codes.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/ReconnectManager.h"
#include "net/XGameSession.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"

namespace handlertest {

// One character record as the list reply carries it (the row codec: 7-bit string counts).
struct CharacterRecord {
    uint32_t id = 0;
    std::string name;
    uint8_t career = 1;
    uint32_t level = 1;
};
std::vector<uint8_t> WriteCharacters(const std::vector<CharacterRecord>& records);

NetPacketPtr Packet(uint16_t opcode, const std::vector<uint8_t>& payload);

class LoginTest : public uitest::UiTest {
protected:
    // `extraTables`: more rows for the table database (maps, ...).
    explicit LoginTest(std::vector<fixtures::TableValues> extraTables = {});
    ~LoginTest() override;

    // Frames with the session's drain until `done` holds or `seconds` of real time pass.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0);
    // Drain and dispatch in one frame.
    void Frame();
    // Frames that leave the fake clock where it is, until `done` holds or `seconds` of real
    // time pass (transfers on other threads).
    bool WaitReal(const std::function<bool()>& done, double seconds = 10.0);
    // The main stack's part of the window dump.
    std::string MainStack() const;
    std::vector<std::string> CharacterNames() const;
    size_t EventsOf(MPETypes type) const;
    const MPEventArgs* LastEvent(MPETypes type) const;

    std::unique_ptr<uitest::UiTables> tables;
    AppGame* app = nullptr;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<ReconnectManager> reconnect;
    std::unique_ptr<XGameSession> legacy;
    std::unique_ptr<GameSessionHandler> handler;
    std::vector<MPEventArgs> events;
    std::vector<std::string> prompts;
    std::vector<int32_t> errorCodes;
    std::vector<int32_t> disconnects;
};

} // namespace handlertest
