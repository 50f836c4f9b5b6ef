/*
 * Keeps helper cameras and textures beside the object's own camera and hands the textures to
 * shaders through globals. OnCreated finds or adds the effects and clears the globals, and
 * OnFirstFrame makes the light camera that CreateLigthMatrix needs. From then on OnPreRender
 * redraws the depth-of-field texture, while OnFrame runs down the radial blur that StartRadialBlur
 * set going. Textures are swapped through ReplaceTexture so that member and global change
 * together, and OnDestroyed releases both the textures and the helper objects.
 */
#include "scene/camera/CameraPreRender.h"

#include <algorithm>
#include <string>

#include "platform/BundleAssets.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Light.h"
#include "platform/RenderTexture.h"
#include "platform/Shader.h"
#include "platform/Transform.h"
#include "scene/posteffect/PostEffectBloom.h"
#include "scene/posteffect/PostEffectDOF.h"
#include "scene/posteffect/PostEffectRadialBlur.h"
#include "scene/posteffect/PostEffectWaterWave.h"
#include "scene/posteffect/RealFrameDelta.h"

namespace {

constexpr const char* kDOFMap = "_CustomDOFMap";
constexpr const char* kShadowMap = "_CustomShadowMap";
constexpr const char* kHDTexture = "_CustomHDTexture";
constexpr const char* kLightMatrix = "_CustomLightMatrix";

std::shared_ptr<plaf::RenderTexture> MakeTexture(int width, int height, int aniso, bool powerOfTwo, const std::string& name) {
    auto texture = std::make_shared<plaf::RenderTexture>(width, height, 16);
    texture->anisoLevel = aniso;
    texture->isPowerOfTwo = powerOfTwo;
    texture->filterMode = plaf::FilterMode::Bilinear;
    texture->wrapMode = plaf::TextureWrapMode::Clamp;
    texture->dontSave = true;
    texture->name = name;
    return texture;
}

void DestroyObject(const plaf::Ref<plaf::GameObject>& object) {
    if (plaf::GameObject* o = object.Get()) plaf::GameObject::Destroy(o);
}

void DestroyCameraObject(const plaf::Ref<plaf::Camera>& camera) {
    // The whole object goes, not just the camera component, because MakeAuxCamera creates an
    // object for each camera.
    if (plaf::Camera* c = camera.Get()) plaf::GameObject::Destroy(c->GetGameObject());
}

} // namespace

std::string CameraPreRender::Id() const { return std::to_string(GetGameObject()->GetInstanceID()); }

void CameraPreRender::OnCreated() {
    plaf::GameObject& object = *GetGameObject();
    m_Camera = object.GetComponent<plaf::Camera>();
    m_DepthLayer = plaf::LayerMask::GetMask({"PlayerLayer", "MyHeroLayer"});
    m_DOFLayer = plaf::LayerMask::GetMask({"Default", "PlayerLayer", "MyHeroLayer", "ReflectLayer", "RefractLayer"});
    PostEffectDOF* dof = object.GetComponent<PostEffectDOF>();
    m_postEffectDof = dof ? dof : object.AddComponent<PostEffectDOF>();
    PostEffectRadialBlur* blur = object.GetComponent<PostEffectRadialBlur>();
    // A blur added here starts switched off until StartRadialBlur wants it; one already on the
    // object keeps its state.
    if (!blur) {
        blur = object.AddComponent<PostEffectRadialBlur>();
        if (blur) blur->SetEnabled(false);
    }
    m_PostEffectRadialBlur = blur;
    // Shader globals are shared beyond this component, so values left from before are cleared
    // until textures of its own exist.
    plaf::Shader::SetGlobalTexture(kShadowMap, nullptr);
    plaf::Shader::SetGlobalTexture(kDOFMap, nullptr);
    plaf::Shader::SetGlobalTexture(kHDTexture, nullptr);
}

void CameraPreRender::OnFirstFrame() {
    if (!m_Light) m_Light = plaf::Light::FirstOfType(plaf::LightType::Directional);
    plaf::GameObject* lightCamera = plaf::GameObject::Create("Light Camera id" + Id());
    plaf::Camera* camera = lightCamera->AddComponent<plaf::Camera>();
    lightCamera->AddComponent<plaf::Skybox>();
    if (camera) camera->SetEnabled(false);
    m_lightCamera = lightCamera;
}

void CameraPreRender::OnFrame() {
    PostEffectRadialBlur* blur = m_PostEffectRadialBlur.Get();
    if (!blur || !blur->Enabled()) return;
    // The time is tested before it is lowered, so the blur gets one update at strength 0 and is
    // switched off on the next frame.
    if (m_fRadialBlurTime <= 0) {
        blur->SetEnabled(false);
        return;
    }
    m_fRadialBlurTime = std::max(0.0f, m_fRadialBlurTime - RealFrameDelta());
    // The strength follows the share of time left: with 0.25 of 0.5 seconds remaining it is 0.25 /
    // 0.5 * 3 = 1.5.
    blur->SampleStrength = m_fRadialBlurTime / m_fRadialTotalTime * 3;
}

