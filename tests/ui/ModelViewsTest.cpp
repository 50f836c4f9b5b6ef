// Models in windows: the views by resource id (normal and angel) loading through the asset
// loader into their holder, framed to a widget and turned by dragging, and the character
// view driving the model assembly through the presentation port.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AppModule.h"
#include "app/MPEventArgs.h"
#include "data/ports/ItemPort.h"
#include "fixtures/BundleTrees.h"
#include "platform/Bundle.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Renderer.h"
#include "platform/ui/Widget.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/SetRenderQueue.h"
#include "ui/ModelScene.h"
#include "ui/UISfxClip.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/PresentationPort.h"
#include "ui/widgets/PanelWithMouse.h"
#include "ui/widgets/UIAngel3DModl.h"
#include "ui/widgets/UICharacter3DModel.h"
#include "ui/widgets/UINormal3DModel.h"

namespace uitest {
namespace {

using nlohmann::json;
using fixturegen::Node;

// Notes calls as text in the order they come, so a test can check that the animation is
// initialised again before a state is entered.
class TestAnimationComponent : public UiAnimationComponent {
public:
    std::vector<std::string> calls;
    bool ReInit() override {
        calls.push_back("ReInit");
        return true;
    }
    void EnterState(int32_t state, const std::string&, bool, float) override {
        calls.push_back("EnterState " + std::to_string(state));
    }
};

// Takes the place of the model assembly: it stores what the view sets and loads nothing.
// Completion is up to the test, which calls m_CallbackAll itself when the parts are meant to be
// ready.
class TestFashion : public UiFashionComponet {
public:
    std::map<int32_t, uint32_t> parts;  // attach type -> item type id
    std::map<int32_t, const RuleItem*> forge;
    uint32_t fashionCls = 0;
    int loads = 0;
    int* destroyedCalls = nullptr;  // outlives the component, which goes with its holder
    LocatableController* controller = nullptr;
    UiAnimationComponent* loadedWith = nullptr;

