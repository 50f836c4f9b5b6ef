/*
 * Starts a bundle load when a component awakes, with the component's own object as the holder.
 * Both loaders build the request with LoadUnder and issue it with Start; the mesh loader attaches
 * a success callback in between, which leads to Loaded.
 */
#include "scene/cutscene/CutSceneLoaders.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/SkinnedMeshRenderer.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"

namespace {

// Starts the load of `path` under `holder`; the failure is logged.
std::shared_ptr<LoadFinishedGameObject> LoadUnder(plaf::GameObject& holder, const std::string& path) {
    plaf::Log::Info("Try load: " + path);
    // The request is only filled in here and goes out in Start, which leaves room to add a
    // callback first.
    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = &holder;
    request->assetBundleName = path;
    request->_callBackFail = [path](LoadFinishedProcessor&) { plaf::Log::Warning("Loading " + path + " failed!"); };
    return request;
}

void Start(const std::string& path, std::shared_ptr<LoadFinishedGameObject> request) {
    if (ResourceManager* resources = ResourceManager::Instance())
        resources->LoadObjectBundle(path, std::move(request));
    else
        plaf::Log::Warning("Loading " + path + " failed!");
}

bool IsWithin(const plaf::GameObject* object, const plaf::GameObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

} // namespace

void CutSceneResourceLoader::Awake() { Start(m_RelativePath, LoadUnder(*GetGameObject(), m_RelativePath)); }

void CutSceneMeshLoader::Awake() {
    auto request = LoadUnder(*GetGameObject(), m_RelativePath);
    // The load may finish after the loader is gone, so the callback holds a Ref and tests it.
    plaf::Ref<CutSceneMeshLoader> self(this);
    request->_callBack = [self](const LoadedObject& obj, LoadFinishedProcessor& processor) {
        if (CutSceneMeshLoader* loader = self.Get()) loader->Loaded(obj.gameObject, processor);
    };
    Start(m_RelativePath, std::move(request));
}

void CutSceneMeshLoader::Loaded(plaf::GameObject* instance, const LoadFinishedProcessor& request) {
    if (!instance) {
        plaf::Log::Warning("Loading " + request.assetName + " failed!");
        return;
    }
    m_bundleObj = instance;
    const auto sources = instance->GetComponentsInChildren<plaf::Renderer>(true);
    for (plaf::SkinnedMeshRenderer* target : GetGameObject()->GetComponentsInChildren<plaf::SkinnedMeshRenderer>()) {
        // The instance can hang below this object, and its own renderers would then turn up as
        // targets; skipping them keeps the sources unchanged.
        if (!target->Enabled() || IsWithin(target->GetGameObject(), instance)) continue;
        for (plaf::Renderer* source : sources) {
            // Matching goes by object name alone; with two sources of one name the later one wins.
            if (source->GetGameObject()->Name() != target->GetGameObject()->Name()) continue;
            // With neither a skinned source nor a MeshFilter the target keeps its mesh and only
            // the materials change.
            if (auto* skinned = dynamic_cast<plaf::SkinnedMeshRenderer*>(source))
                target->sharedMesh = skinned->sharedMesh;
            else if (auto* filter = source->GetGameObject()->GetComponent<plaf::MeshFilter>())
                target->sharedMesh = filter->mesh;
            target->SetSharedMaterial(source->SharedMaterial());
            target->SetSharedMaterials(source->SharedMaterials());
        }
    }
    instance->SetActive(false);
    plaf::Log::Info("Loading " + instance->Name() + " success!");
    // Comes last, so the callee finds the meshes swapped and the instance inactive.
    if (m_LoadCompleteCallback) m_LoadCompleteCallback();
}

void CutSceneMeshLoader::OnDestroyed() {
    // An instance that outlives the loader is switched on again, unless its own destruction has
    // begun.
    if (plaf::GameObject* instance = m_bundleObj.Get(); instance && !instance->IsBeingDestroyed()) instance->SetActive(true);
}
