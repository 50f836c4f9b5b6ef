/*
 * Builds the setting the effect pool is tested in and reads back what the pool holds. Effect names
 * become template trees, the trees become single-asset bundle descriptions, and the fixture
 * generator writes those below the persistent path, so a loader scope must have set that path up
 * before bundles are written. The name look-ups walk the pool's map afresh on each call and hand
 * out plain pointers, which must not be kept past the removal of an effect.
 */
#include "presentation/EffectPoolSupport.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "fixtures/BundleTrees.h"
#include "fixtures/RunGenerator.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/effects/EffectTemplateClasses.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"

namespace effecttest {

namespace fs = std::filesystem;
using nlohmann::json;

json EffectTree(const std::string& name, float duration, bool loop) {
    json instance{{"class", "EffectInstance"}, {"fields", {{"m_fDuration", duration}, {"m_bLoop", loop}}}};
    json particles{{"class", "ParticleSystem"}, {"fields", {{"materials", {name}}, {"shaders", {"Particles/Additive"}}}}};
    return json{{"name", name},
                {"components", json::array({instance})},
                {"children", json::array({json{{"name", "ps"}, {"components", json::array({particles})}}})}};
}

void WriteBundles(const json& bundles) {
    std::string out = ResourcePath::PersistentPath();
    while (!out.empty() && out.back() == '/') out.pop_back();
    // The generator receives the folder without trailing slashes; the loop above takes off several
    // and stops at an empty path.
    fixturegen::RunGenerator("gen_bundle.py", "bundles", out, json{{"bundles", bundles}});
}

void WriteEffectBundles(const json& effects) {
    json bundles = json::object();
    // Effect "spark" becomes the bundle path "SFX/spark" holding an asset that is again named
    // "spark".
    for (const auto& [name, tree] : effects.items())
        bundles["SFX/" + name] = fixturegen::SingleAssetBundle(name, tree.is_null() ? EffectTree(name) : tree);
    WriteBundles(bundles);
}

void WriteEffects(const std::vector<std::string>& names) {
    json effects = json::object();
    for (const std::string& name : names) effects[name] = EffectTree(name, 1.5f, true);
    WriteEffectBundles(effects);
}

std::vector<EffectProxy*> LiveEffects(const std::string& name) {
    std::vector<EffectProxy*> out;
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return out;
    // A mapped reference may resolve to null, so it is resolved before the name is compared.
    for (const auto& [id, ref] : pool->LiveEffects())
        if (EffectProxy* proxy = ref.Get(); proxy && (name.empty() || proxy->effectName == name)) out.push_back(proxy);
    return out;
}

size_t LiveCount(const std::string& name) { return LiveEffects(name).size(); }

EffectProxy* LastLive(const std::string& name) {
    std::vector<EffectProxy*> live = LiveEffects(name);
    return live.empty() ? nullptr : live.back();
}

std::optional<plaf::Vector4> TintOf(int64_t id) {
    EffectManager* pool = EffectManager::Instance();
    EffectProxy* proxy = pool ? pool->GetEffectById(id) : nullptr;
    // The colour field alone does not tell whether a tint was asked for; the flag does.
    if (!proxy || !proxy->m_bSetColor) return std::nullopt;
    return proxy->m_color;
}

EffectManager& AddEffectPool(plaf::GameObject& root) {
    EffectTemplateClasses::Register();
    // A pool already on the root is reused, so calling this twice does not give it two.
    if (auto* pool = root.GetComponent<EffectManager>()) return *pool;
    return *root.AddComponent<EffectManager>();
}

EffectLoaderScope::EffectLoaderScope(plaf::GameObject& root) {
    static std::atomic<int> counter{0};
    // The process id and a running counter keep scopes apart: the second one in process 4711 gets
    // effecttest_4711_1.
    mDir = (fs::temp_directory_path() / ("effecttest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++))).string();
    fs::remove_all(mDir);
    fs::create_directories(mDir + "/data");
    plaf::Storage::SetPersistentDataPath(mDir + "/data");
    ResourcePath::ResetForTests();
    ResourcePath::InitPersistentPath();
    fs::create_directories(ResourcePath::PersistentPath());
    // One frame of latency makes a first load finish after the play call, which the tests of early
    // removal rely on.
    plaf::AssetBundle::SetLoadLatencyFrames(1);
    loader = root.GetComponent<ResourceManager>();
    if (!loader) loader = root.AddComponent<ResourceManager>();
    pool = &AddEffectPool(root);
}

EffectLoaderScope::~EffectLoaderScope() {
    std::error_code ec;
    // The error code form does not throw when the removal fails; an exception leaving a destructor
    // would end the test program.
    fs::remove_all(mDir, ec);
}

} // namespace effecttest
