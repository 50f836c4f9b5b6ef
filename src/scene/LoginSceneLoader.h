// A small loader of the login scene until the loading screen takes its place: it loads the
// window bundle "Gui/gui" whole when it is there, the scene "xuanjue" when a scene bundle holds it, starts the table database load once (as
// the loading screen does), and then shows the login window ("LoginForm" with false), or
// the resource update window when the update was asked for from outside the start.
#pragma once

#include "platform/Task.h"

namespace LoginSceneLoader {

inline constexpr const char* kLoginScene = "xuanjue";
inline constexpr const char* kGuiBundle = "Gui/gui";

// Fills SceneHooks::EnterLoginSceneInternal.
void EnterLoginScene();
// Forgets that the table database load was started (tests).
void ResetForTests();

} // namespace LoginSceneLoader
