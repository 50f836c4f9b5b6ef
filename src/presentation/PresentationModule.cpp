#include "presentation/PresentationModule.h"

#include "platform/ComponentFactory.h"
#include "presentation/AudioManager.h"
#include "presentation/ChoosedRingSFX.h"
#include "presentation/EffectManager.h"

namespace PresentationModule {

void Install() { plaf::ComponentFactory::Instance().Register<ChoosedRingSFX>("ChoosedRingSFX"); }

void Uninstall() {
    plaf::ComponentFactory::Instance().Unregister("ChoosedRingSFX");
    EffectManager::Instance().ClearPlays();
    AudioManager::Instance().ClearPlays();
}

} // namespace PresentationModule
