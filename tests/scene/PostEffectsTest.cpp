// The full-screen passes on a 1920 x 1080 source: bloom's targets and passes in order with
// every temporary released, the switch-off of a pass whose shader is missing or unsupported,
// depth of field's focus and blur targets, the anti-aliasing passes, the radial blur's copy,
// the water wave's fade and close, the radial-blur ramp, and the depth copy's rebuilds.
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/RenderRecorder.h"
#include "platform/Shader.h"
#include "platform/SystemInfo.h"
#include "platform/Transform.h"
#include "scene/SceneModule.h"
#include "scene/camera/CameraHooks.h"
#include "scene/posteffect/CommandRRT.h"
#include "scene/posteffect/PostEffectBloom.h"
#include "scene/posteffect/PostEffectDOF.h"
#include "scene/posteffect/PostEffectRadialBlur.h"
#include "scene/posteffect/PostEffectSSAA.h"
#include "scene/posteffect/PostEffectWaterWave.h"
#include "scene/posteffect/RadialBlurController.h"
#include "ui/UiTestSupport.h"

namespace {

using plaf::RenderEventKind;

// Registered before each test and again after it, because a test may unregister one of these names
// or mark it as unsupported.
const char* const kShaders[] = {"Custom/PostEffect/FastBloom", "Custom/PostEffect/CustomDOF",
                                "Custom/PostEffect/RadialBlur", "Custom/PostEffect/CustomPostWaterWave",
                                "Custom/PostEffect/CustomPostHD"};

// Gives each test a camera object to hang passes on, and turns the recorder's events into short
// strings that can be compared as a whole list. Shaders, screen size, device abilities and
// recorded events are global, so the destructor puts them back for the next test.
class PostEffectsTest : public uitest::UiTest {
protected:
    PostEffectsTest() {
        SceneModule::Install();
        for (const char* name : kShaders) plaf::Shader::Register(name);
        cameraObject = plaf::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<plaf::Camera>();
        // Anything recorded during the setup is dropped here.
        plaf::RenderRecorder::Clear();
    }
    ~PostEffectsTest() override {
        // The driver goes first, while the scene module is still installed and the global state
        // has not yet been put back.
        driver.reset();
        SceneModule::Uninstall();
        for (const char* name : kShaders) plaf::Shader::Register(name);
        plaf::SystemInfo::Reset();
        plaf::DeviceInfo::SetScreenSize(1920, 1080);
        plaf::Shader::ResetGlobals();
        plaf::RenderRecorder::Clear();
    }

    // One frame's image work: "take WxH", "release WxH", "<source> -> <target> #pass".
    std::vector<std::string> Frame() {
        // Clearing before the step limits the result to this one frame. The returned list keeps
        // the order of the recorded events.
        plaf::RenderRecorder::Clear();
        driver->Step(1.0 / 30);
        std::vector<std::string> out;
        for (const plaf::RenderEvent& e : plaf::RenderRecorder::Events()) {
            const std::string size = std::to_string(e.width) + "x" + std::to_string(e.height);
            if (e.kind == RenderEventKind::TakeTemporary) out.push_back("take " + size);
            if (e.kind == RenderEventKind::ReleaseTemporary) out.push_back("release " + size);
            // A negative pass means a plain blit without a material pass and is written as "copy";
            // pass 0 is written as "#0".
            if (e.kind == RenderEventKind::Blit)
                out.push_back(e.name + " -> " + e.target + (e.pass < 0 ? std::string(" copy") : " #" + std::to_string(e.pass)));
        }
        return out;
    }

