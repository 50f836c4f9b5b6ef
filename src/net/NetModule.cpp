#include "net/NetModule.h"

#include <memory>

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
// One for the whole run: it keeps the reconnect token and the chosen character across the
// connections of the run.
std::unique_ptr<ReconnectManager> gReconnect;
} // namespace

void Install() {
    if (!gReconnect) gReconnect = std::make_unique<ReconnectManager>();
    gFills.Fill(GameStartHooks::Get().SubscribeSession, [] {
        if (GameSession* session = GameSession::Instance()) session->SubscribeEvents();
    });
    // Subscribes again when the bus came after Install (a repeat subscription is ignored).
    gFills.Fill(GameStartHooks::Get().SubscribeReconnectManager, [] {
        if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->SubscribeEvents();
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
    // The round trip of the last answered ping; 0 before the first.
    gFills.Fill(SessionHooks::Get().GetGameRtt, []() -> int32_t {
        GameSession* session = GameSession::Instance();
        return session ? session->LastRoundTripMs() : 0;
    });
}

void Uninstall() {
    gFills.ClearAll();
    gReconnect.reset();
}

std::vector<plaf::HookGroup*> SlotGroups() {
    return {&GameSessionHooks::Get(), &XGameSessionHooks::Get(), &FormatArgsHooks::Get()};
}

} // namespace NetModule
