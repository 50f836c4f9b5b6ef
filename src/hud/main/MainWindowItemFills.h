// The main window's reads of the hero's items: the mount bar's item and whether the equipped
// mount may be ridden on the current map.
#pragma once

namespace plaf {
class HookFills;
}

namespace MainWindowItemFills {

void Fill(plaf::HookFills& fills);

} // namespace MainWindowItemFills