    plaf::GameObject* cameraObject = nullptr;
    plaf::Camera* camera = nullptr;
};

// The recorder's name for the picture the camera hands to its passes, and so the source expected
// in the blits below.
const std::string kImage = "Main Camera image 1";

// The default settings give 1920 / 4 = 480 by 1080 / 4 = 270 for the extraction. Each of the two
// blur rounds halves that: 240x135, then 120x67, since 135 / 2 drops its fraction. A round runs
// pass 1 into a new target and pass 2 into another, and releases each source as soon as it has
// been read. The last target must live until pass 3 has combined it with the image.
TEST_F(PostEffectsTest, BloomTargetsAndPassesInOrderWithEveryTemporaryReleased) {
    auto* bloom = cameraObject->AddComponent<PostEffectBloom>();
    EXPECT_EQ(Frame(), (std::vector<std::string>{
                           "take 480x270", kImage + " -> temp 480x270 #0",
                           "take 240x135", "temp 480x270 -> temp 240x135 #1", "release 480x270",
                           "take 240x135", "temp 240x135 -> temp 240x135 #2", "release 240x135",
                           "take 120x67", "temp 240x135 -> temp 120x67 #1", "release 240x135",
                           "take 120x67", "temp 120x67 -> temp 120x67 #2", "release 120x67",
                           kImage + " -> screen #3", "release 120x67"}));
    // The count is of targets still held: five were taken during the frame and five released,
    // which leaves 0.
    EXPECT_EQ(plaf::RenderTexture::TemporariesTaken(), 0);
    EXPECT_EQ(plaf::RenderRecorder::FramesWithTemporariesLeft(), 0);
    EXPECT_FLOAT_EQ(bloom->fastBloomMaterial->GetFloat("_BlurSize"), 1.6f);
    EXPECT_EQ(bloom->fastBloomMaterial->GetTexture("_Bloom"), "temp 120x67");
}

TEST_F(PostEffectsTest, BloomEdgeSettings) {
    const struct {
        int iterations, bloomScale, downSample;
        std::vector<std::string> frame;
    } cases[] = {
        // No iteration: the extraction target is the bloom texture itself.
        {0, 2, 4, {"take 480x270", kImage + " -> temp 480x270 #0", kImage + " -> screen #3", "release 480x270"}},
        // Scale 1: every blur target keeps the first target's size.
        {1, 1, 4, {"take 480x270", kImage + " -> temp 480x270 #0", "take 480x270", "temp 480x270 -> temp 480x270 #1",
                   "release 480x270", "take 480x270", "temp 480x270 -> temp 480x270 #2", "release 480x270",
                   kImage + " -> screen #3", "release 480x270"}},
        // Divisors below 1 count as 1.
        {0, 0, 0, {"take 1920x1080", kImage + " -> temp 1920x1080 #0", kImage + " -> screen #3", "release 1920x1080"}},
    };
    auto* bloom = cameraObject->AddComponent<PostEffectBloom>();
    for (const auto& c : cases) {
        // The settings change on one living component, so the cases also show that the pass reads
        // them anew each frame.
        bloom->iterations = c.iterations;
        bloom->bloomScale = c.bloomScale;
        bloom->downSample = c.downSample;
        EXPECT_EQ(Frame(), c.frame) << c.iterations << " " << c.bloomScale << " " << c.downSample;
    }
}

TEST_F(PostEffectsTest, BloomKeywordFollowsTheEnabledStateAndDisablingDestroysTheMaterial) {
    auto* bloom = cameraObject->AddComponent<PostEffectBloom>();
    EXPECT_TRUE(plaf::Shader::IsKeywordEnabled("ENABLE_BLOOM"));
    Frame();
    // This second owner keeps the material object reachable after the component lets go of it, so
    // its destroyed state can still be asked for below.
    std::shared_ptr<plaf::Material> material = bloom->fastBloomMaterial;
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->dontSave);
    Frame();
    EXPECT_EQ(bloom->fastBloomMaterial, material);  // kept between frames
    bloom->SetEnabled(false);
    EXPECT_FALSE(plaf::Shader::IsKeywordEnabled("ENABLE_BLOOM"));
    EXPECT_TRUE(material->IsDestroyed());
    EXPECT_FALSE(bloom->fastBloomMaterial);
}

