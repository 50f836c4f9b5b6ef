// The component classes of the effect scripts, the line drawer and the rub-to-wake overlay,
// registered by name for the effect and window templates.
#pragma once

namespace EffectScriptClasses {
void Register();
}
