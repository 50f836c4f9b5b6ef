// The asset loader: loads assets by bundle path asynchronously (at most six bundle loads
// at a time, one per path, the downloaded copy first), registers loaded bundles with their
// reference records, unloads idle ones, and offers the built-in assets, window templates,
// atlases, textures and the shadow pool.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Bundle.h"
#include "platform/Component.h"
#include "platform/TextureData.h"
#include "resources/AssetBundleRef.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceMutex.h"

class LoadSceneProcessor;
class CommonEnumCallBackProcess;

class ResourceManager : public plaf::Component {
public:
    static constexpr uint32_t POLYNOMIAL = 0xEDB88320u;
    static constexpr int m_localModraVersion = 385;
    // Idle seconds after which a bundle without holders is unloaded.
    static constexpr float kIdleSeconds = 180;
    // Bundle loads may start while at most this many loads are marked.
    static constexpr int kMaxMarkedBeforeStart = 5;

    ~ResourceManager() override;
    // The singleton, or null.
    static ResourceManager* Instance();

    // --- loading ---
    void LoadObjectBundle(const std::string& bundlePath, const std::string& assetName, LoadFinishedProcessorPtr processor);
    void LoadObjectBundle(const std::string& bundlePath, LoadFinishedProcessorPtr processor);
    void LoadGameObjectBundle(plaf::GameObject* parent, const std::string& bundlePath, const std::string& assetName,
                              LoadFinishedProcessor::LoadFinishedCallback success,
                              LoadFinishedProcessor::LoadEventCallback failure, bool effectLayer);
    // A UI effect from the bundle `bundlePath` (its asset named after the file) under `container`:
    // the instance and the container's objects go on "GUILayer" (with `bOnlyParticle` only the
    // active particle systems, each clipped by the panel when `bClip`), then the render-queue
    // keepers of the container and above it refresh (ResourceManagerUISfx.cpp).
    void CreateUISfxFromBundle(plaf::GameObject* container, const std::string& bundlePath, bool bOnlyParticle, bool bClip);
    std::shared_ptr<plaf::Asset> GetLoadedObjectBundle(const std::string& bundlePath, const std::string& assetName);
    std::shared_ptr<plaf::AssetBundle> GetLoadedAssetBundle(const std::string& bundlePath) const;
    bool IsHasAssetbundle(const std::string& bundlePath) const { return m_ObjectBundle.count(bundlePath) != 0; }
    bool HasResourcebundle(const std::string& bundlePath) const { return IsHasAssetbundle(bundlePath); }
    int LoadCount() const { return _resource_lock_.MutexCount(); }
    bool IsLoadFinish() const { return _resource_lock_.MutexCount() == 0; }
    // The bundle folder of the id followed by its model file name; "" for an id without a model.
    std::string GetBundlePath(uint32_t resId) const;
    std::shared_ptr<plaf::Asset> GetAssetById(uint32_t id) const;
    std::shared_ptr<plaf::Asset> GetAssetByPath(const std::string& text) const;
    // The file or URL to load a bundle from; `isNotExists` when neither copy is available.
    static std::string GetAssetResourcePath(const std::string& bundlePath, bool& isNotExists);

    // --- internal steps (public for the processors and tests) ---
    void CheckAssetBundleRef(const std::string& bundlePath, const std::string& assetName, LoadFinishedProcessor& processor);
    void AddObjectBundle(const std::string& bundlePath, std::shared_ptr<plaf::AssetBundle> bundle);
    void LoadAssetCallBackFailed(LoadFinishedProcessor* processor);

    // --- reference records and idle unloading ---
    void AddWaitDisposeAssetBundle(const std::shared_ptr<AssetBundleRef>& ref);
    void RemoveWaitDisposeAssetBundle(const std::shared_ptr<AssetBundleRef>& ref);
    void CheckWaitDisposeAssetBundle() { CheckWaitDisposeAssetBundle(false); }
    void CheckWaitDisposeAssetBundle(bool isFlush);
    void ClearAllWaitAssetBundle() { CheckWaitDisposeAssetBundle(true); }
    void UnLoadObjectBundle(const std::string& bundlePath);
    std::shared_ptr<AssetBundleRef> GetAssetBundleRef(const std::string& bundlePath) const;
    const std::vector<std::shared_ptr<AssetBundleRef>>& WaitDisposeList() const { return m_waitDisposeAssetBundle; }
    const ResourceMutex& Mutex() const { return _resource_lock_; }

    // --- scenes ---
    void LoadScene(const std::string& sceneName, std::shared_ptr<LoadSceneProcessor> processor);
    void LoadSceneAsset(const std::string& sceneName, std::shared_ptr<CommonEnumCallBackProcess> processor);
    void UnLoadScene(const std::string& sceneName, std::shared_ptr<CommonEnumCallBackProcess> processor);
    std::shared_ptr<plaf::AssetBundle> GetSceneAssetBundle(const std::string& sceneName) const;
    void RemoveSceneAssetBundle(const std::string& sceneName, bool isUnload);
    plaf::Task LoadSceneItemFromMemory(std::string sceneName, std::shared_ptr<LoadSceneProcessor> processor);

