// The toolkit's table: stacks its active children in columns by their own widget bounds,
// so rows may differ in height (chat logs, task lists).
//
// Child k goes to column k mod n and row k div n (n = columns; 0 puts every child in one
// row). A column is as wide as its widest child and a row as high as its highest one, each
// cell padded by `padding` on both sides; a child is placed so that its bounds' top-left
// corner (bottom-left going Up) sits at its cell's corner.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {

class GameObject;

class Table : public Component {
public:
    enum class Direction { Down = 0, Up = 1 };

    int columns = 1;
    Direction direction = Direction::Down;
    Vector2 padding{};
    bool hideInactive = true;
    // Runs after each layout of the children.
    std::function<void()> onReposition;

    // The children the table lays out, in child order.
    std::vector<GameObject*> GetChildList() const;
    // Lays the children out now.
    virtual void Reposition();

protected:
    void OnFirstFrame() override { Reposition(); }
};

} // namespace plaf
