// A table of list cells: binds records to cells the way UIItemGrid does and lays them out
// when asked to reposition. For now it is the grid itself; the table layout of its own
// (rows of differing heights) replaces this class under the same name.
#pragma once

#include "ui/UIItemGrid.h"

namespace CodeShare {

class UIItemSlotTable : public UIItemGrid {};

} // namespace CodeShare
