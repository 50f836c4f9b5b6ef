#include "frontend/ReconnectDialog.h"

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "data/DataNames.h"
#include "net/ReconnectManager.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"

namespace ReconnectDialog {

namespace {
// The bus subscription's owner.
const int gOwner = 0;
} // namespace

void Show() {
    // A waiting box on top keeps every other window out: the wait it stands for (a character
    // login, entering the game) ended with the connection, so it goes first.
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->CloseWaitingForm();
    MessageBox* box = MessageManager::Instance().PopMsgBox(
        DataNames::GetText4UI(kTextCannotConnect), DataNames::GetText4UI(kTextTryAgain),
        [](MessageBox*) {
            if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->Retry();
        },
        DataNames::GetText4UI(kTextBack),
        [](MessageBox*) {
            if (AppGame* app = AppGame::Instance()) app->LoginOut();
        });
    if (box) plaf::Log::Info("Reconnect dialog shown.");
    else plaf::Log::Error("Reconnect dialog could not be shown.");
}

void Install() {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(&gOwner, ReconnectManager::kReconnectFailedEvent, [](const MPEventArgs&) { Show(); });
}

void Uninstall() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(&gOwner);
}

} // namespace ReconnectDialog
