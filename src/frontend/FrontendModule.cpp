#include "frontend/FrontendModule.h"

#include "frontend/FrontendHooks.h"
#include "frontend/FrontendUi.h"
#include "frontend/GlobalSession.h"
#include "update/UpdateHooks.h"

namespace FrontendModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(UpdateHooks::Get().OnSelectResConfig, &GlobalSession::OnSelectResConfig);
    RegisterFrontendUi();
}

void Uninstall() {
    gFills.ClearAll();
    FrontendHooks::Get().Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&FrontendHooks::Get()}; }

} // namespace FrontendModule
