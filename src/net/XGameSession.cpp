/*
 * Session actions reach the local player and the handlers through hooks, while a file-wide pointer
 * tracks the current instance.
 */
#include "net/XGameSession.h"

#include "platform/Audio.h"

namespace {
XGameSession* gXGameSession = nullptr;
}

XGameSession::XGameSession() { gXGameSession = this; }

XGameSession::~XGameSession() {
    // An older session that dies after a newer one was made must not unregister it.
    if (gXGameSession == this) gXGameSession = nullptr;
}

XGameSession* XGameSession::Instance() { return gXGameSession; }

void XGameSession::Stop() { RunHook(XGameSessionHooks::Get().RemoveSpellAll); }

void XGameSession::SendFinishFish() {
    RunHook(XGameSessionHooks::Get().FinishFish);
    plaf::Audio::Instance().Stop(kFishingSound);
}

void XGameSession::InitHandlers() {
    // A repeated call keeps the first spell handler but asks for the chat router again.
    if (!m_SpellHandler)
        m_SpellHandler = AskHook<std::shared_ptr<SpellHandler>>(XGameSessionHooks::Get().MakeSpellHandler, nullptr, *this);
    m_ChatSocialHandler = AskHook<ChatSocialHandler*>(XGameSessionHooks::Get().ChatRouter, nullptr);
}

HOOK_GROUP_INSTANCE(XGameSessionHooks);