    // A part that was not set gives 0, the same answer as a part that was set to nothing.
    uint32_t GetLoadId(int part) const override {
        auto it = parts.find(part);
        return it == parts.end() ? 0 : it->second;
    }
    void ConfigureComponent(LocatableController* c) override { controller = c; }
    void SetFashionCls(uint32_t cls) override { fashionCls = cls; }
    // An entry is made even for a load id of 0, so the size of the map tells how many parts the
    // view has gone through, empty ones included.
    void SetModlePart(int32_t part, uint32_t loadID, uint32_t, uint32_t) override { parts[part] = loadID; }
    // Keeps the bare pointer for comparison only; the item belongs to the character data.
    void SetPartForgeLv(int32_t part, const RuleItem* equip, bool) override { forge[part] = equip; }
    void LoadModleParts(UiAnimationComponent* animation) override {
        ++loads;
        loadedWith = animation;
    }
    // Counts through a pointer into the test, since a counter inside the component would be gone
    // when the test reads it. Without a pointer the call is ignored.
    void DestoryAll() override {
        if (destroyedCalls) ++*destroyedCalls;
    }
    void SetPlayerController(LocatableController* c) override { controller = c; }
    LocatableController* playerController() const override { return controller; }
};

// Only the type id matters to the view tests, so the prototypes and the properties are null.
class TestItem : public RuleItem {
public:
    explicit TestItem(uint32_t type) : mType(type) {}
    uint32_t GetItemTypeID() const override { return mType; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    const ItemEquipPrototype* GetEquipProto() const override { return nullptr; }
    const RuleItemProp* GetRuleItemProp() const override { return nullptr; }

private:
    uint32_t mType;
};

// A model template: an animation with `clips`, a body renderer and a particle effect.
json ModelTree(const std::string& name, json clips, json rootExtra = json::array()) {
    // The animation does not start on its own, so a clip found playing in a test was started by
    // the view.
    json components = json::array({json{{"class", "Animation"},
                                        {"fields", {{"clips", std::move(clips)}, {"playAutomatically", false}}}}});
    // Extra components such as a collider go on the root, behind the animation.
    for (auto& c : rootExtra) components.push_back(c);
    // The tests look up "body" and "fx" by name. One has a plain renderer and the other a particle
    // system, so effect clipping can be checked on the one and its absence on the other.
    return Node(name, components,
                json::array({Node("body", json::array({json{{"class", "Renderer"}, {"fields", {{"materials", {"skin"}}}}}})),
                             Node("fx", json::array({json{{"class", "ParticleSystem"},
                                                          {"fields", {{"materials", {"glow"}}}}}}))}));
}

// Adds four creature models and recording port functions to the scene. The tests ask a view for a
// resource id, step frames until the load is through, and then look at the model and at the
// recorded calls.
class ModelViewTest : public ModelScene {
protected:
    void SetUp() override {
        MakeFolder("modelviews");
        AppModule::Uninstall();
        json clips = json::array({{{"name", "Stand"}, {"length", 1}}, {{"name", "Run"}, {"length", 1}}});
        // The lengths matter to the angel test: "idle2" lasts one second, after which "idle" has
        // to follow.
        json angelClips = json::array({{{"name", "idle2"}, {"length", 1}}, {{"name", "idle"}, {"length", 2}}});
        json capsule = json::array({json{{"class", "CapsuleCollider"}, {"fields", {{"height", 0.5}, {"radius", 0.2}}}}});
        Bundle("Creature/monster_a", ModelTree("monster_a", clips));
        Bundle("Creature/monster_b", ModelTree("monster_b", clips));
        Bundle("Creature/small_pet", ModelTree("small_pet", clips, capsule));
        Bundle("Creature/angel", ModelTree("angel", angelClips));
        // Ids from 30000 to 39999 map to the folder "Creature/", so 30001 with "monster_a.prefab"
        // leads to "Creature/monster_a", the bundle written above. The last two columns are the
        // default effects and the scale of the holder; only 30001 has values that stand out,
        // "head:fx_glow" and 1.5.
        LoadTables({{"auto_bundle_dir", {{30000, 39999, "Creature/"}}},
                    {"auto_resource_model",
                     {{30001, "monster_a.prefab", 0, "head:fx_glow", 1.5},
                      {30002, "monster_b.prefab", 0, "", 1},
                      {30003, "small_pet.prefab", 0, "", 1},
                      {30004, "angel.prefab", 0, "", 1}}}});
        MakeRoot();

        // The ports are shared by the whole process and these functions capture the fixture, so
        // TearDown has to clear them before the fixture goes.
        auto& port = PresentationPort::Get();
        port.PlayEffect = [this](const std::string& name, plaf::GameObject* target, bool, const plaf::Vector3&,
                                 const plaf::Quaternion&, const plaf::Vector3&, bool) {
            played.push_back(name + "@" + (target ? target->Name() : "none"));
            // The effect id is the number of effects played so far: the first gets 1, which the
            // release test expects back in `removed`.
            return static_cast<int64_t>(played.size());
        };
        port.RemoveEffect = [this](int64_t id) { removed.push_back(id); };
        port.AddDefaultSfx = [this](const std::string& text, plaf::GameObject& obj) { defaults.push_back(text + "@" + obj.Name()); };
        port.AddFashionComponet = [](plaf::GameObject& holder) -> UiFashionComponet* { return holder.AddComponent<TestFashion>(); };
        port.AddAnimationComponent = [](plaf::GameObject& holder) -> UiAnimationComponent* {
            return holder.AddComponent<TestAnimationComponent>();
        };
        ItemPort::Get().MakeAppearenceItem = [](uint32_t type, uint32_t, bool) -> std::shared_ptr<const RuleItem> {
            // Type 0 makes no item, which gives the tests an equipment entry that is read but
            // leaves its place empty.
            if (type == 0) return nullptr;
            return std::make_shared<TestItem>(type);
        };
    }
    void TearDown() override {
        // The scene is taken down while the port functions are still set, so a view letting go of
        // its model can still call them.
        ModelScene::TearDown();
        PresentationPort::Get().Clear();
        HeroPort::Get().Clear();
        ItemPort::Get().Clear();
    }
    // The views' holders and the models in them.
    static std::vector<plaf::GameObject*> Children(plaf::GameObject& go) {
        std::vector<plaf::GameObject*> out;
        for (size_t i = 0; i < go.ChildCount(); ++i) out.push_back(go.Child(i));
        return out;
    }

