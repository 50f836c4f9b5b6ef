// The legacy session object: the connection-side holder of the local player and of the
// account's character list on the chosen server. This client has one connection,
// GameSession; the legacy object keeps no socket, so its per-frame step does nothing. Its
// owner makes it beside GameSession; the newest one is the instance.
#pragma once

#include <memory>
#include <string>

#include "platform/HookSlot.h"

class CharacterHandler;
class ChatSocialHandler;
class Hero;
class SpellHandler;
class XGameSession;

// What the legacy session calls in the local player. An empty slot does nothing.
struct XGameSessionHooks : plaf::HookGroupOf<XGameSessionHooks> {
    XGameSessionHooks() : HookGroupOf("XGameSessionHooks") {}

    HOOK_SLOT(RemoveSpellAll, void());  // Hero::RemoveSpellAll, when the session stops
    HOOK_SLOT(FinishFish, void());      // Hero::FishStartTime = 0
    // A spell handler for the session (the spell model makes it).
    HOOK_SLOT(MakeSpellHandler, std::shared_ptr<SpellHandler>(XGameSession& session));
    // The chat router that runs the hero's whisper-channel commands (the social module owns it).
    HOOK_SLOT(ChatRouter, ChatSocialHandler*());
};
HOOK_GROUP_EXTERN(XGameSessionHooks);

class XGameSession {
public:
    static constexpr const char* kFishingSound = "1057_ui_fishing";

    XGameSession();
    virtual ~XGameSession();
    XGameSession(const XGameSession&) = delete;
    XGameSession& operator=(const XGameSession&) = delete;

    static XGameSession* Instance();

    // The per-frame step of the legacy socket (run by Hero::Update): nothing to do here.
    virtual void Update() {}
    // The session stops: the local player drops all its spells.
    void Stop();
    // Ends fishing: the local player's fishing start time back to 0 and the fishing sound
    // stopped; nothing is sent.
    void SendFinishFish();

    // Makes the handlers its subsystems add and keeps them (the spell handler, once), and
    // points at the chat router of the hero's whisper-channel commands.
    void InitHandlers();

    // The display name of the chosen game server.
    std::string GsName;
    // The local player, bound by Hero::GameServerSession.
    Hero* MyHero = nullptr;
    // The account's characters on the current server (made with this session when it
    // becomes the hero's, Hero::GameServerSession), and the chat router of the hero's
    // whisper-channel commands (owned by the social module); made by their subsystems.
    std::shared_ptr<CharacterHandler> m_CharacterHandler;
    ChatSocialHandler* m_ChatSocialHandler = nullptr;
    std::shared_ptr<SpellHandler> m_SpellHandler;
};
