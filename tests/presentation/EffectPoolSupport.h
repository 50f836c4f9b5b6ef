// Test support for the effect pool: a loader scope (a fresh persistent folder with the asset
// loader and the pool on a root), bundles and "SFX/<name>" effect bundles written there by the
// fixture generator, and look-ups of the pool's live effects by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

class EffectManager;
class EffectProxy;
class ResourceManager;
namespace plaf {
class GameObject;
}

namespace effecttest {

// A template of an effect: a root named `name` with an EffectInstance (`duration` seconds,
// looping when asked) and a particle system below it.
nlohmann::json EffectTree(const std::string& name, float duration = 1.5f, bool loop = false);
// Writes each entry of `bundles` ({"<bundle path>": <bundle description>}) into the persistent
// folder (tests/fixtures/gen_bundle.py).
void WriteBundles(const nlohmann::json& bundles);
// Writes each entry of `effects` ({"<effect name>": <template tree>}, a null tree giving
// EffectTree(name)) as the bundle "SFX/<effect name>" into the persistent folder.
void WriteEffectBundles(const nlohmann::json& effects);
// The bundles of effects that only need to exist: a looping EffectTree of each name (they
// live until they are removed).
void WriteEffects(const std::vector<std::string>& names);

// The live effects of that name in id order (all of them for an empty name).
std::vector<EffectProxy*> LiveEffects(const std::string& name = {});
size_t LiveCount(const std::string& name = {});
// The newest live effect of that name, or null.
EffectProxy* LastLive(const std::string& name);
// The tint last asked for of a live effect; none when none was asked for or it is not live.
std::optional<plaf::Vector4> TintOf(int64_t id);

// A fresh persistent folder under the temporary folder (removed at the end), and the asset
// loader and the effect pool added to `root` when it has none. The component classes of
// effect templates are registered. The frame driver must exist.
class EffectLoaderScope {
public:
    explicit EffectLoaderScope(plaf::GameObject& root);
    ~EffectLoaderScope();
    EffectLoaderScope(const EffectLoaderScope&) = delete;
    EffectLoaderScope& operator=(const EffectLoaderScope&) = delete;

    EffectManager* pool = nullptr;
    ResourceManager* loader = nullptr;

private:
    std::string mDir;
};

// The pool (and the component classes of effect templates) on `root` of a test that already
// has a persistent folder and a loader.
EffectManager& AddEffectPool(plaf::GameObject& root);

} // namespace effecttest