// All three causes end the same way, with one plain copy and then no work. They differ in the log:
// a shader that is not found is silent, while an unsupported shader or device is reported.
TEST_F(PostEffectsTest, MissingOrUnsupportedShaderOrDeviceSwitchesThePassOffAndCopies) {
    const struct {
        const char* what;
        bool registered, supported, deviceEffects;
        bool report;
    } cases[] = {
        {"not found", false, true, true, false},
        {"not supported", true, false, true, true},
        {"device without image effects", true, true, false, true},
    };
    for (const auto& c : cases) {
        // The registration is set anew in every round, because the first case leaves the shader
        // unregistered and the second leaves it marked as unsupported.
        if (c.registered)
            plaf::Shader::Register("Custom/PostEffect/RadialBlur", c.supported);
        else
            plaf::Shader::Unregister("Custom/PostEffect/RadialBlur");
        plaf::SystemInfo::Current().supportsImageEffects = c.deviceEffects;
        // Without this, the report of one case would still be found in the log of the next.
        log.Clear();
        auto* blur = cameraObject->AddComponent<PostEffectRadialBlur>();
        // The frame in which the pass finds out that it cannot run still copies the image to the
        // screen, so the picture is not lost. Only the following frame is empty.
        EXPECT_EQ(Frame(), (std::vector<std::string>{kImage + " -> screen copy"})) << c.what;
        EXPECT_FALSE(blur->Enabled()) << c.what;
        EXPECT_FALSE(blur->effectMaterial) << c.what;
        EXPECT_EQ(log.Contains("has been disabled as it's not supported"), c.report) << c.what;
        EXPECT_TRUE(Frame().empty()) << c.what;  // off: no pass runs any more
        // Removed at once, so the next case adds a new, enabled component and does not share the
        // camera with this one.
        plaf::GameObject::DestroyImmediate(blur);
        plaf::SystemInfo::Reset();
    }
}

TEST_F(PostEffectsTest, RadialBlurCopiesAtZeroAndDrawsOtherwise) {
    auto* blur = cameraObject->AddComponent<PostEffectRadialBlur>();
    // A strength of 0 skips the material and copies the image; 2 draws with pass 0 and hands the
    // value on to the shader.
    blur->SampleStrength = 0;
    EXPECT_EQ(Frame(), (std::vector<std::string>{kImage + " -> screen copy"}));
    blur->SampleStrength = 2;
    EXPECT_EQ(Frame(), (std::vector<std::string>{kImage + " -> screen #0"}));
    EXPECT_FLOAT_EQ(blur->effectMaterial->GetFloat("_SampleStrength"), 2);
    EXPECT_FLOAT_EQ(blur->effectMaterial->GetFloat("_CenterX"), 0.5f);
}

TEST_F(PostEffectsTest, DepthOfFieldFocusAndBlurTargets) {
    auto* dof = cameraObject->AddComponent<PostEffectDOF>();
    // Pass 0 first draws the image onto itself. Pass 5 then runs twice, from the image into the
    // first target and from there into the second, and pass 6 writes the screen. Both targets are
    // held until that last draw.
    EXPECT_EQ(Frame(), (std::vector<std::string>{kImage + " -> " + kImage + " #0", "take 480x480", "take 480x480",
                                                 kImage + " -> temp 480x480 #5", "temp 480x480 -> temp 480x480 #5",
                                                 kImage + " -> screen #6", "release 480x480", "release 480x480"}));
    // With no hero to focus on, the focus comes from the distance 10 converted by FocalDistance01.
    // The same value is the fourth component of the curve vector.
    EXPECT_FLOAT_EQ(dof->focalDistance01, dof->FocalDistance01(10));
    EXPECT_EQ(dof->dofHdrMaterial->GetVector("_CurveParams"), (plaf::Vector4{1, 0.3f, 2.16f, dof->focalDistance01}));

    // A hero 7 units ahead: the focus is its depth in world units.
    plaf::GameObject* hero = plaf::GameObject::Create("hero");
    // The camera was never moved, so a hero at z = 7 lies 7 units in front of it.
    hero->GetTransform().SetPosition({0, 0, 7});
    CameraHooks::Get().HeroControllerObject = [hero] { return hero; };
    Frame();
    EXPECT_NEAR(dof->focalDistance01, 7, 1e-4);

    const struct {
        int width, height;
        const char* target;
    } screens[] = {{2400, 1080, "take 480x960"}, {1080, 1920, "take 480x480"}};
    // The target does not simply scale with the screen: 1080x1920 gets the same 480x480 as
    // 1920x1080, while 2400x1080 gets 480x960.
    for (const auto& s : screens) {
        plaf::DeviceInfo::SetScreenSize(s.width, s.height);
        // Entry 0 is the draw of the image onto itself, so entry 1 is the first target taken.
        EXPECT_EQ(Frame()[1], s.target) << s.width << "x" << s.height;
    }
    // Visualizing goes straight to the screen with pass 4 and takes no blur targets. The same
    // frame writes the corrected settings back to the fields: the aperture is raised from -1 to 0
    // and the blur size from 0 to 0.1.
    dof->visualize = true;
    dof->aperture = -1;
    dof->maxBlurSize = 0;
    const std::string image = kImage;
    EXPECT_EQ(Frame(), (std::vector<std::string>{image + " -> " + image + " #0", image + " -> screen #4"}));
    EXPECT_EQ(dof->aperture, 0);
    EXPECT_FLOAT_EQ(dof->maxBlurSize, 0.1f);
}

