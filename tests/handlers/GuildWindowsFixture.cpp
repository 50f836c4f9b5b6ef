// The guild windows' scene: its set-up, tables and texts, and the helpers of its tests.
#include "handlers/GuildWindowsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "features/guild/GuildModule.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GangConfig.h"
#include "features/social/ChatMessageThings.h"
#include "platform/JsonParse.h"
#include "ui/DumpReader.h"
#include "ui/ports/ChatPort.h"
#include "world/Hero.h"

namespace guildwindowstest {

// The peer is built from the script before this body runs, so its port is known when the client
// connects. The packet handlers are registered before the connection starts, so a first reply
// already finds its handler. Nothing here waits for the connection; Connect does that.
GuildPeer::GuildPeer(const std::string& script) : peer(script) {
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
}

// The hero's guild must exist before gang() is used, because gang() dereferences the pointer
// without a check. The guild dictionary and the configuration are shared by all tests of the
// process, so both are emptied here as well as in TearDown.
void GuildWindowsTest::SetUp() {
    SocialHandlersTest::SetUp();
    GuildModule::Install();
    GangConfig::Drop();
    Hero::Instance().m_gang = std::make_unique<Gang>();
    gang().m_selfGangId(kOwnGuild);
    gang().m_selfGangName("Five Guild");
    Gang::m_GangDic.clear();
    ChatPort::Get().ArrangeChatMessage4S = [](std::string& text, const std::vector<NetBuffer>& links) {
        return ChatMessageThings::ArrangeChatMessage4S(text, links);
    };
}

// Undoes SetUp in roughly the opposite order. A test that never called Connect has no session, so
// the closing is conditional. The connection is shut first because the peer's script ends by
// waiting for the close, and Finish then reports whether the whole script was played.
void GuildWindowsTest::TearDown() {
    ChatPort::Get().ArrangeChatMessage4S = nullptr;
    if (session) {
        session->client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(session->peer.Finish()) << session->peer.Output();
        session.reset();
    }
    Hero::Instance().m_gang.reset();
    Gang::m_GangDic.clear();
    GangConfig::Drop();
    GuildModule::Uninstall();
    SocialHandlersTest::TearDown();
}

std::map<uint32_t, std::string> GuildWindowsTest::Texts() const {
    return {{1616, "no name"},      {1617, "too short"},    {15805, "too long"},      {15806, "spaces"},
            {1618, "no flag"},      {18002, "cost {0} {1}"}, {1634, "unchanged"},      {864, "Save"},
            {3807, "Edit"},         {12676, "{0} joined"},  {1642, "leave {0} {1}?"}, {802, "Leave"},
            {800, "Stay"},          {12678, "{0} expelled"}, {12636, "{0} to {1}"},    {12672, "P1 "},
            {12673, "P2 "},         {12674, "P3 "},         {12675, "Join {0}"},      {17207, "here"},
            {13731, "invited"},     {825, "online"},        {826, "offline"},         {6080, " days"},
            {6081, " hours"},       {1649, "full"},         {6164, "too low"},        {13732, "no applicants"},
            {12683, "friend"},      {12684, "ally"},        {12686, "enemy"},         {1800, "leader"},
            {1801, "deputy"},       {1802, "member"},       {1803, "novice"}};
}

// The rows are added to the GlobalValue table that the base class has already put in the list, so
// the base call must come first. When the table is absent, the assertion returns before the end
// iterator is dereferenced.
void GuildWindowsTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                                 nlohmann::json& texts) {
    SocialHandlersTest::AddTables(layouts, tables, texts);
    auto global = std::find_if(tables.begin(), tables.end(), [](const auto& t) { return t.cls == "GlobalValue"; });
    ASSERT_NE(global, tables.end());
    // 86: capacity 5 (low 16 bits) and the seats of posts 0 to 3 (post 2 without seats).
    for (nlohmann::json row : {nlohmann::json{{"Id", 86}, {"value", 5}, {"u32Vals", {1, 2, 0, 40}}},
                               {{"Id", 87}, {"value", 6}},
                               {{"Id", 92}, {"key", 2}, {"value", 6}},
                               {{"Id", 143}, {"key", 30}, {"value", 40}},
                               {{"Id", 228}, {"value", 60}},
                               {{"Id", 267}, {"key", 3}, {"value", 500}},
                               {{"Id", 10032}, {"key", 1}, {"value", 15}},
                               {{"Id", 10035}, {"value", 3600}},
                               {{"Id", 10324}, {"value", 22}}})
        global->rows.push_back(row);
}

Gang& GuildWindowsTest::gang() { return *Hero::Instance().m_gang; }

void GuildWindowsTest::Connect(nlohmann::json steps) {
    // The peer first expects opcode 9, then plays the test's steps and finally waits up to 60 for
    // the client to close. That last step keeps the peer recording for as long as the test clicks.
    nlohmann::json script = {{"record", "frames.jsonl"}, {"steps", nlohmann::json::array({{{"step", "expect"}, {"opcode", 9}}})}};
    for (auto& step : steps) script["steps"].push_back(step);
    script["steps"].push_back({{"step", "wait_close"}, {"timeout", 60}});
    session = std::make_unique<GuildPeer>(script.dump());
    ASSERT_TRUE(session->client.PumpUntil([&] { return session->client.connects > 0; })) << session->peer.Output();
}

// Reads the whole record again on each call, so the result covers everything since the connection,
// in the order of arrival. Lines that are not objects or have no opcode are skipped, and a record
// without decoded fields gets an empty object.
std::vector<Sent> GuildWindowsTest::Requests() const {
    std::vector<Sent> sent;
    for (const std::string& line : session->peer.ReadLines("frames.jsonl")) {
        const nlohmann::json record = plaf::ParseJson(line);
        if (!record.is_object() || !record.contains("opcode")) continue;
        const int opcode = record["opcode"].get<int>();
        if (opcode == 1 || opcode == 9) continue;
        sent.push_back({opcode, record.value("decoded", nlohmann::json::object())});
    }
    return sent;
}

std::vector<Sent> GuildWindowsTest::Of(int opcode) const {
    std::vector<Sent> all = Requests(), found;
    // Moving the entries out is harmless because Requests returned a fresh copy.
    for (Sent& s : all)
        if (s.opcode == opcode) found.push_back(std::move(s));
    return found;
}

// Each round also steps the scene, so requests that the windows send during a frame can go out.
// The count is a total since the connection: waiting for a second request of a kind takes 2, not
// 1.
bool GuildWindowsTest::WaitFor(int opcode, size_t count) {
    return session->client.PumpUntil([&] {
        Step();
        return Of(opcode).size() >= count;
    });
}

std::vector<int> GuildWindowsTest::Opcodes() const {
    std::vector<int> opcodes;
    for (const Sent& s : Requests()) opcodes.push_back(s.opcode);
    return opcodes;
}

void GuildWindowsTest::Deliver(MPETypes type, std::vector<std::any> params) {
    // The event is only queued here; the step after it lets the windows react before the caller's
    // next check.
    MPEventManager::Instance()->AddNewEvent(MPEventArgs(type, 0, std::move(params)));
    Step();
}

// Runs the script first and then cuts the named window out of its output. The script must contain
// a dump for there to be anything to read.
std::string GuildWindowsTest::Shown(const std::string& window, const std::string& script) {
    return dumpreader::Window(dumpreader::RunScript(script), window);
}

} // namespace guildwindowstest
