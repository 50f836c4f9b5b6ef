// Registers the toolkit's components with the component factory, so templates carry them.
#pragma once

namespace plaf {

class ComponentFactory;

void RegisterUiComponents(ComponentFactory& factory);


} // namespace plaf
