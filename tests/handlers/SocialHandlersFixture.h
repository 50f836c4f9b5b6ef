// The scene of the guild, trade and duel handler tests: the hero and other players made by
// the registry (the player controller fixture), the windows from the built-in archive (the
// message box and the trade and duel placeholders) with small test windows for the
// power-saving screen and the other player's detail window, the UI texts the handlers show,
// and the floating prompts recorded in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "control/PlayerControllerFixture.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerTestPackets.h"
#include "net/PeerHarness.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/UIMainLayer.h"
#include "ui/WindowDump.h"

namespace socialtest {

class KindForm : public CodeShare::Form {
public:
    int kind = 0;
    CodeShare::FormType GetFormType() const override;
};

class SocialHandlersTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    // The UI texts by id; a test adds its own before SetUp.
    virtual std::map<uint32_t, std::string> Texts() const { return {}; }

    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    static MessageBox* Box() { return dynamic_cast<MessageBox*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_MEESAGEBOX)); }
    static std::string Dump() { return CodeShare::WindowDump::Dump(); }
    // The message box is open.
    static bool BoxShown() { return Box() && !Box()->IsClosed(); }
    // A client session with the full handler table, connected to the scripted game server on
    // 127.0.0.1 that plays the named script.
    struct PeerSession {
        explicit PeerSession(const std::string& script);
        nettest::ScriptedPeer peer;
        nettest::Client client;
        GameSessionHandler handler;
    };
    // Presses a button of the message box through the UI script ("btn_confirm" is the first).
    static bool Press(const std::string& button);
    // Runs a message through the table and delivers the events it posted.
    SessionHandleStatus Run(handlertest::Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }

    PacketHandlerTable table;
    std::vector<std::string> prompts;
    std::map<std::string, plaf::Ref<plaf::GameObject>> windows;
};

} // namespace socialtest
