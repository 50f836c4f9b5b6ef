#include "platform/ui/Panel.h"

#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace plaf {

Vector2 Panel::ViewSize() const {
    if (clipping == Clipping::None) return {1920, 1080};
    return {baseClipRegion.z, baseClipRegion.w};
}

std::vector<Panel*> Panel::AllPanelsOf(GameObject& root, bool includeInactive) {
    return UiTools::ComponentsInChildren<Panel>(root, includeInactive);
}

} // namespace plaf
