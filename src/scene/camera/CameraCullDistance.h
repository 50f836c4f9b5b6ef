// Per-layer draw distances of the main camera: never-culled, far, middle and ordinary layer
// groups scaled by a percentage, and the fixed distance of cutscenes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace plaf {
class Camera;
}

class CameraCullDistance : public plaf::Component {
public:
    using Distances = std::array<float, 32>;

    float m_DefaultLayerCullDist = 0;
    float m_MiddleLayerCullDist = 0;
    float m_FarLayerCullDist = 0;
    int32_t m_MiddleLayer = 0;
    int32_t m_FarLayer = 0;
    int32_t m_NeverCullLayer = 0;
    // The distances last computed, one per layer.
    Distances distances{};

    // With `set`, each layer's group distance x `percent` (never-cull first, then far, middle,
    // ordinary); without it every layer draws to the far clip plane. Nothing without a camera.
    void SetCullDistance(bool set, float percent);
    // Applies exactly 32 distances as they are; anything else changes nothing.
    void SetCullDistanceDirectly(const std::vector<float>* dists);
    // Ordinary layers draw to 80, grouped layers keep theirs; `distances` stays.
    void SetToCutSceneDistance();

protected:
    void OnFirstFrame() override;

private:
    bool Grouped(int32_t bit) const { return (bit & (m_NeverCullLayer | m_FarLayer | m_MiddleLayer)) != 0; }

    plaf::Camera* m_Camera = nullptr;
};
