// The UI effect loader: the effect under its object, the one-shot callback at the end of a
// load (also for a missing effect), the reload when enabled again, the load dropped when the
// loader was disabled meanwhile, the instance set up in the widget's draw order, a load
// superseded by another effect, the window dump's tag of the effect shown; the table look-ups'
// effect holders get it through the resources module.
#include "ResourceTestSupport.h"

#include "data/DataManager.h"
#include "platform/LegacyAnimation.h"
#include "platform/Renderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourcesModule.h"
#include "resources/SfxUILoader.h"

namespace restest {
namespace {

// One loader on an object of its own, set to show "glow", with a callback that counts finished
// loads. Tests change the loader before or between frames and then look at the holder's children
// and components.
class SfxUILoaderTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Written before any frame runs, because the loader asks for its effect in its first
        // frame. The bundle lies at "SFX/" plus the effect name.
        WritePersistentBundle("SFX/glow", BundleSpec(json::array({TemplateAsset("glow", Node("Glow"))})));
        holder = plaf::GameObject::Create("Effect");
        loader = holder->AddComponent<SfxUILoader>();
        // Plain assignment is enough here as no load has started; a change during a load goes
        // through SetSfxName.
        loader->m_sfx_name = "glow";
        loader->_callBack = [this] { ++loaded; };
    }
    // Runs frames until the effect is shown or `frames` have passed.
    bool Shown(int frames = 16) {
        // An AssetBundleRefHolder on the loader's object is the sign that the effect is shown. The
        // limit ends the wait for an effect that never arrives.
        for (int i = 0; i < frames && !holder->GetComponent<AssetBundleRefHolder>(); ++i) Step(0.25);
        return holder->GetComponent<AssetBundleRefHolder>() != nullptr;
    }

    plaf::GameObject* holder = nullptr;
    SfxUILoader* loader = nullptr;
    int loaded = 0;
};

TEST_F(SfxUILoaderTest, LoadsAtTheFirstFrameAndRunsTheCallbackOnce) {
    ASSERT_TRUE(Shown());
    // One more frame, so that the callback has had its turn before it is counted.
    Step(0.25);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(holder->ChildCount(), 1u);
    // The loader sets this scale on the instance; the bundle description gives none.
    EXPECT_EQ(holder->Child(0)->GetTransform().LocalScale(), (plaf::Vector3{320, 320, 320}));
    EXPECT_EQ(loader->DumpTag(), "[Sfx glow]") << "the window dump names the effect shown";

    // Disabling releases the effect; enabling again reloads it, and a new callback runs.
    loader->_callBack = [this] { ++loaded; };
    holder->SetActive(false);
    // The release is looked for after a frame, not directly after the object is disabled.
    Step(0.25);
    EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>(), nullptr);
    holder->SetActive(true);
    ASSERT_TRUE(Shown());
    Step(0.25);
    EXPECT_EQ(loaded, 2);
    // Further frames with the effect shown would reveal a callback that was kept after its first
    // run.
    Steps(8);
    EXPECT_EQ(loaded, 2) << "the callback is one-shot";
    loader->UnloadSFX();
    EXPECT_EQ(loader->DumpTag(), "") << "an unloaded effect leaves the dump";
}

TEST_F(SfxUILoaderTest, AMissingEffectStillEndsTheLoad) {
    // Replaced before the first frame, so "glow" is never requested.
    loader->m_sfx_name = "missing";
    Steps(8);
    // The callback means that the load has ended, not that it succeeded. Code that needs the
    // effect has to look for it, as the next check does.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>(), nullptr);
    EXPECT_EQ(loader->DumpTag(), "") << "a missing effect shows nothing in the dump";
}

TEST_F(SfxUILoaderTest, ALoadEndingAfterTheLoaderWasDisabledIsDropped) {
    Step(0.25);  // the first frame starts the load
    // The load is in flight at this point; its result arrives at a disabled loader and must not be
    // attached.
    holder->SetActive(false);
    Steps(8);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>(), nullptr);
    // The callback is discarded together with the load, so it has to be set again if the loader is
    // to report a later one.
    EXPECT_FALSE(loader->_callBack);
}

