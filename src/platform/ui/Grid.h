// The toolkit's grid: lays its active children out in lines of cells.
//
// The k-th laid-out child goes to column k mod n and row k div n (n = maxPerLine; 0 means
// one line), at x = column x cellWidth, y = -row x cellHeight. A vertical arrangement
// swaps the two: column k div n, row k mod n.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace plaf {

class GameObject;

class Grid : public Component {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };
    enum class Sorting {
        None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4,
        SelfShow = 5, ShapeU = 6, ShapeT = 7, FirstLineCenter = 8, LastLineCenter = 9, OverturnCommon = 10
    };

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;
    int linesPerPage = 1;
    float cellWidth = 200;
    float cellHeight = 200;
    Sorting sorting = Sorting::None;
    bool hideInactive = true;
    std::function<bool(GameObject*, GameObject*)> onCustomSort;  // "less" for Sorting::Custom
    std::function<void()> onReposition;

    // The children the grid lays out, in layout order.
    std::vector<GameObject*> GetChildList() const;
    // Lays the children out now.
    virtual void Reposition();
    // Asks for a layout at the end of this frame (once, however often it is asked).
    bool repositionNow = false;

protected:
    void OnFirstFrame() override { Reposition(); }
    void OnLateFrame() override {
        if (!repositionNow) return;
        repositionNow = false;
        Reposition();
    }
    virtual void Sort(std::vector<GameObject*>& children) const;
};

} // namespace plaf
