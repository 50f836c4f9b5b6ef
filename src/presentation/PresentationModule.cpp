#include "presentation/PresentationModule.h"

#include "app/StartUpHooks.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "presentation/AudioManager.h"
#include "presentation/EffectManager.h"

namespace PresentationModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(StartUpHooks::Get().AddEffectManager, [](plaf::GameObject& start) {
        if (!start.GetComponent<EffectManagerDriver>()) start.AddComponent<EffectManagerDriver>();
    });
}

void Uninstall() {
    gFills.ClearAll();
    EffectManager::Instance().ClearPlays();
    AudioManager::Instance().ClearPlays();
}

} // namespace PresentationModule
