// A glow on a mesh that fades out as the main camera moves away from it horizontally (fully
// bright within its bound, gone 20 units beyond it) and breathes by 20 % of its alpha.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/ui/UiTypes.h"

namespace plaf {
class Material;
}

class GlowBlink : public plaf::Component {
public:
    std::shared_ptr<plaf::Material> m_glowMat;
    plaf::UiBounds m_RenderBound;
    float m_boundMax = 0;
    float m_breathScale = 1;
    float m_initAlpha = 0.5f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
