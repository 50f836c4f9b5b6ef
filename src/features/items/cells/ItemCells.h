// The generic item cell, the item data cells and the small cells: their classes and
// template fields.
#pragma once

namespace ItemCells {
void Register();
}
