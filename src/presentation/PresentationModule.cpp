/*
 * Connects the effect pool, the sound gate and the appearance components to the hook slots that
 * other modules call. Install registers component classes, fills the slots through gFills and adds
 * the dump section; Uninstall empties them again through the same gFills. The effect slots look
 * the pool up at the moment of each call, so they can be filled before start-up has added it, and
 * a call without a pool returns a fallback or does nothing.
 */
#include "presentation/PresentationModule.h"

#include <sstream>

#include "app/AppGame.h"
#include "app/AudioHooks.h"
#include "app/GameStartHooks.h"
#include "app/StartUpHooks.h"
#include "platform/Animator.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/QuotedText.h"
#include "presentation/appearance/ChoosedRingSFX.h"
#include "presentation/appearance/FashionFills.h"
#include "presentation/appearance/JiggleBone.h"
#include "presentation/appearance/ModleColor.h"
#include "presentation/animation/AnimationFills.h"
#include "presentation/effects/AnimEventDispatcher.h"
#include "presentation/effects/AnimEventHooks.h"
#include "presentation/effects/AnimFrameEvent.h"
#include "presentation/effects/EffectEventDelegate.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/effects/EffectTemplateClasses.h"
#include "presentation/effects/GhostEffect.h"
#include "presentation/effects/TransformClone.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/window_models/WindowModels.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/cutscene/CutSceneHooks.h"
#include "scene/effects/EffectScriptHooks.h"
#include "scene/streaming/SceneStreamingHooks.h"
#include "ui/WindowDump.h"
#include "ui/ports/PresentationPort.h"
#include "world/EffectInstance.h"
#include "world/HealthHooks.h"
#include "world/Hero.h"
#include "world/SceneObjectHooks.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldHooks.h"

