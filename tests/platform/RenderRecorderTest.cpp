// The headless renderer's record: the frame's camera renders with their listeners, command
// lists and image-pass chain, temporary targets left at the end of a frame, shader globals
// and keywords, and the camera matrices.
#include <cmath>

#include "platform/BundleAssets.h"
#include "platform/Camera.h"
#include "platform/Graphics.h"
#include "platform/ImageEffect.h"
#include "platform/RenderRecorder.h"
#include "platform/Shader.h"
#include "platform/Transform.h"
#include "SceneTestSupport.h"

namespace {

using plaf::RenderEventKind;

// An image pass that draws with its own pass number, or keeps a temporary when asked.
class NumberedPass : public plaf::ImageEffect {
public:
    explicit NumberedPass(int pass) : mPass(pass), mMaterial("m", "Test/Pass") {}
    bool keepTemporary = false;
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override {
        // Holding the temporary in a member keeps it taken after the pass ends, until the test
        // releases it.
        if (keepTemporary) kept = plaf::RenderTexture::GetTemporary(8, 8);
        // The pass number goes into the recorded blit, which lets a test tell which effect drew.
        plaf::Graphics::Blit(source, destination, mMaterial, mPass);
    }
    std::shared_ptr<plaf::RenderTexture> kept;

private:
    int mPass;
    plaf::Material mMaterial;
};

// It has to be a component to sit on the camera's object, and a camera listener to get the
// callback.
class Listener : public plaf::Component, public plaf::CameraListener {
public:
    int preRenders = 0;
    // Starts at -1, so that "never called" differs from "called when no render had been recorded",
    // which is 0.
    int rendersSeenBefore = -1;
    void OnPreRender() override {
        ++preRenders;
        rendersSeenBefore = static_cast<int>(plaf::RenderRecorder::Of(RenderEventKind::CameraRender).size());
    }
};

class RenderRecorderTest : public scenetest::SceneTest {
protected:
    // The record and the shader globals are static and outlive a test, so they are reset before
    // the camera is made.
    RenderRecorderTest() {
        plaf::RenderRecorder::Clear();
        plaf::Shader::ResetGlobals();
        object = plaf::GameObject::Create("Cam");
        camera = object->AddComponent<plaf::Camera>();
    }
    ~RenderRecorderTest() override {
        // The driver goes first, so that whatever its end records or sets is wiped by the two
        // calls below.
        driver.reset();
        plaf::RenderRecorder::Clear();
        plaf::Shader::ResetGlobals();
    }
    plaf::GameObject* object = nullptr;
    plaf::Camera* camera = nullptr;
};

TEST_F(RenderRecorderTest, FrameRenderRunsListenersThenTheEnabledPassesInOrder) {
    auto* listener = object->AddComponent<Listener>();
    object->AddComponent<NumberedPass>(1);
    // A disabled effect between two enabled ones shows that the chain closes over the gap instead
    // of leaving a step for it.
    object->AddComponent<NumberedPass>(2)->SetEnabled(false);
    object->AddComponent<NumberedPass>(3);
    plaf::Camera* off = plaf::GameObject::Create("Off")->AddComponent<plaf::Camera>();
    off->SetEnabled(false);
    Step();

    EXPECT_EQ(listener->preRenders, 1);
    // Zero shows that the listener ran before the camera's render was recorded, not after.
    EXPECT_EQ(listener->rendersSeenBefore, 0);
    auto renders = plaf::RenderRecorder::Of(RenderEventKind::CameraRender);
    ASSERT_EQ(renders.size(), 1u);
    EXPECT_EQ(renders[0].name, "Cam");
    EXPECT_EQ(renders[0].target, "screen");
    EXPECT_FALSE(renders[0].onDemand);
    auto blits = plaf::RenderRecorder::Of(RenderEventKind::Blit);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].name, "Cam image 1");
    // Each effect reads what the one before it wrote, and the last writes to the camera's target.
    // Passes 1 and 3 therefore form camera image 1, image 2, screen, with nothing for pass 2.
    EXPECT_EQ(blits[0].target, "Cam image 2");
    EXPECT_EQ(blits[0].pass, 1);
    EXPECT_EQ(blits[1].name, "Cam image 2");
    EXPECT_EQ(blits[1].target, "screen");
    EXPECT_EQ(blits[1].pass, 3);
    EXPECT_EQ(camera->Renders(), 0);  // the frame's renders are not on-demand ones
}

TEST_F(RenderRecorderTest, TemporaryStillTakenAtTheEndOfAFrameIsReported) {
    auto* pass = object->AddComponent<NumberedPass>(0);
    pass->keepTemporary = true;
    Step();
    EXPECT_EQ(plaf::RenderRecorder::FramesWithTemporariesLeft(), 1);
    EXPECT_TRUE(log.Contains("still taken at the end of the frame"));
    plaf::RenderTexture::ReleaseTemporary(pass->kept);
    pass->keepTemporary = false;
    Step();
    // The count adds up over frames: the second frame leaves no temporary, so it stays at 1
    // instead of falling back to 0 or rising to 2.
    EXPECT_EQ(plaf::RenderRecorder::FramesWithTemporariesLeft(), 1);
    EXPECT_EQ(plaf::RenderTexture::TemporariesTaken(), 0);
}

