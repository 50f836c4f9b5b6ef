// Completion processors and the built-in look-ups: window templates, atlases, textures,
// built-in models and the shadow pool.
#include "ResourceTestSupport.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Colliders.h"
#include "platform/Transform.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadAssetProcessors.h"
#include "resources/LoadFinishedDrawModel.h"
#include "resources/LoadFinishedGameObject.h"

namespace restest {
namespace {

// Root and child both start on layer 5, which differs from the holder's 13 in the layer test, so
// the result tells which of the two won at either depth.
json LayeredModel() {
    json child = Node("Child", json::array({Comp("TestSpringBone")}));
    child["layer"] = 5;
    json model = Node("Model", json::array(), json::array({child}));
    model["layer"] = 5;
    return model;
}

// The bundle holds a template and a texture side by side, so a test can ask a template processor
// for an asset of the wrong kind.
class ProcessorsTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WritePersistentBundle("M/m", BundleSpec(json::array({TemplateAsset("m", LayeredModel()),
                                                             Asset("tex", "texture", {{"width", 2}, {"height", 2}})})));
    }
};

TEST_F(ProcessorsTest, EffectLayerGivesTheHoldersLayerOrKeepsTheirs) {
    // In the second round the bundle is already registered, but the first instance is still held,
    // so the pool has none to reuse and a fresh one arrives with its layers at 5.
    for (bool effectLayer : {true, false}) {
        plaf::GameObject* holder = plaf::GameObject::Create("Holder");
        holder->SetLayer(13);
        plaf::GameObject* got = nullptr;
        rm->LoadGameObjectBundle(holder, "M/m", "m", [&](const LoadedObject& o, LoadFinishedProcessor&) { got = o.gameObject; },
                                 nullptr, effectLayer);
        Steps(2);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Parent(), holder);
        EXPECT_EQ(got->Layer(), effectLayer ? 13 : 5);
        EXPECT_EQ(got->FindChild("Child")->Layer(), effectLayer ? 13 : 5);
        // The spring bone on the child is reset exactly once per load, whichever way the layers
        // are set.
        EXPECT_EQ(got->FindChild("Child")->GetComponent<TestSpringBone>()->resets, 1);
    }
}

TEST_F(ProcessorsTest, PartGatedLoadCreatesOnlyForTheCurrentLoadId) {
    plaf::GameObject* model = plaf::GameObject::Create("Sprite");
    auto* sprite = model->AddComponent<TestSpriteModel>();
    // The sprite model names load 7 as the current one for part 2. A processor for that part with
    // another id is out of date when its load ends. The holder is a child of this object.
    sprite->ids[2] = 7;
    plaf::GameObject* holder = plaf::GameObject::Create("Part", model);
    int calls = 0;
    LoadedObject received;
    // Builds a processor for part 2 whose load id is the single difference between the two
    // requests. Both callbacks raise the same counter, so zero calls means that neither success
    // nor failure was reported.
    auto make = [&](uint32_t resId) {
        auto p = std::make_shared<LoadSpriteFinishedProcessor>();
        p->_holder = holder;
        p->m_loadingPart = 2;
        p->_resId = resId;
        p->_callBack = [&](const LoadedObject& o, LoadFinishedProcessor&) {
            ++calls;
            received = o;
        };
        p->_callBackFail = [&](LoadFinishedProcessor&) { ++calls; };
        return p;
    };
    rm->LoadObjectBundle("M/m", "m", make(6));  // superseded by load 7
    // The outdated load still registers its bundle, but it leaves no holder component, no child
    // and no callback behind.
    Steps(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(holder->GetComponent<AssetBundleRefHolder>());
    EXPECT_EQ(holder->ChildCount(), 0u);

    rm->LoadObjectBundle("M/m", "m", make(7));
    // No step is needed here: the first request has registered the bundle, so this one completes
    // inside the call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(holder->ChildCount(), 1u);
    EXPECT_TRUE(received.As<plaf::Prefab>()) << "the sprite processor's callback receives the template";
    // The instance was created, as the one child of the holder shows, but it is not passed on; the
    // callback gets the template instead.
    EXPECT_FALSE(received.gameObject);
}

TEST_F(ProcessorsTest, TemplateProcessorGivenATextureFailsWithoutAnInstance) {
    plaf::GameObject* holder = plaf::GameObject::Create("Holder");
    int ok = 0, failed = 0;
    rm->LoadGameObjectBundle(holder, "M/m", "tex", [&](const LoadedObject&, LoadFinishedProcessor&) { ++ok; },
                             [&](LoadFinishedProcessor&) { ++failed; }, true);
    Steps(2);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "is not a template"), 1u);
    // The reference is taken before the kind of asset is checked and is not given back on failure.
    // It stays until the holder lets go of it.
    EXPECT_EQ(rm->GetAssetBundleRef("M/m")->Ref, 1) << "the holder keeps its reference";
}

