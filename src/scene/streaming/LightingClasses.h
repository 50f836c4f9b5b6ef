// The component classes of the scene lights, fog setters, quality switches, weather and screen
// quad, registered by name for the scene templates.
#pragma once

namespace LightingClasses {
void Register();
}
