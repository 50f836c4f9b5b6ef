/*
 * Brings up the login scene as a chain of steps: the window bundle, the scene bundle, then the
 * first window. A step whose bundle is absent or fails to load is passed over, so the chain still
 * ends in a window. The table database load is started just before that window is due, and a task
 * holds the window back until the loader has ended. The started flag lasts across calls, so
 * entering the login scene again does not start a second load.
 */
#include "scene/LoginSceneLoader.h"

#include <memory>
#include <string>

#include "app/AppGame.h"
#include "app/AppUiHooks.h"
#include "data/DBMgr.h"
#include "platform/Log.h"
#include "resources/LoadSceneProcessor.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "scene/MapSceneLoader.h"

namespace LoginSceneLoader {

namespace {

bool gDbLoadStarted = false;

void StartTableLoadOnce() {
    if (gDbLoadStarted) return;
    AppGame* game = AppGame::Instance();
    if (!game) return;
    // Set only once a game object exists to run the task, so a call made without one leaves the
    // load to a later call.
    gDbLoadStarted = true;
    game->StartTask(DBMgr::Instance().AsyncLoadDB());
}

void SwitchToFirstWindow() {
    AppGame* game = AppGame::Instance();
    // Without a game object the start is assumed, which selects "LoginForm".
    const bool fromStart = !game || game->m_UpdatePlace == AppGame::UPDATEPLACE::UP_START;
    if (const auto& switchForm = AppUiHooks::Get().SwitchMainForm) switchForm(fromStart ? "LoginForm" : "ResUpdateForm", false);
}

// The window shows the table texts: it opens once the table database load has ended.
plaf::Task SwitchWhenTablesLoaded() {
    plaf::WaitUntil loaded{[] { return DBMgr::Instance().IsLoaderEnded(); }};
    co_await loaded;
    SwitchToFirstWindow();
}

void ShowFirstWindow() {
    StartTableLoadOnce();
    AppGame* game = AppGame::Instance();
    // Without a game object no task can wait, so the window is switched at once.
    if (game && !DBMgr::Instance().IsLoaderEnded()) game->StartTask(SwitchWhenTablesLoaded());
    else SwitchToFirstWindow();
}

// Shows the first window once the scene bundle has loaded (or failed to).
class LoginSceneLoaded : public LoadSceneProcessor {
public:
    void OnLoadAssetFinished(const std::shared_ptr<plaf::AssetBundle>& sceneContext) override {
        if (!sceneContext) plaf::Log::Warning(std::string("the login scene did not load: ") + kLoginScene);
        ShowFirstWindow();
    }
};

bool Exists(ResourceManager* resources, const std::string& bundlePath) {
    // Starts as true, so a null manager counts as a missing bundle. Callers rely on this: they use
    // the manager only after a true answer.
    bool missing = true;
    if (resources) ResourceManager::GetAssetResourcePath(bundlePath, missing);
    return !missing;
}

void LoadScene() {
    ResourceManager* resources = ResourceManager::Instance();
    if (!Exists(resources, ResourcePath::SceneDir() + kLoginScene)) {
        ShowFirstWindow();
        return;
    }
    resources->LoadScene(kLoginScene, std::make_shared<LoginSceneLoaded>());
}

} // namespace

void EnterLoginScene() {
    plaf::Log::Info("login scene requested");
    MapSceneLoader::SetActiveSceneName(kLoginScene);
    // The window templates' bundle first, whole, as the loading screen loads it.
    ResourceManager* resources = ResourceManager::Instance();
    if (!Exists(resources, kGuiBundle) || resources->IsHasAssetbundle(kGuiBundle)) {
        LoadScene();
        return;
    }
    auto processor = std::make_shared<LoadFinishedProcessor>();
    // Success and failure both continue with the scene, so a broken window bundle does not end the
    // chain.
    processor->_callBack = [](const LoadedObject&, LoadFinishedProcessor&) { LoadScene(); };
    processor->_callBackFail = [](LoadFinishedProcessor&) {
        plaf::Log::Warning(std::string("the window bundle did not load: ") + kGuiBundle);
        LoadScene();
    };
    resources->LoadObjectBundle(kGuiBundle, "", processor);
}

void ResetForTests() { gDbLoadStarted = false; }

} // namespace LoginSceneLoader
