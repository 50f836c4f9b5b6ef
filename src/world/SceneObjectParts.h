// The components that the static object and statue controllers drive and that the
// appearance subsystem implements: the colour component of a loaded model (ModleColorBase.h) and
// the statue's appearance assembler (StatueFashionComponet.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "resources/ResourceHooks.h"
#include "world/ModleColorBase.h"
#include "world/StatueFashionComponet.h"

namespace plaf {
class Material;
}

