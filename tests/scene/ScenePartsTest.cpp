// The scene set-up pieces beside the streaming: the fixed object bundles of LoadSceneParts
// (loaded under their holder, a failed one left out, all given back at destruction) and the
// static batching of everything under a SceneBatching object.
#include "resources/ResourceTestSupport.h"

#include "platform/StaticBatching.h"
#include "platform/Transform.h"
#include "resources/AssetBundleRef.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourceManager.h"
#include "scene/streaming/LoadSceneParts.h"
#include "scene/streaming/SceneBatching.h"

namespace {

using restest::BundleSpec;
using restest::Node;
using restest::TemplateAsset;

// Builds small object trees, adds LoadSceneParts or SceneBatching to the top object, and checks
// what the component collected. The loading test needs its bundles written first and a few steps
// for the loads to finish, while the batching is already recorded when AddComponent returns.
class ScenePartsTest : public restest::ResourceTest {};

TEST_F(ScenePartsTest, FixedPartsLoadUnderTheHolderAndGoBackAtDestruction) {
    WritePersistentBundle("Parts/rock", BundleSpec(nlohmann::json::array({TemplateAsset("rock", Node("Rock"))})));
    WritePersistentBundle("Parts/tree", BundleSpec(nlohmann::json::array({TemplateAsset("tree", Node("Tree"))})));
    plaf::GameObject* holder = plaf::GameObject::Create("Props");
    holder->SetLayer(9);
    holder->GetTransform().SetPosition({5, 0, 5});
    auto* parts = holder->AddComponent<LoadSceneParts>();
    // The missing bundle stands between two good ones, so its failure must not stop the part
    // listed after it.
    parts->mParts = {"Parts/rock", "Parts/missing", "Parts/tree"};
    Steps(4);
    ASSERT_EQ(parts->mPartRefs.size(), 2u) << "the missing bundle is left out";
    ASSERT_EQ(holder->ChildCount(), 2u);
    for (size_t i = 0; i < holder->ChildCount(); ++i) {
        plaf::GameObject* part = holder->Child(i);
        // The holder stands at {5, 0, 5}; a local position of zero means that the part moved along
        // with it.
        EXPECT_EQ(part->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 0}));
        EXPECT_EQ(part->Layer(), 9) << "the holder's layer";
    }
    // These shared pointers keep the bundle records alive after the holder is destroyed, so that
    // their counts can still be read.
    std::vector<std::shared_ptr<AssetBundleRef>> bundles;
    for (const plaf::Ref<AssetBundleRefHolder>& ref : parts->mPartRefs) {
        ASSERT_TRUE(ref.Get() && ref.Get()->assetBundleRef);
        bundles.push_back(ref.Get()->assetBundleRef);
        EXPECT_GT(bundles.back()->Ref, 0);
    }
    plaf::GameObject::DestroyImmediate(holder);
    for (const auto& bundle : bundles) EXPECT_EQ(bundle->Ref, 0) << "given back";
}

TEST_F(ScenePartsTest, StaticBatchingTakesTheObjectFirstThenEverythingBelow) {
    // The records are static and may still hold batches from an earlier test.
    plaf::StaticBatching::ClearRecords();
    plaf::GameObject* town = plaf::GameObject::Create("Town");
    plaf::GameObject* street = plaf::GameObject::Create("Street", town);
    plaf::GameObject::Create("Lamp", street);
    plaf::GameObject::Create("Well", town);
    // Added last, because the objects are gathered at this moment and children created later would
    // be missed.
    auto* batching = town->AddComponent<SceneBatching>();
    EXPECT_EQ(batching->gos.size(), 4u);
    ASSERT_EQ(plaf::StaticBatching::Recorded().size(), 1u);
    EXPECT_EQ(plaf::StaticBatching::Recorded()[0].root, "Town");
    // The order is depth first: Lamp, below Street, comes before Well, which is Street's sibling.
    EXPECT_EQ(plaf::StaticBatching::Recorded()[0].objects, (std::vector<std::string>{"Town", "Street", "Lamp", "Well"}));
    plaf::GameObject::DestroyImmediate(town);
}

} // namespace