TEST_F(RenderRecorderTest, CommandListSetsItsGlobalAndReplacementRenderIsRecorded) {
    auto depth = std::make_shared<plaf::RenderTexture>(16, 16, 24, plaf::RenderTextureFormat::Depth);
    depth->name = "depth";
    auto list = std::make_shared<plaf::CommandBuffer>();
    list->SetGlobalTexture("_Depth", depth);
    camera->AddCommandBuffer(plaf::CameraEvent::BeforeForwardAlpha, list);
    Step();
    // The list only runs as part of the camera's render, so the global is looked up after the
    // frame.
    EXPECT_EQ(plaf::Shader::GetGlobalTexture("_Depth"), depth);
    camera->RemoveCommandBuffer(plaf::CameraEvent::BeforeForwardAlpha, list);
    EXPECT_TRUE(camera->CommandBuffers(plaf::CameraEvent::BeforeForwardAlpha).empty());

    plaf::Shader::Register("Test/Replace");
    auto target = std::make_shared<plaf::RenderTexture>(32, 32, 16);
    target->name = "rt";
    camera->targetTexture = target;
    // Renders at once, without waiting for a frame. The earlier Step left a render of its own in
    // the record, so the checks below look at the last event.
    camera->RenderWithShader(plaf::Shader::Find("Test/Replace"), "RenderType");
    auto renders = plaf::RenderRecorder::Of(RenderEventKind::CameraRender);
    ASSERT_FALSE(renders.empty());
    EXPECT_TRUE(renders.back().onDemand);
    EXPECT_EQ(renders.back().target, "rt");
    EXPECT_EQ(renders.back().shader, "Test/Replace");
    EXPECT_EQ(renders.back().tag, "RenderType");
    EXPECT_EQ(target->Renders(), 1);

    plaf::Shader::EnableKeyword("K");
    EXPECT_TRUE(plaf::Shader::IsKeywordEnabled("K"));
    plaf::Shader::DisableKeyword("K");
    EXPECT_FALSE(plaf::Shader::IsKeywordEnabled("K"));
    // Switching a keyword on and off records one event each; asking for its state records none.
    EXPECT_EQ(plaf::RenderRecorder::Of(RenderEventKind::Keyword).size(), 2u);
    // Find knows only registered names, which is why Test/Replace was registered before it was
    // looked up.
    EXPECT_EQ(plaf::Shader::Find("Test/Unknown"), nullptr);
}

// Uses the OpenGL convention: the camera looks along negative z in its own space, while objects in
// the scene face positive z. Clip depth runs from -1 to 1.
TEST_F(RenderRecorderTest, MatricesFollowTheEngineConvention) {
    camera->nearClipPlane = 1;
    camera->farClipPlane = 101;
    object->GetTransform().SetPosition({0, 0, -10});
    // A point 5 ahead of the camera lies at camera-space z -5.
    EXPECT_NEAR(camera->WorldToCameraMatrix().MultiplyPoint({0, 0, -5}).z, -5, 1e-4);
    // Near and far planes map to clip depth -1 and 1.
    const plaf::Matrix4x4 p = camera->ProjectionMatrix();
    // Applies the z and w rows to a point on the view axis, then divides. For planes 1 and 101, a
    // perspective matrix of the OpenGL form has -1.02 and -2.02 in its z row and -1 in its w row,
    // so z -1 gives (1.02 - 2.02) / 1 = -1.
    auto clipDepth = [&p](float z) { return (p.m[2][2] * z + p.m[2][3]) / (p.m[3][2] * z + p.m[3][3]); };
    EXPECT_NEAR(clipDepth(-1), -1, 1e-4);
    EXPECT_NEAR(clipDepth(-101), 1, 1e-3);
    // The main camera is found by its object's tag, so there is none until the tag is set.
    EXPECT_EQ(plaf::Camera::Main(), nullptr);
    object->SetTag("MainCamera");
    EXPECT_EQ(plaf::Camera::Main(), camera);
}

// A long run keeps the newest events, oldest first, and the cameras of one frame render by
// depth, those of equal depth in the order they were made.
TEST_F(RenderRecorderTest, AFullRecordDropsItsOldestEventsAndCamerasRenderByDepth) {
    // Five events more than fit: numbers 0 to 4 must be dropped, which makes number 5 the oldest
    // one kept.
    const size_t over = 5;
    for (size_t i = 0; i < plaf::RenderRecorder::kMaxEvents + over; ++i)
        plaf::Shader::EnableKeyword("a keyword longer than a short text " + std::to_string(i));
    const std::vector<plaf::RenderEvent> kept = plaf::RenderRecorder::Events();
    ASSERT_EQ(kept.size(), plaf::RenderRecorder::kMaxEvents);
    EXPECT_EQ(kept.front().name, "a keyword longer than a short text " + std::to_string(over));
    EXPECT_EQ(kept.back().name, "a keyword longer than a short text " + std::to_string(plaf::RenderRecorder::kMaxEvents + over - 1));
    // The filtered view must start at the same oldest event as the full list.
    EXPECT_EQ(plaf::RenderRecorder::Of(RenderEventKind::Keyword).front().name, kept.front().name);

    // Empties the full record, so that only this frame's camera renders are listed below.
    plaf::RenderRecorder::Clear();
    camera->depth = 2;
    plaf::GameObject::Create("Low")->AddComponent<plaf::Camera>()->depth = -1;
    // Cam was made first, by the fixture, so it precedes Tie at the same depth. Creation order
    // alone would give Cam, Low, Tie; sorting by depth moves only Low to the front.
    plaf::GameObject::Create("Tie")->AddComponent<plaf::Camera>()->depth = 2;
    Step();
    std::vector<std::string> order;
    for (const plaf::RenderEvent& e : plaf::RenderRecorder::Of(RenderEventKind::CameraRender)) order.push_back(e.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Low", "Cam", "Tie"}));
}

} // namespace
