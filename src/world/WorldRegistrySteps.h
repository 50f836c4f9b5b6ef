// The registry's steps on controllers (AppWorldHooks), which the application core reaches
// through its slots: making a controller of the id's class, its packet reads and life steps,
// and the creature controller's model choice.
#pragma once

namespace plaf {
class HookFills;
}

namespace WorldRegistrySteps {
// Fills the slots, recording them in `fills`.
void Fill(plaf::HookFills& fills);
} // namespace WorldRegistrySteps
