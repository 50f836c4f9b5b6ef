// The completion processor of scene bundles: it hands the bundle to its callback, or gives
// the bundle back when its holder is gone.
#pragma once

#include <functional>

#include "resources/LoadFinishedProcessor.h"

class LoadSceneProcessor : public LoadFinishedProcessor {
public:
    plaf::Ref<plaf::GameObject> _holder;
    std::function<void(const LoadedObject& obj)> _callBackFailed;
    std::string sceneName;

    using LoadFinishedProcessor::OnLoadAssetFinished;
    // With the loaded scene bundle, or null after a failure.
    virtual void OnLoadAssetFinished(const std::shared_ptr<plaf::AssetBundle>& sceneContext);
};
