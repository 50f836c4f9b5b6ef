// The steps that set up a scene once it is active: the login screen with its first window,
// or the in-world screen with its HUD windows and the follow camera, and last the
// map-load-finished message that asks the game server for the map's objects. The loading
// window runs them at the end of every pass; the load-map handler runs them directly when
// the hero stays in the same instance. Static operations only, main thread.
#pragma once

#include <string>
#include <vector>

class LoadComplete {
public:
    // The HUD windows a game-scene set-up pushes before the mini map, in order.
    static const std::vector<std::string>& HudWindows();
    static constexpr const char* kMainWindow = "MainWindow";
    static constexpr const char* kLandmarkForm = "LandmarkForm";

    static void onSceneLoadAwake();
    static void LoadSceneComplete();
    static void LoadLoginScene();
    static void LoadGameScene();
    static void SceneLoadFinished();
    static void ProcessGameForm();

    // True while the active scene is the login scene (the scene last asked for).
    static bool IsLoginScene();
};
