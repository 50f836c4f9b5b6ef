// The follow camera's effects: the screen and fight shakes with their ends, the load-finish
// check, the mount height, the fashion view's culling and the near view pose.
#include <any>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Layers.h"
#include "platform/Messages.h"
#include "platform/Transform.h"
#include "scene/SceneModule.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"
#include "ui/UiTestSupport.h"

namespace {

// The names of the messages its object received.
class MessageNotes : public plaf::Component, public plaf::MessageReceiver {
public:
    void OnMessage(std::string_view name, const std::any&) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

class CameraEffectsTest : public uitest::UiTest {
protected:
    CameraEffectsTest() {
        SceneModule::Install();
        hero = plaf::GameObject::Create("hero");
        plaf::GameObject* top = plaf::GameObject::Create("Top", hero);
        top->GetTransform().SetLocalPosition({0, 1.7f, 0});
        top->SetActive(false);  // found also when inactive
        plaf::GameObject* o = plaf::GameObject::Create("Main Camera");
        camera = o->AddComponent<plaf::Camera>();
        camera->isMainCamera = true;
        controller = o->AddComponent<CameraController>();
        controller->Init();
    }
    ~CameraEffectsTest() override { SceneModule::Uninstall(); }

    void Follow() {
        controller->SetFollowTarget(hero);
        controller->SetType(Camera_Follow);
    }
    // The offsets of `frames` frames.
    std::vector<plaf::Vector3> Offsets(int frames) {
        std::vector<plaf::Vector3> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(controller->m_CameraOffset);
        }
        return out;
    }

