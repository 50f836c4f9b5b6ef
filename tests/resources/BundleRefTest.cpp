// Reference records, instance pools, holders and the idle sweep on the fake clock.
#include "ResourceTestSupport.h"

#include "platform/Bundle.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Time.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"

namespace restest {
namespace {

// A model with an animation, a plain child and a UI effect clip.
json AnimatedBundle() {
    // The default clip is "walk", not "idle", so a test can tell an instance that is still playing
    // from one that was switched to "idle" on its return to the pool.
    json clips = {{{"name", "idle"}, {"length", 2}}, {{"name", "walk"}, {"length", 2}}};
    json model = Node("Model", json::array({Comp("Animation", {{"clips", clips}, {"defaultClip", "walk"}})}),
                      json::array({Node("Body", json::array({Comp("TestLink")})), Node("Fx", json::array({Comp("TestClip")}))}));
    return BundleSpec(json::array({TemplateAsset("model", model)}));
}

// The Fx child carries a TestClip because returning an instance to the pool removes that
// component, and tests look for its absence.
json ModelBundle() {
    json model = Node("Model", json::array({Comp("TestLink", {{"value", 1}})}),
                      json::array({Node("Fx", json::array({Comp("TestClip")}))}));
    return BundleSpec(json::array({TemplateAsset("model", model)}));
}

// Fixture with two bundles of the same shape under different paths, so that tests can compare how
// they age. The clock moves only through Step, in halves of a second, which makes the 180-second
// limit exact to test.
class BundleRefTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WritePersistentBundle("M/a", ModelBundle());
        WritePersistentBundle("M/b", ModelBundle());
        Step(0.5);  // the loader's first frame starts the sweep
    }
    // Steps until the clock reaches the given time; a time already passed takes no step. The 1e-9
    // absorbs rounding, so a clock a hair below 10 counts as 10 and does not run on to 10.5.
    void StepTo(double realSeconds) {
        while (plaf::Time::RealtimeSinceStartup() + 1e-9 < realSeconds) Step(0.5);
    }
    // A new holder showing the model of `path`, loaded to completion.
    plaf::GameObject* Show(const std::string& path) {
        // Both callbacks are null: the sign of completion is the AssetBundleRefHolder that the
        // load puts on the holder.
        plaf::GameObject* holder = plaf::GameObject::Create("Holder");
        rm->LoadGameObjectBundle(holder, path, "model", nullptr, nullptr, true);
        // The loop ends as soon as the component is there. For a bundle that is already registered
        // the load completes inside the call, so no step is taken and the clock stays put; the
        // timed tests rely on that. After four steps the holder is returned even without the
        // component, and the caller's checks then fail.
        for (int i = 0; i < 4 && !holder->GetComponent<AssetBundleRefHolder>(); ++i) Step(0.5);
        return holder;
    }
    // Destroys the holder, which gives its instance back to the pool.
    void Release(plaf::GameObject* holder) { plaf::GameObject::DestroyImmediate(holder); }
};

TEST_F(BundleRefTest, IdleBundleUnloadsStrictlyAfter180Seconds) {
    plaf::GameObject* holder = Show("M/a");
    // The test keeps its own pointer to the record, so it can still look at the pools after the
    // loader has dropped the bundle.
    auto record = rm->GetAssetBundleRef("M/a");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Ref, 1);
    StepTo(10);
    Release(holder);
    EXPECT_EQ(record->Ref, 0);
    // The release stamps the record with the current time, 10, and the idle time is counted from
    // there. The limit is strict: 190 - 10 = 180 keeps the bundle, 190.5 - 10 = 180.5 unloads it.
    EXPECT_FLOAT_EQ(record->unUseTime, 10);
    ASSERT_EQ(rm->WaitDisposeList().size(), 1u);

    StepTo(190);  // t + 180: not yet due
    EXPECT_TRUE(rm->IsHasAssetbundle("M/a"));
    Step(0.5);  // t + 180.5
    EXPECT_FALSE(rm->IsHasAssetbundle("M/a"));
    EXPECT_TRUE(rm->WaitDisposeList().empty());
    EXPECT_TRUE(record->m_ObjectPools.empty());
}

// Both bundles are released at 10 and are due together, yet they go one at a time. M/a was
// released first and is gone at 190.5; M/b is still there at 191 and goes at 191.5, one second
// after the first.
TEST_F(BundleRefTest, OneDueBundlePerSweepInListOrder) {
    plaf::GameObject* a = Show("M/a");
    plaf::GameObject* b = Show("M/b");
    StepTo(10);
    Release(a);
    Release(b);
    StepTo(190.5);
    EXPECT_FALSE(rm->IsHasAssetbundle("M/a"));
    EXPECT_TRUE(rm->IsHasAssetbundle("M/b"));
    Step(0.5);
    EXPECT_TRUE(rm->IsHasAssetbundle("M/b"));
    Step(0.5);
    EXPECT_FALSE(rm->IsHasAssetbundle("M/b"));
}

