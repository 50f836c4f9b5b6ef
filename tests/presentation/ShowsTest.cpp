// The world event's dragon and the offline shop's stall, called as the event manager and the
// player shop manager call them, with bundles written by the fixture generator: the flight
// of the effect and of the model on the stepped clock (its stop, the hero's id, a refused
// effect, a reused dragon), and the stall's dressing, its layers and the buy window a tap
// opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemRows.h"
#include "features/items/cells/ItemCells.h"
#include "features/trade/playershop/PlayerShopBuyView.h"
#include "features/trade/playershop/PlayerShopClasses.h"
#include "fixtures/BundleTrees.h"
#include "platform/Colliders.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Messages.h"
#include "platform/ui/Widget.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/shows/ClientShow_FireDragonFly.h"
#include "presentation/shows/OfflinePlayerShopShow.h"
#include "presentation/window_models/WindowModels.h"
#include "resources/AssetBundleRefHolder.h"
#include "ui/FormParamter.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/UICharacterData.h"
#include "world/Hero.h"
#include "world/OfflinePlayerShopData.h"
#include "world/WorldItem.h"

namespace showstest {
namespace {

using nlohmann::json;
using fixturegen::Node;
using IMP = FashionComponet::ItemModelPart;

// Both ids fall in the 100 to 200 range that the fixture's BundleDir row maps to "Creature/", and
// both have a ResourceModel row. Only dragon_01 gets a bundle in the constructor, so 151 resolves
// to a file name but has nothing to load.
constexpr uint32_t kDragonModel = 150, kNoBundleModel = 151;
constexpr uint32_t kCls = 2;
// The chest goes through three tables: item 701 has equip model 301, 301 is
// Models/chest_01.prefab, and the 300 to 399 range gives "Equip/", hence "Equip/chest_01". The
// wing and the pet get no rows here; the stall test expects their ids, as text, for the resource.
constexpr uint32_t kChest = 701, kChestModel = 301, kWing = 720, kGuardPet = 730;
constexpr uint32_t kOwner = 4242;

// Builds one component entry for a fixture Node. Fields left out become an empty object, not null.
json Comp(const std::string& cls, json fields = json::object()) { return json{{"class", cls}, {"fields", fields}}; }

bool Near(const plaf::Vector3& a, const plaf::Vector3& b, float eps = 1e-3f) { return (a - b).Magnitude() <= eps; }

// A piece of the owner's recorded equipment, as the appearance text makes it.
class ShopItem : public RuleItem, public WorldItem {
public:
    // Only the type id differs between pieces. The prototype is looked up in DBMgr at each call,
    // so the fixture's tables must be loaded before a piece is asked for it; the other getters
    // give null, zero or none.
    explicit ShopItem(uint32_t type) : mType(type) {}
    uint32_t GetItemTypeID() const override { return mType; }
    const ItemPrototype* GetItemProto() const override { return DBMgr::Instance().tblItemPrototype->GetEntry(mType); }
    const ItemEquipPrototype* GetEquipProto() const override { return nullptr; }
    const RuleItemProp* GetRuleItemProp() const override { return nullptr; }
    uint32_t GetItemModelID() const override { return 0; }
    EquipWeaponType GetItemWeaponType() const override { return EquipWeaponType::none; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return {}; }
    uint32_t GetItemEquipForgeLevel() const override { return 0; }

private:
    uint32_t mType;
};

// Each test gets its own tables, effect pool, bundles and hero. The members are built first, then
// the constructor body fills the tables and writes the bundles, so a test body can create a dragon
// or a stall straight away.
class ShowsTest : public uitest::UiTest {
protected:
    ShowsTest() {
        // The buy window with its cells and turning item models.
        PlayerShopClasses::Register();
        ItemCells::Register();
        WindowModels::Register();
        // The default parts of career 2. An empty equipment slot falls back on these names, which
        // is where the "Equip/hand_c" and "Equip/chest_c" of the stall tests come from.
        json heroRow = {{"Career", kCls}, {"HeadName", "head_c"}, {"ChestName", "chest_c"}, {"HandName", "hand_c"},
                        {"LegName", "leg_c"}, {"FootName", "foot_c"}, {"Hair", 0}};
        // The names written as bundle keys below have to match what these rows yield: model 150 is
        // Models/dragon_01.prefab in the "Creature/" range, so its bundle is "Creature/dragon_01".
        // Changing a range or a file name here means changing the key there.
        morerows::LoadGenerated(
            db, {"system_tables.layout", "resources.layout", "items.layout", "item_kinds.layout", "levels.layout",
                 "creatures.layout", "wings.layout"},
            {{"BundleDir", json::array({{{"minid", 100}, {"maxid", 200}, {"dir", "Creature/"}},
                                        {{"minid", 300}, {"maxid", 399}, {"dir", "Equip/"}}})},
             {"ResourceModel", json::array({{{"Id", kDragonModel}, {"strFile", "Models/dragon_01.prefab"}},
                                            {{"Id", kNoBundleModel}, {"strFile", "Models/dragon_09.prefab"}},
                                            {{"Id", kChestModel}, {"strFile", "Models/chest_01.prefab"}}})},
             {"ItemPrototype", json::array({{{"itemTypeID", kChest}, {"itemClass", 2}, {"itemSubClass", 3}}})},
             {"ItemEquipPrototype",
              json::array({{{"itemTypeID", kChest}, {"itemModel", {kChestModel, kChestModel, kChestModel, kChestModel}}}})},
             {"HeroCreateInfo", json::array({heroRow})}});
        root = plaf::GameObject::Create("Root");
        scope = std::make_unique<effecttest::EffectLoaderScope>(*root);
        // The dragon's flight effect is deliberately not in this list. A test that wants it to
        // load calls WriteFlightEffect first; the test of an effect that never arrives depends on
        // its absence.
        effecttest::WriteEffects({"filler"});
        json bundles = json::object();
        // The dragon: its clip player on the instance, its collider one level below.
        bundles["Creature/dragon_01"] = fixturegen::SingleAssetBundle(
            "dragon_01", Node("dragon_01", json::array({Comp("Animation", {{"clips", json::array({json{{"name", "Fly"}, {"length", 2}}})}})}),
                              json::array({Node("body", json::array({Comp("BoxCollider")}))})));
        // The stall's body is merged on this skeleton, and the tests take a non-null Skeleton() as
        // the sign that the merge is done.
        bundles["Role/skeleton"] =
            fixturegen::SingleAssetBundle("skeleton", Node("skeleton", json::array(), json::array({Node("Bip01")})));
        // One bundle for each default part of heroRow, plus the worn chest piece. A new part name
        // in the tables needs an entry here as well.
        for (const char* part : {"head_c", "chest_c", "hand_c", "leg_c", "foot_c", "chest_01"})
            bundles[std::string("Equip/") + part] = fixturegen::SingleAssetBundle(part, Node(part));
        effecttest::WriteBundles(bundles);
        // The hero is a singleton shared by the whole test program, so it is reset before use. It
        // then gets an id, because the dragon moves only while the hero has one.
        Hero::ResetInstanceForTests();
        Hero::Instance().SetGuid(ObjGUID::MakeGuid(1, 10, 1));
    }
    ~ShowsTest() override {
        plaf::GameObject::DestroyImmediate(root);
        scope.reset();
        // Keeps this test's hero id from reaching the next test.
        Hero::ResetInstanceForTests();
    }

