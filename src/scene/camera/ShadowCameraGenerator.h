// Turns the projector on its object into a projected shadow: a camera of its own renders
// the projector's layers with the shadow replacement shader into a texture, which the
// projector's material reads as "_ShadowTex".
#pragma once

#include <memory>

#include "platform/Component.h"

namespace plaf {
class RenderTexture;
}

class ShadowCameraGenerator : public plaf::Component {
public:
    std::shared_ptr<plaf::RenderTexture> _renderTex;

protected:
    void OnCreated() override;
};