// The first release at 10 would make the bundle due after 190. Taking it again at 110 cancels
// that, and the release at 120 sets a new limit of 300.
TEST_F(BundleRefTest, ReHoldLeavesTheWaitListAndTheIdleTimeStartsAnew) {
    plaf::GameObject* first = Show("M/a");
    StepTo(10);
    Release(first);
    StepTo(110);
    plaf::GameObject* second = Show("M/a");
    EXPECT_TRUE(rm->WaitDisposeList().empty());
    StepTo(120);
    Release(second);
    EXPECT_FLOAT_EQ(rm->GetAssetBundleRef("M/a")->unUseTime, 120);
    // Here 285 seconds have passed since the first release but only 175 since the second, so a
    // leftover stamp of 10 would show as a missing bundle. At 301 the new limit is passed too.
    StepTo(295);
    EXPECT_TRUE(rm->IsHasAssetbundle("M/a"));
    StepTo(301);
    EXPECT_FALSE(rm->IsHasAssetbundle("M/a"));
}

TEST_F(BundleRefTest, PoolKeepsElevenIdleInstancesAndReusesTheLastReturned) {
    std::vector<plaf::GameObject*> holders;
    // Nothing is returned while the loop runs, so each call needs a new instance and the pool
    // counts twelve in use.
    for (int i = 0; i < 12; ++i) holders.push_back(Show("M/a"));
    auto record = rm->GetAssetBundleRef("M/a");
    auto pool = record->m_ObjectPools.at("model");
    EXPECT_EQ(pool->Ref, 12);
    // The counter is static and may hold counts from before, so it is zeroed just ahead of the
    // returns it has to measure.
    TestClip::reverts = 0;
    plaf::GameObject* lastReturned = nullptr;
    for (auto* h : holders) {
        // The pointer is read before the release, because the holder and its component are gone
        // afterwards. After the loop it serves as an address to compare, not as an object to use:
        // the twelfth instance no longer exists.
        lastReturned = h->GetComponent<AssetBundleRefHolder>()->AssetInsGameObject.Get();
        Release(h);
    }
    EXPECT_EQ(pool->Ref, 0);
    ASSERT_EQ(pool->m_Caches.size(), 11u);
    EXPECT_EQ(TestClip::reverts, 11) << "every pooled instance reverts its UI clips";
    // The back of the list is the eleventh instance returned. The pool works as a stack, so this
    // is the one the next load must receive.
    plaf::GameObject* pooled = pool->m_Caches.back().Get();
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->Parent(), app->_CacheRoot);
    EXPECT_EQ(pooled->Layer(), plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
    EXPECT_FALSE(pooled->FindChild("Fx")->GetComponent<TestClip>());

    plaf::GameObject* holder = Show("M/a");
    EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>()->AssetInsGameObject.Get(), pooled);
    EXPECT_EQ(pool->m_Caches.size(), 10u);
    EXPECT_NE(lastReturned, pooled) << "the twelfth was destroyed, not pooled";

    // A cached instance destroyed meanwhile is skipped.
    plaf::GameObject::DestroyImmediate(pool->m_Caches.back().Get());
    // The destroyed instance still has its entry in the list. The load drops that dead entry and
    // takes the live one before it, so ten entries become eight, not nine.
    plaf::GameObject* next = Show("M/a");
    EXPECT_TRUE(next->GetComponent<AssetBundleRefHolder>()->AssetInsGameObject.Get());
    EXPECT_EQ(pool->m_Caches.size(), 8u);
}

