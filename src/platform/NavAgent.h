// A navigation-mesh agent (its settings only).
#pragma once

#include "platform/ComponentFactory.h"

namespace plaf {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float radius = 0.5f;
};

} // namespace plaf
