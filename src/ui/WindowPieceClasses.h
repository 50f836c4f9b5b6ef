// Registers the window pieces (backgrounds, the fade view, the start video window, the
// camera adaptation, the effect clip) and the model views with the component factory.
#pragma once

namespace CodeShare {

void RegisterWindowPieceClasses();

} // namespace CodeShare
