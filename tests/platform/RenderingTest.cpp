// The headless engine's rendering pieces: clip speeds and queues, the render hook, camera
// renders into render textures, camera projections, the video player's end notification, the screen-resize
// notification, shaders by name, material properties and a panel's clip values.
#include "SceneTestSupport.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/LegacyAnimation.h"
#include "platform/RenderTexture.h"
#include "platform/Transform.h"
#include "platform/Shader.h"
#include "platform/VideoPlayer.h"
#include "platform/ui/Panel.h"

namespace scenetest {
namespace {

using RenderingTest = SceneTest;

// Writes both hooks into one journal, so their relative order within a frame can be compared. The
// journal is held by reference and must outlive the component.
class RenderProbe : public plaf::Component {
public:
    explicit RenderProbe(Journal& journal) : mJournal(journal) {}

protected:
    void OnLateFrame() override { mJournal.push_back("late"); }
    void OnRenderObject() override { mJournal.push_back("render"); }

private:
    Journal& mJournal;
};

// Overrides nothing but the render hook, so its count shows that the hook does not depend on the
// component also having a late hook.
class RenderOnly : public plaf::Component {
public:
    int renders = 0;

protected:
    void OnRenderObject() override { ++renders; }
};

TEST_F(RenderingTest, ClipsPlayAtTheirSpeedAndQueuedClipsFollow) {
    auto* anim = plaf::GameObject::Create("A")->AddComponent<plaf::Animation>();
    anim->playAutomatically = false;
    anim->clips = {{"in", 1.0f}, {"idle2", 0.5f}, {"idle", 2.0f}};
    // At double speed the 1 s clip lasts 0.5 s: after 0.4 s it stands at 0.8 s and still plays.
    anim->SetSpeed("in", 2);
    anim->Play("in");
    Step(0.4);
    EXPECT_TRUE(anim->IsPlaying("in"));
    Step(0.2);  // 0.6 s: past 1 s at double speed
    EXPECT_FALSE(anim->IsPlaying());
    // Speed is kept per clip, so the change to "in" leaves "idle" at 1.
    EXPECT_EQ(anim->Speed("idle"), 1.0f);

    anim->Play("idle2");
    EXPECT_TRUE(anim->PlayQueued("idle"));
    // A name that is not among the clips is refused, and the refusal leaves the queued "idle" in
    // place.
    EXPECT_FALSE(anim->PlayQueued("none"));
    Step(0.3);
    EXPECT_EQ(anim->CurrentClip(), "idle2");
    Step(0.3);  // 0.6 s: idle began at 0.5 s
    EXPECT_EQ(anim->CurrentClip(), "idle");
    // The 0.1 s by which the last step overran "idle2" counts towards "idle", which has now run
    // 1.9 s of its 2 s. The next step takes it to 2.1 s, past its end.
    Step(1.8);  // 2.4 s: idle ends at 2.5 s
    EXPECT_TRUE(anim->IsPlaying("idle"));
    Step(0.2);
    EXPECT_FALSE(anim->IsPlaying());
    anim->PlayQueued("idle2");  // nothing plays: at once
    EXPECT_TRUE(anim->IsPlaying("idle2"));
    // At speed zero the clip neither advances nor ends: 5 s pass and the 0.5 s clip still counts
    // as playing.
    anim->SetSpeed("idle2", 0);  // held
    Step(5);
    EXPECT_TRUE(anim->IsPlaying("idle2"));
}

TEST_F(RenderingTest, TheRenderHookComesOnceAFrameAfterTheLateHooks) {
    plaf::GameObject* go = plaf::GameObject::Create("R");
    go->AddComponent<RenderProbe>(journal);
    auto* only = go->AddComponent<RenderOnly>();
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"late", "render", "late", "render"}));
    EXPECT_EQ(only->renders, 2);
    // An inactive object gets no render hook, so the count stays at 2 through a third frame.
    go->SetActive(false);
    Step();
    EXPECT_EQ(only->renders, 2);
}

