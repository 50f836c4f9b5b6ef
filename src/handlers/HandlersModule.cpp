#include "handlers/HandlersModule.h"

#include "app/GameStartHooks.h"
#include "handlers/GameSessionHandler.h"
#include "platform/HookSlot.h"

namespace HandlersModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(GameStartHooks::Get().InitPacketHandlerTable, [] {
        if (GameSessionHandler* handler = GameSessionHandler::Instance()) handler->InitPacketHandlerTable();
    });
}

void Uninstall() { gFills.ClearAll(); }

} // namespace HandlersModule
