// The components that the static object and statue controllers drive and that the
// appearance subsystem implements: the colour component of a loaded model (ModleColor) and
// the statue's appearance assembler (StatueFashionComponet.h).
#pragma once

#include <cstdint>
#include <functional>

#include "resources/ResourceHooks.h"
#include "world/StatueFashionComponet.h"

namespace plaf {
class Material;
}

class ModleColor : public plaf::Component {
public:
    int32_t mTypeFlag = 0;
    virtual void SetColorType(int32_t colorType) = 0;
    virtual void SetModleColor(plaf::Material& material, bool isShare) = 0;
};
