// The main camera's render preparation: the depth-of-field texture and its auxiliary render,
// re-made on a width change only; released when not wanted; the timed radial blur; the
// prepared light matrix; the globals cleared on destruction; the projected shadow's camera;
// and the pass-through pass.
#include "platform/BundleAssets.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/Light.h"
#include "platform/Projector.h"
#include "platform/RenderRecorder.h"
#include "platform/Shader.h"
#include "platform/Transform.h"
#include "scene/SceneModule.h"
#include "scene/camera/CameraPreRender.h"
#include "scene/camera/ShadowCameraGenerator.h"
#include "scene/posteffect/PostEffectDOF.h"
#include "scene/posteffect/PostEffectRadialBlur.h"
#include "scene/posteffect/PostEffectWaterWave.h"
#include "scene/posteffect/depthRTPatch.h"
#include "ui/UiTestSupport.h"

namespace {

using plaf::RenderEventKind;

// Puts a Camera and a CameraPreRender on one object, steps frames through the UI test driver and
// reads the outcome from process-wide state: the global shader textures and matrices, and the
// events kept by RenderRecorder. The tests set wishes on the component by method or by field, then
// call Frame() so that the component acts on them. Because the shader globals, the recorder and
// the screen size outlive a test, the destructor puts them back. The last test leaves the main
// camera aside and checks two other camera components on objects of its own.
class RenderPassesTest : public uitest::UiTest {
protected:
    RenderPassesTest() {
        SceneModule::Install();
        // Registered before CameraPreRender is added: the first test finds the passes in place
        // without stepping a frame, so they are made as early as that.
        plaf::Shader::Register("Custom/OtherShader/DOFCaster");
        plaf::Shader::Register("Custom/PostEffect/CustomDOF");
        plaf::Shader::Register("Custom/PostEffect/RadialBlur");
        cameraObject = plaf::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<plaf::Camera>();
        pre = cameraObject->AddComponent<CameraPreRender>();
        // Drops what the set-up itself recorded, so the event counts in the tests start from
        // nothing.
        plaf::RenderRecorder::Clear();
    }
    ~RenderPassesTest() override {
        // The driver goes first, so that anything its teardown writes to the shader globals or the
        // recorder is still cleared by the lines below.
        driver.reset();
        SceneModule::Uninstall();
        // The depth-of-field test changes the screen size, and its 960 x 540 expectation depends
        // on starting from this one.
        plaf::DeviceInfo::SetScreenSize(1920, 1080);
        plaf::Shader::ResetGlobals();
        plaf::RenderRecorder::Clear();
    }
    void Frame() { driver->Step(1.0 / 30); }
    std::vector<plaf::RenderEvent> AuxRenders() const {
        std::vector<plaf::RenderEvent> out;
        // Camera renders without the onDemand flag would otherwise be counted along with the
        // auxiliary ones.
        for (const plaf::RenderEvent& e : plaf::RenderRecorder::Of(RenderEventKind::CameraRender))
            if (e.onDemand) out.push_back(e);
        return out;
    }

