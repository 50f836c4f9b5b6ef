// Sprite-drawn units: parts loaded in batches under "2DFramesObj" with one load id per
// part, removal, failures, the animator added after the first batch, facings from angles;
// and the global clip list read from the loaded animation bundle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/MoreRowChecks.h"
#include "fixtures/BundleTrees.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "presentation/LoaderTest.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/animation/AnimatorComponent.h"
#include "presentation/animation/SpriteRendererComponent.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"

namespace animtest {
namespace {

using nlohmann::json;
using Sprite = presentation::SpriteRendererComponent;

// Ids 150 to 153 all lie inside the 100 to 200 range that SetUp maps to "Sprite/". kMissing has a
// model row but no bundle is written for it, so its load is the one that fails.
constexpr uint32_t kBody = 150, kBody2 = 151, kHead = 152, kMissing = 153;

class SpriteUnitTest : public effecttest::LoaderTest {
protected:
    void SetUp() override {
        // The part ids resolve in two steps: ResourceModel gives the file and BundleDir gives the
        // folder by id range. Id 150 therefore leads to "Models/body_01.prefab" in "Sprite/",
        // which is the bundle "Sprite/body_01" written below.
        morerows::LoadGenerated(
            db, {"system_tables.layout", "resources.layout"},
            {{"BundleDir", json::array({{{"minid", 100}, {"maxid", 200}, {"dir", "Sprite/"}}})},
             {"ResourceModel", json::array({{{"Id", kBody}, {"strFile", "Models/body_01.prefab"}},
                                            {{"Id", kBody2}, {"strFile", "Models/body_02.prefab"}},
                                            {{"Id", kHead}, {"strFile", "Models/head_01.prefab"}},
                                            {{"Id", kMissing}, {"strFile", "Models/none_01.prefab"}}})}});
        MakeRoot();
        json bundles = json::object();
        // These names must match the file stems in the ResourceModel rows. "none_01" is left out
        // on purpose, since a bundle for it would let the failure test load its part.
        for (const char* name : {"body_01", "body_02", "head_01"})
            bundles[std::string("Sprite/") + name] = fixturegen::SingleAssetBundle(name, json{{"name", name}, {"components", json::array()}});
        effecttest::WriteBundles(bundles);
        unit = plaf::GameObject::Create("unit");
        // No frame runs between this line and the test body, yet the first test finds
        // "2DFramesObj" at once, so the component must create it while it is being added.
        sprite = unit->AddComponent<Sprite>();
    }
    void TearDown() override {
        // The unit is created without a parent, so it is destroyed here explicitly, while the
        // loader set up by the base fixture still exists.
        plaf::GameObject::DestroyImmediate(unit);
        LoaderTest::TearDown();
    }
    // Loads finish over frames and not inside StartAllLoad. Six steps of 0.05 give 0.3 s, which
    // has to be enough for two batches in a row in the queued request test.
    void Frames(int count = 6) {
        for (int i = 0; i < count; ++i) driver.Step(0.05);
    }
    // A part without an object gives an empty name, so a missing part shows up as a failed
    // comparison and not as a null dereference.
    std::string PartName(int32_t part) {
        plaf::GameObject* object = sprite->GetPartGameObject(part);
        return object ? object->Name() : "";
    }

