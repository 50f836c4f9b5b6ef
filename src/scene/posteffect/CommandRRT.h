// Depth copy: the camera renders into colour and depth targets of its own, and a command
// list named "copydepth", run just before transparent geometry, publishes the depth as
// "_CameraCustomDepthTexture". Rebuilt on every change of screen size; disabling or
// destroying the component undoes everything and gives the camera its target back.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Camera;
class CommandBuffer;
class RenderTexture;
}

class CommandRRT : public plaf::Component {
public:
    std::shared_ptr<plaf::RenderTexture> depthRT;
    std::shared_ptr<plaf::RenderTexture> colorRT;
    std::shared_ptr<plaf::CommandBuffer> copyDepth;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    std::shared_ptr<plaf::RenderTexture> targetTexture;  // the camera's target before this took over
    plaf::Ref<plaf::Camera> myCamera;

    // Makes the targets for the current screen size (nothing when they fit already).
    void CreateRRT();
    void InValid();

protected:
    void OnFirstFrame() override;
    void OnFrame() override { CreateRRT(); }
    void OnDisabled() override { InValid(); }
    void OnDestroyed() override { InValid(); }
};