    plaf::GameObject* cameraObject = nullptr;
    plaf::Camera* camera = nullptr;
    CameraPreRender* pre = nullptr;
};

TEST_F(RenderPassesTest, CreationAddsTheDepthOfFieldPassAndAnIdleRadialBlur) {
    ASSERT_TRUE(pre->m_postEffectDof);
    ASSERT_TRUE(pre->m_PostEffectRadialBlur);
    EXPECT_FALSE(pre->m_PostEffectRadialBlur->Enabled());
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_CustomDOFMap"), nullptr);
    EXPECT_FALSE(pre->ShouldRenderDOF());
}

TEST_F(RenderPassesTest, DepthOfFieldRendersTheAuxiliaryCameraIntoAHalfScreenTexture) {
    pre->RenderDOF(true);
    Frame();
    auto renders = AuxRenders();
    ASSERT_EQ(renders.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the name open.
    EXPECT_EQ(renders[0].name.rfind("DOF Camera id", 0), 0u);
    EXPECT_EQ(renders[0].shader, "Custom/OtherShader/DOFCaster");
    EXPECT_EQ(renders[0].tag, "RenderType");
    std::shared_ptr<plaf::RenderTexture> texture = plaf::Shader::GetGlobalTexture("_CustomDOFMap");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, pre->m_CustomDOFTexture);
    EXPECT_EQ(renders[0].target, texture->name);
    // Half of 1920 x 1080 in both directions.
    EXPECT_EQ(texture->width, 960);
    EXPECT_EQ(texture->height, 540);
    EXPECT_EQ(texture->depth, 16);
    EXPECT_EQ(texture->name.rfind("_CustomDOF", 0), 0u);
    EXPECT_TRUE(pre->m_postEffectDof->Enabled());
    ASSERT_TRUE(pre->m_DOFCamera);
    // The auxiliary camera has rendered although it is disabled: its render is asked for
    // explicitly and does not come from the normal camera loop.
    EXPECT_FALSE(pre->m_DOFCamera->Enabled());
    EXPECT_EQ(pre->m_DOFCamera->layerCullDistances[31], 10);
    // The recorded event names the replacement shader, but the camera no longer holds one once the
    // render is over.
    EXPECT_EQ(pre->m_DOFCamera->ReplacementShader(), nullptr);

    // A taller screen keeps the texture; a wider one re-makes it.
    plaf::DeviceInfo::SetScreenSize(1920, 1200);
    // Half the new height would be 600, but the width is still 1920, so the same texture object
    // must stay in use.
    Frame();
    EXPECT_EQ(pre->m_CustomDOFTexture, texture);
    plaf::DeviceInfo::SetScreenSize(2400, 1080);
    Frame();
    // The local pointer still owns the old texture, so a new one cannot be given the same address
    // and the comparison is reliable.
    ASSERT_NE(pre->m_CustomDOFTexture, texture);
    EXPECT_EQ(pre->m_CustomDOFTexture->width, 1200);
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_CustomDOFMap"), pre->m_CustomDOFTexture);

    // A second target for inspection gets a second render.
    pre->m_TestDOFRenderTex = std::make_shared<plaf::RenderTexture>(8, 8, 16);
    // Cleared so that the two renders counted below belong to a single frame: one into the
    // depth-of-field texture, one into the test target.
    plaf::RenderRecorder::Clear();
    Frame();
    EXPECT_EQ(AuxRenders().size(), 2u);
    EXPECT_EQ(pre->m_TestDOFRenderTex->Renders(), 1);
}

TEST_F(RenderPassesTest, DepthOfFieldNotWantedReleasesTheTextureAndSwitchesThePassOff) {
    pre->RenderDOF(true);
    Frame();
    // A weak pointer does not keep the texture alive, so expired() proves that the component and
    // the shader global have both let go.
    std::weak_ptr<plaf::RenderTexture> texture = pre->m_CustomDOFTexture;
    pre->RenderDOF(false);
    plaf::RenderRecorder::Clear();
    Frame();
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_CustomDOFMap"), nullptr);
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(pre->m_postEffectDof->Enabled());
    EXPECT_TRUE(AuxRenders().empty());
    // RenderDOF(true) alone would bring the texture back on the next frame; the cleared field must
    // be enough to prevent it.
    pre->RenderDOF(true);
    pre->m_bRenderDOF = false;  // both must want it
    Frame();
    EXPECT_FALSE(pre->m_CustomDOFTexture);
}

TEST_F(RenderPassesTest, RadialBlurFallsFromThreeAndSwitchesOffTheFrameAfterZero) {
    PostEffectRadialBlur* blur = pre->m_PostEffectRadialBlur.Get();
    // The strength follows the time left: after 1 of 2 seconds it is 3 x 1 / 2 = 1.5.
    pre->StartRadialBlur(2);
    EXPECT_TRUE(blur->Enabled());
    StepSeconds(1);
    EXPECT_NEAR(blur->SampleStrength, 1.5f, 1e-4);
    StepSeconds(1);
    EXPECT_NEAR(pre->m_fRadialBlurTime, 0, 1e-4);
    if (pre->m_fRadialBlurTime > 0) Frame();  // the float steps may leave a sliver
    EXPECT_TRUE(blur->Enabled());
    // The frame that reaches zero still leaves the pass on; the next one finds no time left and
    // switches it off.
    Frame();
    EXPECT_FALSE(blur->Enabled());

    // A zero duration is stored as a total of 1, yet the blur lasts for just one frame.
    pre->StartRadialBlur(0);
    EXPECT_TRUE(blur->Enabled());
    EXPECT_EQ(pre->m_fRadialTotalTime, 1);
    Frame();
    EXPECT_FALSE(blur->Enabled());
}

TEST_F(RenderPassesTest, WaterWaveQuestionsAndTheDelayedStart) {
    EXPECT_FALSE(pre->IsPostWaterWave());  // nothing fills the pass here
    plaf::Shader::Register("Custom/PostEffect/CustomPostWaterWave");
    auto* wave = cameraObject->AddComponent<PostEffectWaterWave>();
    // Disabled before it is handed over, so that a later true answer can come only from the
    // delayed start.
    wave->SetEnabled(false);
    pre->m_postEffectWaterWave = wave;
    // The first argument ends up as TotalTime and the second is the delay: after 0.4 s nothing has
    // started, after 0.6 s the wave runs.
    pre->StartTask(pre->_WaitWaterWave(1.5f, 0.5f));
    StepSeconds(0.4);
    EXPECT_FALSE(pre->IsPostWaterWave());
    StepSeconds(0.2);
    EXPECT_TRUE(pre->IsPostWaterWave());
    EXPECT_FLOAT_EQ(wave->TotalTime, 1.5f);
    pre->StopPostWaterWave();
    EXPECT_FALSE(wave->Enabled());
}

TEST_F(RenderPassesTest, LightMatrixAndDestructionClearTheGlobals) {
    plaf::GameObject* sun = plaf::GameObject::Create("sun");
    plaf::Light* light = sun->AddComponent<plaf::Light>();
    light->type = plaf::LightType::Directional;
    // A second light whose type is left alone; the component has to pick the directional one.
    plaf::GameObject::Create("lamp")->AddComponent<plaf::Light>();
    // A fresh component is needed because the fixture's own was created before any light existed.
    auto* late = plaf::GameObject::Create("Camera 2")->AddComponent<CameraPreRender>();
    Frame();
    EXPECT_EQ(late->m_Light.Get(), light);
    ASSERT_TRUE(late->m_lightCamera);
    // The orthographic size is the length of this vector: the square root of 9 + 16 is 5.
    late->CreateLigthMatrix({3, 4, 0});
    plaf::Camera* lightCamera = late->m_lightCamera->GetComponent<plaf::Camera>();
    EXPECT_FLOAT_EQ(lightCamera->orthographicSize, 5);
    // B x P x V: depth row = half the clip depth plus half w; x and y as they are.
    const plaf::Matrix4x4 pv = lightCamera->ProjectionMatrix() * lightCamera->WorldToCameraMatrix();
    plaf::Matrix4x4 expected = pv;
    // The bias moves depth from the range -w..w to 0..w, as a shadow map lookup needs: a depth of
    // -w gives 0 and a depth of w stays w.
    for (int c = 0; c < 4; ++c) expected.m[2][c] = 0.5f * pv.m[2][c] + 0.5f * pv.m[3][c];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(late->m_LightMatrix.m[r][c], expected.m[r][c], 1e-4) << r << c;
    EXPECT_EQ(plaf::Shader::GetGlobalMatrix("_CustomLightMatrix"), late->m_LightMatrix);

    late->CreateDepthCamObj(camera);
    late->CreateHDCamera(camera);
    // Held weakly so that the last check can tell whether any owner, the shader global included,
    // still keeps the shadow map.
    std::weak_ptr<plaf::RenderTexture> shadow = late->m_CustomDepthTexture;
    ASSERT_FALSE(shadow.expired());
    EXPECT_EQ(shadow.lock()->width, 1024);
    EXPECT_TRUE(shadow.lock()->isPowerOfTwo);
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_CustomHDTexture")->width, 256);
    plaf::GameObject::DestroyImmediate(late);
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_CustomShadowMap"), nullptr);
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_CustomHDTexture"), nullptr);
    EXPECT_TRUE(shadow.expired());
}

TEST_F(RenderPassesTest, ProjectedShadowCameraAndPassThrough) {
    // Registered before the generator is added, since its camera, texture and replacement shader
    // are checked straight after AddComponent, with no frame between.
    plaf::Shader::Register("Unlit/ReplaceShadowRender");
    plaf::GameObject* object = plaf::GameObject::Create("shadow");
    auto* projector = object->AddComponent<plaf::Projector>();
    projector->ignoreLayers = 0x30;
    projector->orthographicSize = 3;
    projector->material = std::make_shared<plaf::Material>("shadow", "Projector/Shadow");
    auto* generator = object->AddComponent<ShadowCameraGenerator>();
    plaf::Camera* shadowCamera = object->GetComponent<plaf::Camera>();
    ASSERT_NE(shadowCamera, nullptr);
    // The mask is taken over without inverting it: the layers the projector skips, here bits 4 and
    // 5, are the ones the shadow camera draws.
    EXPECT_EQ(shadowCamera->cullingMask, 0x30);
    EXPECT_TRUE(shadowCamera->orthographic);
    EXPECT_EQ(shadowCamera->orthographicSize, 3);
    EXPECT_EQ(shadowCamera->backgroundColor, (plaf::Vector4{1, 1, 1, 0}));
    ASSERT_TRUE(generator->_renderTex);
    EXPECT_EQ(shadowCamera->targetTexture, generator->_renderTex);
    EXPECT_EQ(generator->_renderTex->depth, 0);
    EXPECT_EQ(generator->_renderTex->format, plaf::RenderTextureFormat::ARGB32);
    // The material reports a texture by name, so the link is checked through the name of the
    // render texture.
    EXPECT_EQ(projector->material->GetTexture("_ShadowTex"), generator->_renderTex->name);
    EXPECT_EQ(shadowCamera->ReplacementShader(), plaf::Shader::Find("Unlit/ReplaceShadowRender"));

    // Without a Projector on the object, the generator reports the problem in the log.
    plaf::GameObject::Create("no projector")->AddComponent<ShadowCameraGenerator>();
    EXPECT_TRUE(log.Contains("needs a projector"));

    plaf::GameObject* patched = plaf::GameObject::Create("Patched");
    patched->AddComponent<plaf::Camera>();
    patched->AddComponent<depthRTPatch>();
    plaf::RenderRecorder::Clear();
    Frame();
    // Among the blits of one frame, the wanted one goes to the screen with no shader and pass -1,
    // which makes it a plain copy of the camera image.
    bool copied = false;
    for (const plaf::RenderEvent& e : plaf::RenderRecorder::Of(RenderEventKind::Blit))
        if (e.name == "Patched image 1" && e.target == "screen" && e.pass == -1 && e.shader.empty()) copied = true;
    EXPECT_TRUE(copied);
}

} // namespace
