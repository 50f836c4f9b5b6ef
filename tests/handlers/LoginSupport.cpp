/*
 * Sets up the client side of a login in one process and gives tests the means to drive and observe
 * it. The constructor loads text rows, builds window templates, creates the application object and
 * the sessions, and attaches recorders to the session, the prompt port and the event bus. Tests
 * then run the frame loops, which drain the session and dispatch until a condition holds or real
 * time runs out. Results are read back from the recorded vectors, the window dump and the
 * character handler. The destructor detaches the recorders and resets the process-wide singletons,
 * so it has to match what the constructor installs.
 */
#include "handlers/LoginSupport.h"

#include <chrono>
#include <thread>

#include "app/AppModule.h"
#include "control/GameState.h"
#include "control/MoveProver.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "hud/HudModule.h"
#include "hud/WaitingBox.h"
#include "ui/WindowDump.h"
#include "frontend/GC_CharacterItem.h"
#include "world/CharacterHandler.h"
#include "world/Hero.h"

namespace handlertest {

namespace {
// Seven bits go out per byte, lowest group first, and a set top bit means that another byte
// follows. The cast drops everything above the low byte, so 300 becomes AC 02, while a count of 0
// is the single byte 00.
void WriteCount7(std::vector<uint8_t>& out, size_t n) {
    while (n >= 0x80) {
        out.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<uint8_t>(n));
}
// Widening to 64 bits before the shift makes the byte order independent of the host: 1001 (0x3E9)
// is written as E9 03 00 00.
template <class T> void WriteLe(std::vector<uint8_t>& out, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(uint64_t(v) >> (8 * i)));
}
// The count is in bytes, not characters, and an empty string still takes one byte for its count.
void WriteString(std::vector<uint8_t>& out, const std::string& s) {
    WriteCount7(out, s.size());
    out.insert(out.end(), s.begin(), s.end());
}
} // namespace

// Records follow each other with no leading count, so an empty vector gives an empty payload. The
// order and width of the writes are the wire layout; a field added or moved here shifts whatever
// is read after it.
std::vector<uint8_t> WriteCharacters(const std::vector<CharacterRecord>& records) {
    std::vector<uint8_t> out;
    for (const CharacterRecord& r : records) {
        WriteLe<uint32_t>(out, r.id);
        WriteString(out, r.name);
        WriteLe<uint32_t>(out, 1001);                 // appearance: character type
        out.insert(out.end(), {1, 2, 3, 4});          // hair type and colour, face, skin
        out.push_back(r.career);
        out.push_back(1);                             // gender
        WriteLe<uint32_t>(out, r.level);
        WriteLe<uint32_t>(out, 0);                    // VIP level
        WriteLe<uint32_t>(out, 0);                    // rebirths
        WriteLe<uint32_t>(out, 0);                    // transfers
        WriteString(out, "");                         // effect items
    }
    return out;
}

NetPacketPtr Packet(uint16_t opcode, const std::vector<uint8_t>& payload) {
    NetPacketPtr p = NetPacket::NewReceived(opcode, static_cast<int>(payload.size()));
    p->Append(payload);
    return p;
}

// The text rows are in place before the HUD and the window templates are created, and the
// recorders come last, when the objects they attach to exist.
LoginTest::LoginTest(std::vector<fixtures::TableValues> extraTables) {
    using uitest::ClientText;
    using uitest::TextRow;
    std::vector<fixtures::TableValues> all{
        {"string_text_list",
         {TextRow(ClientText(125), "The server is full"), TextRow(ClientText(126), "{0} players ahead of you"),
          TextRow(ClientText(128), "Cancel"), TextRow(ClientText(16104), "Waiting Login..."),
          TextRow(ClientText(16105), "Login failed"),
          TextRow(textkey::Make(STRING_TEXT_TYPE::ERROR_TEXT, 9), "No room in the bag")}}};
    for (auto& extra : extraTables) all.push_back(std::move(extra));
    tables = std::make_unique<uitest::UiTables>(all);
    HudModule::Install();
    auto* root = plaf::GameObject::Create("WaitingBox", templates);
    root->AddComponent<plaf::Panel>();
    auto* tips = plaf::GameObject::Create("tips", root);
    auto* box = root->AddComponent<WaitingBox>();
    // The template is built in code, so the component's references are filled by hand here, before
    // it is registered under its name.
    box->loadingSpr = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("spinner", root)->AddComponent<plaf::Sprite>());
    box->tipsLabel = plaf::Ref<plaf::Label>(tips->AddComponent<plaf::Label>());
    AddTemplate("WaitingBox", root);
    AddTestTemplate("RoleSelectorForm", 1);
    AddTestTemplate("LoginForm", 1);

    app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    session = std::make_unique<GameSession>();
    reconnect = std::make_unique<ReconnectManager>();
    legacy = std::make_unique<XGameSession>();
    // The character handler is built on a reference to the legacy session, so that session has to
    // exist first.
    legacy->m_CharacterHandler = std::make_shared<CharacterHandler>(*legacy);
    handler = std::make_unique<GameSessionHandler>();
    handler->InitPacketHandlerTable();
    session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    session->errorCodePrompt = [this](int32_t code, NetBuffer*) { errorCodes.push_back(code); };
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    // The fixture's own address is the key of this subscription; the destructor removes it by the
    // same key.
    bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
        events.push_back(e);
        if (e.Type == MPETypes::OnDisconnected) disconnects.push_back(e.Param<int32_t>(0));
    });
}

// Both the bus handler and the prompt hook capture this fixture, so they go before anything else
// is taken down. The session objects are then freed in reverse order of creation, ahead of the
// modules and singletons.
LoginTest::~LoginTest() {
    bus->RemoveAllMPEventHandlerOfObj(this);
    PromptPort::Get().PopPromptBubblingBox = nullptr;
    handler.reset();
    legacy.reset();
    reconnect.reset();
    session.reset();
    HudModule::Uninstall();
    AppModule::Uninstall();
    Hero::ResetInstanceForTests();
    GameState::NewInstance();
    MoveProver::Instance().SyncMoveSpeed(0, 0);
}

void LoginTest::Frame() {
    session->Update();
    Step();
}

// The step of zero keeps the fake clock still, so timers driven by it do not run out while another
// thread works. The condition is tested before the deadline, so one that already holds succeeds
// even with zero seconds.
bool LoginTest::WaitReal(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        session->Update();
        driver->Step(0);
        bus->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Unlike WaitReal, each turn is a full Frame. A condition that never holds turns this into a plain
// wait of `seconds` that returns false.
bool LoginTest::PumpUntil(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Cuts from the main header to the next section header at the start of a line, or to the end of
// the dump when main is the last section. Without a main section the result is empty.
std::string LoginTest::MainStack() const {
    std::string dump = CodeShare::WindowDump::Dump();
    size_t begin = dump.find("== main ==");
    if (begin == std::string::npos) return "";
    size_t end = dump.find("\n== ", begin + 1);
    return dump.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::vector<std::string> LoginTest::CharacterNames() const {
    std::vector<std::string> names;
    for (const auto& item : legacy->m_CharacterHandler->Characters()) names.push_back(item->BaseData().ipcNickName);
    return names;
}

size_t LoginTest::EventsOf(MPETypes type) const {
    size_t n = 0;
    for (const MPEventArgs& e : events) n += e.Type == type;
    return n;
}

// The pointer goes into `events`, so the next recorded event may invalidate it; read it before
// running more frames. Null means that no such event was recorded.
const MPEventArgs* LoginTest::LastEvent(MPETypes type) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->Type == type) return &*it;
    return nullptr;
}

} // namespace handlertest