void CameraPreRender::StartRadialBlur(float time) {
    PostEffectRadialBlur* blur = m_PostEffectRadialBlur.Get();
    if (!blur) return;
    m_fRadialBlurTime = time;
    // The total is the divisor in OnFrame and must stay above zero. A time of zero or less still
    // enables the blur, and the next OnFrame switches it off.
    m_fRadialTotalTime = time <= 0 ? 1 : time;
    if (!blur->Enabled()) blur->SetEnabled(true);
}

void CameraPreRender::RenderBloom(bool value) {
    // Repeating the current value does nothing, so a second true does not enable a bloom pass that
    // was switched off in between.
    if (value == m_bRenderBloom) return;
    m_bRenderBloom = value;
    if (PostEffectBloom* bloom = m_postEffectBloom.Get(); bloom && value) bloom->SetEnabled(true);
}

bool CameraPreRender::IsPostWaterWave() const {
    const PostEffectWaterWave* wave = m_postEffectWaterWave.Get();
    return wave && wave->Enabled();
}

void CameraPreRender::StopPostWaterWave() {
    if (PostEffectWaterWave* wave = m_postEffectWaterWave.Get()) wave->SetEnabled(false);
}

void CameraPreRender::ReplaceTexture(std::shared_ptr<plaf::RenderTexture>& texture, const char* global,
                                     std::shared_ptr<plaf::RenderTexture> with) {
    // Passing null for the new texture just releases the old one. If there was no old one either,
    // the global is left untouched.
    if (texture) {
        plaf::Shader::SetGlobalTexture(global, nullptr);
        texture.reset();
    }
    texture = std::move(with);
    if (texture) plaf::Shader::SetGlobalTexture(global, texture);
}

plaf::Camera* CameraPreRender::MakeAuxCamera(const std::string& kind, plaf::Camera* curCam) {
    std::string name = kind + " Camera id" + Id();
    if (curCam) name += " for " + std::to_string(curCam->GetGameObject()->GetInstanceID());
    plaf::GameObject* object = plaf::GameObject::Create(name);
    plaf::Camera* camera = object->AddComponent<plaf::Camera>();
    object->AddComponent<plaf::Skybox>();
    if (!camera) return nullptr;
    // The camera stays disabled so that it draws only when told to, as UpdateDOF does with
    // RenderWithShader.
    camera->SetEnabled(false);
    camera->useOcclusionCulling = false;
    if (curCam) {
        object->GetTransform().SetPosition(curCam->GetTransform().Position());
        object->GetTransform().SetRotation(curCam->GetTransform().Rotation());
    }
    return camera;
}

void CameraPreRender::OnPreRender() {
    // The HD step has no body in this game.
    UpdateDOF();
}

// Either drops the depth-of-field texture and disables the effect, or brings the helper camera and
// texture up to date and draws them. The helper camera survives being switched off and is reused
// later.
void CameraPreRender::UpdateDOF() {
    PostEffectDOF* dof = m_postEffectDof.Get();
    if (!ShouldRenderDOF()) {
        if (m_CustomDOFTexture) {
            ReplaceTexture(m_CustomDOFTexture, kDOFMap, nullptr);
            // The camera holds a share of the texture too, so its target must be let go for the
            // memory to be freed.
            if (plaf::Camera* aux = m_DOFCamera.Get()) aux->targetTexture.reset();
        }
        if (dof) dof->SetEnabled(false);
        return;
    }
    if (dof) dof->SetEnabled(true);
    plaf::Camera* main = m_Camera.Get();
    if (!main) return;
    plaf::Camera* aux = m_DOFCamera.Get();
    if (!aux) {
        aux = MakeAuxCamera("DOF", main);
        m_DOFCamera = aux;
        if (!aux) return;
        // Limits the draw distance to 10 units on every layer, which keeps this extra pass short.
        aux->layerCullDistances.fill(10);
    }
    const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
    // The texture is made on first use and again when the screen width differs from the recorded
    // one. It has half the screen's size: 1920 by 1080 gives 960 by 540.
    if (!m_CustomDOFTexture || m_OldCustomDOFTextureSize != device.screenWidth) {
        ReplaceTexture(m_CustomDOFTexture, kDOFMap,
                       MakeTexture(device.screenWidth / 2, device.screenHeight / 2, 1, false, "_CustomDOF" + Id()));
        m_OldCustomDOFTextureSize = device.screenWidth;
    }
    plaf::Transform& t = aux->GetTransform();
    t.SetPosition(main->GetTransform().Position());
    t.SetRotation(main->GetTransform().Rotation());
    // Both matrices are copied as well as the pose, so the texture lines up with the main view
    // whatever lens settings or custom matrices that camera has.
    aux->SetWorldToCameraMatrix(main->WorldToCameraMatrix());
    aux->SetProjectionMatrix(main->ProjectionMatrix());
    aux->cullingMask = m_DOFLayer;
    aux->targetTexture = m_CustomDOFTexture;
    aux->depthTextureMode = plaf::DepthTextureMode::None;
    aux->clearFlags = plaf::CameraClearFlags::SolidColor;
    // Pixels that no drawn object covers stay white.
    aux->backgroundColor = {1, 1, 1, 1};
    const plaf::Shader* caster = plaf::Shader::Find("Custom/OtherShader/DOFCaster");
    aux->RenderWithShader(caster, "RenderType");
    // When a test texture is set, the same view is drawn a second time into it, then the regular
    // target is put back.
    if (m_TestDOFRenderTex) {
        aux->targetTexture = m_TestDOFRenderTex;
        aux->RenderWithShader(caster, "RenderType");
        aux->targetTexture = m_CustomDOFTexture;
    }
    aux->ResetReplacementShader();
}

