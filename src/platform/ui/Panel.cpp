#include "platform/ui/Panel.h"

#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace plaf {

Vector2 Panel::ViewSize() const {
    if (clipping == Clipping::None) return {1920, 1080};
    return {baseClipRegion.z, baseClipRegion.w};
}

Matrix4x4 Panel::worldToLocal() const { return GetTransform().WorldToLocalMatrix(); }

std::vector<Panel*> Panel::AllPanelsOf(GameObject& root, bool includeInactive) {
    return UiTools::ComponentsInChildren<Panel>(root, includeInactive);
}

} // namespace plaf
