// The UI effect loader: the effect under its object, the one-shot callback at the end of a
// load (also for a missing effect), the reload when enabled again, and the load dropped when
// the loader was disabled meanwhile; the table look-ups' effect holders get it through the
// resources module.
#include "ResourceTestSupport.h"

#include "data/DataManager.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourcesModule.h"
#include "resources/SfxUILoader.h"

namespace restest {
namespace {

class SfxUILoaderTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WritePersistentBundle("SFX/glow", BundleSpec(json::array({TemplateAsset("glow", Node("Glow"))})));
        holder = plaf::GameObject::Create("Effect");
        loader = holder->AddComponent<SfxUILoader>();
        loader->m_sfx_name = "glow";
        loader->_callBack = [this] { ++loaded; };
    }
    // Runs frames until the effect is shown or `frames` have passed.
    bool Shown(int frames = 16) {
        for (int i = 0; i < frames && !holder->GetComponent<AssetBundleRefHolder>(); ++i) Step(0.25);
        return holder->GetComponent<AssetBundleRefHolder>() != nullptr;
    }

    plaf::GameObject* holder = nullptr;
    SfxUILoader* loader = nullptr;
    int loaded = 0;
};

TEST_F(SfxUILoaderTest, LoadsAtTheFirstFrameAndRunsTheCallbackOnce) {
    ASSERT_TRUE(Shown());
    Step(0.25);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_EQ(holder->Child(0)->GetTransform().LocalScale(), (plaf::Vector3{320, 320, 320}));

    // Disabling releases the effect; enabling again reloads it, and a new callback runs.
    loader->_callBack = [this] { ++loaded; };
    holder->SetActive(false);
    Step(0.25);
    EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>(), nullptr);
    holder->SetActive(true);
    ASSERT_TRUE(Shown());
    Step(0.25);
    EXPECT_EQ(loaded, 2);
    Steps(8);
    EXPECT_EQ(loaded, 2) << "the callback is one-shot";
}

TEST_F(SfxUILoaderTest, AMissingEffectStillEndsTheLoad) {
    loader->m_sfx_name = "missing";
    Steps(8);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>(), nullptr);
}

TEST_F(SfxUILoaderTest, ALoadEndingAfterTheLoaderWasDisabledIsDropped) {
    Step(0.25);  // the first frame starts the load
    holder->SetActive(false);
    Steps(8);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(holder->GetComponent<AssetBundleRefHolder>(), nullptr);
    EXPECT_FALSE(loader->_callBack);
}

TEST_F(SfxUILoaderTest, AnItemEffectHolderGetsALoaderWithTheLookUpsSettingsAndShowsTheEffect) {
    ResourcesModule::Install();
    plaf::GameObject* slot = plaf::GameObject::Create("slot");
    DataManager::GetItemFrontSfx("glow", slot, nullptr, true, 3, 0.5f);
    ASSERT_EQ(slot->ChildCount(), 1u);
    plaf::GameObject* front = slot->Child(0);
    auto* frontLoader = front->GetComponent<SfxUILoader>();
    ASSERT_NE(frontLoader, nullptr);
    EXPECT_TRUE(frontLoader->m_bPanelClip);
    EXPECT_EQ(frontLoader->m_layerNum, 3);
    DataManager::GetItemFrontSfx("glow", slot, nullptr, true, 3, 0.5f);
    EXPECT_EQ(front->GetComponents<SfxUILoader>().size(), 1u) << "the holder keeps its loader";
    for (int i = 0; i < 16 && !front->GetComponent<AssetBundleRefHolder>(); ++i) Step(0.25);
    EXPECT_NE(front->GetComponent<AssetBundleRefHolder>(), nullptr) << "the effect is shown";
    ResourcesModule::Uninstall();
}

} // namespace
} // namespace restest