    std::vector<std::string> played, defaults;
    std::vector<int64_t> removed;
};

// Two scales are at work: the holder takes 1.5 from the resource table, while the model inside it
// takes the factor that fits it to the display size.
TEST_F(ModelViewTest, AModelLoadsIntoItsHolderFramedToTheWidget) {
    auto* view = AddView<UINormal3DModel>();
    std::vector<plaf::GameObject*> completions;
    view->m_loadComplete = [&](plaf::GameObject* model) { completions.push_back(model); };
    view->ResetModel(30001, 0, 0);
    view->ResetModel(30001, 0, 0);  // the same id while loading: the callback with nothing
    ASSERT_EQ(completions, (std::vector<plaf::GameObject*>{nullptr}));
    // The load latency is one frame here, so three frames are enough for the model to arrive. The
    // second completion is the model; the first was the null of the repeated request, and the open
    // count of 1 shows that it started no second load.
    Step(3);
    ASSERT_EQ(completions.size(), 2u);
    plaf::GameObject* model = completions[1];
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Name(), "monster_a");
    EXPECT_EQ(model->Parent(), view->m_parentObj.Get());
    EXPECT_EQ(view->m_parentObj->Name(), "Model");
    EXPECT_EQ(view->m_parentObj->GetTransform().LocalScale(), (plaf::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(view->mCurModelId(), 30001u);
    EXPECT_EQ(view->m_modelPath, "Creature/monster_a");
    EXPECT_EQ(plaf::AssetBundle::OpenCount(ResourcePath::PersistentPath() + "Creature/monster_a.plaf3d"), 1);

    // Facing the window, standing, on the window layer, its effects clipped, picture mode on.
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 180, 1e-3);
    auto* anim = model->GetComponent<plaf::Animation>();
    EXPECT_TRUE(anim->IsPlaying("Stand"));
    EXPECT_EQ(anim->defaultClip, "Stand");
    EXPECT_EQ(model->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
    EXPECT_EQ(model->FindChild("fx")->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
    EXPECT_TRUE(model->FindChild("fx")->GetComponent<UISfxClip>());
    EXPECT_FALSE(model->FindChild("body")->GetComponent<UISfxClip>());
    EXPECT_TRUE(model->FindChild("body")->GetComponent<plaf::Renderer>()->Materials()[0]->IsKeywordEnabled("_PICMODE_ON"));
    EXPECT_EQ(defaults, (std::vector<std::string>{"head:fx_glow@monster_a"}));
    // The view's render-queue keeper has collected the model's particles and meshes.
    auto* keeper = view->GetGameObject()->GetComponent<SetRenderQueue>();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->m_type, SetRenderQueue::MESHES_AND_PARTICLES);
    ASSERT_EQ(keeper->ps.size(), 1u);
    EXPECT_EQ(keeper->ps[0].Get(), model->FindChild("fx")->GetComponent<plaf::ParticleSystem>());
    // No widget: 250 units for the display height of 2.
    EXPECT_EQ(model->GetTransform().LocalScale(), (plaf::Vector3{125, 125, 125}));
    // Dragging turns the model itself, not the holder around it.
    EXPECT_EQ(view->m_PanelWithMouse->target.Get(), model);
}

TEST_F(ModelViewTest, ARequestDuringAPendingLoadShowsOnlyTheNewModel) {
    // With three frames of latency the first load is still pending when the second request comes
    // one frame later.
    plaf::AssetBundle::SetLoadLatencyFrames(3);
    auto* view = AddView<UINormal3DModel>();
    std::vector<std::string> shown;
    view->m_loadComplete = [&](plaf::GameObject* model) { shown.push_back(model ? model->Name() : "none"); };
    view->ResetModel(30001, 0, 0);
    Step();
    view->ResetModel(30002, 0, 0);
    Step(8);
    // The result of the overtaken load does not reach the callback. The checks below make sure it
    // leaves nothing behind either: one holder with one model in it.
    EXPECT_EQ(shown, (std::vector<std::string>{"monster_b"}));
    auto children = Children(*view->GetGameObject());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(Children(*children[0]).size(), 1u);
    EXPECT_EQ(Children(*children[0])[0]->Name(), "monster_b");
}

TEST_F(ModelViewTest, AnEmptyRequestReleasesTheModelItsEffectAndItsBundle) {
    auto* view = AddView<UINormal3DModel>();
    plaf::GameObject* model = nullptr;
    view->m_loadComplete = [&](plaf::GameObject* m) { model = m; };
    // There is no model to attach to yet, so the view keeps the name and plays the effect once the
    // model has arrived.
    view->setModelEspecialEffect("fx_wings");  // waits for the model
    view->ResetModel(30001, 0, 0);
    Step(3);
    ASSERT_TRUE(model);
    EXPECT_EQ(played, (std::vector<std::string>{"fx_wings@monster_a"}));
    EXPECT_EQ(view->m_EffectId, 1);
    EXPECT_EQ(rm->GetAssetBundleRef("Creature/monster_a")->Ref, 1);

    // A Ref turns false when its object is destroyed, so it can tell a model returned to its pool
    // from a destroyed one. A bare pointer could not.
    plaf::Ref<plaf::GameObject> released = model;
    auto* body = model->FindChild("body")->GetComponent<plaf::Renderer>();
    // Id 0 asks for nothing and undoes the whole display: the effect is removed by its id, the
    // bundle's count drops from 1 to 0, and picture mode is switched off so the pooled model does
    // not carry it to its next user.
    view->ResetModel(0, 0, 0);
    EXPECT_EQ(removed, (std::vector<int64_t>{1}));
    EXPECT_EQ(view->m_EffectId, -1);
    EXPECT_EQ(view->m_protoId, 0u);
    EXPECT_FALSE(view->m_modelObj);
    EXPECT_EQ(rm->GetAssetBundleRef("Creature/monster_a")->Ref, 0);
    EXPECT_FALSE(body->Materials()[0]->IsKeywordEnabled("_PICMODE_ON"));
    ASSERT_TRUE(released);  // back in its pool, no longer under the view
    EXPECT_FALSE(released->IsChildOf(view->GetGameObject()));
    ASSERT_TRUE(view->m_parentObj);  // an empty holder
    EXPECT_EQ(view->m_parentObj->ChildCount(), 0u);

    // Cleared so that only a new completion can set it. The same id must load again after its
    // release, not pass for the model already shown.
    model = nullptr;
    view->ResetModel(30001, 0, 0);
    Step(3);
    EXPECT_TRUE(model);
}

TEST_F(ModelViewTest, TheDisplaySizeAndHeightComeFromTheWidgetAndTheCollider) {
    auto* view = AddView<UINormal3DModel>();
    view->GetTransform().SetLocalPosition({0, -300, 0});
    view->m_Widget = plaf::GameObject::Create("Frame", root)->AddComponent<plaf::Sprite>();
    // A widget without a size falls back to the display size of 250. The capsule is only 0.5 high
    // and is raised to the threshold of 2, hence 250 / 2 = 125.
    view->m_Widget->width = 0;
    view->m_Widget->height = 0;
    view->m_bAutoReposBySize = true;
    plaf::GameObject* model = nullptr;
    view->m_loadComplete = [&](plaf::GameObject* m) { model = m; };
    view->ResetModel(30003, 0, 0);  // capsule 0.5 high, radius 0.2
    Step(3);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetTransform().LocalPosition(), (plaf::Vector3{0, 225, 0}));
    EXPECT_EQ(model->GetTransform().LocalScale(), (plaf::Vector3{125, 125, 125}));  // 250 over 2

    // A height of its own wins over the collider; a widget gives its larger side.
    view->m_Widget->width = 400;
    view->m_Widget->height = 300;
    // The requested height of 4 replaces the collider's, and the larger side of 400 by 300 is
    // used: 400 / 4 = 100.
    view->ResetModel(30001, 4, 0);
    Step(3);
    EXPECT_EQ(model->GetTransform().LocalScale(), (plaf::Vector3{100, 100, 100}));
    view->ResetModel(30003, 0, 0);
    Step(3);
    EXPECT_EQ(model->GetTransform().LocalScale(), (plaf::Vector3{200, 200, 200}));  // 400 over the threshold 2
}

TEST_F(ModelViewTest, DraggingTurnsTheModelAndTheStoredAngleWrapsAt36000) {
    auto* view = AddView<UINormal3DModel>();
    view->ResetModel(30001, 0, 0);
    Step(3);
    PanelWithMouse* rotator = view->m_PanelWithMouse.Get();
    plaf::GameObject* model = view->m_modelObj.Get();
    ASSERT_TRUE(rotator && model);
    // Dragging to the right lowers the angle: 30 units take the model from 180 to 150 degrees. The
    // opposite drag brings the stored angle back to 0 before the long series.
    rotator->OnDrag({30, 0});
    EXPECT_FLOAT_EQ(rotator->fRotateAngles, -30);
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 150, 1e-2);
    rotator->OnDrag({-30, 0});
    // 359 drags of -100 add up to 35900, just below the limit. The next reaches 36000 and is
    // stored as 0; that is exactly 100 full turns, so the model does not jump.
    for (int i = 0; i < 359; ++i) rotator->OnDrag({-100, 0});
    EXPECT_FLOAT_EQ(rotator->fRotateAngles, 35900);
    rotator->OnDrag({-100, 0});
    EXPECT_FLOAT_EQ(rotator->fRotateAngles, 0);  // 36000 degrees turned
    // The tolerance is wider than elsewhere because the rotation is the result of several hundred
    // small float steps.
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 180, 0.5);
    view->GetGameObject()->SetActive(false);  // facing the window again
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 180, 1e-3);
}

