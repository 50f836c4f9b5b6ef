/*
 * Connects the message handlers to the start hooks and the game session, and disconnects them
 * again.
 */
#include "handlers/HandlersModule.h"

#include "app/GameStartHooks.h"
#include "handlers/ErrorCodePrompt.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/MapEntryHandlers.h"
#include "net/GameSession.h"
#include "platform/HookSlot.h"

namespace HandlersModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    // The handler is looked up when the hook runs, so it need not exist at Install; the session
    // below must.
    gFills.Fill(GameStartHooks::Get().InitPacketHandlerTable, [] {
        if (GameSessionHandler* handler = GameSessionHandler::Instance()) handler->InitPacketHandlerTable();
    });
    if (GameSession* session = GameSession::Instance()) session->errorCodePrompt = &ShowServerErrorCode;
    MapEntryHandlers::Install();
}

void Uninstall() {
    gFills.ClearAll();
    MapEntryHandlers::Uninstall();
    // Only the prompt this module gave the session.
    if (GameSession* session = GameSession::Instance()) {
        // target gives null for an empty slot or another callable type, so the pointer is tested
        // first.
        auto* fill = session->errorCodePrompt.target<void (*)(int32_t, NetBuffer*)>();
        if (fill && *fill == &ShowServerErrorCode) session->errorCodePrompt = nullptr;
    }
}

} // namespace HandlersModule