namespace PresentationModule {

namespace presentation_fills {

// Shared by the fill functions here and passed on to AnimationFills and FashionFills, so that one
// ClearAll in Uninstall covers the slots filled through it.
plaf::HookFills gFills;

// The toolkit's controller object, from the built-in resources.
constexpr const char* kAudioController = "Audio/QirAudioController";
// The dump names this many live effects.
constexpr size_t kDumpedEffects = 10;

// Runs `fn` with the pool when there is one; `fallback` otherwise.
template <class R, class Fn> R WithPool(R fallback, Fn fn) {
    // R is deduced from both arguments, so a fallback must have exactly the type that `fn`
    // returns. That is why callers write int64_t{-1} rather than -1, and cast the null proxy
    // pointer.
    EffectManager* pool = EffectManager::Instance();
    return pool ? fn(*pool) : fallback;
}

// The scene object of the hero's controller, or null.
plaf::GameObject* HeroObject() {
    AppGame* app = AppGame::Instance();
    Hero& hero = Hero::Instance();
    // The controller is tested first, so a hero that has none yet gives null without a lookup by
    // guid.
    return app && hero.Controller() ? app->GetGameObject(hero.Guid()) : nullptr;
}

// "effects=<count>" and the names of the first live effects.
std::string DumpEffects() {
    EffectManager* pool = EffectManager::Instance();
    // Without a pool the whole section is empty, the hero animation and player model parts
    // included.
    if (!pool) return "";
    std::ostringstream line;
    line << "effects=" << pool->LiveEffects().size();
    size_t named = 0;
    for (const auto& [id, ref] : pool->LiveEffects()) {
        // The count is compared before it is raised, so the loop stops on reaching the eleventh
        // entry: with 25 live effects the line says effects=25 and names ten.
        if (named++ == kDumpedEffects) break;
        const EffectProxy* proxy = ref.Get();
        // An entry whose proxy reference reads null is still listed, with an empty quoted name, so
        // the ids stay visible.
        line << ' ' << id << '=' << plaf::QuotedText(proxy ? proxy->effectName : std::string());
    }
    line << '\n';
    return line.str() + AnimationFills::DumpHeroAnimation() + FashionFills::DumpPlayerModels();
}

void FillEffectSlots() {
    gFills.Fill(StartUpHooks::Get().AddEffectManager, [](plaf::GameObject& start) {
        // The check keeps a second call on the same start object from adding a second pool.
        if (!start.GetComponent<EffectManager>()) start.AddComponent<EffectManager>();
    });

    auto& scripts = EffectScriptHooks::Get();
    gFills.Fill(scripts.PlayEffectAt, [](const std::string& name, const plaf::Vector3& position,
                                         std::function<void(plaf::GameObject&)> onLoaded) {
        // With no pool `onLoaded` is dropped without being called, so a script can't count on it
        // running.
        if (EffectManager* pool = EffectManager::Instance()) pool->PlayEffect(name, position, {}, std::move(onLoaded));
    });
    gFills.Fill(scripts.SetEffectDuration, [](plaf::GameObject& effect, float duration) {
        // An effect whose object carries no EffectInstance keeps its duration; none is added here.
        if (auto* instance = effect.GetComponent<EffectInstance>()) instance->m_fDuration = duration;
    });

    auto& units = UnitControllerHooks::Get();
    gFills.Fill(units.PlayEffect, [](const std::string& name, const plaf::Vector3& position,
                                     const plaf::Quaternion& rotation, const plaf::Vector3& scale) {
        // The handle -1 tells the caller that no pool was there to play the effect.
        return WithPool(int64_t{-1},
                        [&](EffectManager& pool) { return pool.PlayEffect(name, position, rotation, scale); });
    });
    gFills.Fill(units.PlayEffectOn, [](const std::string& name, plaf::GameObject& target, bool follow) {
        // The last argument is the flush choice, fixed to false here, while the scene object slot
        // further down takes it from its caller.
        return WithPool(int64_t{-1}, [&](EffectManager& pool) { return pool.PlayEffect(name, &target, follow, false); });
    });
    gFills.Fill(units.GetEffectObject, [](int64_t handle) {
        EffectProxy* proxy = WithPool(static_cast<EffectProxy*>(nullptr),
                                      [&](EffectManager& pool) { return pool.GetEffectById(handle); });
        return proxy ? proxy->GetGameObject() : nullptr;
    });
    gFills.Fill(units.PlayGhostEffect, [](plaf::GameObject& holder, bool onHolder, plaf::Transform& relativeTo,
                                          bool rotateAround) {
        // On the holder itself a missing GhostEffect is added below. In the other mode the
        // children are searched as well, and finding none makes the slot return false.
        GhostEffect* ghost = onHolder ? holder.GetComponent<GhostEffect>() : holder.GetComponentInChildren<GhostEffect>(true);
        if (!ghost && onHolder) ghost = holder.AddComponent<GhostEffect>();
        if (!ghost) return false;
        // Plays on the object that owns the ghost, which may be a child of the holder rather than
        // the holder.
        ghost->Play(*ghost->GetGameObject(), relativeTo, rotateAround);
        return true;
    });
    gFills.Fill(units.ReplayAnimator, [](plaf::GameObject& object) {
        auto* animator = object.GetComponentInChildren<plaf::Animator>(true);
        if (!animator) return;
        // Enabled before the replay, so an animator that had been switched off runs again.
        animator->SetEnabled(true);
        // front() needs at least one state, so an animator with an empty list is rebound instead
        // of played.
        if (animator->states.empty()) animator->Rebind();
        else animator->Play(animator->states.front(), 0, 0);
    });

    auto& health = HealthHooks::Get();
    gFills.Fill(health.PlayEffectOnAt, [](const std::string& name, plaf::GameObject& target, bool follow,
                                          const plaf::Vector3& position, const plaf::Quaternion& rotation,
                                          const plaf::Vector3& scale, bool flush) {
        return WithPool(int64_t{-1}, [&](EffectManager& pool) {
            return pool.PlayEffect(name, &target, follow, position, rotation, scale, flush);
        });
    });
    gFills.Fill(health.PlayEffectLoaded, [](const std::string& name, const plaf::Vector3& position,
                                            const plaf::Quaternion& rotation, const plaf::Vector3& scale,
                                            std::function<void(plaf::GameObject*)> onLoaded) {
        return WithPool(int64_t{-1}, [&](EffectManager& pool) {
            EffectLoadCallback finished;
            // Adapts a callback that takes a pointer to one that takes a reference. Wrapping only
            // a set `onLoaded` matters: a wrapper around an empty one would look set to the pool
            // and throw when called.
            if (onLoaded) finished = [onLoaded = std::move(onLoaded)](plaf::GameObject& holder) { onLoaded(&holder); };
            return pool.PlayEffect(name, position, rotation, scale, std::move(finished));
        });
    });
    gFills.Fill(health.FlyParabala, [](plaf::GameObject& go, plaf::Transform& start, plaf::Transform& target,
                                       const plaf::Vector3& offset, std::function<void()> onArrive) {
        auto* instance = go.GetComponent<EffectInstance>();
        // Any object can be made to fly: the EffectInstance that moves it is added when missing.
        // If adding fails, nothing flies and `onArrive` is not called.
        if (!instance) instance = go.AddComponent<EffectInstance>();
        if (instance) instance->FlyParabala(start, target, offset, std::move(onArrive));
    });
    gFills.Fill(health.StopEffectPlayer, [](plaf::GameObject& go) {
        if (auto* proxy = go.GetComponent<EffectProxy>()) proxy->StopPlayer();
    });

    // One lambda serves the world, cutscene and window slots, so removal by id behaves the same
    // from all three. Without a pool it does nothing.
    auto removeEffect = [](int64_t id) {
        if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(id);
    };
    gFills.Fill(WorldHooks::Get().RemoveEffect, removeEffect);
    gFills.Fill(CutSceneHooks::Get().RemoveEffect, removeEffect);
    gFills.Fill(SceneObjectHooks::Get().PlayEffect, [](const std::string& name, plaf::GameObject& target, bool follow,
                                                       bool flush) {
        return WithPool(int64_t{-1}, [&](EffectManager& pool) { return pool.PlayEffect(name, &target, follow, flush); });
    });

    auto& port = PresentationPort::Get();
    gFills.Fill(port.PlayEffect, [](const std::string& name, plaf::GameObject* target, bool follow,
                                    const plaf::Vector3& position, const plaf::Quaternion& rotation,
                                    const plaf::Vector3& scale, bool flush) {
        return WithPool(int64_t{-1}, [&](EffectManager& pool) {
            // The target stays a pointer on its way to the pool, unlike in the health slot, whose
            // target is a reference and so can't be null.
            return pool.PlayEffect(name, target, follow, position, rotation, scale, flush);
        });
    });
    gFills.Fill(port.RemoveEffect, removeEffect);
    gFills.Fill(port.AddDefaultSfx, [](const std::string& defaultSfx, plaf::GameObject& obj) {
        if (EffectManager* pool = EffectManager::Instance()) pool->AddDefaultSfx(defaultSfx, &obj);
    });

    gFills.Fill(SceneSetUpHooks::Get().PreLoadHeroEffects, [] {
        // Career is read when the slot is called, not when it is filled, so the preload follows
        // the hero of that moment. Without a pool the answer is false.
        const auto career = static_cast<uint32_t>(Hero::Instance().Career());
        return WithPool(false, [career](EffectManager& pool) { return pool.PreLoadEffect(career); });
    });
    gFills.Fill(CutSceneHooks::Get().HeroDestroyTransformClone, [] {
        plaf::GameObject* hero = HeroObject();
        // Both a missing hero object and a hero without a clone end in null, so the cutscene may
        // ask for the removal at any time.
        if (auto* clone = hero ? hero->GetComponent<TransformClone>() : nullptr) plaf::GameObject::Destroy(clone);
    });
}

void FillSoundSlots() {
    gFills.Fill(AudioHooks::Get().PlayAudio, &AudioManager::PlayRequest);
    gFills.Fill(GameStartHooks::Get().InstantiateAudioController, [] {
        // If the template can't be loaded from the built-in resources, game start goes on without
        // a controller object.
        if (auto controller = plaf::BuiltInArchive::Load<plaf::Prefab>(kAudioController, plaf::AssetKind::Template))
            controller->Instantiate();
    });
}

} // namespace presentation_fills

void Install() {
    using namespace presentation_fills;
    // The field is bound by name as well as the class, so template data can set `_goRing` on the
    // component it creates.
    plaf::ComponentFactory::Instance().Register<ChoosedRingSFX>("ChoosedRingSFX").Field("_goRing", &ChoosedRingSFX::_goRing);
    plaf::ComponentFactory::Instance().Register<JiggleBone>("JiggleBone");
    plaf::ComponentFactory::Instance().Register<ModleColor>("ModleColor");
    plaf::ComponentFactory::Instance().Register<ModleColorCtr>("ModleColorCtr");
    plaf::ComponentFactory::Instance().Register<AnimEventDispatcher>("AnimEventDispatcher");
    plaf::ComponentFactory::Instance().Register<AnimFrameEvent>("AnimFrameEvent");
    WindowModels::Register();
    EffectTemplateClasses::Register();
    FillEffectSlots();
    FillSoundSlots();
    // Writes a static flag, so one call covers effects that exist now as well as those created
    // later.
    gFills.Fill(SceneStreamingHooks::Get().SetEffectsRainy, [](bool rainy) { EffectEventDelegate::s_bRainy = rainy; });
    AnimationFills::Install(gFills);
    FashionFills::Install(gFills);
    CodeShare::WindowDump::SetSection("presentation", &DumpEffects);
}

void Uninstall() {
    // Empties the slots filled through gFills, so callers can no longer reach this module's
    // lambdas while the rest is taken down.
    presentation_fills::gFills.ClearAll();
    CodeShare::WindowDump::SetSection("presentation", nullptr);
    // The flag is static and would outlive the module; a later Install would otherwise start with
    // the last scene's rain.
    EffectEventDelegate::s_bRainy = false;
    plaf::ComponentFactory::Instance().Unregister("ChoosedRingSFX");
    AudioManager::ResetInstance();
    // These groups are declared here but answered by other modules, so their fills are cleared by
    // group, not through gFills.
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&AnimEventHooks::Get()}; }

} // namespace PresentationModule
