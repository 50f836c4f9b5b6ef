/*
 * Moves a scene part through a cycle of load steps. Check decides by distance and files a request
 * with the manager; BeginLoadScene and BeginRemoveScene do the work, and their callbacks advance
 * the step. Loading has two stages, first the bundle and then the scene inside it. Each shown way
 * out of a load or removal reports to the manager through FinishedScene, so that its queue can go
 * on.
 */
#include "scene/streaming/SceneLoader.h"

#include <algorithm>
#include <array>

#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "resources/CommonEnumCallBackProcess.h"
#include "resources/ResourceManager.h"
#include "scene/streaming/LoadSceneAyscProcessor.h"
#include "scene/streaming/SceneProxyManager.h"

namespace {

// The world box around the eight corners of a local box.
AxisBox WorldBox(const plaf::Transform& transform, const plaf::Vector3& center, const plaf::Vector3& size) {
    // A rotated box no longer lies along the world axes, so all eight corners are transformed and
    // enclosed. The bits of i choose the sides: i = 5 is +x, -y, +z.
    const plaf::Matrix4x4 toWorld = transform.LocalToWorldMatrix();
    const plaf::Vector3 half = size * 0.5f;
    plaf::Vector3 lo{}, hi{};
    for (int i = 0; i < 8; ++i) {
        const plaf::Vector3 corner{center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
                                   center.z + ((i & 4) ? half.z : -half.z)};
        const plaf::Vector3 p = toWorld.MultiplyPoint(corner);
        // The first corner seeds both limits; starting from the zero vectors would stretch the box
        // to the world origin.
        if (i == 0) lo = hi = p;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return AxisBox::Spanning(lo, hi);
}

plaf::Vector3 Cube(float halfSize) { return {halfSize, halfSize, halfSize}; }

} // namespace

void SceneLoader::TakeBounds() {
    // Bounds are taken once, since the collider is turned off afterwards. Without a box collider
    // SceneBounds keeps its default value.
    if (mBoundsTaken) return;
    mBoundsTaken = true;
    if (auto* box = GetGameObject()->GetComponent<plaf::BoxCollider>()) {
        SceneBounds = WorldBox(GetTransform(), box->center, box->size);
        box->SetEnabled(false);
    }
}

// Advances at most one step per call. The two distances leave a gap against flicker: with 100 and
// 150, a part 120 units away is neither loaded nor unloaded. RemoveSceneDist therefore has to stay
// above AddSceneDist, or a part at the border would load and unload in turn.
void SceneLoader::Check(SceneProxyManager& manager, const plaf::Vector3& hero) {
    switch (m_LoadStep) {
    case LoadStep::Check_Load:
        if (plaf::Time::RealtimeSinceStartup() < mRetryAt) break;
        if (GetBounds(hero - Cube(AddSceneDist), hero + Cube(AddSceneDist)).Intersects(SceneBounds)) {
            // The step changes before the request, so a manager that starts the work at once
            // cannot have its result overwritten here.
            m_LoadStep = LoadStep::Load_Begin;
            manager.RequestLoadingScene(*this);
        }
        break;
    case LoadStep::Load_Finished:
        m_LoadStep = LoadStep::Check_UnLoad;
        break;
    case LoadStep::Check_UnLoad:
        if (!GetBounds(hero - Cube(RemoveSceneDist), hero + Cube(RemoveSceneDist)).Intersects(SceneBounds)) {
            m_LoadStep = LoadStep::UnLoad_Begin;
            manager.RequestRemoveScene(*this);
        }
        break;
    case LoadStep::UnLoad_Finished:
        m_LoadStep = LoadStep::Check_Load;
        break;
    // While a request is waiting or running, distance is ignored; only the callbacks move the step
    // on.
    case LoadStep::Load_Begin:
    case LoadStep::UnLoad_Begin:
        break;
    }
}

void SceneLoader::BeginLoadScene() {
    mProcessor = std::make_shared<LoadSceneAyscProcessor>();
    mProcessor->_holder = plaf::Ref<plaf::GameObject>(GetGameObject());
    mProcessor->sceneName = sceneName;
    plaf::Ref<SceneLoader> self(this);
    mProcessor->_callBack = [self](const LoadedObject&, LoadFinishedProcessor&) {
        if (SceneLoader* loader = self.Get()) loader->LoadCallBack();
    };
    mProcessor->_callBackFailed = [self](const LoadedObject&) {
        if (SceneLoader* loader = self.Get()) loader->LoadFailed();
    };
    plaf::Log::Info("LoadSceneItem" + sceneName);
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) {
        // Without a resource manager no callback would ever come, so the failure is reported
        // directly.
        LoadFailed();
        return;
    }
    resources->LoadScene(sceneName, mProcessor);
}

