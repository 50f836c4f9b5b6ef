// Registers the list tables, the tab cells, the scroll helpers and the common list cells
// with the component factory (the window framework's class registration calls it).
#pragma once

namespace plaf {
class ComponentFactory;
}

namespace CodeShare {

void RegisterListClasses(plaf::ComponentFactory& f);

} // namespace CodeShare