    plaf::GameObject* hero = nullptr;
    plaf::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraEffectsTest, ScreenShakeSwingsAndEndsAtRest) {
    Follow();
    const struct {
        const char* what;
        SShakeScreen shake;
        bool moves;
    } cases[] = {
        {"down twice", {0, 0, true, 1, 2, 0.1f, {0, -1, 0}}, true},
        {"zero direction", {0, 0, true, 1, 2, 0.1f, {}}, false},
        {"zero time", {0, 0, true, 1, 2, 0, {0, -1, 0}}, false},
        {"zero count", {0, 0, true, 1, 0, 0.1f, {0, -1, 0}}, false},
    };
    for (const auto& c : cases) {
        controller->OpenSfxShakeScreen(c.shake);
        float lowest = 0;
        for (const plaf::Vector3& o : Offsets(20)) {
            EXPECT_EQ(o.x, 0) << c.what;
            EXPECT_LE(o.y, 0) << c.what;
            lowest = std::min(lowest, o.y);
        }
        EXPECT_EQ(lowest < -0.5f, c.moves) << c.what;
        EXPECT_FALSE(controller->m_ShakeScreen.bOpened) << c.what;
        EXPECT_EQ(controller->m_CameraOffset, (plaf::Vector3{})) << c.what;
    }
}

TEST_F(CameraEffectsTest, FightShakeWindsUpKicksAndDecays) {
    Follow();
    SShakeFightScreen kick;
    kick.vecDirection = {0, 0, 1};
    kick.nShakeSwing = 50;
    kick.nPreSwing = 20;
    kick.nPostTime = 100;
    kick.bOpened = true;
    // Without a wind-up: the first frame only switches to the kick, the second kicks.
    controller->OpenSfxShakeFightScreen(kick);
    std::vector<plaf::Vector3> offsets = Offsets(6);
    EXPECT_EQ(offsets[0], (plaf::Vector3{}));
    EXPECT_EQ(offsets[1].z, 0.5f);
    EXPECT_LT(offsets[2].z, 0.5f);
    EXPECT_EQ(offsets[5], (plaf::Vector3{}));
    EXPECT_FALSE(controller->m_ShakeFightScreen.bOpened);

    // Two wind-up steps pull back against the direction.
    kick.nPreFrame = 2;
    controller->OpenSfxShakeFightScreen(kick);
    offsets = Offsets(1);
    EXPECT_LT(offsets[0].z, 0);
    EXPECT_GE(offsets[0].z, -0.2f);

    // No decay time: the decay ends at once at rest.
    kick.nPreFrame = 0;
    kick.nPostTime = 0;
    controller->OpenSfxShakeFightScreen(kick);
    offsets = Offsets(3);
    EXPECT_EQ(offsets[2], (plaf::Vector3{}));
    EXPECT_FALSE(controller->m_ShakeFightScreen.bOpened);
}

TEST_F(CameraEffectsTest, LoadFinishCheckAndTheFadeHold) {
    camera->farClipPlane = 50;
    // Without a followed object false until 33 s have passed.
    EXPECT_FALSE(controller->CheckLoadFinish());
    Follow();
    EXPECT_FALSE(controller->CheckLoadFinish());
    EXPECT_EQ(camera->farClipPlane, 1000);
    EXPECT_TRUE(controller->CheckLoadFinish());
}

TEST_F(CameraEffectsTest, FadeHoldKeepsTheCameraStillUntilLoaded) {
    Follow();
    Step();
    controller->SetFade(true, nullptr, "");
    camera->orthographicSize = 5.5f;
    Step();  // the check's one false answer: the frame ends after the mode step
    EXPECT_EQ(camera->orthographicSize, 5.5f);
    Step();
    EXPECT_NEAR(camera->orthographicSize, 5.1f, 1e-5);
}

TEST_F(CameraEffectsTest, HeightOffsetsAndTheFashionView) {
    Follow();
    EXPECT_NEAR(controller->m_HeightOffset, 1.5f, 1e-5);  // "Top" at 1.7, less 0.2
    controller->OnRideMountChange(true);
    EXPECT_EQ(controller->m_HeightOffset, 2.5f);
    controller->OnRideMountChange(false);
    EXPECT_EQ(controller->m_HeightOffset, 0.2f);

    const int32_t others = plaf::LayerMask::GetMask({"NpcLayer", "CreatureLayer", "ElfLayer", "PlayerLayer"});
    const int32_t mine = plaf::LayerMask::GetMask({"MyHeroLayer"});
    controller->SetCullingWhenViewFashion();
    EXPECT_TRUE(controller->mIsFashion);
    EXPECT_EQ(controller->CullingMask() & others, 0);
    EXPECT_EQ(controller->CullingMask() & mine, mine);
    controller->ResetCullingAfterViewFashion();
    EXPECT_FALSE(controller->mIsFashion);
    EXPECT_EQ(controller->CullingMask() & others, others);

    // Disabled, the mask stays but the flag switches.
    controller->SetFollowTarget(nullptr);
    controller->SetCullingWhenViewFashion();
    EXPECT_TRUE(controller->mIsFashion);
    EXPECT_EQ(controller->CullingMask(), 0);

    controller->SetCameraToNearViewPos(6);
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);
    EXPECT_EQ(controller->m_xAngle, 10);
}

TEST_F(CameraEffectsTest, ScriptedMoveReachesItsGoalAndSendsTheMessage) {
    plaf::GameObject* accepter = plaf::GameObject::Create("accepter");
    std::vector<std::string>& sent = accepter->AddComponent<MessageNotes>()->names;
    Follow();
    Step();
    // A goal just beside the camera's point is reached in the first move step.
    plaf::GameObject* goal = plaf::GameObject::Create("goal");
    goal->GetTransform().SetPosition(controller->m_CurCamPos + plaf::Vector3{0.05f, 0, 0});
    controller->SetMove(goal, accepter, "OnMoveDone");
    Step();
    EXPECT_TRUE(controller->MoveGoaled());
    EXPECT_EQ(sent, std::vector<std::string>{"OnMoveDone"});
    sent.clear();
    // A far goal: the mode stays until someone sets another.
    goal->GetTransform().SetPosition({300, 4, 5});
    controller->SetMove(goal, accepter, "OnMoveDone");
    EXPECT_EQ(controller->Type(), Camera_Move);
    EXPECT_EQ(controller->LastType(), camera_CutScene);  // written directly
    Step();
    EXPECT_FALSE(controller->MoveGoaled());
    EXPECT_TRUE(sent.empty());
    controller->OnEffectFinishHanlder();
    EXPECT_EQ(sent, std::vector<std::string>{"OnMoveDone"});
}

} // namespace
