// Registers the drop-down filter and its cell with the component factory (the window
// framework's class registration calls it).
#pragma once

namespace plaf {
class ComponentFactory;
}

namespace CodeShare {

void RegisterFilterClasses(plaf::ComponentFactory& f);

} // namespace CodeShare
