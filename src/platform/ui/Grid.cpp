/*
 * Lays out a grid's direct children by writing their local positions. Reposition asks GetChildList
 * for the filtered, sorted list and turns each index into a cell. The horizontal and vertical
 * sorts read the same x and y that the layout overwrites, so each pass starts from the positions
 * the last one left.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace plaf {

std::vector<GameObject*> Grid::GetChildList() const {
    std::vector<GameObject*> list;
    GameObject* self = GetGameObject();
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        GameObject* child = self->Child(i);
        if (!hideInactive || child->ActiveSelf()) list.push_back(child);
    }
    Sort(list);
    return list;
}

void Grid::Sort(std::vector<GameObject*>& children) const {
    auto byX = [](GameObject* a, GameObject* b) {
        return a->GetTransform().LocalPosition().x < b->GetTransform().LocalPosition().x;
    };
    // Larger y first: rows run downwards, so the topmost child leads.
    auto byY = [](GameObject* a, GameObject* b) {
        return a->GetTransform().LocalPosition().y > b->GetTransform().LocalPosition().y;
    };
    // The sorts are stable, so ties keep child order; sorting values without a case keep it for
    // the whole list.
    switch (sorting) {
    case Sorting::Alphabetic:
        std::stable_sort(children.begin(), children.end(), [](GameObject* a, GameObject* b) { return a->Name() < b->Name(); });
        break;
    case Sorting::Horizontal: std::stable_sort(children.begin(), children.end(), byX); break;
    case Sorting::Vertical: std::stable_sort(children.begin(), children.end(), byY); break;
    case Sorting::Custom:
        if (onCustomSort) std::stable_sort(children.begin(), children.end(), onCustomSort);
        break;
    default: break;
    }
}

void Grid::Reposition() {
    std::vector<GameObject*> list = GetChildList();
    int n = maxPerLine > 0 ? maxPerLine : static_cast<int>(std::max<size_t>(list.size(), 1));
    for (size_t k = 0; k < list.size(); ++k) {
        // With n = 3, k = 5 gives along 2 and across 1: column 2, row 1 when horizontal, column 1,
        // row 2 when vertical.
        int along = static_cast<int>(k) % n;
        int across = static_cast<int>(k) / n;
        int column = arrangement == Arrangement::Horizontal ? along : across;
        int row = arrangement == Arrangement::Horizontal ? across : along;
        Transform& t = list[k]->GetTransform();
        Vector3 p = t.LocalPosition();
        t.SetLocalPosition({column * cellWidth, -row * cellHeight, p.z});
    }
    UiTools::SafeCall("grid reposition", onReposition);
}

} // namespace plaf
