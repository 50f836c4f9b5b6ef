// The front end's module: takes over the update site's version record from the update
// window (UpdateHooks::OnSelectResConfig), registers the server page's window classes, and
// wires the sign-in: the server page's fetch (LoginRequestManager), the SDK bridge
// (GameStartHooks::CreatePlugin) and its identity (FrontendHooks::SdkAccountInfo). The
// other slots of its group (FrontendHooks) are filled by the modules after it.
#pragma once

#include <vector>

namespace plaf {
class HookGroup;
}

namespace FrontendModule {

void Install();
// Empties the slots Install filled and the front end's own slot group.
void Uninstall();
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace FrontendModule
