// The wardrobe "wupa_AllFashionView" from its built-in template, with the hero's controller
// and the speech bubbles recorded behind the wardrobe's slots, a real follow camera, head
// plates and model assembly: what opening sets up (actions stopped, touch rotate-only, idle,
// near view without the world layers, plates and bubbles hidden, the mount look even when
// riding), what closing restores (the camera by the 3D setting), the mount button with the
// camera's height, the red points and the notched screen's adaptation callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "features/items/WindowTestScene.h"
#include "features/pets/attributes/AttributeScene.h"
#include "features/pets/attributes/WardrobeHooks.h"
#include "features/pets/attributes/wupa_AllFashionView.h"
#include "frontend/settings/GameSetting.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Widget.h"
#include "presentation/appearance/FashionComponet.h"
#include "scene/camera/CameraController.h"
#include "ui/UIMainLayer.h"
#include "world/UnitIcon2DManager.h"

namespace wardrobetest {

using Part = FashionComponet::FashionPart;

// Most hooks push a word into `calls`, so a test can compare the whole sequence at once. An extra,
// missing or misplaced call then fails, not just a wrong one.
class WardrobeTest : public attributetest::AttributeScene {
protected:
    void SetUp() override {
        AttributeScene::SetUp();
        WardrobeHooks& hooks = WardrobeHooks::Get();
        // Makes a hook that notes its own name. Only the pointer is kept, which is enough because
        // string literals live as long as the program.
        const auto record = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
        // Both questions get a fixed yes and are not recorded, so they do not appear in the
        // expected sequences.
        fills.Fill(hooks.HeroHasController, [] { return true; });
        fills.Fill(hooks.HeroHasAnimation, [] { return true; });
        fills.Fill(hooks.SetTouchRotateOnly, record("touch rotates only"));
        fills.Fill(hooks.ResetTouchPos, record("touch reset"));
        fills.Fill(hooks.StopAllAction, record("actions stopped"));
        fills.Fill(hooks.ResetAppearce, record("appearance reloaded"));
        // This hook takes a flag, so it needs its own lambda, and the flag is dropped. No expected
        // sequence contains "weapon effect", so a call during opening or closing would fail the
        // comparison.
        fills.Fill(hooks.ResetWeaponEffect, [this](bool) { calls.push_back("weapon effect"); });
        fills.Fill(hooks.EnterIdle, record("idle"));
        fills.Fill(hooks.PauseBubbles, record("bubbles paused"));
        fills.Fill(hooks.ResumeBubbles, record("bubbles resumed"));
        fashion = plaf::GameObject::Create("heroModel")->AddComponent<FashionComponet>();
        // Reads the member when it is called, so the wardrobe and the test work on the same
        // component.
        fills.Fill(hooks.HeroFashion, [this]() -> FashionComponet* { return fashion; });
        plaf::GameObject* cameraObject = plaf::GameObject::Create("Main Camera");
        // The camera is added and marked as the main one before the controller's Init runs on the
        // same object.
        cameraObject->AddComponent<plaf::Camera>()->isMainCamera = true;
        camera = cameraObject->AddComponent<CameraController>();
        camera->Init();
        plates = plaf::GameObject::Create("UnitIcon2DView")->AddComponent<UnitIcon2DManager>();
        // The map is static and outlives a single test. It is cleared before and after each one,
        // so that no red point data carry over.
        wupa_AllFashionView::m_CanActivateDatas.clear();
    }
    // The 3D setting and the device description are shared by the whole process, so a test that
    // changes them would otherwise affect the next. They are put back before the base scene goes.
    void TearDown() override {
        wupa_AllFashionView::m_CanActivateDatas.clear();
        GameSetting::Instance().m_bIs3DCamera_save = false;
        plaf::DeviceInfo::ResetToDefaults();
        AttributeScene::TearDown();
    }
    // If the window did not open, each log entry becomes a failure message, so the reason appears
    // in the test's output. The null result is still returned for the caller to assert.
    wupa_AllFashionView* OpenWardrobe() {
        Open("wupa_AllFashionView");
        auto* wardrobe = itemwindowtest::Window<wupa_AllFashionView>("wupa_AllFashionView");
        if (!wardrobe)
            for (const plaf::LogEntry& entry : log.Entries()) ADD_FAILURE() << entry.text;
        return wardrobe;
    }
    // Mounts are loaded in two steps: the part is first noted as waiting, then StartAllLoad starts
    // it. After that GetLoadId reports the mount.
    void Ride(uint32_t mount) {
        fashion->SetWaitLoadPart(Part::E_FP_Mount, mount, 0, nullptr);
        fashion->StartAllLoad();
    }
    // A sprite that is not bound counts as not shown, the same as a hidden one.
    static bool Shown(const plaf::Ref<plaf::Sprite>& sprite) { return sprite && sprite->GetGameObject()->ActiveSelf(); }
    // A layer is culled when its bit is missing from the camera's mask. The player layer is the
    // one looked at for all the tests here.
    bool PlayersCulled() const { return (camera->CullingMask() & plaf::LayerMask::GetMask({"PlayerLayer"})) == 0; }