    plaf::GameObject* unit = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(SpriteUnitTest, ABatchLoadsUnderTheFramesObjectThenAddsTheAnimator) {
    plaf::GameObject* frames = unit->FindChild("2DFramesObj");
    ASSERT_NE(frames, nullptr);
    EXPECT_FLOAT_EQ(frames->GetTransform().LocalPosition().z, 0.5f);
    // SetWaitLoadPart only records the wish; nothing loads until StartAllLoad. Both parts are
    // recorded first so that they run as one batch.
    sprite->SetWaitLoadPart(Sprite::E_FP_Body, kBody, 0);
    sprite->SetWaitLoadPart(Sprite::E_FP_Head, kHead, 0);
    sprite->StartAllLoad();
    // Each loading part holds its own bit, and no frame has run yet, so both bits must still be
    // set.
    EXPECT_EQ(sprite->LoadingFlag(), Sprite::IsLoadingBody | Sprite::IsLoadingHead);
    EXPECT_EQ(unit->GetComponent<AnimatorComponent>(), nullptr);
    Frames();
    EXPECT_EQ(sprite->LoadingFlag(), 0u);
    EXPECT_EQ(PartName(Sprite::E_FP_Body), "body_01");
    EXPECT_EQ(PartName(Sprite::E_FP_Head), "head_01");
    // The part hangs under the frames object and not directly under the unit, so it takes on the
    // 0.5 z offset checked above.
    EXPECT_EQ(sprite->GetPartGameObject(Sprite::E_FP_Body)->Parent(), frames);
    EXPECT_NE(unit->GetComponent<AnimatorComponent>(), nullptr);

    sprite->SetWaitLoadPart(Sprite::E_FP_Body, kBody, 0);
    EXPECT_FALSE(sprite->HasWaitLoad()) << "the loaded id again is no request";
    // Id 0 asks for removal. The hair was never loaded, so there is nothing to remove and the
    // queue stays empty.
    sprite->SetWaitLoadPart(Sprite::E_FP_Hair, 0, 0);
    EXPECT_FALSE(sprite->HasWaitLoad()) << "removing a part never loaded does nothing";
    sprite->SetWaitLoadPart(Sprite::E_FP_Head, 0, 0);
    // Removal needs no load: the object and the id are checked straight after this call, without a
    // frame in between.
    sprite->StartAllLoad();
    EXPECT_EQ(sprite->GetPartGameObject(Sprite::E_FP_Head), nullptr);
    EXPECT_EQ(sprite->GetLoadId(Sprite::E_FP_Head), 0u);
}

TEST_F(SpriteUnitTest, ARequestWhileTheBodyLoadsStartsRightAfterIt) {
    sprite->SetWaitLoadPart(Sprite::E_FP_Body, kBody, 0);
    sprite->StartAllLoad();
    // The body is still loading kBody here, because no frame has passed since the first
    // StartAllLoad. The new id must wait and must not replace the running load.
    sprite->SetWaitLoadPart(Sprite::E_FP_Body, kBody2, 0);
    sprite->SetWaitLoadPart(Sprite::E_FP_Head, kHead, 0);
    // This call starts nothing, not even the head, which has no load of its own running. A batch
    // holds back every part until it ends.
    sprite->StartAllLoad();
    EXPECT_EQ(sprite->GetLoadId(Sprite::E_FP_Body), kBody) << "waits while the batch runs";
    EXPECT_EQ(sprite->GetLoadId(Sprite::E_FP_Head), 0u);
    // StartAllLoad is not called again, so the end of the first batch itself has to start the
    // waiting one. The final body is body_02, not the body_01 that arrived first.
    Frames();
    EXPECT_EQ(sprite->GetLoadId(Sprite::E_FP_Body), kBody2);
    EXPECT_EQ(PartName(Sprite::E_FP_Body), "body_02");
    EXPECT_EQ(PartName(Sprite::E_FP_Head), "head_01");
}

TEST_F(SpriteUnitTest, AFailedPartIsLoggedAndTheBatchStillCompletes) {
    sprite->SetWaitLoadPart(Sprite::E_FP_Body, kBody, 0);
    // One part loads and one fails in the same batch, so the checks below show that a failure also
    // counts as an ending.
    sprite->SetWaitLoadPart(Sprite::E_FP_LeftHand, kMissing, 0);
    sprite->StartAllLoad();
    Frames();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load Fashion Failed: E_FP_LeftHand"), 1u);
    // If the failed part kept its bit, the batch would never end, the animator would not be added
    // and later requests would wait for good.
    EXPECT_EQ(sprite->LoadingFlag(), 0u);
    EXPECT_NE(unit->GetComponent<AnimatorComponent>(), nullptr);
    EXPECT_EQ(PartName(Sprite::E_FP_Body), "body_01");
}

TEST_F(SpriteUnitTest, AnglesBecomeFacings) {
    // The completion step is called directly, with no part loaded, because it is what adds the
    // animator that this test reads.
    sprite->OnAllLoadComplete();
    AnimatorComponent* animator = unit->GetComponent<AnimatorComponent>();
    ASSERT_NE(animator, nullptr);
    struct Case {
        float angle;
        DIR dir;
    } cases[] = {{22.5f, DIR::up},     {22.6f, DIR::right_upper}, {337.5f, DIR::left_upper}, {337.6f, DIR::up},
                 {-10.0f, DIR::up},    {90.0f, DIR::right},       {180.0f, DIR::down},       {270.0f, DIR::left},
                 {std::nanf(""), DIR::none}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        sprite->SetDirVal(c.angle);
        EXPECT_EQ(animator->GetDir(), c.dir);
    }
}

TEST_F(SpriteUnitTest, TheGlobalClipsComeFromTheLoadedAnimationBundle) {
    // The config is one shared instance, so the entries set here are cleared at the end to keep
    // them out of other tests.
    GameConfig& config = GameConfig::Instance();
    config.WeaponActionTypes = {{1, "G"}};
    config.SpellActions = {"Skill1"};
    // Only two of the three assets may reach the list. "Hit" is of kind text and is not named in
    // the config, which gives the expected size of 2.
    json assets = json::array({json{{"name", "GRun"}, {"kind", "clip"}, {"doc", {{"length", 0.8}}}},
                               json{{"name", "Skill1"}, {"kind", "clip"}, {"doc", {{"length", 1.2}}}},
                               json{{"name", "Hit"}, {"kind", "text"}, {"doc", {{"text", "not a clip"}}}}});
    effecttest::WriteBundles(json{{"Role/skeletonanim", {{"assets", assets}}}});
    bool loaded = false;
    auto processor = std::make_shared<LoadFinishedProcessor>();
    // The callback writes to a local by reference, so the load has to finish within this test;
    // Frames sees to that.
    processor->_callBack = [&loaded](const LoadedObject&, LoadFinishedProcessor&) { loaded = true; };
    // Only "GRun" is requested, yet "Skill1" is expected too: the clip list is built from the
    // whole loaded bundle and not from the single requested asset.
    scope->loader->LoadObjectBundle("Role/skeletonanim", "GRun", processor);
    Frames();
    ASSERT_TRUE(loaded);
    // This has to come after the load, since the clips are read from a bundle that is already
    // loaded.
    presentation::AnimationComponent::InitAnimationGlobal();
    const auto& clips = presentation::AnimationComponent::m_animationClipList;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].first, "GRun");
    EXPECT_FLOAT_EQ(clips[0].second.length, 0.8f);
    EXPECT_EQ(clips[1].first, "Skill1");
    // The clip list is static and outlives the test, so it is emptied by hand.
    presentation::AnimationComponent::m_animationClipList.clear();
    config.WeaponActionTypes.clear();
    config.SpellActions.clear();
}

} // namespace
} // namespace animtest
