// A camera: the settings that frame a model for a render texture, and a render into its
// target texture (headless: the target records the render).
#pragma once

#include <array>
#include <memory>

#include "platform/ComponentFactory.h"
#include "platform/Math.h"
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
    bool allowHDR = true;
    // Per-layer draw distances; 0 draws the layer up to the far clip plane.
    std::array<float, 32> layerCullDistances{};
    // Width over height of the view; 0 or less stands for the screen's.
    float aspect = 0;
    // Marks the scene's main camera (the template field "mainCamera").
    bool isMainCamera = false;

    // The first marked camera, in scene order, that is active and enabled; null for none.
    static Camera* Main();

    // A screen position (pixels from the bottom left; z kept) in world space. The headless
    // camera maps orthographically: the screen's centre at the camera's position, one unit
    // per pixel at the camera's scale (the UI root's, for the UI camera).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    // The projections of the scene's cameras (the current device's screen size; the camera
    // looks along its forward axis, +z, and its scale plays no part):
    // - a perspective camera maps the point W, in camera space c = rotation^-1 x (W - position),
    //   to the viewport (0.5 + c.x / (2 c.z tan(fov / 2) aspect), 0.5 + c.y / (2 c.z tan(fov / 2)),
    //   c.z), aspect = width / height; a point in the camera's plane (|c.z| < 1e-6) maps to
    //   the centre, (0.5, 0.5, c.z); points behind the camera come out mirrored, as on the
    //   engine;
    // - an orthographic camera maps through the inverse of ScreenToWorldPoint, z being the
    //   point's distance along the forward axis.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // (x width, y height, z).
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // (x / width, y / height, z) of the current device's screen.
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // A viewport point in world space, through the screen (ScreenToWorldPoint).
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const {
        return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
    }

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