TEST_F(PostEffectsTest, AntiAliasingDrawsEveryPassAndStaysOffWithoutAShader) {
    auto* aa = cameraObject->AddComponent<PostEffectSSAA>();
    // Without a shader the pass only copies the image. Assigning one later is enough for the next
    // frame to draw with it, on the same component.
    EXPECT_EQ(Frame(), (std::vector<std::string>{kImage + " -> screen copy"}));
    // The shader is registered with three passes, and the frame below draws each of them, 0 to 2,
    // from the image to the screen.
    plaf::Shader::Register("Test/FXAA", true, 3, {"_EdgeThresholdMin"});
    aa->ssaaShader = plaf::Shader::Find("Test/FXAA");
    EXPECT_EQ(Frame(), (std::vector<std::string>{kImage + " -> screen #0", kImage + " -> screen #1", kImage + " -> screen #2"}));
    EXPECT_FLOAT_EQ(aa->CurrentAAMaterial()->GetFloat("_EdgeSharpness"), 4);
}

TEST_F(PostEffectsTest, WaterWaveFadesLinearlyAndEndsBelowZero) {
    bool ended = false;  // the wave's end also hides the loading window (the loading window's tests)
    auto* wave = cameraObject->AddComponent<PostEffectWaterWave>();
    wave->strength = 0.04f;
    wave->Init(1.5f);
    EXPECT_EQ(wave->m_CurTextureWIndex, 3);
    EXPECT_EQ(wave->m_CurTextureHIndex, 5);
    int frames = 0, cellChanges = 0;
    // The limit of 100 frames ends the loop even if the wave never closes; the check after the
    // loop then fails.
    while (!ended && frames < 100) {
        // Read before the step, because the wave closes in the frame that begins with its time
        // already below zero. The frame that crosses zero still draws.
        const float before = wave->m_elapsedTime;
        const int row = wave->m_CurTextureHIndex;
        Frame();
        ++frames;
        if (!wave->Enabled()) {
            ended = true;
            EXPECT_LT(before, 0);
            break;
        }
        EXPECT_GE(before, 0) << frames;
        // The strength is the remaining share of the time multiplied by the full strength: with
        // 0.75 s left of 1.5 s it is 0.5 * 0.04 = 0.02.
        EXPECT_NEAR(wave->m_strength, wave->m_elapsedTime / 1.5f * 0.04f, 1e-6) << frames;
        if (wave->m_CurTextureHIndex != row) ++cellChanges;
    }
    EXPECT_TRUE(ended);
    // 1.5 s at 30 frames per second is 45 steps, and one more frame notices that the time has run
    // out. The tolerance of 1 covers rounding in the summed frame times.
    EXPECT_NEAR(frames, 46, 1);
    EXPECT_NEAR(cellChanges, frames / 2, 1);  // a cell every second frame at 30 fps
    // One more frame shows that the wave stays off after it has closed.
    Frame();
    EXPECT_FALSE(wave->Enabled());
}