TEST_F(ModelViewTest, TheAngelDropsAPendingHolderAndPlaysItsIdlePair) {
    plaf::AssetBundle::SetLoadLatencyFrames(3);
    auto* view = AddView<UIAngel3DModl>();
    EXPECT_EQ(view->GetTransform().LocalPosition().z, 500);
    std::vector<std::string> shown;
    view->m_loadComplete = [&](plaf::GameObject* model) { shown.push_back(model->Name()); };
    view->ResetModel(30001, 0);
    Step();
    view->ResetModel(30004, 0);  // the first holder goes while its load is pending
    // Eight frames are about 0.27 seconds, enough for the load but well inside the one second of
    // "idle2", which must still be playing below.
    Step(8);
    EXPECT_EQ(shown, (std::vector<std::string>{"angel"}));
    // The holder of the dropped request is gone, so the angel's own is the only child.
    EXPECT_EQ(view->GetGameObject()->ChildCount(), 1u);
    auto* anim = view->m_modelObj->GetComponent<plaf::Animation>();
    EXPECT_TRUE(anim->IsPlaying("idle2"));
    // 40 frames at 1/30 second are about 1.33 seconds, so "idle2" has run out and the second clip
    // of the pair is playing.
    Step(40);  // past the 1 s of idle2
    EXPECT_TRUE(anim->IsPlaying("idle"));
    view->ResetModel(30004, 0);  // the same model: the pair again, nothing loaded
    EXPECT_TRUE(anim->IsPlaying("idle2"));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ModelViewTest, CharacterEquipmentEntriesLandAtSlotPlusOne) {
    // Entries: slot, item type, forge level, extra flag. Slot 0 is the top (attach type 1);
    // an entry whose type makes no item is still read whole; slot 15 lies past the last entry.
    UICharacterData data(3, "0,5001,2,0,4,0,0,1,15,6001,0,0,1,5002,3,1");
    EXPECT_EQ(data.cls, 3u);
    EXPECT_EQ(data.GetEquipPartItemID(ItemEquipAttachType::Topclass), 5001u);
    // 5002 comes last in the text, behind an entry that made no item and one that was skipped. It
    // is found at its place only if both were read over their full four fields.
    EXPECT_EQ(data.GetEquipPartItemID(ItemEquipAttachType::Armorclass), 5002u);
    EXPECT_EQ(data.GetEquipPartItemID(ItemEquipAttachType::None), 0u);
    EXPECT_EQ(data.GetEquipPartItemID(ItemEquipAttachType::Weapon), 0u);
    EXPECT_TRUE(log.Contains("UICharacterData: equipment slot 15 is out of range, skipped"));
    for (size_t i = 0; i < UICharacterData::kEquipCount; ++i) {
        if (i != 1 && i != 2) {
            EXPECT_FALSE(data.m_equipList[i]) << i;
        }
    }
}

