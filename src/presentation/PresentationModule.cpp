#include "presentation/PresentationModule.h"

#include "app/StartUpHooks.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "presentation/AudioManager.h"
#include "presentation/ChoosedRingSFX.h"
#include "presentation/animation/AnimationFills.h"
#include "presentation/EffectEventDelegate.h"
#include "presentation/EffectManager.h"
#include "scene/effects/EffectScriptHooks.h"
#include "scene/streaming/SceneStreamingHooks.h"

namespace PresentationModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    plaf::ComponentFactory::Instance().Register<ChoosedRingSFX>("ChoosedRingSFX");
    gFills.Fill(StartUpHooks::Get().AddEffectManager, [](plaf::GameObject& start) {
        if (!start.GetComponent<EffectManagerDriver>()) start.AddComponent<EffectManagerDriver>();
    });
    gFills.Fill(EffectScriptHooks::Get().PlayEffectAt,
                [](const std::string& name, const plaf::Vector3& position, std::function<void(plaf::GameObject&)> onLoaded) {
                    EffectManager::Instance().PlayEffect(name, position, plaf::Quaternion{}, std::move(onLoaded));
                });
    gFills.Fill(SceneStreamingHooks::Get().SetEffectsRainy, [](bool rainy) { EffectEventDelegate::s_bRainy = rainy; });
    AnimationFills::Install(gFills);
}

void Uninstall() {
    gFills.ClearAll();
    EffectEventDelegate::s_bRainy = false;
    plaf::ComponentFactory::Instance().Unregister("ChoosedRingSFX");
    EffectManager::Instance().ClearPlays();
    AudioManager::Instance().ClearPlays();
}

} // namespace PresentationModule
