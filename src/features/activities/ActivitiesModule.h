// The activities' module: the dragon invasion's status request at map entry
// (SceneSetUpHooks::SendGetFireDragonOpenStatus) and the dump text of the settlement
// windows' ranking argument.
#pragma once

namespace ActivitiesModule {
void Install();
void Uninstall();
} // namespace ActivitiesModule
