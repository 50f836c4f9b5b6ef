// The one-shot effects of the eidolon pages and cells: an effect is restarted (hidden, then
// shown) and hidden again one second later by a timer of its owner, called by name.
#pragma once

#include <functional>

#include "platform/ObjectRef.h"

class SfxUILoader;
namespace plaf {
class Component;
}

namespace EidolonSfx {

// Hides the effect when there is one.
void Hide(const plaf::Ref<SfxUILoader>& sfx);
// Restarts the effect (when there is one) and runs `stop` one second later under `stopName`.
void BlinkOnce(plaf::Component& owner, const plaf::Ref<SfxUILoader>& sfx, const char* stopName,
               std::function<void()> stop);

} // namespace EidolonSfx
