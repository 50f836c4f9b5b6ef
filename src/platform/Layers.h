// The named layers of the scene. Layer numbers are 0..31; masks have bit N for layer N.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plaf {

class LayerMask {
public:
    // The layer number of `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of layer `layer`, or "" when that layer has no name.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace plaf
