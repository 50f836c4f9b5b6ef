// The loaders of the cutscene scenes: the object placed under the loader, the meshes and
// materials lent to the renderers of the same name, and the logged failures.
#include <gtest/gtest.h>

#include "platform/SkinnedMeshRenderer.h"
#include "resources/ResourceTestSupport.h"
#include "scene/cutscene/CutSceneLoaders.h"

using restest::BundleSpec;
using restest::Comp;
using restest::Node;
using restest::TemplateAsset;

namespace {

// Each test writes its bundles to the persistent path, prepares a loader on an inactive holder,
// activates the holder to start the load and steps a few frames before it looks at the result.
class CutSceneLoadersTest : public restest::ResourceTest {
protected:
    // The holder is inactive while the component is added, so the path and any callback can be set
    // before the loader starts. The caller gets the holder back and starts the load by activating
    // it.
    template <class T> T* Loader(const std::string& path, plaf::GameObject*& holder) {
        holder = plaf::GameObject::Create("loader");
        holder->SetActive(false);
        auto* loader = holder->AddComponent<T>();
        loader->m_RelativePath = path;
        return loader;
    }
};

} // namespace

TEST_F(CutSceneLoadersTest, TheMeshLoaderLendsTheModelsLookByNameAndKeepsTheModelHidden) {
    const nlohmann::json materials = {{"materials", {"tile"}}};
    WritePersistentBundle("Scenery/house",
                          BundleSpec(nlohmann::json::array({TemplateAsset(
                              "house", Node("House", nlohmann::json::array(),
                                            nlohmann::json::array({Node("roof", nlohmann::json::array(
                                                                                    {Comp("SkinnedMeshRenderer", materials)}))})))})));
    plaf::GameObject* holder = nullptr;
    auto* loader = Loader<CutSceneMeshLoader>("Scenery/house", holder);
    auto* roof = plaf::GameObject::Create("roof", holder)->AddComponent<plaf::SkinnedMeshRenderer>();
    roof->materialNames = {"placeholder"};
    // The model has no part called "wall", so this renderer must keep its own material, while
    // "roof" exchanges its placeholder for the model's.
    auto* wall = plaf::GameObject::Create("wall", holder)->AddComponent<plaf::SkinnedMeshRenderer>();
    wall->materialNames = {"brick"};
    int done = 0;
    loader->m_LoadCompleteCallback = [&] { ++done; };
    holder->SetActive(true);
    Steps(4);
    EXPECT_TRUE(log.Contains("Try load: Scenery/house"));
    EXPECT_TRUE(log.Contains("Loading house success!"));  // the instance takes the asset's name
    EXPECT_EQ(done, 1);
    ASSERT_NE(loader->m_bundleObj.Get(), nullptr);
    // The instance stays alive but inactive: its materials are lent out, and the model itself must
    // not be drawn beside the renderers that borrow them.
    EXPECT_FALSE(loader->m_bundleObj->ActiveSelf());
    EXPECT_EQ(roof->SharedMaterial()->Name(), "tile");
    EXPECT_EQ(wall->SharedMaterial()->Name(), "brick");
}

TEST_F(CutSceneLoadersTest, AFailedLoadIsAWarningAndTheResourceLoaderPlacesUnderItself) {
    WritePersistentBundle("SFX/sfx_dust", BundleSpec(nlohmann::json::array({TemplateAsset("sfx_dust", Node("Dust"))})));
    plaf::GameObject* missingHolder = nullptr;
    auto* missing = Loader<CutSceneMeshLoader>("Scenery/missing", missingHolder);
    int done = 0;
    // A failed load does not run this callback, so code that waits for it gets no signal when the
    // bundle is missing.
    missing->m_LoadCompleteCallback = [&] { ++done; };
    missingHolder->SetActive(true);
    plaf::GameObject* holder = nullptr;
    Loader<CutSceneResourceLoader>("SFX/sfx_dust", holder);
    // Both loaders run during the same steps, so the failure of one must not hold up the other.
    holder->SetActive(true);
    Steps(4);
    EXPECT_TRUE(log.Contains("Loading Scenery/missing failed!"));
    EXPECT_EQ(done, 0);
    ASSERT_EQ(holder->ChildCount(), 1u);
    // The placed object bears the name of the asset, not the name "Dust" of the node in it.
    EXPECT_EQ(holder->Child(0)->Name(), "sfx_dust");
}
