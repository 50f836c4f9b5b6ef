// Models in windows: item models loaded from their bundles into the cell's holder, turned to
// their kind's display rotation, lit by forge level, fitted and spun; player characters built
// through the model assembly, sized to their widget and rebuilt once after leaving the window
// layer; the other characters' appearance records and their life.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "frontend/RoleSelectSlots.h"
#include "fixtures/BundleTrees.h"
#include "platform/Bundle.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/window_models/CharacterUIModelData.h"
#include "presentation/window_models/Icon3DModel.h"
#include "presentation/window_models/Role3DModel.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourcePath.h"
#include "resources/SetRenderQueue.h"
#include "ui/ModelScene.h"
#include "ui/UISfxClip.h"
#include "ui/widgets/PanelWithMouse.h"

namespace windowmodelstest {
namespace {

using nlohmann::json;
using fixturegen::Node;

// Item ids that pick which path ResetModel takes. The first three fall in the 40000 to 49999 range
// that SetUp maps to the Item/ folder, and they have a model row. A bundle is generated for the
// sword and the armor but not for kMissing, so its load starts and fails. kNoPath lies outside the
// range and has no row, so nothing is requested for it.
constexpr uint32_t kSword = 40001, kArmor = 40002, kMissing = 40003, kNoPath = 99999;

// An item model: one mesh with a lit material.
json ItemTree(const std::string& name) {
    // The child must keep the name "mesh": Blade() and the tests look it up by that name and use
    // the result without a null check. The root has no components, so the renderer is found below
    // the loaded object, not on it.
    return Node(name, json::array(),
                json::array({Node("mesh", json::array({json{{"class", "MeshFilter"}},
                                                       json{{"class", "MeshRenderer"},
                                                            {"fields", {{"materials", {"blade"}}, {"shaders", {"Item/Flow"}}}}}}))}));
}

// q and -q are the same rotation, so the sign of the dot product is dropped. For unit quaternions
// the dot is the cosine of half the angle between them, so the 1e-4 margin accepts a difference of
// up to about 1.6 degrees.
bool Near(const plaf::Quaternion& a, const plaf::Quaternion& b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1) < 1e-4f;
}

// The tolerance is relative because the expected scales range from 16 to 25000. At 25000 it allows
// 0.25, at 60 just 0.0006, which leaves room for float rounding in both.
void ExpectUniform(const plaf::Vector3& scale, float expected) {
    const float tolerance = expected * 1e-5f;
    EXPECT_NEAR(scale.x, expected, tolerance);
    EXPECT_NEAR(scale.y, expected, tolerance);
    EXPECT_NEAR(scale.z, expected, tolerance);
}

// Scene with two item bundles and the tables that turn an item id into a path and a kind into a
// display rotation. RoleModelTest reuses it for player characters.
class WindowModelsTest : public uitest::ModelScene {
protected:
    void SetUp() override {
        MakeFolder("windowmodels");
        Bundle("Item/sword", ItemTree("sword"));
        Bundle("Item/armor", ItemTree("armor"));
        // Kinds 3 and 9 have rows in 159; weapon kind 12 in 246. Rows: Euler x, y, z, height.
        morerows::LoadGenerated(tables.db, {"system_tables.layout"},
                                {{"GlobalValue", json::array({{{"Id", 158}, {"u32Vals", {3, 9}}},
                                                              {{"Id", 159}, {"value", 4}, {"u32Vals", {10, 20, 30, 5, 0, 90, 0, 7}}},
                                                              {{"Id", 245}, {"u32Vals", {12}}},
                                                              {{"Id", 246}, {"value", 4}, {"u32Vals", {0, 0, 45, 2}}}})}});
        // The folder comes from the id range and the file name from the model row, so 40001
        // becomes Item/sword, the name its bundle was generated under.
        LoadTables({{"auto_bundle_dir", {{40000, 49999, "Item/"}}},
                    {"auto_resource_model",
                     {{kSword, "sword.prefab", 0, "", 1}, {kArmor, "armor.prefab", 0, "", 1}, {kMissing, "missing.prefab", 0, "", 1}}}});
        MakeRoot();
        // This flag is static and outlives the scene, so it is set before a test and put back
        // after it.
        Icon3DModel::ResetRenderer = true;
    }
    void TearDown() override {
        ModelScene::TearDown();
        Icon3DModel::ResetRenderer = true;
    }
    // First material of the loaded model, or null while no model is there. The tests fetch it
    // again after a ResetModel instead of keeping the pointer.
    static std::shared_ptr<plaf::Material> Blade(Icon3DModel& view) {
        plaf::GameObject* model = view.m_modelObj.Get();
        if (!model) return nullptr;
        return model->FindChild("mesh")->GetComponent<plaf::MeshRenderer>()->Materials()[0];
    }
    // Takes the same relative path as Bundle() and adds the persistent folder and extension,
    // because the open count is kept per full file path.
    static int Opens(const std::string& path) {
        return plaf::AssetBundle::OpenCount(ResourcePath::PersistentPath() + path + ".plaf3d");
    }

