// The activities' module: the dragon invasion's status request at map entry
// (SceneSetUpHooks::SendGetFireDragonOpenStatus).
#pragma once

namespace ActivitiesModule {
void Install();
void Uninstall();
} // namespace ActivitiesModule