    static void WriteFlightEffect() { effecttest::WriteEffects({ClientShow_FireDragonFly::kFlightEffect}); }

    // A dragon as the event manager takes one: Init, the stop callback, active; then the
    // flight's values.
    ClientShow_FireDragonFly* Dragon(const plaf::Vector3& forward, float speed, float duration) {
        plaf::GameObject* object = plaf::GameObject::Create("Dragon");
        auto* dragon = object->AddComponent<ClientShow_FireDragonFly>();
        // Init has to come before anything is loaded: it leaves the dragon with its m_root, under
        // which the effect and the model are hung.
        dragon->Init();
        // Plays the manager's part at the end of a flight: count it, hide the dragon, then Unload
        // what it carried. The lambda keeps the raw dragon pointer and the fixture, so it may run
        // only while both exist.
        dragon->m_onStop = [this, dragon] {
            ++stops;
            dragon->GetGameObject()->SetActive(false);
            dragon->Unload();
        };
        object->SetActive(true);
        // This stores the start point but does not move the dragon there. A dragon whose effect
        // never arrives is still at the origin after 3 s; {5, 20, 5} is first seen once the flight
        // has begun.
        dragon->SetMoveData(forward, {5, 20, 5}, speed, duration);
        return dragon;
    }

    // A shop record of the owner: a chest piece, a wing and a guard pet worn.
    static OfflinePlayerShopData Record(const std::string& shopName) {
        OfflinePlayerShopData data;
        data.m_playerUID = kOwner;
        data.m_shopName = shopName;
        data.m_playername = "Ann";
        data.m_pos = {3, 0, -4};
        data.m_dir = {0, 90, 0};
        data.m_career = kCls;
        data.m_characterEquipment = std::make_shared<UICharacterData>(kCls, "");
        // The list is indexed by the numeric value of ItemModelPart. Three slots are filled and
        // the rest stay as UICharacterData made them, which lets the stall test see both worn and
        // default parts.
        auto& worn = data.m_characterEquipment->m_equipList;
        worn[static_cast<size_t>(IMP::Armorclass)] = std::make_shared<ShopItem>(kChest);
        worn[static_cast<size_t>(IMP::Wing)] = std::make_shared<ShopItem>(kWing);
        worn[static_cast<size_t>(IMP::Pet_Guard)] = std::make_shared<ShopItem>(kGuardPet);
        return data;
    }

