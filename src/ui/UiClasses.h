// Registers the window framework's components (and the toolkit's) with the component
// factory; the window framework's module calls it at start, before any template is loaded.
#pragma once

namespace CodeShare {

void RegisterUiClasses();

} // namespace CodeShare
