/*
 * Runs scripted network cases through a real client session and checks the events and windows each
 * one leaves. Play first turns the whole case list into a JSON script for the peer, then walks the
 * same list on the client side, so both sides stay in step by index. The journal is the shared
 * state: the bus handler appends to it, and the wait for a case ends on that case's marker line.
 * The constructor installs the modules and argument formatters that make events and window
 * arguments comparable as text.
 */
#include "handlers/InstancePeerSupport.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "app/ObjGUID.h"
#include "features/activities/ActivitiesModule.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "ui/FormArgText.h"
#include "ui/UiModule.h"
#include "ui/WindowDump.h"

namespace instancetest {

namespace {

constexpr uint16_t kMarkerOpcode = 841;  // SMSG_SPIDERHATACH_STOP: OnSpiderHatachEnd (85) [u32]

// Must equal what EventLine yields for the marker's event: index 2 gives "85 uid 0: u32 900002".
std::string MarkerLine(size_t index) { return "85 uid 0: u32 " + std::to_string(900000 + index); }

std::string EventLine(const MPEventArgs& e) {
    std::string line = std::to_string(static_cast<int>(e.Type)) + " uid " + std::to_string(e.UID);
    for (size_t i = 0; i < e.m_Params.size(); ++i) line += (i ? ", " : ": ") + CodeShare::FormArgText(e.m_Params[i]);
    return line;
}

// The text of the arguments label that follows the window's entry in the dump.
std::string DumpedArgs(const std::string& dump, const std::string& window) {
    // The space before the name and " kind=" after it keep a window from matching another whose
    // name merely contains its own.
    const size_t entry = dump.find(" " + window + " kind=");
    if (entry == std::string::npos) return "<not in the dump>";
    const std::string tag = "[Label \"";
    const size_t label = dump.find(tag, entry);
    if (label == std::string::npos) return "<no label>";
    const size_t start = label + tag.size();
    return dump.substr(start, dump.find("\"]\n", start) - start);
}

} // namespace

std::string Body::Hex() const {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // High half first, so byte 0x4a becomes "4a".
    for (uint8_t b : mBytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

PeerCaseTest::PeerCaseTest()
    : tables({{"GlobalValue", nlohmann::json::array({{{"Id", 199}, {"value", kDragonType}}})}}) {
    UiModule::Install();
    ActivitiesModule::Install();
    CodeShare::RegisterFormArgText(std::type_index(typeid(ObjGUID)), [](const std::any& v) {
        return "guid " + std::to_string(std::any_cast<ObjGUID>(v).value);
    });
    CodeShare::RegisterFormArgText(std::type_index(typeid(plaf::Vector3)), [](const std::any& v) {
        // Dropping four characters from each component's text removes a type word and its space,
        // so only the numbers stand between the brackets.
        const auto p = std::any_cast<plaf::Vector3>(v);
        return "vec3(" + CodeShare::FormArgText(p.x).substr(4) + ", " + CodeShare::FormArgText(p.y).substr(4) + ", " +
               CodeShare::FormArgText(p.z).substr(4) + ")";
    });
}

// Clears the formatters under the same two type keys the constructor used.
PeerCaseTest::~PeerCaseTest() {
    CodeShare::RegisterFormArgText(std::type_index(typeid(ObjGUID)), nullptr);
    CodeShare::RegisterFormArgText(std::type_index(typeid(plaf::Vector3)), nullptr);
    ActivitiesModule::Uninstall();
}

void PeerCaseTest::Play(const std::vector<Case>& cases) {
    nlohmann::json steps = nlohmann::json::array({{{"step", "expect"}, {"opcode", 9}}});
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case waits for its own request, so its message cannot arrive while the previous
        // case is still being checked.
        steps.push_back({{"step", "expect"}, {"opcode", 18}});
        // The message and its marker in one write: no frame (no clock step) runs between them,
        // so a case's effects are checked as the message left them.
        steps.push_back({{"step", "send"}, {"opcode", cases[i].opcode}, {"payload_hex", cases[i].body.Hex()}, {"flush", false}});
        steps.push_back({{"step", "send"}, {"opcode", kMarkerOpcode},
                         {"fields", nlohmann::json::array({{"u32", 900000 + i}})}});
    }
    steps.push_back({{"step", "wait_close"}});
    nettest::ScriptedPeer peer(nlohmann::json{{"steps", steps}}.dump());
    nettest::Client client;
    client.bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { journal.push_back(EventLine(e)); });
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Runs before the journal and windows are cleared, so events or windows it causes directly
        // are not counted for the case.
        if (beforeCase) beforeCase(c);
        journal.clear();
        Main().ClearForms();
        client.session->SendGetCharacterList();
        const std::string marker = MarkerLine(i);
        // A frame is stepped before each look at the journal; the empty check guards back().
        const bool done = client.PumpUntil([&] {
            driver->Step(1.0 / 30);
            return !journal.empty() && journal.back() == marker;
        });
        ASSERT_TRUE(done) << c.name << "\n" << peer.Output();
        journal.pop_back();
        EXPECT_EQ(journal, c.events) << c.name;
        const std::vector<CodeShare::Form*> windows = Main().Entries();
        if (c.window.empty()) {
            EXPECT_TRUE(windows.empty()) << c.name << "\n" << CodeShare::WindowDump::Dump();
            continue;
        }
        // For "Shop: u32 5" the name is "Shop", and skipping two more characters leaves "u32 5".
        // Without a colon the whole text is the name and the expected arguments are empty.
        const std::string name = c.window.substr(0, c.window.find(':'));
        ASSERT_EQ(windows.size(), 1u) << c.name;
        EXPECT_EQ(windows[0]->GetGameObject()->Name(), name) << c.name;
        const std::string args = c.window.size() > name.size() + 2 ? c.window.substr(name.size() + 2) : "";
        EXPECT_EQ(DumpedArgs(CodeShare::WindowDump::Dump(), name), args) << c.name;
    }
    Main().ClearForms();
    // The script ends in wait_close, so the session is shut down before Finish is asked for the
    // peer's result.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace instancetest
