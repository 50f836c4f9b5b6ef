/*
 * Runs a per-frame pump over two queues of scene parts. Each frame the loaders are checked against
 * the hero's position and handed this manager, whose request methods move a part between the load
 * and unload queues. When no part is in progress, one queued part is taken, kept in
 * m_CurrentProxyScene and told to begin. That slot stays taken until FinishedScene is called with
 * the same loader, so an operation that never reports its end holds up the queues. Shader globals
 * are refreshed at the start of the same frame step, whether or not there is a hero.
 */
#include "scene/streaming/SceneProxyManager.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/SceneManager.h"
#include "platform/Shader.h"
#include "platform/Transform.h"
#include "scene/streaming/SceneLightManager.h"
#include "scene/streaming/SceneLoader.h"
#include "scene/streaming/SceneStreamingHooks.h"

namespace {

// Compared with the active scene's name once, in OnCreated; in that scene the picture quality is
// held at high.
constexpr const char* kLoginSceneName = "xuanjue";
// The engine's keyword for shaders that work in linear colour space.
constexpr const char* kLinearColorKeyword = "UNITY_COLORSPACE_LINEAR";

plaf::Ref<SceneProxyManager>& TheInstance() {
    static plaf::Ref<SceneProxyManager> instance;
    return instance;
}

// An empty slot and a hero without a controller both give no value, so callers need just one test.
std::optional<plaf::Vector3> HeroPosition() {
    return AskHook<std::optional<plaf::Vector3>>(SceneStreamingHooks::Get().HeroTruePosition, std::nullopt);
}

// Matches by address and keeps the order of the remaining entries; an entry whose Get is null
// never matches.
template <class List> void Remove(List& list, const SceneLoader& loader) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &loader; }), list.end());
}

template <class List> bool Contains(const List& list, const SceneLoader& loader) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &loader; });
}

void PictureQualityKeywords(int quality) {
    static const std::string kKeywords[] = {"PICMODE_LOW", "PICMODE_MIDDLE", "PICMODE_HIGH"};
    // Any other value, such as the hook's default 0, leaves the keywords untouched. Quality 2
    // gives i == 1 as the match, so PICMODE_MIDDLE is enabled and the other two are disabled.
    if (quality < 1 || quality > 3) return;
    for (int i = 0; i < 3; ++i) {
        if (i == quality - 1)
            plaf::Shader::EnableKeyword(kKeywords[i]);
        else
            plaf::Shader::DisableKeyword(kKeywords[i]);
    }
}

} // namespace

SceneProxyManager* SceneProxyManager::Instance() { return TheInstance().Get(); }

void SceneProxyManager::OnCreated() {
    // The manager created last becomes the instance, replacing an earlier one without a check.
    TheInstance() = plaf::Ref<SceneProxyManager>(this);
    if (plaf::GameObject* border = bianJieGo.Get()) border->SetActive(false);
    if (plaf::GameObject* border = flyBiaoJieGo.Get()) border->SetActive(false);
    mIsLoginScene = plaf::SceneManager::GetActiveSceneName() == kLoginSceneName;
    plaf::Shader::SetGlobalVector("_FogInfo", fogInfo);
    plaf::Shader::SetGlobalVector("_FogColor1", fogColor1);
    plaf::Shader::SetGlobalVector("_FogColor2", fogColor2);
    plaf::Shader::SetGlobalVector("_FogColor3", fogColor3);
}

void SceneProxyManager::OnFirstFrame() {
    mSceneLoaders.clear();
    for (SceneLoader* loader : GetGameObject()->GetComponentsInChildren<SceneLoader>(true)) {
        // Bounds are taken before the first Check, because the sorting and the hero lookups test
        // SceneBounds. The order of this list also decides which of two overlapping parts counts
        // as the hero's.
        loader->TakeBounds();
        mSceneLoaders.emplace_back(loader);
    }
    mStarted = true;
}

void SceneProxyManager::OnDestroyed() {
    // A manager that has already been replaced must not clear the reference to its successor.
    if (TheInstance().Get() == this) TheInstance() = {};
}

void SceneProxyManager::OnFrame() {
    SetGlobalParam();
    const std::optional<plaf::Vector3> hero = HeroPosition();
    if (!hero) return;
    // The checks also run while a part is in progress, so requests keep up with the hero's
    // movement; just the start of new work is held back below.
    for (const plaf::Ref<SceneLoader>& loader : mSceneLoaders)
        if (SceneLoader* part = loader.Get()) part->Check(*this, *hero);
    if (m_CurrentProxyScene.Get()) return;
    // Unloads first, so memory is given back before more is taken.
    auto takeFirst = [this](std::vector<plaf::Ref<SceneLoader>>& list) -> SceneLoader* {
        // Entries whose loader is gone are dropped on the way to the first live one. The slot is
        // filled before the caller begins the work, so a FinishedScene call made during that begin
        // would already find its loader there.
        while (!list.empty()) {
            SceneLoader* next = list.front().Get();
            list.erase(list.begin());
            if (next) {
                m_CurrentProxyScene = plaf::Ref<SceneLoader>(next);
                return next;
            }
        }
        return nullptr;
    };
    // At most one unload begins per frame, and loading is reached only when no live entry is left
    // to unload.
    if (SceneLoader* part = takeFirst(mNeedRemove)) {
        part->BeginRemoveScene();
        return;
    }
    // Sorted again for each start, because the hero may have moved since the parts were queued.
    SortScene(mNeedLoading, *hero);
    if (SceneLoader* part = takeFirst(mNeedLoading)) part->BeginLoadScene();
}

