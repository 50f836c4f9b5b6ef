/*
 * Plays the effects by switching their objects off and on, with a timer on the owning component to
 * end them.
 */
#include "features/pets/eidolons/EidolonSfx.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "resources/SfxUILoader.h"

namespace EidolonSfx {

namespace {
constexpr float kSfxSeconds = 1.0f;
} // namespace

void Hide(const plaf::Ref<SfxUILoader>& sfx) {
    if (SfxUILoader* s = sfx.Get()) s->GetGameObject()->SetActive(false);
}

void BlinkOnce(plaf::Component& owner, const plaf::Ref<SfxUILoader>& sfx, const char* stopName,
               std::function<void()> stop) {
    if (SfxUILoader* s = sfx.Get()) {
        s->GetGameObject()->SetActive(false);
        s->GetGameObject()->SetActive(true);
    }
    // The timer starts even when the effect is missing, so stop must cope with that, as Hide does.
    owner.Invoke(stopName, kSfxSeconds, std::move(stop));
}

} // namespace EidolonSfx