void SceneLoader::LoadCallBack() {
    ResourceManager* resources = ResourceManager::Instance();
    // The bundle is looked up again by name, and a missing one counts as a failed load.
    if (!resources || !resources->GetSceneAssetBundle(sceneName)) {
        LoadFailed();
        return;
    }
    // Already added (by another request): the part is there, nothing more to load.
    if (plaf::SceneManager::SceneRoot(sceneName)) {
        LoadAssetCallBack();
        return;
    }
    plaf::Log::Info("LoadSceneItem" + sceneName);
    auto added = std::make_shared<CommonEnumCallBackProcess>();
    added->_holder = plaf::Ref<plaf::GameObject>(GetGameObject());
    plaf::Ref<SceneLoader> self(this);
    added->_callBack = [self](const std::any&) {
        if (SceneLoader* loader = self.Get()) loader->LoadAssetCallBack();
    };
    resources->LoadSceneAsset(sceneName, added);
}

void SceneLoader::LoadAssetCallBack() {
    plaf::Log::Info("LoadSceneItem async scuess" + sceneName);
    // The step is set before the manager is told, so the part already counts as loaded in
    // FinishedScene.
    m_LoadStep = LoadStep::Load_Finished;
    if (SceneProxyManager* manager = SceneProxyManager::Instance()) {
        manager->FinishedScene(*this);
        manager->SetGlobalParam();
    }
}

// A part whose bundle is missing or unreadable would hold the queue for good: it gives the
// queue back, waits, and is checked again later.
void SceneLoader::LoadFailed() {
    plaf::Log::Error("LoadSceneItem failed " + sceneName);
    m_LoadStep = LoadStep::Check_Load;
    // A failure at 42 s keeps Check from asking again before 52 s.
    mRetryAt = plaf::Time::RealtimeSinceStartup() + kRetryDelaySeconds;
    if (SceneProxyManager* manager = SceneProxyManager::Instance()) manager->FinishedScene(*this);
}

// The part's scene is unloaded first; its bundle follows in UnLoadCallBack. Without a resource
// manager that callback is run directly, which still completes the step.
void SceneLoader::BeginRemoveScene() {
    auto removed = std::make_shared<CommonEnumCallBackProcess>();
    removed->_holder = plaf::Ref<plaf::GameObject>(GetGameObject());
    plaf::Ref<SceneLoader> self(this);
    removed->_callBack = [self](const std::any&) {
        if (SceneLoader* loader = self.Get()) loader->UnLoadCallBack();
    };
    plaf::Log::Info("UnLoadSceneItem" + sceneName);
    if (ResourceManager* resources = ResourceManager::Instance())
        resources->UnLoadScene(sceneName, removed);
    else
        UnLoadCallBack();
}

void SceneLoader::UnLoadCallBack() {
    if (ResourceManager* resources = ResourceManager::Instance()) resources->RemoveSceneAssetBundle(sceneName, true);
    m_LoadStep = LoadStep::UnLoad_Finished;
    if (SceneProxyManager* manager = SceneProxyManager::Instance()) manager->FinishedScene(*this);
}

// Destruction can come at any step, so the scene is unloaded only if it is present. This path does
// not go through the manager or wait for a callback, as the loader itself is going away.
void SceneLoader::OnDestroyed() {
    StopAllTasks();
    if (plaf::SceneManager::SceneRoot(sceneName)) plaf::SceneManager::UnloadSceneAsync(sceneName);
    if (ResourceManager* resources = ResourceManager::Instance()) resources->RemoveSceneAssetBundle(sceneName, true);
}
