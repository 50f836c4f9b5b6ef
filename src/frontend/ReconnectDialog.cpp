#include "frontend/ReconnectDialog.h"

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "data/DataNames.h"
#include "net/ReconnectManager.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"

namespace ReconnectDialog {

namespace {
// The bus subscription's owner.
const int gOwner = 0;
} // namespace

void Show() {
    plaf::Log::Info("Reconnect dialog shown.");
    MessageManager::Instance().PopMsgBox(
        DataNames::GetText4UI(kTextCannotConnect), DataNames::GetText4UI(kTextTryAgain),
        [](MessageBox*) {
            if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->Retry();
        },
        DataNames::GetText4UI(kTextBack),
        [](MessageBox*) {
            if (AppGame* app = AppGame::Instance()) app->LoginOut();
        });
}

void Install() {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(&gOwner, ReconnectManager::kReconnectFailedEvent, [](const MPEventArgs&) { Show(); });
}

void Uninstall() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(&gOwner);
}

} // namespace ReconnectDialog
