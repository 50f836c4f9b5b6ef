// The guild windows and their cells, by their template class names: the founding window and
// the flag cell, the guild window with its tabs, the guild list and the approval panel.
#pragma once

namespace plaf {
class ComponentFactory;
}

namespace GuildWindows {
void Register(plaf::ComponentFactory& factory);
}