void CameraPreRender::CreateDepthCamObj(plaf::Camera* curCam) {
    if (!m_DepthCamera) m_DepthCamera = MakeAuxCamera("Depth", curCam);
    // m_TextureSize only decides when the texture is rebuilt; the texture itself is 1024 by 1024
    // whatever its value.
    if (!m_CustomDepthTexture || m_OldCustomDepthTextureSize != m_TextureSize) {
        ReplaceTexture(m_CustomDepthTexture, kShadowMap, MakeTexture(1024, 1024, 2, true, "_CustomDepth" + Id()));
        m_OldCustomDepthTextureSize = m_TextureSize;
    }
}

void CameraPreRender::CreateHDCamera(plaf::Camera* curCam) {
    if (!m_HDCamera) m_HDCamera = MakeAuxCamera("HD", curCam);
    // As with the depth texture, m_TextureSize is only the rebuild trigger here, and the size is
    // fixed at 256 by 256.
    if (!m_CustomHDTexture || m_OldCustomHDTextureSize != m_TextureSize) {
        ReplaceTexture(m_CustomHDTexture, kHDTexture, MakeTexture(256, 256, 1, true, "_CustomHD" + Id()));
        m_OldCustomHDTextureSize = m_TextureSize;
    }
}

void CameraPreRender::CreateLigthMatrix(const plaf::Vector3& lightBound) {
    plaf::GameObject* object = m_lightCamera.Get();
    plaf::Light* light = m_Light.Get();
    plaf::Camera* camera = object ? object->GetComponent<plaf::Camera>() : nullptr;
    if (!camera || !light) return;  // no light camera yet, or no directional light
    camera->SetEnabled(false);
    const plaf::Quaternion rotation = light->GetTransform().Rotation();
    object->GetTransform().SetRotation(rotation);
    // Sets the camera 30 units back from the target against the light. For a light pointing
    // straight down and a target at the origin, that is (0, 30, 0).
    object->GetTransform().SetPosition(m_TargetPos - light->GetTransform().Forward() * 30);
    camera->orthographic = true;
    camera->orthographicSize = 7;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 500;
    camera->fieldOfView = 45;
    camera->aspect = 1;
    camera->backgroundColor = {1, 1, 1, 1};
    // The view grows with the bound but never falls below 2: a bound of (3, 0, 4) gives 5, one of
    // (1, 0, 0) gives 2.
    camera->orthographicSize = std::max(2.0f, lightBound.Magnitude());
    plaf::Matrix4x4 bias;
    // Remaps depth from the range -1 to 1 onto 0 to 1 by z * 0.5 + 0.5, so -1 becomes 0 and 0
    // becomes 0.5.
    bias.m[2][2] = 0.5f;
    bias.m[2][3] = 0.5f;
    m_LightMatrix = bias * camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    plaf::Shader::SetGlobalMatrix(kLightMatrix, m_LightMatrix);
}

plaf::Task CameraPreRender::_WaitWaterWave(float time, float delay) {
    co_await plaf::WaitSeconds{delay};
    // The effect is looked up after the wait, so one attached or removed during the delay is taken
    // into account.
    if (PostEffectWaterWave* wave = m_postEffectWaterWave.Get()) wave->Init(time);
}

void CameraPreRender::Destroy() { DestroyObject(m_lightCamera); }

// The helper objects are created as separate objects, so they are destroyed here explicitly along
// with the textures.
void CameraPreRender::OnDestroyed() {
    ReplaceTexture(m_CustomHDTexture, kHDTexture, nullptr);
    ReplaceTexture(m_CustomDepthTexture, kShadowMap, nullptr);
    ReplaceTexture(m_CustomDOFTexture, kDOFMap, nullptr);
    DestroyObject(m_lightCamera);
    DestroyCameraObject(m_DOFCamera);
    DestroyCameraObject(m_DepthCamera);
    DestroyCameraObject(m_HDCamera);
}