    static int Layer(const char* name) { return plaf::LayerMask::NameToLayer(name); }
    // Every object of the stall on that layer.
    static bool AllOn(plaf::GameObject& object, int layer) {
        // Checks the object itself, then each child in depth, and gives up at the first one on
        // another layer. A single forgotten grandchild is therefore enough to fail.
        if (object.Layer() != layer) return false;
        for (size_t i = 0; i < object.ChildCount(); ++i)
            if (!AllOn(*object.Child(i), layer)) return false;
        return true;
    }

    // Members are destroyed in reverse order, so the registry scope outlives the DataManager and
    // the DBMgr declared after it.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    plaf::GameObject* root = nullptr;
    // Built in the constructor body because it needs root. It owns the pool that the tests reach
    // as scope->pool.
    std::unique_ptr<effecttest::EffectLoaderScope> scope;
    // Raised only by the callback that Dragon() sets, so it tells a flight that was stopped once
    // from one stopped twice or not at all.
    int stops = 0;
};

// --- the dragon ---

TEST_F(ShowsTest, TheFlightEffectFliesItsLineOnlyWhileTheHeroHasAnIdAndStopsAfterItsTime) {
    WriteFlightEffect();
    ClientShow_FireDragonFly* dragon = Dragon({1, 0, 0}, 6, 2);
    ASSERT_NE(dragon->m_root.Get(), nullptr);
    EXPECT_EQ(dragon->m_root->Name(), "model");
    dragon->ReloadSFX();
    // Ids begin at 0, so 0 is a valid effect and -1 means none. Code that tested the key for truth
    // would lose the first effect of a run.
    EXPECT_EQ(dragon->m_sfxKey, 0) << "the run's first effect";
    // ReloadSFX only asks for the effect. The flight begins when the pool reports it placed, which
    // takes a frame.
    Step(1);
    ASSERT_TRUE(dragon->m_canMove) << "the pool placed the effect";
    EffectProxy* effect = scope->pool->GetEffectById(0);
    ASSERT_NE(effect, nullptr);
    // Hung below m_root, the effect is carried along by the dragon's own movement.
    EXPECT_EQ(effect->GetGameObject()->Parent(), dragon->m_root.Get());
    const plaf::Vector3 start = dragon->GetTransform().Position();
    EXPECT_TRUE(Near(start, {5, 20, 5}));
    StepSeconds(0.5);
    // Half a second at speed 6 is 3 units, so x goes from 5 to about 8 while z keeps its start
    // value.
    EXPECT_NEAR(dragon->GetTransform().Position().x, 5 + 6 * 0.5f, 0.05f);
    EXPECT_NEAR(dragon->GetTransform().Position().z, 5, 1e-3f);

    // Between maps the hero has no id: the dragon waits where it is.
    Hero::Instance().SetGuid(ObjGUID{});
    const plaf::Vector3 held = dragon->GetTransform().Position();
    StepSeconds(0.5);
    EXPECT_TRUE(Near(dragon->GetTransform().Position(), held));
    Hero::Instance().SetGuid(ObjGUID::MakeGuid(1, 10, 1));

    // The timer goes on while the dragon waits for the hero's id. Here 0.5 s of flight and 0.5 s
    // of waiting have passed, 1 s of the 2; the next 1.1 s bring it to 2.1 s and past the stop.
    EXPECT_EQ(stops, 0);
    StepSeconds(1.1);
    EXPECT_EQ(stops, 1) << "stopped once, 2 s after the start";
    EXPECT_FALSE(dragon->m_canMove);
    EXPECT_EQ(dragon->m_sfxKey, -1) << "the manager's Unload removed effect 0";
    EXPECT_EQ(effecttest::LiveCount(ClientShow_FireDragonFly::kFlightEffect), 0u);
}

TEST_F(ShowsTest, AFlightEffectThatNeverArrivesNeverStartsTheFlight) {
    // Its template cannot be loaded: the pool drops the effect without a call back.
    ClientShow_FireDragonFly* dragon = Dragon({0, 0, 1}, 6, 2);
    dragon->ReloadSFX();
    // An id is handed out at once, before the load is known to fail. A key other than -1 therefore
    // does not mean that the effect exists.
    EXPECT_NE(dragon->m_sfxKey, -1);
    // Longer than the 2 s flight, so a timer started by the request rather than by the arrival
    // would have fired by now.
    StepSeconds(3);
    EXPECT_FALSE(dragon->m_canMove);
    EXPECT_EQ(stops, 0) << "no flight, no timed stop";
    EXPECT_TRUE(Near(dragon->GetTransform().Position(), {0, 0, 0}));

    // Refused (no pool): no id, and Unload removes nothing.
    WriteFlightEffect();
    // The effect can be loaded from here on, which leaves the destroyed pool as the only cause of
    // the refusal.
    plaf::GameObject::DestroyImmediate(scope->pool);
    dragon->ReloadSFX();
    // The refusal overwrites the id of the earlier request, so no stale key is left for Unload to
    // remove.
    EXPECT_EQ(dragon->m_sfxKey, -1);
    StepSeconds(1);
    EXPECT_FALSE(dragon->m_canMove);
    dragon->Unload();
    EXPECT_EQ(dragon->m_sfxKey, -1);
}

TEST_F(ShowsTest, TheModelFliesLoopingItsClipWithoutItsColliderAndIsGivenBackByUnload) {
    ClientShow_FireDragonFly* dragon = Dragon({0, 0, 1}, 4, 10);
    // Takes the model's path through the tables and the bundle loader instead of the effect pool,
    // but the arrival starts the flight in the same way.
    dragon->ReloadModel(kDragonModel);
    Step(2);
    ASSERT_TRUE(dragon->m_canMove);
    AssetBundleRefHolder* holder = dragon->m_bundleHolder.Get();
    ASSERT_NE(holder, nullptr);
    plaf::GameObject* instance = holder->AssetInsGameObject.Get();
    ASSERT_NE(instance, nullptr);
    plaf::Animation* clips = dragon->m_animation.Get();
    ASSERT_NE(clips, nullptr);
    // The clip is 2 s long and the flight 10 s, so without looping the dragon would freeze after
    // the first pass.
    EXPECT_EQ(clips->wrapMode, plaf::WrapMode::Loop);
    EXPECT_TRUE(clips->IsPlaying("Fly"));
    EXPECT_EQ(clips->LastFadeLength(), 0);
    // The collider sits on the child "body", not on the instance's top object, so it has to be
    // searched for in depth; true includes inactive objects.
    auto* collider = instance->GetComponentInChildren<plaf::BoxCollider>(true);
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->Enabled());

