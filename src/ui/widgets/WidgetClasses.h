// Registers the input, slider, repeat, motion and drag widgets with the component factory
// (the window framework's class registration calls it).
#pragma once

namespace plaf {
class ComponentFactory;
}

namespace CodeShare {

void RegisterWidgetClasses(plaf::ComponentFactory& f);

} // namespace CodeShare
