// A camera: its view settings and matrices, its targets, and its renders. The headless
// engine draws nothing: every render is recorded (RenderRecorder), an on-demand one also on
// its target texture. Once a frame, after the late hooks, every enabled camera on an active
// object renders (RenderFrame): listeners hear before and after, the command lists run,
// and its object's image passes run in order (ImageEffect.h).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/CommandBuffer.h"
#include "platform/ComponentFactory.h"
#include "platform/Math.h"
#include "platform/Matrix4x4.h"
#include "platform/RenderTexture.h"

namespace plaf {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

class Shader;

class Camera : public Component {
public:
    ~Camera() override;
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
    // Multisampled anti-aliasing of the view (when the quality settings have it).
    bool allowMSAA = true;
    // Per-layer draw distances; 0 draws the layer up to the far clip plane.
    std::array<float, 32> layerCullDistances{};
    // Width over height of the view; 0 or less stands for the screen's.
    float aspect = 0;
    // Marks the scene's main camera (the template field "mainCamera"), as the object's tag
    // "MainCamera" does.
    bool isMainCamera = false;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    // The first marked camera (flag or tag), in scene order, that is active and enabled;
    // null for none.
    static Camera* Main();

    // World to camera space (the engine's convention: the camera looks along -z), from the
    // transform unless one was set.
    Matrix4x4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { mWorldToCamera = matrix; mHasWorldToCamera = true; }
    void ResetWorldToCameraMatrix() { mHasWorldToCamera = false; }
    // Camera to clip space (depth -1..1), from the view settings unless one was set.
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { mProjection = matrix; mHasProjection = true; }
    void ResetProjectionMatrix() { mHasProjection = false; }
    // The view's width over height (the screen's when `aspect` is 0 or less).
    float Aspect() const;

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

    // Where Render draws; null for the screen (or the separate buffers when set).
    std::shared_ptr<RenderTexture> targetTexture;
    // Separate colour and depth buffers, used while targetTexture is null; nulls drop them.
    void SetTargetBuffers(std::shared_ptr<RenderTexture> color, std::shared_ptr<RenderTexture> depth) {
        mColorBuffer = std::move(color);
        mDepthBuffer = std::move(depth);
    }
    const std::shared_ptr<RenderTexture>& ColorBuffer() const { return mColorBuffer; }
    const std::shared_ptr<RenderTexture>& DepthBuffer() const { return mDepthBuffer; }
    // The texture a render lands in; null for the screen.
    RenderTexture* RenderTarget() const { return targetTexture ? targetTexture.get() : mColorBuffer.get(); }

    // Renders once now (into the target when set).
    void Render();
    // Renders once now with the shader in place of the objects' own (only those whose shader
    // has the tag, when one is given). A null shader renders plainly.
    void RenderWithShader(const Shader* shader, const std::string& replacementTag);
    // A replacement shader for every later render, until reset.
    void SetReplacementShader(const Shader* shader, const std::string& replacementTag);
    void ResetReplacementShader();
    const Shader* ReplacementShader() const { return mReplacement; }
    // On-demand renders so far (Render, RenderWithShader); the frame's are not counted.
    int Renders() const { return mRenders; }

    // --- command lists ---
    void AddCommandBuffer(CameraEvent when, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent when, const std::shared_ptr<CommandBuffer>& buffer);
    std::vector<std::shared_ptr<CommandBuffer>> CommandBuffers(CameraEvent when) const;

    // The frame's render of every enabled camera on an active object (depth order, then the
    // order they were enabled in). Called by the frame driver.
    static void RenderFrame();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Record(bool onDemand, const Shader* shader, const std::string& tag) const;
    void RenderForFrame();
    void RunCommandBuffers(CameraEvent when) const;

    int mRenders = 0;
    Matrix4x4 mWorldToCamera;
    Matrix4x4 mProjection;
    bool mHasWorldToCamera = false;
    bool mHasProjection = false;
    std::shared_ptr<RenderTexture> mColorBuffer;
    std::shared_ptr<RenderTexture> mDepthBuffer;
    const Shader* mReplacement = nullptr;
    std::string mReplacementTag;
    std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>> mCommandBuffers;
    // The image passes' working images (made when the camera first has a pass).
    std::shared_ptr<RenderTexture> mImage[2];
};

// The sky box a camera clears to (headless: no settings).
class Skybox : public Component {};

} // namespace plaf
