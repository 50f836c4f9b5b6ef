// The effects, animation and appearance module: start-up adds the effect pool; the pool fills
// the effect slots of the world objects, the health presentation, the cutscenes, the effect
// scripts and the model views, and the sound gate the core's sound slot; the effect template
// classes and the selection ring's component are registered with the component factory; the
// window dump gets the "presentation" section (the live effects). The animation events'
// receivers are registered as "AnimEventDispatcher" and "AnimFrameEvent". Uninstalling empties the
// slots and forgets the sound gate.
#pragma once

#include <vector>

namespace plaf {
class HookGroup;
}

namespace PresentationModule {

void Install();
void Uninstall();
// The slot groups this folder declares (the animation events' questions to the player
// controllers).
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace PresentationModule