TEST_F(SfxUILoaderTest, TheStaticFormFollowsTheWidgetAndSetsUpTheInstance) {
    // The tree has an animation at the root and a particle system one level down, so settings that
    // must reach nested objects can be told from those on the instance itself.
    WritePersistentBundle("SFX/spark", BundleSpec(json::array({TemplateAsset(
        "spark", Node("Spark", json::array({Comp("Animation")}),
                      json::array({Node("ps", json::array({Comp("ParticleSystem", {{"materials", {"spark"}},
                                                                                  {"shaders", {"Particles/Additive"}}})}))})))})));
    plaf::GameObject* window = plaf::GameObject::Create("Window");
    window->AddComponent<plaf::Panel>();
    auto* icon = plaf::GameObject::Create("Icon", window)->AddComponent<plaf::Sprite>();
    icon->drawCall = std::make_shared<plaf::UiDrawCall>(plaf::UiDrawCall{3000});
    plaf::GameObject* slot = plaf::GameObject::Create("Slot", window);
    // The particle object, two levels below the slot, is expected to take over this layer.
    slot->SetLayer(5);
    int done = 0;
    // The loader comes back before the effect is loaded, which is why the sorting order and
    // callback assigned below still take effect when the instance is set up.
    SfxUILoader* shown = SfxUILoader::LoadSfx(*slot, "spark", icon, SetRenderQueue::BACK, SetRenderQueue::PARTICLES);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->m_bResetScaleMode);
    shown->m_SetOrderInLayer = true;
    shown->m_OrderInLayer = 4;
    shown->_callBack = [&] { ++done; };
    // Waits for the callback instead of the bundle reference, since the checks below need the
    // finished set-up.
    for (int i = 0; i < 16 && !done; ++i) Step(0.25);
    ASSERT_EQ(done, 1);
    ASSERT_EQ(slot->ChildCount(), 1u);
    plaf::GameObject* instance = slot->Child(0);
    EXPECT_EQ(instance->GetTransform().LocalScale(), (plaf::Vector3{320, 320, 320}));
    auto* ps = instance->FindChild("ps")->GetComponent<plaf::ParticleSystem>();
    EXPECT_EQ(ps->GetGameObject()->Layer(), 5);
    EXPECT_EQ(ps->sortingOrder, 4);
    // The queue comes from the icon's draw call, with BACK and a layer number of 1: 3000 - 1 =
    // 2999.
    EXPECT_EQ(ps->GetMaterial()->renderQueue, 2999) << "one step behind the icon";
    // Follows from m_bResetScaleMode, which LoadSfx has turned on.
    EXPECT_EQ(ps->scalingMode, plaf::ParticleSystem::ScalingMode::Hierarchy);
    EXPECT_TRUE(instance->GetComponent<plaf::Animation>()->animateWhenNotVisible);
    Steps(4);
    EXPECT_EQ(done, 1);
}

TEST_F(SfxUILoaderTest, AnEffectAskedForDuringALoadReplacesIt) {
    WritePersistentBundle("SFX/spark", BundleSpec(json::array({TemplateAsset("spark", Node("Spark"))})));
    // Three frames of latency keep "glow" loading while the name changes. The value is static;
    // TearDown sets it back to 1.
    plaf::AssetBundle::SetLoadLatencyFrames(3);
    Step(0.25);  // the first frame starts loading "glow"
    loader->SetSfxName("spark");
    // Enough frames for both loads at that latency, so a late "glow" would have had time to appear
    // or to run the callback.
    Steps(12);
    EXPECT_EQ(loaded, 1) << "one callback, for the effect still wanted";
    ASSERT_EQ(holder->ChildCount(), 1u);
    // The instance carries the asset's name, "spark", and not that of the tree's root node,
    // "Spark".
    EXPECT_EQ(holder->Child(0)->Name(), "spark");
    EXPECT_EQ(loader->m_LoadingName, "spark");
}

TEST_F(SfxUILoaderTest, AnItemEffectHolderGetsALoaderWithTheLookUpsSettingsAndShowsTheEffect) {
    // Connects the table look-ups to the effect loader, so it has to come before the first
    // GetItemFrontSfx.
    ResourcesModule::Install();
    plaf::GameObject* slot = plaf::GameObject::Create("slot");
    DataManager::GetItemFrontSfx("glow", slot, nullptr, true, 3, 0.5f);
    // The holder object is there as soon as the call returns; the effect itself needs the frames
    // run further down.
    ASSERT_EQ(slot->ChildCount(), 1u);
    plaf::GameObject* front = slot->Child(0);
    auto* frontLoader = front->GetComponent<SfxUILoader>();
    ASSERT_NE(frontLoader, nullptr);
    EXPECT_TRUE(frontLoader->m_bPanelClip);
    EXPECT_EQ(frontLoader->m_layerNum, 3);
    // The same request again must find the existing holder; a second loader on it would load the
    // effect twice.
    DataManager::GetItemFrontSfx("glow", slot, nullptr, true, 3, 0.5f);
    EXPECT_EQ(front->GetComponents<SfxUILoader>().size(), 1u) << "the holder keeps its loader";
    for (int i = 0; i < 16 && !front->GetComponent<AssetBundleRefHolder>(); ++i) Step(0.25);
    EXPECT_NE(front->GetComponent<AssetBundleRefHolder>(), nullptr) << "the effect is shown";
    // The connection is not tied to the fixture, so the test removes it itself.
    ResourcesModule::Uninstall();
}

} // namespace
} // namespace restest