    std::vector<std::string> calls;
    FashionComponet* fashion = nullptr;
    CameraController* camera = nullptr;
    UnitIcon2DManager* plates = nullptr;
};

TEST_F(WardrobeTest, OpeningSetsThePreviewUpAndClosingRestoresIt) {
    // Mounting comes before the opening, because the wardrobe must find the hero already riding.
    Ride(7);
    ASSERT_EQ(fashion->GetLoadId(Part::E_FP_Mount), 7u);
    wupa_AllFashionView* wardrobe = OpenWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"touch rotates only", "idle", "actions stopped", "bubbles paused"}));
    EXPECT_TRUE(PlayersCulled()) << "the other world layers are hidden";
    EXPECT_FALSE(plates->IsFormShow()) << "the head plates are hidden";
    EXPECT_TRUE(wardrobe->m_isRideMount);
    EXPECT_TRUE(Shown(wardrobe->m_sprRideMount)) << "the mount look, also when riding";
    EXPECT_FALSE(Shown(wardrobe->m_sprRideMountDown));
    EXPECT_FLOAT_EQ(camera->m_xAngle, 10) << "the near view in front of the hero";
    EXPECT_FLOAT_EQ(camera->m_CameraTargetDistance, 12) << "distance 6, held at the camera's nearest";
    // Gives both callbacks a value first. Closing has to empty them, and that could not be seen if
    // they had been empty all along.
    fashion->m_loadcomplete = [] {};
    fashion->m_loadfail = [] {};

    // Drops the opening's calls, so the next comparison holds only what closing does.
    calls.clear();
    // The hero's death closes the wardrobe by its kind, as the revive window opens.
    CodeShare::Form::SafeClose(CodeShare::FormType::FORM_TYPE_WUPA_ALL_FASHION_VIEW, true, false);
    Play("wait 0.1\n");
    EXPECT_TRUE(wardrobe->IsClosed());
    // Closing lets go of touch first and reloads the appearance before the bubbles come back. The
    // order is part of the check.
    EXPECT_EQ(calls, (std::vector<std::string>{"touch reset", "appearance reloaded", "bubbles resumed"}));
    EXPECT_FALSE(PlayersCulled()) << "every layer visible again";
    EXPECT_TRUE(plates->IsFormShow());
    EXPECT_FALSE(fashion->m_loadcomplete);
    EXPECT_FALSE(fashion->m_loadfail);
    EXPECT_FLOAT_EQ(camera->m_xAngle, 20) << "the 2D setting's camera angle again";
}

TEST_F(WardrobeTest, ClosingPutsTheCameraBackByThe3DSetting) {
    struct Case {
        bool is3D;
        float angle;
    };
    // Each case pairs the setting with the angle expected after closing. The second round opens
    // the wardrobe again on the same camera, so it also starts from what the first close left.
    for (const Case& c : {Case{false, camera->s_ManualXAngle}, Case{true, CameraController::s_xAngle3DInit}}) {
        GameSetting::Instance().m_bIs3DCamera_save = c.is3D;
        ASSERT_NE(OpenWardrobe(), nullptr);
        camera->m_CameraTargetDistance = 1;  // so that a reset shows
        Play("click wupa_AllFashionView/close\nwait 0.1\n");
        ASSERT_EQ(itemwindowtest::Window<wupa_AllFashionView>("wupa_AllFashionView"), nullptr);
        EXPECT_FLOAT_EQ(camera->m_xAngle, c.angle) << c.is3D;
        // The distance is checked only for the 3D setting, where closing must replace the 1 set
        // above with the 3D distance.
        if (c.is3D) {
            EXPECT_FLOAT_EQ(camera->m_CameraTargetDistance, CameraController::s_3DDist);
        }
        EXPECT_FALSE(PlayersCulled()) << c.is3D;
    }
}

