// The front end's module: takes over the update site's version record from the update
// window (UpdateHooks::OnSelectResConfig) and registers the server page's window classes.
// Its slot group (FrontendHooks) is filled by the modules after it.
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
