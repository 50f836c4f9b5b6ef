// The main in-world camera's render preparation: the depth-of-field texture drawn before
// every render by a hidden auxiliary camera while depth of field is wanted, the timed radial
// blur, the water-wave questions, and the prepared (not yet run) shadow-map, light-matrix
// and HD resources. Its textures are published as the shader globals "_CustomDOFMap",
// "_CustomShadowMap", "_CustomHDTexture" and the matrix "_CustomLightMatrix".
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/ImageEffect.h"
#include "platform/Math.h"
#include "platform/Matrix4x4.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {
class Camera;
class GameObject;
class Light;
class RenderTexture;
class Texture2D;
}
class PostEffectBloom;
class PostEffectDOF;
class PostEffectHD;
class PostEffectRadialBlur;
class PostEffectSSAA;
class PostEffectWaterWave;

class CameraPreRender : public plaf::Component, public plaf::CameraListener {
public:
    int32_t m_TextureSize = 256;
    plaf::Ref<plaf::Camera> m_DepthCamera;
    std::shared_ptr<plaf::RenderTexture> m_CustomDepthTexture;
    int32_t m_OldCustomDepthTextureSize = 0;
    int32_t m_DepthLayer = -1;
    plaf::Ref<plaf::Light> m_Light;
    plaf::Matrix4x4 m_LightMatrix;
    plaf::Ref<plaf::GameObject> m_lightCamera;
    plaf::Ref<plaf::GameObject> m_Target;
    std::shared_ptr<plaf::RenderTexture> m_TestRenderTex;
    std::shared_ptr<plaf::Texture2D> m_ShadowBoarder;
    float m_ShadowRenderObjDistance = 8;
    plaf::Ref<plaf::Camera> m_HDCamera;
    std::shared_ptr<plaf::RenderTexture> m_CustomHDTexture;
    int32_t m_OldCustomHDTextureSize = 0;
    int32_t m_HDLayer = 0x100000;
    plaf::Ref<plaf::Camera> m_DOFCamera;
    std::shared_ptr<plaf::RenderTexture> m_CustomDOFTexture;
    int32_t m_OldCustomDOFTextureSize = 0;
    int32_t m_DOFLayer = -1;
    std::shared_ptr<plaf::RenderTexture> m_TestDOFRenderTex;
    bool m_bRenderShadow = true;
    bool m_bRenderHD = true;
    bool m_bRenderDOF = true;
    bool m_bRenderPostWaterWave = false;
    int32_t m_OriginalCameraCullMask = -1;
    plaf::Ref<plaf::Camera> m_Camera;
    plaf::Vector3 m_TargetPos{};
    bool m_bManualToggleRenderDOF = false;
    plaf::Ref<PostEffectRadialBlur> m_PostEffectRadialBlur;
    plaf::Ref<PostEffectDOF> m_postEffectDof;
    plaf::Ref<PostEffectHD> m_postEffectHD;
    plaf::Ref<PostEffectWaterWave> m_postEffectWaterWave;
    plaf::Ref<PostEffectSSAA> m_postEffectSSAA;
    plaf::Ref<PostEffectBloom> m_postEffectBloom;
    bool m_bRenderBloom = false;
    float m_fRadialBlurTime = 0;
    float m_fRadialTotalTime = 1;

    bool RenderDOF() const { return m_bManualToggleRenderDOF; }
    void RenderDOF(bool value) { m_bManualToggleRenderDOF = value; }
    // Records the flag; an attached bloom pass is only ever enabled by it.
    void RenderBloom(bool value);
    bool ShouldRenderDOF() const { return m_bManualToggleRenderDOF && m_bRenderDOF; }
    // Starts or restarts the radial blur: strength 3 falling to 0 over `time` seconds.
    void StartRadialBlur(float time);
    bool IsPostWaterWave() const;
    void StopPostWaterWave();

    // Prepared resources (nothing runs them yet).
    void CreateDepthCamObj(plaf::Camera* curCam);
    // `lightBound`: the size of the bound the shadow map covers.
    void CreateLigthMatrix(const plaf::Vector3& lightBound);
    void CreateHDCamera(plaf::Camera* curCam);
    plaf::Task _WaitWaterWave(float time, float delay);
    void Destroy();

    void OnPreRender() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::string Id() const;
    // A hidden auxiliary camera object posed like `curCam`, its camera disabled.
    plaf::Camera* MakeAuxCamera(const std::string& kind, plaf::Camera* curCam);
    // Replaces the texture and its global (the global is cleared first).
    static void ReplaceTexture(std::shared_ptr<plaf::RenderTexture>& texture, const char* global,
                               std::shared_ptr<plaf::RenderTexture> with);
    void UpdateDOF();
};