// Runs the same return twice, once per way of destroying the holder. Each round ends by showing
// the model again, which puts the same instance under a new holder for the next round.
TEST_F(BundleRefTest, DestroyedHolderParksItsInstanceInThePool) {
    WritePersistentBundle("M/anim", AnimatedBundle());
    plaf::GameObject* holder = Show("M/anim");
    auto record = rm->GetAssetBundleRef("M/anim");
    ASSERT_TRUE(record);
    auto pool = record->m_ObjectPools.at("model");
    // A Ref turns empty when its object is destroyed, so it can prove later that the instance
    // outlived its holder; a plain pointer could not.
    plaf::Ref<plaf::GameObject> instance = holder->GetComponent<AssetBundleRefHolder>()->AssetInsGameObject;
    ASSERT_TRUE(instance);
    auto* anim = instance->GetComponent<plaf::Animation>();
    const int hidden = plaf::LayerMask::NameToLayer("UnActiveGUILayer");
    EXPECT_TRUE(anim->IsPlaying("walk"));

    for (bool atEndOfFrame : {false, true}) {
        SCOPED_TRACE(atEndOfFrame ? "Destroy" : "DestroyImmediate");
        ASSERT_EQ(instance->Parent(), holder);
        // Moves the clock on, so that the time stamped in the second round differs from the one in
        // the first.
        Step(0.5);
        if (atEndOfFrame) {
            plaf::GameObject::Destroy(holder);
            EXPECT_EQ(record->Ref, 1) << "held until the end of the frame";
            // Destroy takes effect when the frame ends. The release therefore happens within this
            // step and carries the time after it, which is what the check on unUseTime compares
            // with.
            Step(0.5);
        } else {
            plaf::GameObject::DestroyImmediate(holder);
        }

        ASSERT_TRUE(instance) << "the instance outlives its holder";
        EXPECT_EQ(record->Ref, 0);
        EXPECT_EQ(pool->Ref, 0);
        EXPECT_FLOAT_EQ(record->unUseTime, static_cast<float>(plaf::Time::RealtimeSinceStartup()));
        EXPECT_EQ(rm->WaitDisposeList().size(), 1u);
        EXPECT_EQ(instance->Parent(), app->_CacheRoot);
        ASSERT_EQ(pool->m_Caches.size(), 1u);
        EXPECT_EQ(pool->m_Caches.back().Get(), instance.Get());
        EXPECT_EQ(instance->GetTransform().Position(), (plaf::Vector3{1000, 0, 0}));
        EXPECT_TRUE(instance->ActiveSelf()) << "on the hidden layer it stays active";
        // The hidden layer must reach the children as well; a child left on its old layer would
        // stay visible, since the instance remains active.
        for (plaf::GameObject* go : {instance.Get(), instance->FindChild("Body"), instance->FindChild("Fx")})
            EXPECT_EQ(go->Layer(), hidden) << go->Name();
        EXPECT_EQ(anim->CurrentClip(), "idle");
        EXPECT_FALSE(anim->Enabled());
        EXPECT_FALSE(instance->FindChild("Fx")->GetComponent<TestClip>());

        // Taking the instance back undoes the bookkeeping: both counts go from 0 to 1, the pool is
        // empty again and the record leaves the wait list.
        holder = Show("M/anim");
        EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>()->AssetInsGameObject.Get(), instance.Get())
            << "taken again from the pool";
        EXPECT_EQ(record->Ref, 1);
        EXPECT_EQ(pool->Ref, 1);
        EXPECT_TRUE(pool->m_Caches.empty());
        EXPECT_TRUE(rm->WaitDisposeList().empty());
    }
}

TEST_F(BundleRefTest, HolderGoneBeforeCompletionGetsNothing) {
    // Three frames of latency keep the load pending while the holder is destroyed; four steps then
    // carry it past its end.
    plaf::AssetBundle::SetLoadLatencyFrames(3);
    plaf::GameObject* holder = plaf::GameObject::Create("Holder");
    int calls = 0;
    rm->LoadGameObjectBundle(holder, "M/a", "model", [&](const LoadedObject&, LoadFinishedProcessor&) { ++calls; },
                             [&](LoadFinishedProcessor&) { ++calls; }, true);
    Release(holder);
    Steps(4);
    // The bundle itself is still registered, but with no holder left neither callback runs, no
    // reference is counted and no instance pool is made.
    auto record = rm->GetAssetBundleRef("M/a");
    ASSERT_TRUE(record);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(record->Ref, 0);
    EXPECT_TRUE(record->m_ObjectPools.empty());
}

TEST_F(BundleRefTest, SecondUnloadOfAHolderReleasesNothing) {
    plaf::GameObject* a = Show("M/a");
    plaf::GameObject* b = Show("M/a");
    auto record = rm->GetAssetBundleRef("M/a");
    EXPECT_EQ(record->Ref, 2);
    // The explicit unload takes the count from 2 to 1. Destroying the same holder afterwards would
    // release once more, and that would take away the reference of b, which still shows its
    // instance.
    a->GetComponent<AssetBundleRefHolder>()->UnLoadAssetBundle();
    EXPECT_EQ(record->Ref, 1);
    plaf::GameObject::DestroyImmediate(a);
    EXPECT_EQ(record->Ref, 1);
    Release(b);
    EXPECT_EQ(record->Ref, 0);
}

TEST_F(BundleRefTest, TextureHeldWithoutInstanceReleasesTheBundleDataOnly) {
    WritePersistentBundle("Texture/icon", BundleSpec(json::array({Asset("icon", "texture", {{"width", 8}, {"height", 8}})})));
    plaf::GameObject* holder = plaf::GameObject::Create("Sprite");
    std::shared_ptr<plaf::Texture2D> got;
    // The folder and the extension of the picture path are dropped: "Art/icon.png" is looked up as
    // asset "icon" in bundle "Texture/icon".
    rm->Load2DSprite(holder, "Art/icon.png", [&](const LoadedObject& obj, LoadFinishedProcessor&) { got = obj.As<plaf::Texture2D>(); });
    Steps(2);
    ASSERT_TRUE(got);
    auto record = rm->GetAssetBundleRef("Texture/icon");
    EXPECT_EQ(record->Ref, 1);
    EXPECT_FALSE(record->assetBundle) << "every asset has an entry: the bundle's own data is released";
    EXPECT_FALSE(got->IsUnloaded());
    EXPECT_EQ(record->GetAssetBundleObject("icon"), got);
    EXPECT_FALSE(holder->GetComponent<AssetBundleRefHolder>()->AssetInsGameObject.Get());

    // The explicit unload does not wait for the count, which is still 1 here. The texture is
    // marked as unloaded although the test holds a pointer to it.
    rm->UnLoadObjectBundle("Texture/icon");
    EXPECT_TRUE(got->IsUnloaded());
}

} // namespace
} // namespace restest
