// The model loads the unit controllers share: a bundle load of a model id into a holder, the
// release of a load nobody takes any more, and the model of a weapon cell. Main thread only.
#pragma once

#include <cstdint>

#include "resources/LoadFinishedProcessor.h"

class Unit;
namespace plaf {
class GameObject;
}

namespace modelloads {

// Drops what a load placed: its bundle holder and its instance.
void ReleaseLoad(const LoadedObject& obj, LoadFinishedProcessor& params);
// A load of the model `modelId` held by `holder`, calling `callback` on arrival; false (a
// warning logged for `who`) when the model has no bundle path.
bool StartLoad(uint32_t modelId, plaf::GameObject* holder, LoadFinishedProcessor::LoadFinishedCallback callback,
               const char* who);
// The first model of the equipment item in the unit's 32-bit cell `cell`, else `fallback`.
uint32_t WeaponModel(const Unit& unit, uint32_t cell, uint32_t fallback);

} // namespace modelloads
