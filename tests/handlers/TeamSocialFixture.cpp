/*
 * Builds the team and social scene on top of the base fixture and turns lists of [type, value]
 * fields into message bodies. A test either runs such a body directly through `table` with
 * RunFields or lets a ScriptSession's peer send it to a real client session. Listen is attached to
 * the fixture's bus and to each session's bus, so events from both routes land in one `seen` list.
 * A session is made, pumped, shut down and then checked, in that order.
 */
#include "handlers/TeamSocialFixture.h"
#include "features/guild/GuildModule.h"
#include "features/guild/Team.h"
#include "features/social/SocialModule.h"
#include "handlers/ChatSocialHandlers.h"
#include "handlers/TeamHandlers.h"

#include <gtest/gtest.h>
#include "features/items/windows/BagSourceClasses.h"

namespace socialtest {

// The base fixture goes first, since the handlers are registered in its table and the listener on
// its bus.
void TeamSocialTest::SetUp() {
    SocialHandlersTest::SetUp();
    GuildModule::Install();
    SocialModule::Install();
    BagSourceClasses::Register();  // the item cells of the friends view's insert panel
    TeamHandlers::Register(table);
    ChatSocialHandlers::Register(table);
    bubbles = std::make_unique<npcbubbletest::NpcBubbleStage>();
    Listen(bus);
}

// Undoes SetUp in reverse: the bubbles, then the modules, then the base scene.
void TeamSocialTest::TearDown() {
    bubbles.reset();
    SocialModule::Uninstall();
    GuildModule::Uninstall();
    SocialHandlersTest::TearDown();
}

// Prompts are compared as whole strings in the tests, so changing a text here changes what they
// expect: 1913 with Lea and Me gives "Lea was removed by Me".
std::map<uint32_t, std::string> TeamSocialTest::Texts() const {
    return {{844, "you"},           {1907, "{0} leads now"},        {1908, "{0} left"},
            {1909, "{0} joined"},   {1910, "{0} refused"},          {1912, "joined {0}"},
            {1913, "{0} was removed by {1}"}, {6281, " agreed"},    {6282, " refused"},
            {6283, " to follow"},   {1051, "Here"},                 {1915, "Join us"},
            {17207, "Our guild"},   {1137, "{0} wants to be friends"}, {1102, "Agree"},
            {1103, "Refuse"},       {1139, "{0} is your friend now"}, {6086, "Fine"},
            {9602, "renamed"}};
}

void TeamSocialTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                               nlohmann::json& texts) {
    SocialHandlersTest::AddTables(layouts, tables, texts);
    texts.push_back(Text(9001, "Server says {0:s}"));
}

void TeamSocialTest::Listen(MPEventManager& events) {
    events.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.push_back(e.Type); });
}

std::vector<MPETypes> TeamSocialTest::Seen(std::initializer_list<MPETypes> kinds) const {
    std::vector<MPETypes> out;
    for (MPETypes type : seen)
        if (std::find(kinds.begin(), kinds.end(), type) != kinds.end()) out.push_back(type);
    return out;
}

// The type name picks the width written, whatever the JSON number looks like. An unknown name
// fails the test and writes nothing, so the fields after it move up.
void TeamSocialTest::Write(handlertest::Message& m, const json& fields) {
    for (const json& field : fields) {
        const std::string type = field[0];
        const json& v = field[1];
        if (type == "u8") m.W(v.get<uint8_t>());
        else if (type == "i8") m.W(v.get<int8_t>());
        else if (type == "u16") m.W(v.get<uint16_t>());
        else if (type == "u32") m.W(v.get<uint32_t>());
        else if (type == "i32") m.W(v.get<int32_t>());
        else if (type == "u64") m.W(v.get<uint64_t>());
        else if (type == "i64") m.W(v.get<int64_t>());
        else if (type == "f32") m.W(v.get<float>());
        else if (type == "f64") m.W(v.get<double>());
        else if (type == "bool") m.W(v.get<bool>());
        else if (type == "string") m.W(v.get<std::string>());
        else ADD_FAILURE() << "no writer for " << type;
    }
}

int TeamSocialTest::RunFields(GAME_OPCODE opcode, const json& fields) {
    handlertest::Message m(opcode);
    Write(m, fields);
    Run(m);
    return m.Left();
}

// Nothing is run here, so the opcode does not matter: what is left of an unread message is its
// whole body.
int TeamSocialTest::Size(const json& fields) {
    handlertest::Message m(GAME_OPCODE::SMSG_TEAM_INFO);
    Write(m, fields);
    return m.Left();
}

// Takes `fields` by value, so the caller's list stays unchanged, and appends one field at a time
// to keep the result flat.
json TeamSocialTest::Join(json fields, const json& more) {
    for (const json& field : more) fields.push_back(field);
    return fields;
}

json TeamSocialTest::Layout(std::initializer_list<std::pair<const char*, const char*>> fields) {
    json layout = json::array();
    for (const auto& [name, type] : fields) layout.push_back(json::array({name, type}));
    return layout;
}

// Listener and handler table are in place before connecting, so the first message already finds
// both.
TeamSocialTest::ScriptSession::ScriptSession(TeamSocialTest& test, const json& script) : peer(script.dump()) {
    test.Listen(*client.bus);
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
}

void TeamSocialTest::Connect(ScriptSession& session) {
    ASSERT_TRUE(session.client.PumpUntil([&] { return session.client.connects > 0; })) << session.peer.Output();
    // This condition never holds, so the pump runs its full 0.2 seconds.
    session.client.PumpUntil([] { return false; }, 0.2);
}

void TeamSocialTest::Finish(ScriptSession& session, double seconds, const std::function<void()>& frame) {
    // Returning false keeps the pump going for all of `seconds`; `frame` runs at each turn. The
    // shutdown has to come before the peer's check, because scripts end by waiting for the close.
    session.client.PumpUntil([&] {
        if (frame) frame();
        return false;
    }, seconds);
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

bool TeamSocialTest::StepUntil(ScriptSession& s, const std::function<bool()>& done) {
    return s.client.PumpUntil([&] {
        Step();
        return done();
    });
}

} // namespace socialtest
