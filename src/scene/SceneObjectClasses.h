// The component classes that scene bundles place: the cutscene scene's objects, the ambient
// creatures, the occluder fades and the scene triggers.
#pragma once

namespace SceneObjectClasses {

// Registers them with the component factory, with their fields set per object.
void Register();

} // namespace SceneObjectClasses
