/*
 * Hooks the download manager into the start-up and registers the update windows; Uninstall takes
 * both back and also empties the UpdateHooks slots that later subsystems filled.
 */
#include "update/UpdateModule.h"

#include "app/StartUpHooks.h"
#include "update/DownLoadManager.h"
#include "update/UpdateHooks.h"
#include "update/UpdateUi.h"

namespace UpdateModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(StartUpHooks::Get().AddDownLoadManager, [](plaf::GameObject& start) { DownLoadManager::AddTo(start); });
    RegisterUpdateUi();
}

void Uninstall() {
    gFills.ClearAll();
    UnregisterUpdateUi();
    UpdateHooks::Get().Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&UpdateHooks::Get()}; }

} // namespace UpdateModule