// Each case gives the size d that the camera has to work with: 2 without a collider, the capsule's
// height 3, the box's 4 along x. Distance, target height and custom orthographic size are all
// expected to scale with d.
TEST_F(ProcessorsTest, SetCamareaFramesTheModel) {
    struct Case {
        const char* what;
        json collider;  // on the model, or null
        std::optional<CustomCameraParams> custom;
        float d;
    };
    CustomCameraParams ortho;
    ortho.isOrtho = true;
    ortho.orthoSize = 0.5f;
    ortho.orthoSizeOverride = 0;
    // The record's own default is 11; 25 is set so that the one check on fieldOfView in the loop
    // holds for all four cases.
    ortho.fov = 25;
    // The default offset of 0.4 would shift the camera sideways. Without it the custom case must
    // lie exactly on the forward axis, at x = 0.
    ortho.OffsetPercent = {};
    std::vector<Case> cases = {
        {"no collider", nullptr, std::nullopt, 2},
        {"capsule", Comp("CapsuleCollider", {{"height", 3}, {"radius", 0.5}}), std::nullopt, 3},
        {"box", Comp("BoxCollider", {{"size", {4, 1, 1}}}), std::nullopt, 4},
        {"custom ortho", nullptr, ortho, 2},
    };
    for (const auto& c : cases) {
        json model = Node("Model", c.collider.is_null() ? json::array() : json::array({c.collider}));
        // Each case has its own bundle path, so each load reads its own template although the
        // asset is called "model" in all of them.
        WritePersistentBundle(std::string("D/") + c.what, BundleSpec(json::array({TemplateAsset("model", model)})));
        // The camera and the holder are siblings under a stage made anew for each case. SetCamarea
        // receives just the instance, so it has to find the camera of this stage by itself.
        plaf::GameObject* stage = plaf::GameObject::Create("Stage");
        plaf::GameObject* camObject = plaf::GameObject::Create("Cam", stage);
        auto* camera = camObject->AddComponent<plaf::Camera>();
        plaf::GameObject* holder = plaf::GameObject::Create("Holder", stage);
        auto p = std::make_shared<LoadFinishedDrawModel>();
        p->_holder = holder;
        p->_customCamarParmas = c.custom;
        plaf::GameObject* instance = nullptr;
        p->_callBack = [&](const LoadedObject& o, LoadFinishedProcessor&) { instance = o.gameObject; };
        rm->LoadObjectBundle(std::string("D/") + c.what, "model", p);
        Steps(2);
        ASSERT_TRUE(instance) << c.what;
        // Called by hand on the finished instance, which is why the test keeps p after passing it
        // to the loader.
        p->SetCamarea(instance);

        // The camera looks at a point 0.7 d above the origin and stands d away at the same height.
        // For the capsule that is y = 2.1 at distance 3; forward plus right, brought to that
        // length, gives x and z equal, about 2.12 each in size.
        plaf::Vector3 target{0, c.d * 0.7f, 0};
        plaf::Vector3 pos = camera->GetTransform().Position();
        EXPECT_NEAR((pos - target).Magnitude(), c.d, 1e-4) << c.what;
        EXPECT_NEAR(pos.y, target.y, 1e-4) << c.what;
        // Without custom parameters along forward plus right; with them (no offsets) along forward.
        EXPECT_NEAR(pos.x, c.custom ? 0.0f : pos.z, 1e-4) << c.what;
        EXPECT_EQ(instance->Layer(), 14);
        EXPECT_EQ(camObject->Layer(), 14);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 25);
        // 0x4000 is bit 14 alone, so the camera draws just the layer to which the instance and the
        // camera object were moved.
        EXPECT_EQ(camera->cullingMask, 0x4000);
        EXPECT_FALSE(camera->useOcclusionCulling);
        EXPECT_EQ(camera->orthographic, c.custom.has_value());
        // With custom parameters the size is d * orthoSize = 2 * 0.5 = 1; without them it is a
        // fixed 0.9 that does not depend on d.
        EXPECT_NEAR(camera->orthographicSize, c.custom ? c.d * 0.5f : 0.9f, 1e-5) << c.what;
    }
}

