// Registers the window framework's components (and the toolkit's) with the component
// factory; the host calls it once before any template is loaded.
#pragma once

namespace CodeShare {

void RegisterUiClasses();

} // namespace CodeShare
