// Merges the static geometry of everything under its object at creation, with its object as
// the batch root. Main thread only.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace plaf {
class GameObject;
}

class SceneBatching : public plaf::Component {
public:
    // This object first, then every object below it.
    std::vector<plaf::GameObject*> gos;

protected:
    void OnCreated() override;
};
