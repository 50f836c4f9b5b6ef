// The effects, animation and appearance module: start-up adds the effect pool; the pool fills
// the effect slots of the world objects, the health presentation, the cutscenes, the effect
// scripts and the model views, and the sound gate the core's sound slot; the effect template
// classes and the selection ring's component are registered with the component factory; the
// window dump gets the "presentation" section (the live effects). Uninstalling empties the
// slots and forgets the sound gate.
#pragma once

namespace PresentationModule {

void Install();
void Uninstall();

} // namespace PresentationModule
