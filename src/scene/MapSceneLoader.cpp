/*
 * Keeps the active scene name and queues the scene set-up as a task on the application root, where
 * its two steps run in order.
 */
#include "scene/MapSceneLoader.h"

#include "app/AppGame.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "scene/LoadComplete.h"

namespace MapSceneLoader {

namespace {

std::string gActive;

plaf::Task SetUpNextFrame() {
    co_await plaf::NextFrame{};
    LoadComplete::onSceneLoadAwake();
    LoadComplete::SceneLoadFinished();
}

} // namespace

const std::string& ActiveSceneName() { return gActive; }

void SetActiveSceneName(const std::string& name) { gActive = name; }

void BeginLoad(const std::string& sceneName) {
    plaf::Log::Info("load scene " + sceneName);
    gActive = sceneName;
    // Without an application root the name has still changed, but no set-up runs.
    if (AppGame* game = AppGame::Instance()) game->StartTask(SetUpNextFrame());
}

void ResetForTests() { gActive.clear(); }

} // namespace MapSceneLoader