// A new record carries the preview record's defaults and copies whole; drawing without one
// keeps the perspective settings.
TEST(CustomCameraParamsTest, RecordDefaultsAndTheNoRecordSettings) {
    CustomCameraParams record;
    EXPECT_TRUE(record.isOrtho);
    EXPECT_EQ(record.orthoSize, 0.5f);
    EXPECT_EQ(record.fov, 11);
    EXPECT_EQ(record.aspect, 0);
    EXPECT_EQ(record.OffsetPercent, (plaf::Vector2{0.4f, 0}));
    // Both fields are changed before the copy is made; 17 in place of the default 11 would be lost
    // if the copy started from the defaults.
    record.fov = 17;
    record.layer = 3;
    const CustomCameraParams copy(record);
    EXPECT_EQ(copy.fov, 17);
    EXPECT_EQ(copy.layer, 3);
    EXPECT_EQ(copy.OffsetPercent, record.OffsetPercent);
    // These values match what the camera test expects when no custom parameters are given:
    // perspective, size 0.9, field of view 25 and no offset.
    const CustomCameraParams none = CustomCameraParams::NoRecord();
    EXPECT_FALSE(none.isOrtho);
    EXPECT_EQ(none.orthoSize, 0.9f);
    EXPECT_EQ(none.fov, 25);
    EXPECT_EQ(none.aspect, 1);
    EXPECT_EQ(none.OffsetPercent, (plaf::Vector2{}));
}

// Both window templates carry the label "builtin", so a test can read from the template itself
// whether it came from the built-ins or from a loaded bundle.
class BuiltInTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        json marked = Node("Built", json::array({Comp("TestLink", {{"label", "builtin"}})}));
        WriteBuiltIns(BundleSpec(json::array({TemplateAsset("Game/LoadingForm", marked), TemplateAsset("Game/BagForm", marked),
                                              TemplateAsset("Player/Shadow", Node("Shadow")),
                                              TemplateAsset("Player/35000_player_huashan", Node("Huashan")),
                                              TemplateAsset("Player/35003_player_tangmen", Node("Tangmen")),
                                              Asset("UIAtlas/Face/Face_Contents", "atlas", {{"sprites", {"smile"}}})})));
    }
    // Tells a missing template ("none") from one whose first component has no label (""). The
    // template needs at least one component, since at(0) throws on an empty list.
    static std::string Label(const std::shared_ptr<plaf::Prefab>& p) {
        return p ? p->Root().components.at(0).fields->value("label", "") : "none";
    }
};

TEST_F(BuiltInTest, WindowTemplatesComeFromGuiOrTheBuiltIns) {
    EXPECT_EQ(Label(rm->GetGui("BagForm")), "builtin") << "before Gui/gui is loaded";
    json fromBundle = Node("B", json::array({Comp("TestLink", {{"label", "bundle"}})}));
    WritePersistentBundle("Gui/gui", BundleSpec(json::array({TemplateAsset("LoadingForm", fromBundle), TemplateAsset("BagForm", fromBundle)})));
    // The empty asset name loads the bundle without picking an asset from it and keeps it
    // registered; a null processor is accepted when nobody needs the result.
    rm->LoadObjectBundle("Gui/gui", "", nullptr);
    Steps(2);
    ASSERT_TRUE(rm->IsHasAssetbundle("Gui/gui"));
    // Both names exist in both places. LoadingForm stays with the built-ins even now, while
    // BagForm switches to the bundle; a name found in neither gives null.
    EXPECT_EQ(Label(rm->GetGui("LoadingForm")), "builtin");
    EXPECT_EQ(Label(rm->GetGui("BagForm")), "bundle");
    EXPECT_EQ(rm->GetGui("NoSuchForm"), nullptr);
}

