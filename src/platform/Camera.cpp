/*
 * Maps points between world, screen and viewport, builds the view and projection matrices, finds
 * the main camera and carries out renders as recorded events. Enabled cameras enter themselves in
 * one shared list through their enable and disable hooks; RenderFrame takes a snapshot of it,
 * sorts it by depth and sends each camera through RenderForFrame. On-demand renders take a shorter
 * path, through RenderWithShader to Record, and run no listeners, command buffers or image passes.
 * Hooks may disable or destroy cameras and components in the middle of a frame, so the frame path
 * holds Ref handles and checks them again before each use.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/DeviceInfo.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/ImageEffect.h"
#include "platform/Log.h"
#include "platform/RenderRecorder.h"
#include "platform/Shader.h"
#include "platform/Transform.h"

namespace plaf {

// On a 1920 x 1080 screen, with the camera at x = 0 and scale 0.01, pixel x = 1060 lies 100 pixels
// right of the centre and gives world x = 1. The camera's rotation and orthographicSize play no
// part.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const DeviceInfo& device = DeviceInfo::Current();
    Vector3 scale = GetTransform().LossyScale();
    Vector3 centre = GetTransform().Position();
    return {centre.x + (screen.x - device.screenWidth * 0.5f) * scale.x,
            centre.y + (screen.y - device.screenHeight * 0.5f) * scale.y, screen.z};
}

namespace {

// Goes depth first, an object before its children. An inactive object ends the search of its whole
// subtree, as nothing below it can be active.
Camera* FirstMainCamera(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    for (Camera* camera : object.GetComponents<Camera>())
        if ((camera->isMainCamera || object.Tag() == "MainCamera") && camera->IsActiveAndEnabled()) return camera;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (Camera* camera = FirstMainCamera(*object.Child(i))) return camera;
    return nullptr;
}

} // namespace

Camera* Camera::Main() {
    const FrameDriver* driver = FrameDriver::Instance();
    if (!driver) return nullptr;
    for (size_t i = 0; i < driver->RootCount(); ++i)
        if (Camera* camera = FirstMainCamera(*driver->Root(i))) return camera;
    return nullptr;
}

namespace {

// The point in the camera's own axes (translation and rotation only).
Vector3 ToCameraSpace(const Transform& transform, const Vector3& world) {
    // The position is subtracted before the rotation is undone; the other order would turn the
    // point about the world's origin instead of the camera. With scale left out, z stays a
    // distance in world units.
    return Rotate(Inverse(transform.Rotation()), world - transform.Position());
}

} // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // The two projections call each other, each for one mode only: orthographic goes from here to
    // WorldToScreenPoint, perspective comes from there to here. Both mode tests must stay in step,
    // or the calls would never end.
    if (orthographic) {
        Vector3 screen = WorldToScreenPoint(world);
        const DeviceInfo& device = DeviceInfo::Current();
        return {screen.x / static_cast<float>(device.screenWidth), screen.y / static_cast<float>(device.screenHeight),
                screen.z};
    }
    const DeviceInfo& device = DeviceInfo::Current();
    Vector3 c = ToCameraSpace(GetTransform(), world);
    // Near the camera's plane the divisions below would blow up, so the point is put at the
    // centre.
    if (std::fabs(c.z) < 1e-6f) return {0.5f, 0.5f, c.z};
    const float tanHalf = std::tan(fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    // This is the screen's ratio, while ProjectionMatrix uses Aspect(), which the `aspect` field
    // can override.
    const float aspect = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    // With a 60 degree field of view tanHalf is about 0.577, so a point 10 ahead and 5.77 up gets
    // y = 0.5 + 5.77 / 11.54 = 1, the top edge.
    return {0.5f + c.x / (2 * c.z * tanHalf * aspect), 0.5f + c.y / (2 * c.z * tanHalf), c.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const DeviceInfo& device = DeviceInfo::Current();
    if (orthographic) {
        Vector3 scale = GetTransform().LossyScale();
        Vector3 centre = GetTransform().Position();
        float depth = ToCameraSpace(GetTransform(), world).z;
        // Undoes ScreenToWorldPoint: world x = 1 at scale 0.01 goes back to pixel 100 + 960 = 1060
        // on a screen 1920 wide. A scale of 0 counts as 1 to avoid dividing by zero.
        return {(world.x - centre.x) / (scale.x == 0 ? 1 : scale.x) + device.screenWidth * 0.5f,
                (world.y - centre.y) / (scale.y == 0 ? 1 : scale.y) + device.screenHeight * 0.5f, depth};
    }
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const DeviceInfo& device = DeviceInfo::Current();
    return {viewport.x * static_cast<float>(device.screenWidth), viewport.y * static_cast<float>(device.screenHeight),
            viewport.z};
}

float Camera::Aspect() const {
    if (aspect > 0) return aspect;
    const DeviceInfo& device = DeviceInfo::Current();
    return device.screenHeight > 0 ? static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight) : 1;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (mHasWorldToCamera) return mWorldToCamera;
    // The transform looks along +z but the matrix convention along -z, so z is negated after the
    // inverse: a point 10 ahead comes out at z = -10. Only one entry is written, as a new
    // Matrix4x4 is taken to be the identity; ProjectionMatrix builds on the same default.
    Matrix4x4 flip;
    flip.m[2][2] = -1;
    return flip * Matrix4x4::TRS(GetTransform().Position(), GetTransform().Rotation(), {1, 1, 1}).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (mHasProjection) return mProjection;
    Matrix4x4 p;
    const float a = Aspect();
    const float range = farClipPlane - nearClipPlane;
    // Equal clip planes would divide by zero below, so the matrix stays at its default.
    if (range == 0) return p;
    if (orthographic) {
        // The size is half the height of the view: with 5, y = 5 maps to 1, the upper edge. A size
        // of 0 is replaced by 1, as it is divided by.
        const float size = orthographicSize != 0 ? orthographicSize : 1;
        p.m[0][0] = 1 / (size * a);
        p.m[1][1] = 1 / size;
        p.m[2][2] = -2 / range;
        p.m[2][3] = -(farClipPlane + nearClipPlane) / range;
        return p;
    }
    const float f = 1 / std::tan(fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    p.m[0][0] = f / a;
    p.m[1][1] = f;
    // Together with the -1 in the last row, this maps z = -nearClipPlane to depth -1 and z =
    // -farClipPlane to 1 after the division by w.
    p.m[2][2] = -(farClipPlane + nearClipPlane) / range;
    p.m[2][3] = -2 * farClipPlane * nearClipPlane / range;
    p.m[3][2] = -1;
    // Clears the 1 of the default matrix, so that w is exactly -z.
    p.m[3][3] = 0;
    return p;
}

// --- renders ---

namespace {

// The enabled cameras on active objects, in the order they became so.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Keeps one failing hook from ending the frame for the others. Only exceptions derived from
// std::exception are caught.
template <class Fn> void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

} // namespace

void Camera::Record(bool onDemand, const Shader* shader, const std::string& tag) const {
    RenderEvent event;
    event.kind = RenderEventKind::CameraRender;
    event.name = GetGameObject()->Name();
    const RenderTexture* target = RenderTarget();
    event.target = target ? target->name : "screen";
    // The tag is recorded only along with a shader; without one it is dropped.
    if (shader) {
        event.shader = shader->Name();
        event.tag = tag;
    }
    event.onDemand = onDemand;
    RenderRecorder::Record(std::move(event));
}

void Camera::Render() {
    if (mReplacement)
        RenderWithShader(mReplacement, mReplacementTag);
    else
        RenderWithShader(nullptr, "");
}

// Both on-demand calls end here, so this is the only place that counts a render and notes it on
// the target texture; the frame's renders call Record directly.
void Camera::RenderWithShader(const Shader* shader, const std::string& replacementTag) {
    ++mRenders;
    if (RenderTexture* target = RenderTarget()) target->RecordRender(GetGameObject()->Name());
    Record(true, shader, replacementTag);
}

void Camera::SetReplacementShader(const Shader* shader, const std::string& replacementTag) {
    // A plain pointer that does not own the shader, which must therefore live until it is replaced
    // or reset.
    mReplacement = shader;
    mReplacementTag = replacementTag;
}

void Camera::ResetReplacementShader() {
    mReplacement = nullptr;
    mReplacementTag.clear();
}

void Camera::AddCommandBuffer(CameraEvent when, std::shared_ptr<CommandBuffer> buffer) {
    // A null buffer is ignored. The same buffer added twice is kept twice and runs twice.
    if (buffer) mCommandBuffers[when].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent when, const std::shared_ptr<CommandBuffer>& buffer) {
    auto it = mCommandBuffers.find(when);
    // Removes every entry of this buffer for the event, not just one.
    if (it != mCommandBuffers.end()) std::erase(it->second, buffer);
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::CommandBuffers(CameraEvent when) const {
    auto it = mCommandBuffers.find(when);
    return it == mCommandBuffers.end() ? std::vector<std::shared_ptr<CommandBuffer>>{} : it->second;
}

void Camera::RunCommandBuffers(CameraEvent when) const {
    // Runs over the copy that CommandBuffers returns, so a buffer may add or remove buffers while
    // it executes without upsetting the loop.
    for (const auto& buffer : CommandBuffers(when)) buffer->Execute();
}

// Takes the camera out even if no disable hook ran before, as the list holds bare pointers.
// Erasing one that is not listed does nothing.
Camera::~Camera() { std::erase(LiveCameras(), this); }

// Appending keeps the list in order of enabling, which settles ties in depth; a camera switched
// off and on again moves to the end.
void Camera::OnEnabled() { LiveCameras().push_back(this); }

void Camera::OnDisabled() { std::erase(LiveCameras(), this); }

void Camera::RenderFrame() {
    // The frame's camera list keeps its storage from frame to frame (a render that runs a
    // frame's render again takes a list of its own).
    static std::vector<Ref<Camera>> spare;
    std::vector<Ref<Camera>> cameras = std::move(spare);
    // A snapshot, as hooks can change the live list during the renders. A camera enabled meanwhile
    // waits for the next frame.
    cameras.assign(LiveCameras().begin(), LiveCameras().end());
    // By depth, ties in the order made; an insertion sort, as std::stable_sort takes a buffer
    // from the heap and the cameras are few.
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j].Get()->depth < cameras[j - 1].Get()->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    for (const Ref<Camera>& ref : cameras)
        if (Camera* camera = ref.Get(); camera && camera->IsActiveAndEnabled()) camera->RenderForFrame();
    cameras.clear();
    spare = std::move(cameras);
    RenderRecorder::EndFrame();
}

// One camera's part of the frame: listeners before, command buffers around the record, image
// passes, listeners after.
void Camera::RenderForFrame() {
    GameObject& object = *GetGameObject();
    std::vector<Ref<Component>> listeners;
    std::vector<Ref<ImageEffect>> passes;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (!c || !c->IsAlive()) continue;
        if (dynamic_cast<CameraListener*>(c)) listeners.emplace_back(c);
    }
    // Each listener is checked again just before its call, since an earlier one may have disabled
    // or destroyed it.
    auto hear = [&listeners](void (CameraListener::*hook)()) {
        for (const Ref<Component>& ref : listeners)
            if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
                Guarded([&] { (dynamic_cast<CameraListener*>(c)->*hook)(); });
    };
    hear(&CameraListener::OnPreRender);
    // A listener may have switched this camera off or destroyed it. Then nothing is recorded and
    // OnPostRender is not called either.
    if (!IsAlive() || !IsActiveAndEnabled()) return;
    RunCommandBuffers(CameraEvent::BeforeForwardOpaque);
    RunCommandBuffers(CameraEvent::BeforeForwardAlpha);
    Record(false, mReplacement, mReplacementTag);
    RunCommandBuffers(CameraEvent::AfterEverything);

    // Gathered only now, so a pass that OnPreRender switched on takes part in this same frame.
    for (ImageEffect* pass : object.GetComponents<ImageEffect>())
        if (pass->IsActiveAndEnabled()) passes.emplace_back(pass);
    if (!passes.empty()) {
        const DeviceInfo& device = DeviceInfo::Current();
        for (int i = 0; i < 2; ++i) {
            auto& image = mImage[i];
            // The working images are kept between frames and made anew only when the screen size
            // has changed.
            if (!image || image->width != device.screenWidth || image->height != device.screenHeight) {
                image = std::make_shared<RenderTexture>(device.screenWidth, device.screenHeight, 24);
                image->name = object.Name() + " image " + std::to_string(i + 1);
            }
        }
        // Keep the working images alive through the passes, even if the camera goes.
        std::shared_ptr<RenderTexture> images[2] = {mImage[0], mImage[1]};
        std::shared_ptr<RenderTexture> target = targetTexture ? targetTexture : mColorBuffer;
        RenderTexture* source = images[0].get();
        for (size_t i = 0; i < passes.size(); ++i) {
            // The two images take turns and the last pass writes to the target. Three passes go
            // image 1 to 2, 2 to 1, 1 to target; a single pass goes from image 1 straight to the
            // target. A null destination stands for the screen.
            RenderTexture* destination = i + 1 == passes.size() ? target.get() : images[(i + 1) % 2].get();
            if (ImageEffect* pass = passes[i].Get(); pass && pass->IsActiveAndEnabled())
                Guarded([&] { pass->OnRenderImage(source, destination); });
            else
                Graphics::Blit(source, destination);
            source = destination;
        }
    }
    // Only a destroyed camera is left out here; one that was merely disabled during its render
    // still calls its listeners.
    if (IsAlive()) hear(&CameraListener::OnPostRender);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const DeviceInfo& device = DeviceInfo::Current();
    // A screen without a size is treated as 1 pixel, which avoids dividing by zero.
    const float w = device.screenWidth > 0 ? static_cast<float>(device.screenWidth) : 1.0f;
    const float h = device.screenHeight > 0 ? static_cast<float>(device.screenHeight) : 1.0f;
    return {screen.x / w, screen.y / h, screen.z};
}

} // namespace plaf