TEST_F(PostEffectsTest, RadialBlurRampRisesFallsAndRemovesItself) {
    auto* ramp = cameraObject->AddComponent<RadialBlurController>();
    PostEffectRadialBlur* pass = ramp->Pass();
    ASSERT_NE(pass, nullptr);
    float last = pass->SampleStrength;
    // The ramp and its pass can be destroyed during a frame. These references then turn false,
    // while the plain pointers would dangle.
    plaf::Ref<RadialBlurController> alive(ramp);
    plaf::Ref<PostEffectRadialBlur> passAlive(pass);
    for (int frame = 1; frame <= 30 && alive; ++frame) {
        Frame();
        // The reference is tested before ramp is read, since the frame just run may have destroyed
        // it. Past 0.8 the ramp is at its end, and the strengths are no longer compared.
        if (!alive || ramp->acc > 0.8f) break;
        // The strength must grow in every frame while acc is below 0.6 and shrink in every frame
        // from there on, so each value is compared with that of the frame before.
        if (ramp->acc < 0.6f)
            EXPECT_GT(pass->SampleStrength, last) << frame;
        else
            EXPECT_LT(pass->SampleStrength, last) << frame;
        last = pass->SampleStrength;
    }
    // The frame after the ramp's end removes both the controller and the blur pass.
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(passAlive);
}

TEST_F(PostEffectsTest, DepthCopyBuildsOncePerScreenSizeAndRestoresTheTargetWhenDisabled) {
    // A target of its own size, 64x64, cannot be mistaken for the screen-sized ones, and it must
    // come back when the copy is disabled.
    auto original = std::make_shared<plaf::RenderTexture>(64, 64, 16);
    camera->targetTexture = original;
    auto* copy = cameraObject->AddComponent<CommandRRT>();
    Frame();
    // Taken after the first frame, so it already includes the original target and the first color
    // and depth pair.
    const int made = plaf::RenderTexture::MadeCount();
    ASSERT_TRUE(copy->colorRT && copy->depthRT);
    EXPECT_EQ(camera->ColorBuffer(), copy->colorRT);
    EXPECT_EQ(camera->DepthBuffer(), copy->depthRT);
    EXPECT_EQ(copy->depthRT->depth, 24);
    EXPECT_EQ(copy->colorRT->width, 1920);
    auto lists = camera->CommandBuffers(plaf::CameraEvent::BeforeForwardAlpha);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->name, "copydepth");
    Frame();
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_CameraCustomDepthTexture"), copy->depthRT);
    EXPECT_EQ(plaf::RenderTexture::MadeCount(), made);

    plaf::DeviceInfo::SetScreenSize(2400, 1080);
    // The first frame after the size change builds a new color and depth pair, hence made + 2. The
    // second frame shows that nothing is built again while the size stays the same.
    Frame();
    Frame();
    EXPECT_EQ(plaf::RenderTexture::MadeCount(), made + 2);
    // Still a single list after the rebuild: the previous one was replaced, so the depth is not
    // copied twice per frame.
    EXPECT_EQ(camera->CommandBuffers(plaf::CameraEvent::BeforeForwardAlpha).size(), 1u);

    // Disabling gives the camera its own target back, removes the command list and resets the
    // remembered width to 0, a value no real screen has.
    copy->SetEnabled(false);
    EXPECT_EQ(camera->targetTexture, original);
    EXPECT_FALSE(camera->ColorBuffer());
    EXPECT_TRUE(camera->CommandBuffers(plaf::CameraEvent::BeforeForwardAlpha).empty());
    EXPECT_EQ(copy->m_pixelWidth, 0);
}

} // namespace