    // The collider is read again after this call, which relies on the instance outliving Unload.
    // Its collider has to be switched back on, or the next user of the instance would get it
    // disabled.
    dragon->Unload();
    EXPECT_TRUE(collider->Enabled()) << "the instance goes back to its bundle as it came";
    EXPECT_EQ(dragon->m_bundleHolder.Get(), nullptr);
    EXPECT_EQ(dragon->m_animation.Get(), nullptr);
    EXPECT_FALSE(dragon->m_canMove);

    // A model without a bundle never starts the flight.
    dragon->ReloadModel(kNoBundleModel);
    StepSeconds(1);
    EXPECT_FALSE(dragon->m_canMove);
}

TEST_F(ShowsTest, StopCancelsThePendingStopOfAnEarlierFlight) {
    WriteFlightEffect();
    ClientShow_FireDragonFly* dragon = Dragon({1, 0, 0}, 1, 3);
    dragon->ReloadSFX();
    Step(1);
    ASSERT_TRUE(dragon->m_canMove);
    StepSeconds(1);
    // Stop runs the callback within the call, so the count is checked without a step in between.
    dragon->Stop();  // the event ends early: its timed stop is still 2 s away
    EXPECT_EQ(stops, 1);

    // The pooled dragon flies again for 3 s.
    dragon->Init();
    dragon->GetGameObject()->SetActive(true);
    // m_onStop is not set again for this flight. That the count later reaches 2 shows that Init,
    // Stop and Unload leave the callback in place.
    dragon->SetMoveData({1, 0, 0}, {0, 0, 0}, 1, 3);
    dragon->ReloadSFX();
    Step(1);
    ASSERT_TRUE(dragon->m_canMove);
    // The first flight's timer would have fired about 2 s into this one, so 2.5 s is past the old
    // stop and short of the new one at 3 s. The 0.6 s below then crosses it.
    StepSeconds(2.5);
    EXPECT_TRUE(dragon->m_canMove) << "the first flight's timer does not stop the second";
    EXPECT_EQ(stops, 1);
    StepSeconds(0.6);
    EXPECT_EQ(stops, 2);
}

TEST_F(ShowsTest, ALoadSupersededByAnotherFlightIsGivenBack) {
    WriteFlightEffect();
    ClientShow_FireDragonFly* dragon = Dragon({1, 0, 0}, 1, 5);
    dragon->ReloadModel(kDragonModel);
    // Both loads are now under way and only the latest request may take effect. The flight has to
    // start from the effect, and the model must neither be kept nor hung below the root when it
    // arrives.
    dragon->ReloadSFX();  // before the model arrives
    Step(2);
    ASSERT_TRUE(dragon->m_canMove);
    EXPECT_EQ(dragon->m_bundleHolder.Get(), nullptr) << "the model's late arrival is dropped";
    EXPECT_EQ(dragon->m_root->GetComponentInChildren<plaf::Animation>(true), nullptr);
}

// --- the stall ---

TEST_F(ShowsTest, TheStallIsDressedFromSlotsOneToFifteenAndShownOncePartsHaveLoaded) {
    plaf::GameObject* object = plaf::GameObject::Create("Stall");
    auto* stall = object->AddComponent<OfflinePlayerShopShow>();
    const int before = object->Layer();
    stall->LoadFromShopData(Record("Bazaar"));
    EXPECT_EQ(stall->UID, kOwner);
    // The record holds only the low part of the id; the full guid is made from it and later
    // identifies the owner to the buy window.
    EXPECT_EQ(stall->objGUID, ObjGUID::GetGuidFromLowGuid4Player(kOwner));
    EXPECT_EQ(stall->shopName(), "Bazaar");
    EXPECT_EQ(stall->OfflinePlayerName(), "Ann");
    EXPECT_TRUE(Near(stall->Pos(), {3, 0, -4}));
    EXPECT_TRUE(Near(object->GetTransform().LocalPosition(), {3, 0, -4}));
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, 90, 1e-2f);
    ASSERT_NE(stall->m_root.Get(), nullptr);
    EXPECT_EQ(stall->m_root->Name(), "root");
    FashionComponet* fashion = stall->m_fashion.Get();
    ASSERT_NE(fashion, nullptr);
    // A stall has no unit behind it, so the fashion component has to dress it without a
    // controller.
    EXPECT_EQ(fashion->playerController(), nullptr);
    // While a body part loads, its name stands in waitRes; the reuse test reads it from res after
    // the load. The wing and the pet have their res set at once.
    EXPECT_EQ(fashion->Part(IMP::Armorclass).waitRes, "Equip/chest_01");
    EXPECT_EQ(fashion->Part(IMP::Gloveclass).waitRes, "Equip/hand_c") << "an empty slot wears the default part";
    EXPECT_EQ(fashion->Part(IMP::Wing).res, std::to_string(kWing));
    EXPECT_EQ(fashion->Part(IMP::Pet_Guard).res, std::to_string(kGuardPet));
    EXPECT_FALSE(stall->m_isVisible);
    // The stall starts out with m_isVisible false, so hiding it without force is no change and its
    // layer is left alone until it is shown.
    EXPECT_EQ(object->Layer(), before) << "hidden while it loads";