TEST_F(RenderingTest, CamerasRenderIntoTheirTargetAndReadsCopyTheActiveTarget) {
    auto* camera = plaf::GameObject::Create("SceneCamera")->AddComponent<plaf::Camera>();
    auto target = std::make_shared<plaf::RenderTexture>(320, 180, 24);
    // Without a target texture the render still adds to the camera's own count, which is why the
    // camera reaches 2 below while the target has 1.
    camera->Render();
    EXPECT_EQ(target->Renders(), 0);
    camera->targetTexture = target;
    camera->Render();
    EXPECT_EQ(target->Renders(), 1);
    EXPECT_EQ(target->LastCamera(), "SceneCamera");
    EXPECT_EQ(camera->Renders(), 2);

    // ReadPixels takes its source from the static active target, not from a camera, and returns
    // false while none is set.
    plaf::Texture2D shot("shot", 320, 180, plaf::TextureFormat::RGB24);
    EXPECT_FALSE(shot.ReadPixels());  // no active target
    plaf::RenderTexture::SetActive(target);
    EXPECT_TRUE(shot.ReadPixels());
    plaf::RenderTexture::SetActive(nullptr);
    // RGB24 needs three bytes a pixel: 320 x 180 x 3 = 172800. The pixels and the camera's name
    // stay in the texture after the active target is cleared.
    EXPECT_EQ(shot.pixels.size(), 320u * 180u * 3u);
    EXPECT_EQ(shot.readFrom, "SceneCamera");
}

TEST_F(RenderingTest, CamerasProjectWorldPointsOntoTheScreen) {
    // The projections turn view fractions into pixels with this size, so the expected values below
    // hold for 1920 x 1080 only.
    plaf::DeviceInfo::Current().screenWidth = 1920;
    plaf::DeviceInfo::Current().screenHeight = 1080;
    const float aspect = 1920.0f / 1080.0f;
    auto* camera = plaf::GameObject::Create("Game")->AddComponent<plaf::Camera>();
    camera->fieldOfView = 90;  // tan(45) = 1: at distance 5 the view reaches 5 up and 5 x aspect across
    // Allows a hundredth of a pixel in x and y, but less in z, which is a distance in world units
    // and not a pixel value.
    auto near = [](const plaf::Vector3& a, const plaf::Vector3& b) {
        return std::fabs(a.x - b.x) < 1e-2f && std::fabs(a.y - b.y) < 1e-2f && std::fabs(a.z - b.z) < 1e-4f;
    };
    // In the third row the point lies 2.5 below the axis where the view reaches 5, so it falls
    // halfway from the centre to the bottom edge: 540 - 270 = 270. The z of each result is the
    // distance ahead of the camera. The last row has distance zero, where dividing by it is
    // impossible, so a fixed answer is expected.
    const struct {
        plaf::Vector3 world, screen;
    } ahead[] = {{{0, 0, 5}, {960, 540, 5}},
                 {{5 * aspect, 5, 5}, {1920, 1080, 5}},
                 {{0, -2.5f, 5}, {960, 270, 5}},
                 {{1, 1, 0}, {960, 540, 0}}};  // in the camera's plane: the centre
    for (const auto& c : ahead) {
        plaf::Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_TRUE(near(s, c.screen)) << c.world.x << "," << c.world.y << " -> " << s.x << "," << s.y << "," << s.z;
    }
    // The same point as a fraction of the screen: 270 / 1080 = 0.25, counted from the bottom.
    plaf::Vector3 v = camera->WorldToViewportPoint({0, -2.5f, 5});
    EXPECT_NEAR(v.y, 0.25f, 1e-5);

    // Turned to look along +x from (0, 1, 0): its right is -z, and its scale plays no part.
    camera->GetTransform().SetPosition({0, 1, 0});
    camera->GetTransform().SetRotation(plaf::Euler(0, 90, 0));
    camera->GetTransform().SetLocalScale({3, 3, 3});
    EXPECT_TRUE(near(camera->WorldToScreenPoint({5, 1, 0}), {960, 540, 5}));
    // The point is 5 ahead and 5 to the right, where half the view is 5 x aspect wide. That puts
    // it 960 / aspect = 540 pixels right of the centre, at x = 1500. Had the scale of 3 counted,
    // the distance would not come out as 5.
    EXPECT_TRUE(near(camera->WorldToScreenPoint({5, 1, -5}), {960 + 0.5f * 1920 / aspect, 540, 5}));

    auto* ui = plaf::GameObject::Create("UI")->AddComponent<plaf::Camera>();
    ui->orthographic = true;
    ui->GetTransform().SetPosition({10, 20, 0});
    ui->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    // Checks that the two conversions undo each other for an orthographic camera that is both
    // moved and scaled, without fixing the pixel in between.
    plaf::Vector3 back = ui->ScreenToWorldPoint(ui->WorldToScreenPoint({12, 19, 0}));
    EXPECT_NEAR(back.x, 12, 1e-4);
    EXPECT_NEAR(back.y, 19, 1e-4);
    // Only x and y are scaled by the screen size, 0.25 x 1920 = 480 and 0.5 x 1080 = 540; z passes
    // through unchanged.
    EXPECT_TRUE(near(ui->ViewportToScreenPoint({0.25f, 0.5f, 3}), {480, 540, 3}));
}