TEST_F(WardrobeTest, OnANotchedScreenTheAdaptationFollowsTheOrientationOnlyWhileOpen) {
    // The notch has to be reported before AppGame is added, since mIsIphoneX is asserted straight
    // after that.
    plaf::DeviceInfo::Current().hasNotch = true;
    plaf::DeviceInfo::Current().orientation = plaf::ScreenOrientation::LandscapeLeft;
    plaf::GameObject* root = plaf::GameObject::Create("AppRoot");
    AppGame* game = root->AddComponent<AppGame>();
    ASSERT_TRUE(game->mIsIphoneX);
    wupa_AllFashionView* wardrobe = OpenWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    // An object the wardrobe moves 30 units on the right-hand side of the notch.
    plaf::GameObject* moved = plaf::GameObject::Create("moved", wardrobe->GetGameObject());
    moved->GetTransform().SetLocalPosition({10, 0, 0});
    // The 1 names the side and the 30 the shift along x. InitAdaptInfo is called once the entry is
    // in the list and while the object still stands at x 10.
    wardrobe->iphonexAdaptList.push_back({moved, 1, {30, 0, 0}, {}, {}});
    game->InitAdaptInfo(wardrobe->iphonexAdaptList);

    // Turning the device the other way applies the shift: 10 + 30 = 40.
    plaf::DeviceInfo::Current().orientation = plaf::ScreenOrientation::LandscapeRight;
    Play("wait 0.1\n");
    EXPECT_EQ(moved->GetTransform().LocalPosition(), (plaf::Vector3{40, 0, 0})) << "the callback added at the opening ran";
    // Turning back must give exactly 10 again, so the shift is not added up from one turn to the
    // next.
    plaf::DeviceInfo::Current().orientation = plaf::ScreenOrientation::LandscapeLeft;
    Play("wait 0.1\n");
    EXPECT_EQ(moved->GetTransform().LocalPosition(), (plaf::Vector3{10, 0, 0}));

    wardrobe->SafeClose();
    Play("wait 0.1\n");
    ASSERT_TRUE(wardrobe->IsClosed());
    // The same turn that moved the object to 40 earlier now has to leave it at 10, which shows
    // that closing took the callback away.
    plaf::DeviceInfo::Current().orientation = plaf::ScreenOrientation::LandscapeRight;
    Play("wait 0.1\n");
    EXPECT_EQ(moved->GetTransform().LocalPosition(), (plaf::Vector3{10, 0, 0})) << "the callback removed at the close";
    plaf::GameObject::DestroyImmediate(root);
}

TEST_F(WardrobeTest, TheMountButtonRemovesAndReaddsThePreviewedMount) {
    Ride(7);
    wupa_AllFashionView* wardrobe = OpenWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    // The hero rides mount 7 at this point, so the first press takes it off, and the load id falls
    // to 0.
    Play("click wupa_AllFashionView/rideMount\nwait 0.1\n");
    EXPECT_EQ(fashion->GetLoadId(Part::E_FP_Mount), 0u) << "the mount taken off";
    EXPECT_FALSE(wardrobe->m_isRideMount);
    EXPECT_TRUE(Shown(wardrobe->m_sprRideMount));
    EXPECT_FLOAT_EQ(camera->m_HeightOffset, CameraController::s_cameraAddHeight) << "the camera lowered with the mount";

    // The second press must load this id, 12, and not the mount 7 that the hero rode before.
    wardrobe->m_tempMountId = 12;  // as a page previews a mount
    Play("wait 0.6\nclick wupa_AllFashionView/rideMount\nwait 0.1\n");
    EXPECT_EQ(fashion->GetLoadId(Part::E_FP_Mount), 12u) << "the previewed mount put on";
    EXPECT_TRUE(wardrobe->m_isRideMount);
    EXPECT_TRUE(Shown(wardrobe->m_sprRideMountDown));
    EXPECT_FALSE(Shown(wardrobe->m_sprRideMount));
    EXPECT_FLOAT_EQ(camera->m_HeightOffset, CameraController::s_cameraAddMountHeight) << "and raised with it";
}

TEST_F(WardrobeTest, RedPointsFollowTheActivatablePagesOnlyWhileTheWardrobeIsActive) {
    wupa_AllFashionView* wardrobe = OpenWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    // There is one place for each of the six pages, and the list keeps an empty place for page 3,
    // so index and page stay equal.
    ASSERT_EQ(wardrobe->redPoints.size(), 6u);
    EXPECT_FALSE(wardrobe->redPoints[3]) << "page 3 has no red point";
    EXPECT_FALSE(wardrobe->redPoints[0]->ActiveSelf());

    wardrobe->GetGameObject()->SetActive(false);
    // Page 0 now has something to activate, but the wardrobe is inactive when the event comes, so
    // its red point must stay as it was.
    wupa_AllFashionView::m_CanActivateDatas[0] = {501};
    MPEventManager::Instance()->AddNewEvent(MPETypes::RED_DOT_UPDATE);
    Play("wait 0.1\n");
    EXPECT_FALSE(wardrobe->redPoints[0]->ActiveSelf()) << "hidden, the wardrobe changes no red point";

    // The data are the same as in the hidden case. Only the active state and a second event
    // differ, so the point lighting up now is due to them.
    wardrobe->GetGameObject()->SetActive(true);
    MPEventManager::Instance()->AddNewEvent(MPETypes::RED_DOT_UPDATE);
    Play("wait 0.1\n");
    EXPECT_TRUE(wardrobe->redPoints[0]->ActiveSelf());
    // Page 1 has no entry in the map, so its point stays off while page 0's is lit.
    EXPECT_FALSE(wardrobe->redPoints[1]->ActiveSelf());
}

} // namespace wardrobetest
