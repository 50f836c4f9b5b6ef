// A small loader of a map's scene until the loading screen takes its place: it remembers the
// scene asked for as the active one and, one frame later, runs the scene set-up
// (LoadComplete's awake and finished steps, which send the map-load-finished message). No
// scene bundle is read yet. Main thread only.
#pragma once

#include <string>

namespace MapSceneLoader {

// The scene last asked for (the login scene's name once the login loader ran); "" at start.
const std::string& ActiveSceneName();
void SetActiveSceneName(const std::string& name);
// Starts the pass for the named scene on the application root's tasks.
void BeginLoad(const std::string& sceneName);
// Forgets the active scene (tests).
void ResetForTests();

} // namespace MapSceneLoader