    // Several frames, because the parts and the skeleton have to load before the body can be
    // merged and the stall shown.
    Step(6);
    ASSERT_NE(fashion->Skeleton(), nullptr) << "the body merged";
    EXPECT_TRUE(stall->m_isVisible);
    EXPECT_TRUE(AllOn(*object, Layer("PlayerLayer")));
    presentation::AnimationComponent* animation = stall->m_animtionComp.Get();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetCurState(), STATE_ID::ACTION_STATE_IDLE);
    EXPECT_TRUE(animation->GetActionState(presentation::AnimationComponent::ActionState::SafeArea));
}

TEST_F(ShowsTest, SetIsVisibleActsOnAChangeOrWhenForced) {
    plaf::GameObject* object = plaf::GameObject::Create("Stall");
    // No shop data is loaded here: SetIsVisible has to work on a bare stall, before it has a root
    // or a model.
    auto* stall = object->AddComponent<OfflinePlayerShopShow>();
    plaf::GameObject* part = plaf::GameObject::Create("part", object);
    const int before = object->Layer();
    stall->SetIsVisible(false, false);
    EXPECT_EQ(object->Layer(), before) << "a hidden stall hidden again: nothing changes";
    EXPECT_EQ(part->Layer(), before);
    stall->SetIsVisible(false, true);
    EXPECT_TRUE(AllOn(*object, Layer("UnActiveGUILayer")));
    stall->SetIsVisible(true, false);
    EXPECT_TRUE(AllOn(*object, Layer("PlayerLayer")));
    // Puts the child on a different layer by hand, so that a call which applies the layer again
    // can be told from one that does nothing.
    part->SetLayer(0);
    stall->SetIsVisible(true, false);
    EXPECT_EQ(part->Layer(), 0) << "shown again without force: nothing changes";
    stall->SetIsVisible(true, true);
    EXPECT_EQ(part->Layer(), Layer("PlayerLayer")) << "forced: the layer is applied again";
}