    // Members are built in declaration order and destroyed in reverse, so the registry scope
    // exists before the data manager and is still there when the manager goes.
    RegistryScope registry;
    DataManager data;
};

// Six ResetModel calls with the same item must share one load and one model object; a different
// item must swap the model inside the existing holder.
TEST_F(WindowModelsTest, AnItemModelLoadsOnceAndANewLevelOnlyRelights) {
    auto* view = AddView<Icon3DModel>();
    // A weapon passed as a suit item loads with the suit light off.
    view->ResetModel(kSword, 6, 7, 12, false, true);
    // The load runs over several frames, so the model is checked after stepping, not right after
    // ResetModel.
    Step(3);
    plaf::GameObject* model = view->m_modelObj.Get();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Name(), "sword");
    EXPECT_EQ(model->Parent(), view->m_parentObj.Get());
    EXPECT_EQ(view->m_parentObj->Name(), "Model");
    EXPECT_EQ(model->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
    EXPECT_TRUE(model->FindChild("mesh")->GetComponent<UISfxClip>());
    auto* keeper = view->GetGameObject()->GetComponent<SetRenderQueue>();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->m_type, SetRenderQueue::ALL_RENDERERS);
    // The weapon kind 12 takes row 0 of 246.
    EXPECT_TRUE(Near(view->m_parentObj->GetTransform().LocalRotation(), plaf::Euler(0, 0, 45)));
    // The row's height is stored negated: height 2 gives an offset of -2, and the armor's height 5
    // gives -5 below.
    EXPECT_EQ(view->mOffset.y, -2);
    EXPECT_FALSE(view->mIsSuit);
    EXPECT_EQ(Blade(*view)->GetFloat("_LGTz"), 0);