// The base SetUp has to run first, because the view gets its fashion component through the port as
// soon as it is added. The cast gives null if another type was created, so the tests check
// `fashion` before using it.
class CharacterViewTest : public ModelViewTest {
protected:
    void SetUp() override {
        ModelViewTest::SetUp();
        view = AddView<UICharacter3DModel>("CharacterView");
        view->m_mouseAnglesCallback = [this] { calls.push_back("angles"); };
        view->m_animationCallback = [this] { calls.push_back("animation"); };
        fashion = dynamic_cast<TestFashion*>(view->m_FashionComponet.Get());
    }
    UICharacter3DModel* view = nullptr;
    TestFashion* fashion = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CharacterViewTest, OneRequestBuildsEveryPartAndTwoReportsTurnTheHolderOnce) {
    ASSERT_TRUE(fashion);
    EXPECT_TRUE(fashion->m_ShowInUI);
    plaf::GameObject* holder = view->m_fashionObj.Get();
    EXPECT_EQ(holder->GetTransform().LocalScale(), (plaf::Vector3{310, 310, 310}));
    view->SetCharacterModelData(std::make_shared<UICharacterData>(2, "0,5001,1,0"), 1);
    EXPECT_EQ(fashion->fashionCls, 2u);
    // All 16 parts are set in one request, the empty ones with 0, so parts of an earlier character
    // cannot remain. The size is checked before the lines below, since operator[] on a map would
    // add missing entries.
    EXPECT_EQ(fashion->parts.size(), 16u);
    EXPECT_EQ(fashion->parts[1], 5001u);
    EXPECT_EQ(fashion->parts[0] + fashion->parts[2] + fashion->parts[15], 0u);
    // Compares pointers: the forge level is set from the very item that the character data holds.
    EXPECT_EQ(fashion->forge[1], view->mUICharacterData->GetEquipByAttachType(ItemEquipAttachType::Topclass));
    EXPECT_EQ(fashion->loads, 1);
    EXPECT_EQ(fashion->loadedWith, view->m_AnimationComponent.Get());

    // The assembly reports twice, and the test plays both reports by hand. The first one turns the
    // holder to face the window at 180 degrees.
    fashion->m_CallbackAll();  // the body parts
    EXPECT_NEAR(holder->GetTransform().LocalEulerAngles().y, 180, 1e-3);
    // A drag of -40 adds 40 degrees. The second report must keep the resulting 220 and not turn
    // the holder back to 180.
    view->m_PanelWithMouse->OnDrag({-40, 0});  // the player turns it
    fashion->m_CallbackAll();  // the other parts
    EXPECT_NEAR(holder->GetTransform().LocalEulerAngles().y, 220, 1e-2);
    // Both reports run both callbacks, the angles before the animation, and restart the animation;
    // only the turning is limited to the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"angles", "animation", "angles", "animation"}));
    auto* animation = dynamic_cast<TestAnimationComponent*>(view->m_AnimationComponent.Get());
    EXPECT_EQ(animation->calls, (std::vector<std::string>{"ReInit", "EnterState 1", "ReInit", "EnterState 1"}));
    EXPECT_EQ(view->m_PanelWithMouse->target.Get(), holder);
    EXPECT_EQ(holder->GetTransform().LocalScale(), (plaf::Vector3{310, 310, 310}));  // no widget: 310 over 1
    EXPECT_EQ(holder->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
}

TEST_F(CharacterViewTest, EquipmentChangesOfTheBoundPlayerRebuildTheModel) {
    ASSERT_TRUE(fashion);
    // An invented address that is only compared and passed on. Nothing may read through it, which
    // is why PlayerGuidOf below ignores its argument.
    auto* controller = reinterpret_cast<LocatableController*>(0x1000);
    HeroPort::Get().Controller = [controller] { return controller; };
    HeroPort::Get().PlayerGuidOf = [](LocatableController&) { return ObjGUID(77); };
    view->SetCharacterModelData(std::make_shared<UICharacterData>(1, ""), 0);
    // The event is queued and delivered by the bus update inside Step(). The guid already matches,
    // but the view is not bound to a player, so the count stays at the one load from the request.
    bus->AddNewEventSafe(MPEventArgs(MPETypes::ReloadEffectEquip, 77));
    Step();
    EXPECT_EQ(fashion->loads, 1);  // not bound yet
    // Binding takes the controller from the port and hands it to the fashion component. From here
    // on events for guid 77 rebuild the model and those for 78 are ignored.
    view->IsHero(true);
    EXPECT_EQ(fashion->controller, controller);
    bus->AddNewEventSafe(MPEventArgs(MPETypes::ReloadEffectEquip, 78));  // another player
    Step();
    EXPECT_EQ(fashion->loads, 1);
    bus->AddNewEventSafe(MPEventArgs(MPETypes::ReloadEffectEquip, 77));
    Step();
    EXPECT_EQ(fashion->loads, 2);
    view->IsHero(false);
    EXPECT_EQ(fashion->controller, nullptr);
}

TEST_F(CharacterViewTest, DisablingDropsTheModelAndEnablingStartsAnEmptyOne) {
    ASSERT_TRUE(fashion);
    view->SetCharacterModelData(std::make_shared<UICharacterData>(1, ""), 0);
    // A Ref, so that the test can see the holder destroyed after the view has let go of it.
    plaf::Ref<plaf::GameObject> holder = view->m_fashionObj;
    int destroyedCalls = 0;
    fashion->destroyedCalls = &destroyedCalls;
    view->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(destroyedCalls, 1);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(view->m_PanelWithMouse);
    view->GetGameObject()->SetActive(true);
    // Enabling creates a new component; the fixture's `fashion` still points to the destroyed one
    // and must not be used from here on.
    auto* fresh = dynamic_cast<TestFashion*>(view->m_FashionComponet.Get());
    ASSERT_TRUE(fresh);
    EXPECT_NE(view->m_fashionObj.Get(), nullptr);
    EXPECT_EQ(fresh->loads, 0);  // the window has to ask again
    EXPECT_TRUE(view->m_PanelWithMouse);
}

} // namespace
} // namespace uitest