TEST_F(ShowsTest, AReusedStallKeepsItsRootAndComponentsAndIsDressedAgain) {
    plaf::GameObject* object = plaf::GameObject::Create("Stall");
    auto* stall = object->AddComponent<OfflinePlayerShopShow>();
    stall->LoadFromShopData(Record("Bazaar"));
    Step(6);
    plaf::GameObject* rootObject = stall->m_root.Get();
    FashionComponet* fashion = stall->m_fashion.Get();
    presentation::AnimationComponent* animation = stall->m_animtionComp.Get();
    ASSERT_NE(fashion->Skeleton(), nullptr);

    stall->UnLoad();
    // UnLoad comes first and the hiding after it, with no force: the stall was visible, so this
    // counts as a change and also clears m_isVisible for the next load.
    stall->SetIsVisible(false, false);  // pooled by the manager
    Step(1);
    EXPECT_EQ(fashion->Skeleton(), nullptr) << "the model is unloaded";
    EXPECT_EQ(stall->m_root.Get(), rootObject);

    OfflinePlayerShopData next = Record("Corner");
    // Null equipment has to be accepted and treated as all slots empty, which gives the default
    // chest part instead of chest_01.
    next.m_characterEquipment = nullptr;  // a record whose appearance was never read
    stall->LoadFromShopData(next);
    Step(6);
    EXPECT_EQ(stall->m_root.Get(), rootObject);
    EXPECT_EQ(stall->m_fashion.Get(), fashion);
    EXPECT_EQ(stall->m_animtionComp.Get(), animation);
    // Loading again must reuse the component. A second one on the same root would dress the stall
    // twice.
    EXPECT_EQ(rootObject->GetComponents<FashionComponet>().size(), 1u);
    EXPECT_EQ(fashion->Part(IMP::Armorclass).res, "Equip/chest_c") << "dressed again, in the default parts";
    EXPECT_NE(fashion->Skeleton(), nullptr);
    EXPECT_TRUE(stall->m_isVisible) << "shown again once the new pass has loaded";
    EXPECT_EQ(stall->shopName(), "Corner");
}

TEST_F(ShowsTest, ATapOpensTheBuyViewWithTheOwnersIdAndTheShopName) {
    plaf::GameObject* object = plaf::GameObject::Create("Stall");
    auto* stall = object->AddComponent<OfflinePlayerShopShow>();
    stall->LoadFromShopData(Record("Bazaar"));
    // The tap arrives as a message by name, so renaming the stall's OnClick breaks this without a
    // compile error.
    plaf::SendMessage(object, "OnClick", {});
    Step(1);
    PlayerShopBuyView* view = nullptr;
    // The entries may hold null or closed forms, so both are skipped before the name is compared.
    // A form with the right name but another class gives a null view and fails the assert below.
    for (CodeShare::Form* form : Main().Entries())
        if (form && !form->IsClosed() && form->GetGameObject()->Name() == OfflinePlayerShopShow::kBuyView)
            view = dynamic_cast<PlayerShopBuyView*>(form);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objGUID, ObjGUID::GetGuidFromLowGuid4Player(kOwner));
    // The owner is offline, so the window gets an id and a shop name but no player object.
    EXPECT_EQ(view->player, nullptr);
    EXPECT_EQ(view->ShopName->Text(), "Bazaar");
}

} // namespace
} // namespace showstest
