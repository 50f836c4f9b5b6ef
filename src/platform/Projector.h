// A projector: casts its material onto the scene (headless: only its settings).
#pragma once

#include <memory>

#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"

namespace plaf {

class Projector : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 2;
    int32_t ignoreLayers = 0;
    std::shared_ptr<Material> material;
};

} // namespace plaf
