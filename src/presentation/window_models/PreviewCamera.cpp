/*
 * Sets up, on an object the caller supplies, a camera whose projection, culling and clearing are
 * fixed here, while texture, aspect, size and layer come from the caller.
 */
#include "presentation/window_models/PreviewCamera.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/RenderTexture.h"

namespace PreviewCamera {

plaf::Camera* Add(plaf::GameObject& holder, const std::shared_ptr<plaf::RenderTexture>& target, float aspect,
                  float orthographicSize, int layer) {
    auto* camera = holder.AddComponent<plaf::Camera>();
    camera->aspect = aspect;
    camera->targetTexture = target;
    holder.SetLayer(layer);
    camera->orthographic = true;
    camera->orthographicSize = orthographicSize;
    // This mask does not follow `layer`: that argument only places the holder, so what should be
    // drawn must itself be on "ModelLayer".
    camera->cullingMask = plaf::LayerMask::GetMask({"ModelLayer"});
    camera->clearFlags = plaf::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 0};
    camera->allowMSAA = false;
    camera->allowHDR = false;
    camera->useOcclusionCulling = false;
    return camera;
}

} // namespace PreviewCamera
