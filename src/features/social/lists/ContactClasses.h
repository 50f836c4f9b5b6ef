// Registers the classes of the player context menu, the contact cells, the private chat rows
// and bubbles and the legacy friend windows with the component factory.
#pragma once

namespace ContactClasses {
void Register();
}
