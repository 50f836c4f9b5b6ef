// A camera: the settings that frame a model for a render texture, and a render into its
// target texture (headless: the target records the render).
#pragma once

#include <memory>

#include "platform/ComponentFactory.h"
#include "platform/RenderTexture.h"

namespace plaf {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    int32_t cullingMask = -1;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Vector4 backgroundColor{0.19f, 0.3f, 0.47f, 0};
    bool useOcclusionCulling = true;

    // A screen position (pixels from the bottom left; z kept) in world space. The headless
    // camera maps orthographically: the screen's centre at the camera's position, one unit
    // per pixel at the camera's scale (the UI root's, for the UI camera).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    // Where Render draws; null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // Renders once now (into targetTexture when set).
    void Render() {
        ++mRenders;
        if (targetTexture) targetTexture->RecordRender(GetGameObject()->Name());
    }
    int Renders() const { return mRenders; }

private:
    int mRenders = 0;
};

} // namespace plaf
