/*
 * Delivers a scene bundle to its callback while the holder lives; with the holder gone, it drops
 * the scene's bundle instead and calls nobody back.
 */
#include "resources/LoadSceneProcessor.h"

#include "resources/ResourceManager.h"

void LoadSceneProcessor::OnLoadAssetFinished(const std::shared_ptr<plaf::AssetBundle>& sceneContext) {
    if (!_holder) {
        if (auto* loader = ResourceManager::Instance()) loader->RemoveSceneAssetBundle(sceneName, true);
        return;
    }
    if (sceneContext) {
        if (_callBack) _callBack(LoadedObject(sceneContext), *this);
    } else if (_callBackFailed) {
        _callBackFailed(LoadedObject());
    }
}