void SceneProxyManager::SortScene(std::vector<plaf::Ref<SceneLoader>>& list, const plaf::Vector3& hero) {
    // True entries go to the front, and both groups keep their order: with A, B, C queued and the
    // hero inside B, the list becomes A, C, B. Null entries land in the front group, where
    // takeFirst discards them.
    std::stable_partition(list.begin(), list.end(), [&](const plaf::Ref<SceneLoader>& ref) {
        const SceneLoader* loader = ref.Get();
        return !loader || !loader->SceneBounds.ContainsXZ(hero);
    });
}

void SceneProxyManager::RequestLoadingScene(SceneLoader& loader) {
    // A repeated request keeps its first place in the queue. The part in progress is in neither
    // queue, so a request for it is queued and waits for FinishedScene.
    if (Contains(mNeedLoading, loader)) return;
    // The newer request wins: a waiting unload of the same part is cancelled, which keeps the part
    // out of both lists at once.
    Remove(mNeedRemove, loader);
    mNeedLoading.emplace_back(&loader);
}

void SceneProxyManager::RequestRemoveScene(SceneLoader& loader) {
    if (Contains(mNeedRemove, loader)) return;
    Remove(mNeedLoading, loader);
    mNeedRemove.emplace_back(&loader);
}

void SceneProxyManager::FinishedScene(SceneLoader& loader) {
    // A call for any other loader leaves the running operation's slot alone.
    if (m_CurrentProxyScene.Get() == &loader) m_CurrentProxyScene = {};
}

void SceneProxyManager::SetGlobalParam() {
    // Made once: the names are set every frame.
    static const std::string kFogInfo = "_FogInfo", kFogColor1 = "_FogColor1", kFogColor2 = "_FogColor2",
                             kFogColor3 = "_FogColor3", kSecondLightColor = "_SecondLightColor",
                             kSecondLightDir = "_SecondLightDir", kLinearColor = kLinearColorKeyword;
    plaf::Shader::SetGlobalVector(kFogInfo, fogInfo);
    plaf::Shader::SetGlobalVector(kFogColor1, fogColor1);
    plaf::Shader::SetGlobalVector(kFogColor2, fogColor2);
    plaf::Shader::SetGlobalVector(kFogColor3, fogColor3);
    // Without a light manager or a second light, the two light globals keep the values they were
    // last given.
    if (const SceneLightManager* lights = SceneLightManager::Instance()) {
        if (const plaf::Light* second = lights->SecondLight()) {
            const plaf::Vector4& c = second->color;
            const float i = second->intensity;
            // Intensity is folded into all four components, so the shader needs no separate
            // factor: a channel of 0.5 at intensity 2 is sent as 1.
            plaf::Shader::SetGlobalVector(kSecondLightColor, {c.x * i, c.y * i, c.z * i, c.w * i});
            // Negated so that the vector points towards the light rather than along its rays; the
            // w of 0 marks a direction, not a position.
            const plaf::Vector3 dir = second->GetGameObject()->GetTransform().Forward() * -1;
            plaf::Shader::SetGlobalVector(kSecondLightDir, {dir.x, dir.y, dir.z, 0});
        }
    }
    plaf::Shader::EnableKeyword(kLinearColor);
    PictureQualityKeywords(mIsLoginScene ? 3 : AskHook<int>(SceneStreamingHooks::Get().PictureQuality, 0));
}

bool SceneProxyManager::IsPlayerInSceneProxyLoading() const {
    if (!mStarted) return true;
    const std::optional<plaf::Vector3> hero = HeroPosition();
    if (!hero) return false;
    for (const plaf::Ref<SceneLoader>& ref : mSceneLoaders) {
        const SceneLoader* loader = ref.Get();
        // The first part containing the hero decides the answer, even if a later overlapping part
        // is loading. A hero outside all parts gives false.
        if (loader && loader->SceneBounds.ContainsXZ(*hero)) return loader->IsLoading();
    }
    return false;
}

void SceneProxyManager::OnSceneLoadFinished(const std::string& sceneName) {
    // The first loader with this scene name supplies the box. If none matches, the hook is still
    // run, with a default-constructed box.
    AxisBox box;
    for (const plaf::Ref<SceneLoader>& ref : mSceneLoaders) {
        if (const SceneLoader* loader = ref.Get(); loader && loader->sceneName == sceneName) {
            box = loader->SceneBounds;
            break;
        }
    }
    RunHook(SceneStreamingHooks::Get().RegroundInside, box);
}

void SceneProxyManager::EnableBianJie(bool enable) {
    // The border object was switched off in OnCreated and stays so until it is enabled here; an
    // unset reference is ignored.
    if (plaf::GameObject* border = bianJieGo.Get()) border->SetActive(enable);
}

void SceneProxyManager::EnableFlyBianJie(bool enable) {
    if (plaf::GameObject* border = flyBiaoJieGo.Get()) border->SetActive(enable);
}

int32_t SceneProxyManager::GetWallLayerMask() { return plaf::LayerMask::GetMask({"WallLayer"}); }

int32_t SceneProxyManager::GetGroundLayerMask() { return plaf::LayerMask::GetMask({"Default", "RefractLayer"}); }