    // A light is on from its own level upwards: level 12 reaches 7, 9 and 11 but not 13. The row
    // for level 6 has to come first, while the level still equals the loaded one. The last row
    // drops from 13 to 0 to show that lights are also switched off again.
    struct Case {
        uint32_t level;
        float lg7, lg9, lg11, lg13;
    } cases[] = {{6, 0, 0, 0, 0}, {7, 1, 0, 0, 0}, {12, 1, 1, 1, 0}, {13, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        view->ResetModel(kSword, c.level, 7, 12, false, true);
        Step();
        // The same pointer means the model was kept; a reload would have produced another object.
        ASSERT_EQ(view->m_modelObj.Get(), model) << c.level;
        auto blade = Blade(*view);
        EXPECT_EQ(blade->GetFloat("_LG7"), c.lg7) << c.level;
        EXPECT_EQ(blade->GetFloat("_LG9"), c.lg9) << c.level;
        EXPECT_EQ(blade->GetFloat("_LG11"), c.lg11) << c.level;
        EXPECT_EQ(blade->GetFloat("_LG13"), c.lg13) << c.level;
        // The same model re-lights with the suit flag as passed.
        EXPECT_EQ(blade->GetFloat("_LGTz"), c.level == 6 ? 0 : 1) << c.level;
    }
    EXPECT_EQ(Opens("Item/sword"), 1);

    // Another model replaces it in the same holder, at its kind's rotation.
    plaf::GameObject* holder = view->m_parentObj.Get();
    // With weapon kind 0 the rotation comes from the item kind: kind 3 takes row 0 of 159.
    view->ResetModel(kArmor, 0, 3, 0, false, false);
    Step(3);
    ASSERT_TRUE(view->m_modelObj);
    EXPECT_EQ(view->m_modelObj->Name(), "armor");
    EXPECT_EQ(view->m_parentObj.Get(), holder);
    // One child means the sword was removed and the armor was not just added beside it.
    EXPECT_EQ(holder->ChildCount(), 1u);
    EXPECT_TRUE(Near(holder->GetTransform().LocalRotation(), plaf::Euler(10, 20, 30)));
    EXPECT_EQ(view->mOffset.y, -5);

    // Gone with the component.
    plaf::Ref<plaf::GameObject> held = holder;
    // Destroying the component alone must take the holder along. The Ref turns false once its
    // object is destroyed, which the raw pointer could not show.
    plaf::GameObject::DestroyImmediate(view);
    EXPECT_FALSE(held);
}

// A failed item is remembered by its id: asking again with level 5 instead of 0 must not start a
// second load.
TEST_F(WindowModelsTest, AFailedLoadIsLoggedAndNotRetried) {
    auto* view = AddView<Icon3DModel>();
    view->ResetModel(kMissing, 0, 1, 0, false, false);
    Step(3);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load model Failed: Item/missing"), 1u);
    view->ResetModel(kMissing, 5, 1, 0, false, false);
    Step(3);
    // The shorter text matches a failed load of any path, so a second attempt would raise the
    // count to 2.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load model Failed: "), 1u);
    EXPECT_FALSE(view->m_modelObj);
    // The holder is made even though the load failed, and it stays empty.
    ASSERT_TRUE(view->m_parentObj);
    EXPECT_EQ(view->m_parentObj->ChildCount(), 0u);
}

// The widget's smaller side, 80, over the model's largest side, 4, gives a scale of 20. Kinds 3
// and 4 use all of it, kinds 7 and 1 use 0.8 of it, which makes 16.
TEST_F(WindowModelsTest, TheModelFillsItsWidgetByItsLargestSide) {
    struct Case {
        uint32_t subClass;
        float fill;
    } cases[] = {{3, 1.0f}, {4, 1.0f}, {7, 0.8f}, {1, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subClass);
        auto* view = AddView<Icon3DModel>();
        plaf::GameObject* size = plaf::GameObject::Create("Size", root);
        size->GetTransform().SetLocalPosition({30, 0, 0});
        auto* widget = size->AddComponent<plaf::Widget>();
        widget->width = 100;
        widget->height = 80;
        view->m_sizeTarget = widget;
        // An id without a path makes ResetModel create the holder and start no load. The test can
        // then add a model with known bounds and call OnLoadComplete itself, without stepping
        // frames.
        view->ResetModel(kNoPath, 0, c.subClass, 0, false, false);
        ASSERT_TRUE(view->m_parentObj) << c.subClass;
        EXPECT_FALSE(view->m_modelObj) << "no path, nothing loaded";
        plaf::GameObject* model = plaf::GameObject::Create("m", view->m_parentObj.Get());
        model->AddComponent<plaf::MeshRenderer>()->boundsSize = {2, 4, 1};
        LoadedObject loaded;
        loaded.gameObject = model;
        LoadFinishedGameObject processor;
        view->OnLoadComplete(loaded, processor);
        ExpectUniform(view->m_parentObj->GetTransform().LocalScale(), 80.0f / 4 * c.fill);
        // The holder also moves to the size target's position, so the model sits on the widget and
        // not at the view's origin.
        EXPECT_EQ(view->m_parentObj->GetTransform().LocalPosition(), (plaf::Vector3{30, 0, 0})) << c.subClass;
    }
}

// The first call comes before ResetModel, when there is no holder to turn, and must leave the
// rotate flag off instead of starting later by itself.
TEST_F(WindowModelsTest, SpinningTurns320DegreesASecondAndStoppingRestoresTheRotation) {
    auto* view = AddView<Icon3DModel>();
    view->AntoRotate(true);
    EXPECT_FALSE(view->mRotate) << "nothing without a holder";
    view->ResetModel(kArmor, 0, 3, 0, false, false);
    Step(3);
    plaf::Transform& holder = view->m_parentObj->GetTransform();
    const plaf::Quaternion start = holder.LocalRotation();
    view->AntoRotate(true);
    Step(15);  // half a second
    // Half a second at 320 degrees is 160 degrees. The spin is multiplied on the left, so it turns
    // about the parent's vertical axis and keeps the display tilt; on the right it would turn
    // about the tilted axis.
    EXPECT_TRUE(Near(holder.LocalRotation(), plaf::Multiply(plaf::AngleAxis(160, {0, -1, 0}), start)));
    view->AntoRotate(false);
    // Compared exactly, not with Near: stopping copies the stored rotation back instead of turning
    // the holder back by an angle, so no error builds up.
    EXPECT_EQ(holder.LocalRotation(), view->mQuaternion);
    EXPECT_TRUE(Near(holder.LocalRotation(), plaf::Euler(10, 20, 30)));
    // Further frames must not move the holder once the spin is off.
    Step(3);
    EXPECT_EQ(holder.LocalRotation(), view->mQuaternion);
}

// Role views need no part bundles here: a test calls SetRole, adds the parts by hand and then
// fires the assembly's callback. That order matters, since the model object and the assembly are
// reached through pointers that SetRole fills.
class RoleModelTest : public WindowModelsTest {
protected:
    // A body renderer and an inactive effect below the model root, as the parts would bring.
    static void AddParts(Role3DModel& view) {
        plaf::GameObject* body = plaf::GameObject::Create("body", view.m_modelObj.Get());
        body->AddComponent<plaf::Renderer>()->materialNames = {"skin"};
        plaf::GameObject* fx = plaf::GameObject::Create("fx", view.m_modelObj.Get());
        fx->AddComponent<EffectProxy>();
        // Starts inactive so that a test can see whether completing the model switches it on.
        fx->SetActive(false);
    }
    // Runs the callback the view gave to its assembly, as if the last part had arrived. Without
    // this call the view counts as still loading, however many frames pass.
    static void Complete(Role3DModel& view) { view.m_FashionComponet->m_CallbackAll(); }
};

// Every id is a different number, so two swapped slots would show up.
TEST_F(RoleModelTest, TheStoredPartsGoToTheAssemblysSlots) {
    auto* view = AddView<Role3DModel>();
    RoleModelData role;
    role.cls = 2;
    role.fashionId = 11;
    role.fashionColor = 12;
    role.hairId = 13;
    role.hairColorId = 14;
    role.weaponId = 15;
    role.weaponEffectId = 16;
    role.weaponEffectLevel = 17;
    role.wingResId = 18;
    role.mountId = 19;
    role.faceId = 90;
    role.bodyId = 91;
    role.bodyColorId = 92;
    view->SetRole(role);
    FashionComponet* fashion = view->m_FashionComponet.Get();
    ASSERT_TRUE(fashion);
    EXPECT_EQ(fashion->GetGameObject(), view->m_modelObj.Get());
    EXPECT_EQ(view->m_modelObj->Parent(), view->m_parentObj.Get());
    EXPECT_EQ(view->m_parentObj->Parent(), view->GetGameObject());
    EXPECT_EQ(fashion->m_playerCls, 2u);
    using Part = FashionComponet::FashionPart;
    // The weapon effect slot expects 17, the effect level, and not 16, the effect id.
    const std::vector<std::pair<Part, uint32_t>> queued = {
        {Part::E_FP_Body, 11},  {Part::E_FP_BodyColor, 12}, {Part::E_FP_Hair, 13},
        {Part::E_FP_HairColor, 14}, {Part::E_FP_Weapon, 15}, {Part::E_FP_WeaponEffect, 17},
        {Part::E_FP_Wing, 18}, {Part::E_FP_Mount, 19}};
    for (const auto& [part, id] : queued) EXPECT_EQ(fashion->GetLoadId(part), id) << static_cast<int>(part);
    EXPECT_EQ(fashion->GetLoadId(Part::E_FP_L_Weapon), 0u) << "face, body and body colour are not parts here";
    auto* keeper = view->GetGameObject()->GetComponent<SetRenderQueue>();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->m_type, SetRenderQueue::MESHES_AND_PARTICLES);
    EXPECT_TRUE(view->GetGameObject()->GetComponent<PanelWithMouse>());
}