TEST_F(RenderingTest, AVideoEndsOnceWhenTheClockPassesItsLength) {
    auto* player = plaf::GameObject::Create("V")->AddComponent<plaf::VideoPlayer>();
    int ends = 0;
    int id = player->AddLoopPointReached([&ends](plaf::VideoPlayer&) { ++ends; });
    player->Play();  // no clip: nothing plays
    EXPECT_FALSE(player->IsPlaying());
    player->clip = std::make_shared<plaf::VideoClip>("logo", 1.0);
    player->Play();
    Step(0.5);
    EXPECT_TRUE(player->IsPlaying());
    player->SetEnabled(false);
    Step(0.6);
    EXPECT_EQ(ends, 0);  // a disabled player does not report
    player->SetEnabled(true);
    // The clock runs on while the player is disabled: 0.5 + 0.6 + 0.1 = 1.2 s is past the 1 s
    // clip. Had it stopped, the player would stand at 0.6 s and no end would be reported yet.
    Step(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    Step(1);
    EXPECT_EQ(ends, 1);
    player->RemoveLoopPointReached(id);
    // Rewinds and plays past the end again, so that an unchanged count proves the listener is
    // gone, not that the video failed to finish.
    player->time = 0;
    player->Play();
    Step(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(RenderingTest, ScreenResizesReachTheirListenersUntilRemoved) {
    int calls = 0;
    int id = plaf::DeviceInfo::AddScreenResizeListener([&calls] { ++calls; });
    plaf::DeviceInfo::SetScreenSize(2160, 1080);
    plaf::DeviceInfo::SetScreenSize(2160, 1080);  // no change: no call
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plaf::DeviceInfo::Current().screenWidth, 2160);
    plaf::DeviceInfo::RemoveScreenResizeListener(id);
    plaf::DeviceInfo::SetScreenSize(1920, 1080);
    EXPECT_EQ(calls, 1);
    // The screen size is shared static state, so it is put back once the test is done.
    plaf::DeviceInfo::ResetToDefaults();
}

TEST_F(RenderingTest, ShadersMaterialsAndPanelClipValues) {
    EXPECT_TRUE(plaf::Shader::Find("Particles/Additive"));
    EXPECT_TRUE(plaf::Shader::Find("Particles/Additive UIClip"));
    // A name is found only once it is known: this one fails before Register and succeeds after it.
    EXPECT_FALSE(plaf::Shader::Find("Custom/Glow UIClip"));
    plaf::Shader::Register("Custom/Glow UIClip");
    EXPECT_TRUE(plaf::Shader::Find("Custom/Glow UIClip"));

    plaf::Material material("m", "Particles/Additive");
    // Reading a property that was never set gives a default value, a default-built vector here and
    // the identity for the matrix below, not an error.
    EXPECT_EQ(material.GetVector("_ClipRange0"), (plaf::Vector4{}));
    material.SetVector("_ClipRange0", {1, 2, 3, 4});
    EXPECT_EQ(material.GetVector("_ClipRange0"), (plaf::Vector4{1, 2, 3, 4}));
    EXPECT_TRUE(material.GetMatrix("_WorldToLocal").IsIdentity());
    material.EnableKeyword("_PICMODE_ON");
    EXPECT_TRUE(material.IsKeywordEnabled("_PICMODE_ON"));
    material.DisableKeyword("_PICMODE_ON");
    EXPECT_FALSE(material.IsKeywordEnabled("_PICMODE_ON"));

    plaf::GameObject* go = plaf::GameObject::Create("P");
    go->GetTransform().SetPosition({10, 20, 0});
    go->GetTransform().SetLocalScale({2, 2, 1});
    auto* panel = go->AddComponent<plaf::Panel>();
    panel->clipping = plaf::Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 400, 200};
    panel->clipOffset = {5, -5};
    EXPECT_TRUE(panel->hasClipping());
    // The region is given as centre and full size, the result as centre and half size: (0 + 5, 0 -
    // 5) and (400 / 2, 200 / 2).
    EXPECT_EQ(panel->drawCallClipRange(), (plaf::Vector4{5, -5, 200, 100}));
    // The panel's position is taken off first, then its scale divided out: (30 - 10) / 2 = 10 and
    // (40 - 20) / 2 = 10.
    const plaf::Vector3 local = panel->worldToLocal().MultiplyPoint({30, 40, 0});
    EXPECT_EQ(local, (plaf::Vector3{10, 10, 0}));
    // This mode has a region but does not clip, so hasClipping must depend on the mode and not on
    // the region being set.
    panel->clipping = plaf::Panel::Clipping::ConstrainButDontClip;
    EXPECT_FALSE(panel->hasClipping());
}

} // namespace
} // namespace scenetest
