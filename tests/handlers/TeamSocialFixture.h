// The scene of the team and social handler tests: the guild and social modules installed (the
// team model, the chat store, the mail handler and the hero's social lists), both families
// bound, the UI and base texts the handlers show, every event delivered noted in order, and
// message bodies written once as [type, value] fields for both the direct calls and the
// scripted game server's sends.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "features/guild/GuildModule.h"
#include "features/guild/Team.h"
#include "features/quests/NpcBubblingManager.h"
#include "features/social/ChatSocialHandler.h"
#include "features/social/Social.h"
#include "features/social/SocialModule.h"
#include "handlers/ChatSocialHandlers.h"
#include "handlers/SocialHandlersFixture.h"
#include "handlers/TeamHandlers.h"

namespace socialtest {

using nlohmann::json;

// One field of a message body: [type, value].
template <class V> json F(const char* type, V value) { return json::array({type, value}); }

class TeamSocialTest : public SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        SocialModule::Install();
        TeamHandlers::Register(table);
        ChatSocialHandlers::Register(table);
        NpcBubblingManager::Instance().Clear();
        Listen(bus);
    }
    void TearDown() override {
        NpcBubblingManager::Instance().Clear();
        SocialModule::Uninstall();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        return {{844, "you"},           {1907, "{0} leads now"},        {1908, "{0} left"},
                {1909, "{0} joined"},   {1910, "{0} refused"},          {1912, "joined {0}"},
                {1913, "{0} was removed by {1}"}, {6281, " agreed"},    {6282, " refused"},
                {6283, " to follow"},   {1051, "Here"},                 {1915, "Join us"},
                {17207, "Our guild"},   {1137, "{0} wants to be friends"}, {1102, "Agree"},
                {1103, "Refuse"},       {1139, "{0} is your friend now"}, {6086, "Fine"},
                {9602, "renamed"}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        texts.push_back(Text(9001, "Server says {0:s}"));
    }

    // Notes every event `events` delivers from now on.
    void Listen(MPEventManager& events) {
        events.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.push_back(e.Type); });
    }
    size_t Count(MPETypes type) const { return static_cast<size_t>(std::count(seen.begin(), seen.end(), type)); }
    // The events of those kinds, in delivery order.
    std::vector<MPETypes> Seen(std::initializer_list<MPETypes> kinds) const {
        std::vector<MPETypes> out;
        for (MPETypes type : seen)
            if (std::find(kinds.begin(), kinds.end(), type) != kinds.end()) out.push_back(type);
        return out;
    }

    // Writes [type, value] fields into a message, as the scripted server sends them.
    static void Write(handlertest::Message& m, const json& fields) {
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
    // Runs one message with that body through the table; returns the bytes left unread.
    int RunFields(GAME_OPCODE opcode, const json& fields) {
        handlertest::Message m(opcode);
        Write(m, fields);
        Run(m);
        return m.Left();
    }
    static int Size(const json& fields) {
        handlertest::Message m(GAME_OPCODE::SMSG_TEAM_INFO);
        Write(m, fields);
        return m.Left();
    }
    // Appends `more` to `fields`.
    static json Join(json fields, const json& more) {
        for (const json& field : more) fields.push_back(field);
        return fields;
    }
    static json Send(int opcode, const json& fields) { return {{"step", "send"}, {"opcode", opcode}, {"fields", fields}}; }
    static json Sleep(double seconds = 0.2) { return {{"step", "sleep"}, {"seconds", seconds}}; }

    // A field layout for the server's decoding: [[name, type], ...].
    static json Layout(std::initializer_list<std::pair<const char*, const char*>> fields) {
        json layout = json::array();
        for (const auto& [name, type] : fields) layout.push_back(json::array({name, type}));
        return layout;
    }
    // A client session with the full handler table, connected to the scripted game server on
    // 127.0.0.1 that plays `script`; its events are noted too.
    struct ScriptSession {
        ScriptSession(TeamSocialTest& test, const json& script) : peer(script.dump()) {
            test.Listen(*client.bus);
            handler.InitPacketHandlerTable();
            client.session->ConnectServer("127.0.0.1", peer.Port());
        }
        nettest::ScriptedPeer peer;
        nettest::Client client;
        GameSessionHandler handler;
    };

    static ChatSocialHandler& Chat() { return *ChatSocialHandler::Instance(); }
    static Social& HeroSocial() { return *Hero::Instance().social(); }

    std::vector<MPETypes> seen;
};

} // namespace socialtest
