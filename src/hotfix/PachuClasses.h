// The component classes of the patch-added classes that templates carry: the forwarders
// and the template binder.
#pragma once

namespace Pachu::Extender {

void RegisterPachuClasses();

} // namespace Pachu::Extender
