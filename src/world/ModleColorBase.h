// The colour component of a loaded model as the static object controller drives it: the
// pulsing flow light of strengthened and excellent equipment. The appearance's ModleColor
// implements it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"

namespace plaf {
class Material;
}

class ModleColorBase : public plaf::Component {
public:
    uint32_t mTypeFlag = 0;
    virtual void SetColorType(int32_t colorType) = 0;
    virtual void SetModleColor(std::shared_ptr<plaf::Material> material, bool isShare) = 0;
};
