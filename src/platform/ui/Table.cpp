/*
 * Works in two passes: the first measures the listed children and the second positions them,
 * because a cell's place depends on the final sizes of all columns and rows before it. Both passes
 * use the same list and index, so child k keeps its bounds, column and row. The callback runs
 * last, once the positions are set.
 */
#include "platform/ui/Table.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace plaf {

std::vector<GameObject*> Table::GetChildList() const {
    std::vector<GameObject*> list;
    GameObject* self = GetGameObject();
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        GameObject* child = self->Child(i);
        if (!hideInactive || child->ActiveSelf()) list.push_back(child);
    }
    return list;
}

void Table::Reposition() {
    std::vector<GameObject*> list = GetChildList();
    // The lower limit of 1 keeps the divisions and remainders below defined when the list is
    // empty.
    size_t n = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(list.size(), 1);
    std::vector<UiBounds> bounds;
    // The extra row holds a partly filled last one: 7 children in 3 columns use rows 0 to 2, and 7
    // / 3 alone would give two.
    std::vector<float> widths(n, 0), heights(list.size() / n + 1, 0);
    for (size_t k = 0; k < list.size(); ++k) {
        UiBounds b = UiTools::RelativeWidgetBounds(*list[k], *list[k]);
        bounds.push_back(b);
        Vector3 size = b.valid ? b.Size() : Vector3{};
        widths[k % n] = std::max(widths[k % n], size.x);
        heights[k / n] = std::max(heights[k / n], size.y);
    }
    for (size_t k = 0; k < list.size(); ++k) {
        size_t column = k % n, row = k / n;
        float x = padding.x, y = padding.y;
        for (size_t c = 0; c < column; ++c) x += widths[c] + 2 * padding.x;
        for (size_t r = 0; r < row; ++r) y += heights[r] + 2 * padding.y;
        const UiBounds& b = bounds[k];
        Vector3 minCorner = b.valid ? b.min : Vector3{}, maxCorner = b.valid ? b.max : Vector3{};
        Transform& t = list[k]->GetTransform();
        float px = x - minCorner.x;
        // Going Down, with padding 2 and a first row 30 high, row 1 has y = 2 + 30 + 4 = 36; a
        // child whose bounds reach up to 10 gets -46, which puts its top edge at -36.
        float py = direction == Direction::Down ? -y - maxCorner.y : y - minCorner.y;
        t.SetLocalPosition({px, py, t.LocalPosition().z});
    }
    UiTools::SafeCall("table reposition", onReposition);
}

} // namespace plaf
