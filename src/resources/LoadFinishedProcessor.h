// The completion object of one asset load: the request's names and the caller's
// callbacks. The loader calls exactly one of OnLoadAssetFinished and OnLoadAssetFailed
// once per request; subclasses put the result into the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Bundle.h"
#include "platform/GameObject.h"

class AssetBundleRef;

// What a load hands to its callback: an instance, an asset, a scene bundle, or nothing.
struct LoadedObject {
    plaf::GameObject* gameObject = nullptr;
    std::shared_ptr<plaf::Asset> asset;
    std::shared_ptr<plaf::AssetBundle> bundle;

    LoadedObject() = default;
    LoadedObject(plaf::GameObject* go) : gameObject(go) {}
    LoadedObject(std::shared_ptr<plaf::Asset> a) : asset(std::move(a)) {}
    LoadedObject(std::shared_ptr<plaf::AssetBundle> b) : bundle(std::move(b)) {}

    bool IsEmpty() const { return !gameObject && !asset && !bundle; }
    template <class T> std::shared_ptr<T> As() const { return std::dynamic_pointer_cast<T>(asset); }
};

class LoadFinishedProcessor {
public:
    using LoadFinishedCallback = std::function<void(const LoadedObject& obj, LoadFinishedProcessor& processor)>;
    using LoadEventCallback = std::function<void(LoadFinishedProcessor& processor)>;

    virtual ~LoadFinishedProcessor() = default;

    LoadFinishedCallback _callBack;
    LoadEventCallback _callBackFail;
    std::string assetBundleName;
    std::string assetName;

    bool IsFinished() const { return mIsFinished; }
    void SetIsFinished(bool value) { mIsFinished = value; }

    // `assetObj` is empty when the whole bundle was requested.
    virtual void OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj);
    virtual void OnLoadAssetFailed();

private:
    bool mIsFinished = false;
};

using LoadFinishedProcessorPtr = std::shared_ptr<LoadFinishedProcessor>;