// The scale is the target size over the model size. The target is the widget's 300, or 250 without
// a widget or with a zero-sized one. The model size is 2 without a capsule, otherwise the larger
// of the capsule's height and diameter, and at least 0.01. So the plain widget gives 300 / 2 =
// 150, the wide capsule 250 / 2 = 125, the tall one 300 / 5 = 60 and the empty one 250 / 0.01 =
// 25000.
TEST_F(RoleModelTest, TheLoadedModelFillsItsWidgetOr250) {
    struct Case {
        const char* name;
        int width, height;  // -1: no widget
        float capsuleHeight, capsuleRadius;  // negative: no capsule
        float scale;
    } cases[] = {
        {"no widget", -1, -1, -1, -1, 125},
        {"zero-sized widget", 0, 0, -1, -1, 125},
        {"widget", 300, 120, -1, -1, 150},
        {"empty capsule", -1, -1, 0, 0, 25000},
        {"wide capsule", -1, -1, 1, 1, 125},
        {"tall capsule", 300, 10, 5, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = AddView<Role3DModel>(c.name);
        if (c.width >= 0) {
            auto* widget = plaf::GameObject::Create("w", root)->AddComponent<plaf::Widget>();
            widget->width = c.width;
            widget->height = c.height;
            view->m_Widget = widget;
        }
        view->SetRole(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
        AddParts(*view);
        // Zero counts as a capsule here, which is how the empty one gets built; a negative height
        // means none.
        if (c.capsuleHeight >= 0) {
            auto* capsule = view->m_modelObj->AddComponent<plaf::CapsuleCollider>();
            capsule->height = c.capsuleHeight;
            capsule->radius = c.capsuleRadius;
        }
        Complete(*view);
        plaf::GameObject* model = view->m_modelObj.Get();
        ExpectUniform(model->GetTransform().LocalScale(), c.scale);
        EXPECT_EQ(view->m_parentObj->Layer(), plaf::LayerMask::NameToLayer("GUILayer")) << c.name;
        EXPECT_EQ(model->FindChild("body")->Layer(), plaf::LayerMask::NameToLayer("GUILayer")) << c.name;
        // The finished model is turned half around its vertical axis.
        EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 180, 1e-3) << c.name;
        // The mouse panel turns the model itself, not the holder, so it needs the object that
        // exists after loading.
        EXPECT_EQ(view->m_PanelWithMouse->target.Get(), model) << c.name;
        EXPECT_TRUE(model->FindChild("body")->GetComponent<plaf::Renderer>()->Materials()[0]->IsKeywordEnabled("_PICMODE_ON"))
            << c.name;
        // Effects take the model's size, except below a capsule model, which keeps them.
        plaf::GameObject* fx = model->FindChild("fx");
        auto* effect = fx->GetComponent<EffectProxy>();
        if (c.capsuleHeight < 0) {
            EXPECT_TRUE(fx->ActiveSelf()) << c.name;
            EXPECT_NEAR(effect->m_Scale, c.scale, 1e-3) << c.name;
        } else {
            EXPECT_FALSE(fx->ActiveSelf()) << c.name;
            EXPECT_EQ(effect->m_Scale, 1) << c.name;
        }
    }
}

// Two conditions must hold together for a rebuild: the model has finished loading, and its holder
// is no longer on the window layer. The three stages break one, then the other, then meet both.
TEST_F(RoleModelTest, OnlyAShownModelThatLeftTheWindowLayerIsRebuilt) {
    auto* view = AddView<Role3DModel>();
    view->SetRole(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    plaf::GameObject* loading = view->m_parentObj.Get();
    // The callback has not run, so these frames must not restart the load.
    Step(5);
    EXPECT_EQ(view->m_parentObj.Get(), loading) << "still loading: not rebuilt";
    EXPECT_TRUE(loading->IsAlive());
    Complete(*view);
    Step(3);
    EXPECT_EQ(view->m_parentObj.Get(), loading) << "shown on the window layer";

    // Moved to the hidden-window layer: built once more, then left to load.
    loading->SetLayer(plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
    Step();
    plaf::GameObject* rebuilt = view->m_parentObj.Get();
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, loading);
    EXPECT_NE(view->m_FashionComponet->GetLoadId(FashionComponet::FashionPart::E_FP_Body), 0u) << "queued again";
    // The new model was never completed, so it counts as loading and further frames leave it
    // alone; otherwise it would be rebuilt each frame.
    Step(5);
    EXPECT_EQ(view->m_parentObj.Get(), rebuilt);
    // The old holder is gone, not left beside the new one.
    EXPECT_EQ(view->GetGameObject()->ChildCount(), 1u);
}

// The limit is strict: 59.5 + 0.5 lands on 60 and is still valid, and another 0.01 expires it.
// Both steps are exact in binary, so the sum meets the limit without rounding. The driver's steps
// are in seconds, unlike the frame counts passed to the fixture's Step.
TEST(CharacterUIModelDataTest, ARecordExpiresAfterExactly60Seconds) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    driver.Step(1);
    CharacterUIModelData record;
    record._time = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    driver.Step(59.5);
    EXPECT_FALSE(record.Expire());
    driver.Step(0.5);
    EXPECT_FALSE(record.Expire()) << "exactly 60 s";
    driver.Step(0.01);
    EXPECT_TRUE(record.Expire());
}

} // namespace
} // namespace windowmodelstest