    // --- built-in assets, templates, atlases, textures, pools ---
    std::shared_ptr<plaf::Prefab> GetGui(const std::string& fileName);
    // From "Gui/uiatlas": the atlas template, and its root's atlas component when it has one;
    // before that bundle is loaded: the built-in atlas.
    struct AtlasResult {
        const plaf::TemplateComponent* atlas = nullptr;
        std::shared_ptr<plaf::Prefab> prefab;
        std::shared_ptr<plaf::Atlas> builtIn;
        bool IsEmpty() const { return !atlas && !prefab && !builtIn; }
    };
    AtlasResult GetAltas(const std::string& fileName);
    std::shared_ptr<plaf::Prefab> GetAtlasPrefab(const std::string& fileName);
    // The emoticon component ("UIFaceExpression") of the emoticon atlas template, on one
    // instance of the template kept inactive below the loader's object; null when the atlas
    // is no template (an atlas component, a built-in atlas, nothing) or has none.
    plaf::Component* SetFaceExpression();
    void Load2DSprite(plaf::GameObject* holder, const std::string& assetName, LoadFinishedProcessor::LoadFinishedCallback _callBack);
    void LoadUITexture(plaf::UITextureData* uiTexture, const std::string& assetName,
                       LoadFinishedProcessor::LoadFinishedCallback _callBack);
    void LoadLocalWebTexture(plaf::UITextureData* uiTexture, const std::string& assetName,
                             LoadFinishedProcessor::LoadFinishedCallback _callBack);
    void LoadWebTexture(plaf::UITextureData* uiTexture, const std::string& url,
                        LoadFinishedProcessor::LoadFinishedCallback _callBack);
    // The failure callback of the texture loads: a hook that does nothing.
    static void LoadUITextureFailed(LoadFinishedProcessor& _params);
    // The failure callback of LoadWebTexture: fetches the missing picture into the
    // persistent folder (merged per URL) and loads it from there, or, when the fetch fails,
    // calls the success callback with nothing.
    static void LoadUIWebTextureFailed(LoadFinishedProcessor& _params);
    std::shared_ptr<plaf::Asset> GetBuiltIn(const std::string& name, plaf::AssetKind systemTypeInstance) const;
    std::shared_ptr<plaf::Prefab> GetPlayerGameObject(int playerCareer) const;
    plaf::GameObject* GetShadowGo();
    void FreeShadowGo(plaf::GameObject* go);
    size_t ShadowCacheCount() const { return m_ShadowCaches.size(); }

    // --- checksum ---
    uint32_t crc32(uint32_t crc, const uint8_t* buff, size_t len);
    void make_table();

    // --- game-logic module update ---
    // Defined with the update flow (src/update/ResourceManagerModra.cpp), which stores it.
    // A fetched update file is the module's bytes and a trailer (uint32 version, uint32
    // CRC-32 of the bytes before it); it is stored at the update path, never loaded here,
    // when its CRC-32 matches, its detached signature verifies against "PatchPublicKey", and
    // it is newer than the built-in module or the force setting is on.
    void ApplyModraUpdate(std::span<const uint8_t> data, std::span<const uint8_t> signature);
    // The application's files folder + "/" + the setting "ModraUpdateFileName".
    static std::string GetModraUpdatePath();
    // The package path + the setting "ModraPackagePath".
    static std::string GetModraLocalPath();
    // The version in the trailer of the file at `path`, or 0.
    uint32_t GetModraVersion(const std::string& path);
    void InitLocalModra();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    plaf::Task LoadAsset(std::string bundlePath, std::string assetName, LoadFinishedProcessorPtr processor);
    plaf::Task LoadSceneTask(std::string sceneName, std::shared_ptr<LoadSceneProcessor> processor);
    plaf::Task SceneOperationTask(std::string sceneName, bool load, std::shared_ptr<CommonEnumCallBackProcess> processor);
    void LoadTextureInto(plaf::UITextureData* uiTexture, const std::string& name, const std::string& bundleDir,
                         const std::string& resPath, LoadFinishedProcessor::LoadFinishedCallback success,
                         LoadFinishedProcessor::LoadEventCallback failure);

    std::map<std::string, std::shared_ptr<AssetBundleRef>> m_ObjectBundle;
    std::vector<std::shared_ptr<AssetBundleRef>> m_waitDisposeAssetBundle;
    ResourceMutex _resource_lock_;
    std::map<std::string, std::shared_ptr<plaf::AssetBundle>> m_SceneAssetBundleRef;
    std::vector<plaf::Ref<plaf::GameObject>> m_ShadowCaches;
    // The instance behind SetFaceExpression, and the template it was made from.
    plaf::Ref<plaf::GameObject> mFaceExpressionObject;
    std::shared_ptr<plaf::Prefab> mFaceExpressionPrefab;
    int have_table = 0;
    uint32_t table[256] = {};
};
