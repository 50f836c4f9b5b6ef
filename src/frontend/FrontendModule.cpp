#include "frontend/FrontendModule.h"

#include "frontend/GlobalSession.h"
#include "update/UpdateHooks.h"

namespace FrontendModule {

namespace {
plaf::HookFills gFills;
}

void Install() { gFills.Fill(UpdateHooks::Get().OnSelectResConfig, &GlobalSession::OnSelectResConfig); }

void Uninstall() { gFills.ClearAll(); }

} // namespace FrontendModule
