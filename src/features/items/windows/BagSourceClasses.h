// The bag window, the item source window and their cells, registered with the component
// factory (the templates name them).
#pragma once

namespace BagSourceClasses {
void Register();
} // namespace BagSourceClasses