TEST_F(BuiltInTest, AtlasesBuiltInModelsAndShadows) {
    // A built-in atlas comes back in the builtIn member and is not visible through GetAtlasPrefab.
    // One from the bundle fills prefab and atlas instead.
    auto builtInAtlas = rm->GetAltas("UIAtlas/Face/Face_Contents");
    ASSERT_TRUE(builtInAtlas.builtIn);
    EXPECT_EQ(builtInAtlas.builtIn->spriteNames, std::vector<std::string>{"smile"});
    EXPECT_FALSE(rm->GetAtlasPrefab("UIAtlas/Face/Face_Contents"));
    WritePersistentBundle("Gui/uiatlas", BundleSpec(json::array({TemplateAsset("Face_Contents", Node("A", json::array({Comp("UIAtlas", {{"sprites", {"x"}}})}))),
                                                                  Asset("Plain", "texture", {{"width", 1}, {"height", 1}})})));
    rm->LoadObjectBundle("Gui/uiatlas", "", nullptr);
    Steps(2);
    // Folders and the extension are dropped, leaving "Face_Contents" as the name inside
    // Gui/uiatlas. Once that bundle is loaded it goes before the built-in atlas of the same name.
    auto fromBundle = rm->GetAltas("UIAtlas/Face/Face_Contents.prefab");
    ASSERT_TRUE(fromBundle.prefab);
    ASSERT_TRUE(fromBundle.atlas);
    EXPECT_TRUE(rm->GetAltas("Plain").IsEmpty()) << "not a template";

    // The index picks the template by number: 0 gives the one named 35000, 3 the one named 35003.
    EXPECT_EQ(rm->GetPlayerGameObject(0)->Root().name, "Huashan");
    EXPECT_EQ(rm->GetPlayerGameObject(3)->Root().name, "Tangmen");
    EXPECT_TRUE(rm->GetBuiltIn("Player/Shadow", plaf::AssetKind::Template));
    // The path exists, but the kind of asset has to match too, so a template asked for as a
    // texture is not found.
    EXPECT_FALSE(rm->GetBuiltIn("Player/Shadow", plaf::AssetKind::Texture));
    EXPECT_EQ(rm->GetAssetByPath(""), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "there is not Path : "), 1u);

    std::vector<plaf::GameObject*> shadows;
    // All 21 are taken before the first is given back, so none is reused and they are 21 different
    // objects. The pool holds 20, which makes the last return the one too many.
    for (int i = 0; i < 21; ++i) shadows.push_back(rm->GetShadowGo());
    for (int i = 0; i < 19; ++i) rm->FreeShadowGo(shadows[i]);
    rm->FreeShadowGo(shadows[19]);  // 19 pooled: kept
    EXPECT_EQ(rm->ShadowCacheCount(), 20u);
    EXPECT_EQ(shadows[19]->Parent(), app->_CacheRoot);
    plaf::Ref<plaf::GameObject> last(shadows[20]);
    rm->FreeShadowGo(shadows[20]);  // 20 pooled: destroyed
    EXPECT_EQ(rm->ShadowCacheCount(), 20u);
    // The surplus shadow goes away with the frame, not inside FreeShadowGo, so the Ref is checked
    // after a step.
    Step();
    EXPECT_FALSE(last);
    EXPECT_EQ(rm->GetShadowGo(), shadows[19]) << "the last one returned is reused";
}

TEST_F(BuiltInTest, UITextureDropsFoldersAndASecondLoadReleasesTheFirst) {
    for (const char* name : {"x", "y"})
        WritePersistentBundle(std::string("Texture/") + name,
                              BundleSpec(json::array({Asset(name, "texture", {{"width", 3}, {"height", 3}})})));
    plaf::GameObject* widgetObject = plaf::GameObject::Create("Widget");
    auto* widget = widgetObject->AddComponent<plaf::UITextureData>();
    // Overwrites the picture whenever it runs. A changed or kept texture name therefore shows
    // whether the callback was called.
    auto apply = [widget](const LoadedObject& o, LoadFinishedProcessor&) { widget->mainTexture = o.As<plaf::Texture2D>(); };
    rm->LoadUITexture(widget, "Texture/uitexture/x", apply);
    Steps(2);
    ASSERT_TRUE(widget->mainTexture);
    EXPECT_EQ(widget->mainTexture->Name(), "x");
    auto first = rm->GetAssetBundleRef("Texture/x");
    EXPECT_EQ(first->Ref, 1);

    // The widget's object can show one texture at a time, so the new load gives up the old
    // reference: Texture/x drops from 1 to 0 while Texture/y gets 1.
    rm->LoadUITexture(widget, "Texture/uitexture/y.png", apply);
    Steps(2);
    EXPECT_EQ(widget->mainTexture->Name(), "y");
    EXPECT_EQ(first->Ref, 0);
    EXPECT_EQ(rm->GetAssetBundleRef("Texture/y")->Ref, 1);

    // A texture that cannot be found keeps the current picture.
    rm->LoadUITexture(widget, "missing", apply);
    Steps(2);
    EXPECT_EQ(widget->mainTexture->Name(), "y");
}

} // namespace
} // namespace restest
