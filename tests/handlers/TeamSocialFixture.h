// The scene of the team and social handler tests: the guild and social modules installed (the
// team model, the chat store, the mail handler and the hero's social lists), both families
// bound, the UI and base texts the handlers show, every event delivered noted in order, and
// message bodies written once as [type, value] fields for both the direct calls and the
// scripted game server's sends.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "features/quests/npc/NpcBubbleStage.h"
#include "features/social/ChatSocialHandler.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatCache.h"
#include "ui/FormManager.h"
#include "data/DataManager.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/ChatDef.h"

namespace socialtest {

using nlohmann::json;

// One field of a message body: [type, value].
template <class V> json F(const char* type, V value) { return json::array({type, value}); }

class TeamSocialTest : public SocialHandlersTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::map<uint32_t, std::string> Texts() const override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;

    // Notes every event `events` delivers from now on.
    void Listen(MPEventManager& events);
    size_t Count(MPETypes type) const { return static_cast<size_t>(std::count(seen.begin(), seen.end(), type)); }
    // The events of those kinds, in delivery order.
    std::vector<MPETypes> Seen(std::initializer_list<MPETypes> kinds) const;

    // The speech bubbles the nearby chat lines show.
    std::unique_ptr<npcbubbletest::NpcBubbleStage> bubbles;

    // Writes [type, value] fields into a message, as the scripted server sends them.
    static void Write(handlertest::Message& m, const json& fields);
    // Runs one message with that body through the table; returns the bytes left unread.
    int RunFields(GAME_OPCODE opcode, const json& fields);
    static int Size(const json& fields);
    // Appends `more` to `fields`.
    static json Join(json fields, const json& more);
    static json Send(int opcode, const json& fields) { return {{"step", "send"}, {"opcode", opcode}, {"fields", fields}}; }
    static json Sleep(double seconds = 0.2) { return {{"step", "sleep"}, {"seconds", seconds}}; }
    // A chat sender's fields (guid, name, level 30, VIP level, the flag, two u8 marks) and a
    // chat line of 56: i8 channel, the sender, the text, then `things`.
    static json ChatSender(ObjGUID guid, const std::string& name, uint32_t vip, bool flag) {
        return json::array({F("u64", guid.value), F("string", name), F("u32", 30), F("u32", vip), F("bool", flag), F("u8", 1),
                            F("u8", 0)});
    }
    static json ChatLine(ChatDef::ChannelType channel, const json& sender, const std::string& text, const json& things) {
        json fields = Join(json::array({F("i8", static_cast<int>(channel))}), sender);
        fields.push_back(F("string", text));
        return Join(fields, things);
    }

    // A field layout for the server's decoding: [[name, type], ...].
    static json Layout(std::initializer_list<std::pair<const char*, const char*>> fields);
    // A client session with the full handler table, connected to the scripted game server on
    // 127.0.0.1 that plays `script`; its events are noted too.
    struct ScriptSession {
        ScriptSession(TeamSocialTest& test, const json& script);
        nettest::ScriptedPeer peer;
        nettest::Client client;
        GameSessionHandler handler;
    };
    // Pumps until the session is connected and the peer has taken its first message.
    static void Connect(ScriptSession& session);
    // Pumps the session `seconds` more (with `frame` run at each pump, when given), shuts it
    // down, and checks that the peer played its script to the end.
    static void Finish(ScriptSession& session, double seconds = 0.3, const std::function<void()>& frame = nullptr);

    // An `expect` step of a script for a request of that opcode, every other one let by.
    static json ExpectStep(int opcode, json checks = json::object()) {
        return {{"step", "expect"}, {"opcode", opcode}, {"ignore", "all"}, {"checks", std::move(checks)}};
    }
    // Frames (with the session pumped) until `done` holds; false at the pump's time-out.
    bool StepUntil(ScriptSession& s, const std::function<bool()>& done);
    // Finish after half a second more of frames.
    void FinishScript(ScriptSession& s) {
        Finish(s, 0.5, [this] { Step(); });
    }

    // The log lines captured so far, one a line.
    std::string Logged() const {
        std::string lines;
        for (const auto& e : log.Entries()) lines += e.text + "\n";
        return lines;
    }

    static ChatSocialHandler& Chat() { return *ChatSocialHandler::Instance(); }
    // The chat caches the received lines reach: every channel but the server's, and the server's.
    static const ChatCache::LineList& CachedLines() { return ChatCache::Instance()->_localChatCache; }
    static const ChatCache::LineList& CachedServerLines() { return ChatCache::Instance()->_localChatCacheServerMsg; }
    // The cached form of a line's text on its channel.
    static std::string Cached(ChatDef::ChannelType channel, const std::string& text) {
        return DataManager::GetColorChat(static_cast<int32_t>(channel)) + text + "[-]";
    }
    static Social& HeroSocial() { return *Hero::Instance().social(); }

    std::vector<MPETypes> seen;
};

} // namespace socialtest
