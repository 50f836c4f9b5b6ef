/*
 * Translates between layer names and numbers by searching one fixed table from the front, and
 * combines names into bit masks. Names match exactly, including case, and numbers without an
 * entry, such as 3, have no name.
 */
#include "platform/Layers.h"

#include <array>

namespace plaf {

namespace {
struct LayerName {
    int layer;
    std::string_view name;
};

// The project's layer table: the engine's built-in layers, then the game's own.
constexpr std::array kLayers{
    LayerName{0, "Default"},        LayerName{1, "TransparentFX"},  LayerName{2, "Ignore Raycast"},
    LayerName{4, "Water"},          LayerName{5, "UI"},             LayerName{8, "GUILayer"},
    LayerName{9, "UnActiveGUILayer"}, LayerName{10, "MainUILayer"}, LayerName{11, "GUICGLayer"},
    LayerName{12, "WaitingUILayer"}, LayerName{13, "HintUILayer"},  LayerName{14, "RoadLayer"},
    LayerName{15, "WallLayer"},     LayerName{16, "WaterLayer"},    LayerName{17, "PlayerLayer"},
    LayerName{18, "MyHeroLayer"},   LayerName{19, "NpcLayer"},      LayerName{20, "CreatureLayer"},
    LayerName{21, "ElfLayer"},      LayerName{22, "ModelLayer"},    LayerName{23, "RefractLayer"},
    LayerName{24, "ReflectLayer"},  LayerName{25, "NavMeshObstacle"},
};
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& entry : kLayers)
        if (entry.name == name) return entry.layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& entry : kLayers)
        if (entry.layer == layer) return std::string(entry.name);
    return {};
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Built unsigned so that bit 31 can be set without shifting into a sign bit.
    uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // The -1 of an unknown name must not reach the shift, which is undefined for negative
        // counts. "Default" and "UI" give 1 | 32 = 33; a repeated name changes nothing.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

} // namespace plaf
