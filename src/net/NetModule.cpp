#include "net/NetModule.h"

#include "app/FrameHooks.h"
#include "app/GameStartHooks.h"
#include "app/SessionHooks.h"
#include "net/FormatArgs.h"
#include "net/GameSession.h"
#include "net/GameSessionHooks.h"
#include "net/ReconnectManager.h"
#include "net/XGameSession.h"

namespace NetModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(GameStartHooks::Get().SubscribeSession, [] {
        if (GameSession* session = GameSession::Instance()) session->SubscribeEvents();
    });
    gFills.Fill(FrameHooks::Get().SessionUpdate, [] {
        if (GameSession* session = GameSession::Instance()) session->Update();
    });
    gFills.Fill(SessionHooks::Get().Shutdown, [] {
        if (GameSession* session = GameSession::Instance()) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    });
    // Logging out ends any reconnect round and forgets its token and character, as an orderly
    // shutdown does, also when no connection was left to shut down.
    gFills.Fill(SessionHooks::Get().EndReconnectDisplay, [] {
        if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->Forget();
    });
}

void Uninstall() { gFills.ClearAll(); }

std::vector<plaf::HookGroup*> SlotGroups() {
    return {&GameSessionHooks::Get(), &XGameSessionHooks::Get(), &FormatArgsHooks::Get()};
}

} // namespace NetModule
