#include "presentation/PresentationModule.h"

#include "presentation/AudioManager.h"
#include "presentation/EffectManager.h"

namespace PresentationModule {

void Install() {}

void Uninstall() {
    EffectManager::Instance().ClearPlays();
    AudioManager::Instance().ClearPlays();
}

} // namespace PresentationModule
