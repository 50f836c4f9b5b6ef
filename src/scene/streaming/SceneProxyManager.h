// The main scene's scene-part manager: it streams the scene parts under its SceneLoader
// children in and out around the hero, one load or unload at a time and unloads first, drops
// the units standing on a part that was just added onto its ground, feeds the fog, the second
// light and the picture-quality settings to the shaders every frame, and owns the two border
// objects. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
}
class SceneLoader;

class SceneProxyManager : public plaf::Component {
public:
    // The manager of the main scene; null before one is made and after it is destroyed.
    static SceneProxyManager* Instance();

    // Settable per object.
    plaf::Vector4 fogInfo{};
    plaf::Vector4 fogColor1{}, fogColor2{}, fogColor3{};
    plaf::Ref<plaf::GameObject> bianJieGo;
    plaf::Ref<plaf::GameObject> flyBiaoJieGo;
    // Stored; nothing reads it.
    bool EnableVertexFog = false;

    // Queue a part for loading or unloading; a part is never in both lists.
    void RequestLoadingScene(SceneLoader& loader);
    void RequestRemoveScene(SceneLoader& loader);
    // The running load or unload of the part ended.
    void FinishedScene(SceneLoader& loader);
    // The fog vectors, the second light, the linear-colour keyword and the picture-quality
    // keywords.
    void SetGlobalParam();
    // Whether the part under the hero (the first in loader order containing it in x and z)
    // is still loading; true before the manager has started.
    bool IsPlayerInSceneProxyLoading() const;
    // An additive scene was added: units standing on that part are put onto its ground.
    void OnSceneLoadFinished(const std::string& sceneName);
    void EnableBianJie(bool enable);
    void EnableFlyBianJie(bool enable);
    static int32_t GetWallLayerMask();
    static int32_t GetGroundLayerMask();

    // The load list in load order: the parts containing the hero (x and z) go last, the
    // others keep their order.
    static void SortScene(std::vector<plaf::Ref<SceneLoader>>& list, const plaf::Vector3& hero);

    const std::vector<plaf::Ref<SceneLoader>>& SceneLoaders() const { return mSceneLoaders; }
    const std::vector<plaf::Ref<SceneLoader>>& NeedLoading() const { return mNeedLoading; }
    const std::vector<plaf::Ref<SceneLoader>>& NeedRemove() const { return mNeedRemove; }
    SceneLoader* CurrentProxyScene() const { return m_CurrentProxyScene.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool mStarted = false;
    bool mIsLoginScene = false;
    std::vector<plaf::Ref<SceneLoader>> mSceneLoaders;
    std::vector<plaf::Ref<SceneLoader>> mNeedLoading;
    std::vector<plaf::Ref<SceneLoader>> mNeedRemove;
    plaf::Ref<SceneLoader> m_CurrentProxyScene;
};
