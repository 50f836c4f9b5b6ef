#include "presentation/PresentationModule.h"

#include "app/StartUpHooks.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "presentation/AudioManager.h"
#include "presentation/ChoosedRingSFX.h"
#include "presentation/EffectManager.h"

namespace PresentationModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    plaf::ComponentFactory::Instance().Register<ChoosedRingSFX>("ChoosedRingSFX");
    gFills.Fill(StartUpHooks::Get().AddEffectManager, [](plaf::GameObject& start) {
        if (!start.GetComponent<EffectManagerDriver>()) start.AddComponent<EffectManagerDriver>();
    });
}

void Uninstall() {
    gFills.ClearAll();
    plaf::ComponentFactory::Instance().Unregister("ChoosedRingSFX");
    EffectManager::Instance().ClearPlays();
    AudioManager::Instance().ClearPlays();
}

} // namespace PresentationModule
