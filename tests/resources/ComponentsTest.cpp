// The loader's singleton life, the hook wiring, and the platform components the holders
// drive (legacy animation).
#include "ResourceTestSupport.h"

#include "app/StartUpHooks.h"
#include "data/DataHooks.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Transform.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourcePath.h"
#include "resources/ResourcesModule.h"

namespace restest {
namespace {

using ComponentsTest = ResourceTest;

// The loader made by the fixture stays the instance. A second one takes its whole GameObject with
// it, not just the component, which the emptied Ref shows after one step.
TEST_F(ComponentsTest, ASecondLoaderDestroysItsOwnObject) {
    plaf::GameObject* other = plaf::GameObject::Create("Other");
    plaf::Ref<plaf::GameObject> ref(other);
    other->AddComponent<ResourceManager>();
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ResourceManager::Instance(), rm);
}

TEST_F(ComponentsTest, HookWiringReachesTheResources) {
    // The hooks are reached through Get() and outlive this test's objects, so Uninstall has to run
    // at the end. The test uses EXPECT checks, which do not return early, so a failed one cannot
    // skip it.
    ResourcesModule::Install();
    auto& data = DataHooks::Get();
    EXPECT_EQ(data.GetHotFileURI("text.bin"), ResourcePath::GetHotFileURI("text.bin"));
    EXPECT_EQ(data.CSVDir(), "CSV/");
    EXPECT_TRUE(data.IsResourceLoadFinish());
    plaf::GameObject* start = plaf::GameObject::Create("Start");
    // The start-up hook adds a loader to the object it is given. As one exists already, the new
    // loader removes itself in the next step.
    StartUpHooks::Get().AddResourceManager(*start);
    Step();
    EXPECT_EQ(ResourceManager::Instance(), rm) << "the second loader went";
    ResourcesModule::Uninstall();
}

TEST_F(ComponentsTest, LegacyAnimationPlaysOneClipUntilItsLengthPasses) {
    plaf::GameObject* go = plaf::GameObject::Create("Anim");
    auto* anim = go->AddComponent<plaf::Animation>();
    anim->clips = {{"idle", 1.0f}, {"run", 0.5f}};
    EXPECT_TRUE(anim->Play("run"));
    // An unknown clip name returns false and leaves the current clip running, as the next check
    // shows.
    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_TRUE(anim->Play("idle"));
    EXPECT_FALSE(anim->IsPlaying("run")) << "playing one stops the others";
    // "idle" lasts 1 second: at 0.5 it still plays, at 0.5 + 0.75 = 1.25 it has ended without a
    // call to Stop.
    Step(0.5);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    Step(0.75);
    EXPECT_FALSE(anim->IsPlaying());
    anim->Play("run");
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

// Calls the holder component's unload directly while the holder is still alive. The instance must
// go through the same return to the pool as when its holder is destroyed.
TEST_F(ComponentsTest, ReturnedInstancePlaysIdleAndLeavesSight) {
    json model = Node("Model", json::array({Comp("Animation", {{"clips", {{{"name", "idle"}, {"length", 2}}, {{"name", "walk"}, {"length", 2}}}},
                                                              {"defaultClip", "walk"}})}));
    WritePersistentBundle("M/anim", BundleSpec(json::array({TemplateAsset("model", model)})));
    plaf::GameObject* holder = plaf::GameObject::Create("Holder");
    rm->LoadGameObjectBundle(holder, "M/anim", "model", nullptr, nullptr, true);
    Steps(2);
    auto* component = holder->GetComponent<AssetBundleRefHolder>();
    ASSERT_TRUE(component);
    plaf::GameObject* instance = component->AssetInsGameObject.Get();
    // The pointers to the instance and its animation stay valid across the unload because the
    // instance is parked, not destroyed.
    auto* anim = instance->GetComponent<plaf::Animation>();
    EXPECT_TRUE(anim->IsPlaying("walk")) << "played on activation";
    component->UnLoadAssetBundle();
    // The default clip is "walk", so "idle" can only come from the return itself. The animation is
    // also disabled, and the instance is moved away to x = 1000.
    EXPECT_EQ(anim->CurrentClip(), "idle");
    EXPECT_FALSE(anim->Enabled());
    EXPECT_EQ(instance->GetTransform().Position(), (plaf::Vector3{1000, 0, 0}));
    EXPECT_EQ(instance->Layer(), plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
    EXPECT_TRUE(instance->ActiveSelf()) << "on the hidden layer it stays active";
    EXPECT_EQ(instance->Parent(), app->_CacheRoot);
}

} // namespace
} // namespace restest
