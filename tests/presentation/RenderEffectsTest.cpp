// The render effects of a moving unit on the stepped clock: the dissolve after a monster's
// death, the fading rim, the base shading restored, shadow receiving.
#include "presentation/AnimationTestSupport.h"

#include "platform/Mesh.h"
#include "platform/BuiltInArchive.h"
#include "platform/Colliders.h"
#include "presentation/appearance/ChoosedRingSFX.h"
#include "presentation/appearance/JiggleBone.h"
#include "presentation/appearance/RenderSFXComponent.h"

namespace animtest {
namespace {

// Puts the real render component into a test controller, so that state changes and stepped frames
// reach it as they would in a unit. The tests then read the outcome from the material of one mesh.
class RenderEffectsTest : public AnimationTest {
protected:
    // A controller of a non-player with the real render effects and a mesh of one material.
    presentation::RenderSFXComponent* Unit() {
        TestController* controller = Controller(false);
        auto render = std::make_unique<presentation::RenderSFXComponent>();
        // The controller takes ownership below, so the raw pointer is kept for the caller and is
        // valid only while the controller holds the component.
        presentation::RenderSFXComponent* raw = render.get();
        render->ConfigComponent(*controller);
        controller->SetRender(std::move(render));
        mesh = plaf::GameObject::Create("mesh", unit)->AddComponent<plaf::MeshRenderer>();
        // The effects work on materials, so the mesh needs at least this one for Skin() to return.
        mesh->materialNames = {"skin"};
        return raw;
    }
    std::shared_ptr<plaf::Material> Skin() { return mesh->GetMaterial(); }
    plaf::MeshRenderer* mesh = nullptr;
};

// The dissolve runs from second 1 to second 3 after death. At 0.95 s it is still 0, at 2.0 s it is
// (2 - 1) / 2 = 0.5, and at 3.1 s it has reached 1 and stays there.
TEST_F(RenderEffectsTest, AMonsterDeathDissolvesFromOneSecondOverTwo) {
    presentation::RenderSFXComponent* render = Unit();
    Body({"Stand", "Die"});
    animation->EnterState(STATE_ID::ACTION_STATE_DEAD);
    Run(0.95);
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_Dissolve"), 0) << "nothing in the first second";
    Run(1.05);
    EXPECT_NEAR(Skin()->GetFloat("_Dissolve"), 0.5f, 0.06f) << "one second into the two";
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_toggleNoise"), 1);
    EXPECT_EQ(Skin()->GetTexture("_NoiseTex"), "BuiltIn/Texture/PerlinNoise");
    Run(1.1);
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_Dissolve"), 1);
    // Unloading has to undo the dissolve completely, or the material would go on showing a
    // dissolved unit: value and noise switch return to 0 and the base shading keyword is set
    // again.
    render->UnLoadAssetBundle();
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_Dissolve"), 0);
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_toggleNoise"), 0);
    EXPECT_TRUE(Skin()->IsKeywordEnabled("ECM_BASE"));
}

TEST_F(RenderEffectsTest, TheRimFadesFromOneToZeroAndStaysUntilReverted) {
    presentation::RenderSFXComponent* render = Unit();
    // Set by hand, so that the test can see OutlineRed take the base keyword away and
    // RevertMaterial bring it back.
    Skin()->EnableKeyword("ECM_BASE");
    // The rim starts at full intensity at once, before any frame, and falls to 0 over the given
    // 0.5 s. After 0.25 s half is left, and after 0.65 s it is held at 0 and does not go negative.
    render->OutlineRed(0.5f);
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_RimIntensity"), 1);
    EXPECT_TRUE(Skin()->IsKeywordEnabled("ECM_RIM"));
    EXPECT_FALSE(Skin()->IsKeywordEnabled("ECM_BASE"));
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_RimPower"), 16);
    EXPECT_FLOAT_EQ(Skin()->GetVector("_RimLightColor").x, 255);
    Run(0.25);
    EXPECT_NEAR(Skin()->GetFloat("_RimIntensity"), 0.5f, 0.11f);
    Run(0.4);
    EXPECT_FLOAT_EQ(Skin()->GetFloat("_RimIntensity"), 0);
    // The end of the fade changes only the intensity. The rim keyword stays in place of the base
    // one until RevertMaterial swaps them back.
    EXPECT_TRUE(Skin()->IsKeywordEnabled("ECM_RIM"));
    render->RevertMaterial();
    EXPECT_FALSE(Skin()->IsKeywordEnabled("ECM_RIM"));
    EXPECT_TRUE(Skin()->IsKeywordEnabled("ECM_BASE"));
}

TEST_F(RenderEffectsTest, ShadowReceivingFollowsTheSwitch) {
    // Called for the mesh it puts below the unit; EnableShadow is static and takes the unit's
    // object, not the component.
    Unit();
    presentation::RenderSFXComponent::EnableShadow(*unit, false);
    EXPECT_FALSE(mesh->receiveShadows);
    presentation::RenderSFXComponent::EnableShadow(*unit, true);
    EXPECT_TRUE(mesh->receiveShadows);
}

TEST_F(RenderEffectsTest, TheRingTakesItsTextureOncePerShowTypeAndFitsTheCapsule) {
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    plaf::GameObject* ringObject = plaf::GameObject::Create("ring", unit);
    auto* ring = ringObject->AddComponent<ChoosedRingSFX>();
    // The ring's own mesh. It hides the fixture's member of the same name, which stays null
    // because Unit() is not called here.
    auto* mesh = plaf::GameObject::Create("mesh", ringObject)->AddComponent<plaf::MeshRenderer>();
    mesh->materialNames = {"choosed_ring"};
    ring->_goRing = plaf::Ref<plaf::GameObject>(mesh->GetGameObject());
    Step(0.05);  // the first frame takes the ring textures
    ring->SetRingMaterial(1);
    EXPECT_EQ(mesh->GetMaterial()->GetTexture("_MainTex"), "Prefab/Player/quan1");
    // Emptying the texture makes a repeated assignment visible: it stays empty if show type 1 is
    // recognised as already set.
    mesh->GetMaterial()->SetTexture("_MainTex", "");
    ring->SetRingMaterial(1);
    EXPECT_EQ(mesh->GetMaterial()->GetTexture("_MainTex"), "") << "the same show type assigns nothing";
    // Show type 7 ends up with quan0, and being a change of type it does assign again.
    ring->SetRingMaterial(7);
    EXPECT_EQ(mesh->GetMaterial()->GetTexture("_MainTex"), "Prefab/Player/quan0");

    // The capsule is on a sibling of the ring below the same unit, and Resize still takes its
    // radius.
    plaf::GameObject::Create("body", unit)->AddComponent<plaf::CapsuleCollider>()->radius = 0.5f;
    ring->Resize();
    EXPECT_FLOAT_EQ(ringObject->GetTransform().LocalScale().x, 1.6f);
    EXPECT_FLOAT_EQ(ringObject->GetTransform().LocalPosition().y, 0.15f);
}

// The tip is a point that follows the bone. First it must stay where it is with nothing disturbing
// it, then it is pushed aside to see the pull, and finally it is put back.
TEST_F(RenderEffectsTest, ASpringBoneAtRestKeepsItsTipAndPullsBackWhenMoved) {
    plaf::GameObject* boneObject = plaf::GameObject::Create("tail", unit);
    auto* bone = boneObject->AddComponent<JiggleBone>();
    const plaf::Vector3 rest = bone->dynamicPos;
    EXPECT_FLOAT_EQ(rest.z, 2) << "the rest tip lies targetDistance along the bone";
    Step(0.05);
    EXPECT_FLOAT_EQ(bone->dynamicPos.z, rest.z);
    EXPECT_FLOAT_EQ(bone->dynamicPos.x, rest.x);
    EXPECT_FLOAT_EQ(boneObject->GetTransform().LocalScale().z, 1);

    // Moves the tip by 1 along x only, so the x part of the force comes from this push alone.
    bone->dynamicPos = rest + plaf::Vector3{1, 0, 0};
    Step(0.05);
    // 0.5 x (0.05 - 1) is -0.475, which leaves 0.525 of the 1. The sign is negative because the
    // tip was pushed towards +x and the pull goes the other way.
    EXPECT_FLOAT_EQ(bone->force.x, -0.525f) << "1 + 0.5 x (0.05 - 1) towards the target";
    bone->ResetAll();
    // After the reset the tip is again the bone's position plus its rotation applied to (0, 0, 2),
    // the same rest length as at the start.
    EXPECT_FLOAT_EQ(bone->dynamicPos.x, boneObject->GetTransform().Position().x +
                                            plaf::Rotate(boneObject->GetTransform().Rotation(), {0, 0, 2}).x);
}

} // namespace
} // namespace animtest
