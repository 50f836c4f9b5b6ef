// One coloured set of points of the line drawer: starts with the start-up object's red and no
// points.
#pragma once

#include <vector>

#include "platform/Math.h"

class LinePass {
public:
    LinePass();

    plaf::Vector4 color;
    std::vector<plaf::Vector3> m_List;
};
