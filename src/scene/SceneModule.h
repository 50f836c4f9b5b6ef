// The scene folder's module: the login scene's loader (SceneHooks::EnterLoginSceneInternal).
#pragma once

namespace SceneModule {

void Install();
void Uninstall();

} // namespace SceneModule
