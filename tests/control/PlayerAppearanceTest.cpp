// A player's look on the model assembly: the assembled model's parts, the
// race prototype model with its hand weapons (bundles written by the test), the suit
// effect's thresholds, the walk-only rule, flight, the all-parts reports and the queued
// extra parts.
#include <gtest/gtest.h>

#include "control/PlayerControllerFixture.h"
#include "data/GameConfig.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/records/ItemSuitManager.h"
#include "platform/Mesh.h"
#include "platform/Transform.h"
#include "presentation/appearance/FashionComponet.h"
#include "resources/AssetBundleRefHolder.h"
#include "world/PlayerTestSupport.h"
#include "world/BarePlates.h"

namespace {

using nlohmann::json;
using AT = ItemEquipAttachType;
using Extra = FashionComponet::FashionPart;
using Part = FashionComponet::ItemModelPart;

// Spawns players from create packets, writes their equipment straight into the player record and
// then asks the controller to rebuild or refresh the look. The path under test runs from
// `m_allEquipItems` and the prototype through `ReloadPrototype` to the part records in
// `FashionComponet`, the model under `prototGo`, the weapon holders and the animation prefix.
// Since `Equip` notifies nobody, a change shows only after an explicit reload or refresh call.
// Several tests plant a marker such as 99 or "kept" first, so that an untouched value can be told
// from a rewritten one.
constexpr uint32_t kRaceModel = 170;       // bones "zuoshou" and "youshou"
constexpr uint32_t kBonelessModel = 171;   // no bones
constexpr uint32_t kSwordModel = 180, kBladeModel = 181;
constexpr uint32_t kSuitSfx[] = {190, 191, 192};
constexpr uint32_t kRaceProto = 40, kBonelessProto = 41;
constexpr uint32_t kSword = 600, kBlade = 601, kNoModelWeapon = 602;
constexpr uint32_t kBoots = 500;
constexpr int32_t kRunShoesLevel = 7;

// Supplies two race models, with and without hand bones, and two weapon models as real bundles on
// disk, together with the table rows that lead to them.
class PlayerAppearanceTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        // The 10 is the type used by `Spawn` in both the id and the property body, so spawned
        // players get a `PlayerController`.
        ControllerClasses::Register(10, ControllerClassOf<PlayerController>("PlayerController"));
        using restest::Node;
        auto bundle = [this](const std::string& path, const std::string& asset, json root) {
            WritePersistentBundle(path, restest::BundleSpec(json::array({restest::TemplateAsset(asset, std::move(root))})));
        };
        // The hands sit under "Bip", so the weapon test finds them at "Bip/zuoshou" and
        // "Bip/youshou".
        json hands = Node("Bip", json::array(), json::array({Node("zuoshou"), Node("youshou")}));
        // The single clip lets a test see that the animation component took its clips from this
        // model.
        json body = Node("Body", json::array({restest::Comp("Animation", {{"clips", json::array({{{"name", "idle"}, {"length", 1}}})}})}));
        bundle("Creature/race_01", "race_01", Node("Race", json::array(), json::array({hands, body})));
        bundle("Creature/race_02", "race_02", Node("Boneless"));
        bundle("Creature/sword_01", "sword_01", Node("Sword"));
        bundle("Creature/blade_01", "blade_01", Node("Blade"));
        // Maps an item's `ActionType` to the prefix of its animation names: 2 gives "sword_", 3
        // gives "blade_", and 0 serves a player without a weapon.
        GameConfig::Instance().WeaponActionTypes = {{0, "bare_"}, {2, "sword_"}, {3, "blade_"}};
        // The suit manager is a singleton, so a fresh value keeps suits loaded by another test out
        // of this one. `TearDown` repeats it for whatever runs next.
        ItemSuitManager::Instance() = ItemSuitManager();
    }
    void TearDown() override {
        GameConfig::Instance().WeaponActionTypes.clear();
        ItemSuitManager::Instance() = ItemSuitManager();
        PlayerControllerTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   json& texts) override {
        // The base must add its tables first, because `RowsOf` below appends to tables such as
        // "ResourceModel" and "CharPrototype".
        PlayerControllerTest::AddTables(layouts, tables, texts);
        layouts.push_back("item_kinds.layout");
        layouts.push_back("item_side.layout");
        json& models = fixtures::RowsOf(tables, "ResourceModel");
        models.push_back({{"Id", kRaceModel}, {"strFile", "Models/race_01.prefab"}, {"defaultScale", 1}});
        models.push_back({{"Id", kBonelessModel}, {"strFile", "Models/race_02.prefab"}, {"defaultScale", 1}});
        models.push_back({{"Id", kSwordModel}, {"strFile", "Models/sword_01.prefab"}, {"defaultScale", 1}});
        models.push_back({{"Id", kBladeModel}, {"strFile", "Models/blade_01.prefab"}, {"defaultScale", 1}});
        for (uint32_t i = 0; i < 3; ++i)
            models.push_back({{"Id", kSuitSfx[i]}, {"strFile", "Effects/sfx_suit_" + std::to_string(i) + ".prefab"}});
        json& protos = fixtures::RowsOf(tables, "CharPrototype");
        protos.push_back({{"charTypeId", kRaceProto}, {"charRace", 1}, {"modelId", kRaceModel}});
        protos.push_back({{"charTypeId", kBonelessProto}, {"charRace", 1}, {"modelId", kBonelessModel}});
        json& weapons = fixtures::RowsOf(tables, "ItemEquipPrototype");
        weapons.push_back({{"itemTypeID", kSword}, {"ActionType", 2}, {"itemModel", {kSwordModel}}});
        weapons.push_back({{"itemTypeID", kBlade}, {"ActionType", 3}, {"itemModel", {kBladeModel}}});
        weapons.push_back({{"itemTypeID", kNoModelWeapon}, {"ActionType", 2}, {"itemModel", json::array()}});
        json& values = fixtures::RowsOf(tables, "GlobalValue");
        // These rows feed the rule tests: 98 holds the boots level for running, 117 lists career 3
        // as exempt from it, and 291 holds the value at which the wing changes colour.
        values.push_back({{"Id", 98}, {"value", kRunShoesLevel}});
        values.push_back({{"Id", 117}, {"u32Vals", {3}}});
        values.push_back({{"Id", 291}, {"value", 100}});
        // The boots alone complete their suit.
        fixtures::RowsOf(tables, "ItemEquipSuit")
            .push_back({{"pieceSetID", 1}, {"itemTypeID", {kBoots}}, {"numOfSets", 1}, {"StrengLevel", {5, 10, 15}},
                        {"effects", {kSuitSfx[0], kSuitSfx[1], kSuitSfx[2]}}});
    }

    PlayerController* Spawn(uint32_t uid) {
        worldwire::BodyWriter block;
        block.PropertyBody(10).LocatablePart({}).UnitPart({}).PlayerPart({});
        NetBuffer packet = worldtest::Packet(block);
        app->SpawnGameObject(Id(10, uid), packet);
        PlayerController* c = app->GetController<PlayerController>(Id(10, uid));
        return c;
    }
    static void Equip(PlayerController& c, AT type, uint32_t typeId, uint32_t forge = 0) {
        auto item = playertest::Item(typeId);
        item->forgeLevel = forge;
        // Attach types count from 1 and the array from 0, hence the subtraction. A type of 0 would
        // wrap to a huge index, so it must not be passed.
        c.player()->m_allEquipItems[static_cast<size_t>(type) - 1] = item;
    }
    static unitctrl::FakeAnimation* Animation(PlayerController& c) {
        return dynamic_cast<unitctrl::FakeAnimation*>(c.GetAnimationComponent());
    }
    // Shows a race prototype and lets its model and weapons arrive.
    void ShowRace(PlayerController& c, uint32_t proto) {
        // The prototype has to change before the reload, which reads it. The six steps then give
        // the model time to load and the weapons time to hang on its bones.
        c.player()->ChangePrototype(proto, c.Guid);
        c.ReloadPrototype();
        Steps(6);
    }
    // Keeps the calls that start with the prefix, in their original order: "state" keeps "state 1"
    // but not a call that has the word further on.
    static std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& prefix) {
        std::vector<std::string> kept;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0) kept.push_back(call);
        return kept;
    }
};

TEST_F(PlayerAppearanceTest, AnInvisiblePlayerIsNotRebuiltAVisibleOneIsAssembledOnce) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    Equip(*c, AT::Bootclass, kBoots);
    c->VisibleByPlayer(false);
    FashionComponet& fashion = *c->Fashion();
    // Reads the stored resource string of a part, which tells whether an assembly has filled it
    // in.
    const auto record = [&fashion](Part part) { return fashion.Part(part).res; };
    c->ReloadPrototype();
    // An empty record shows that the reload returned before it wrote the parts. A completed one
    // stores the player's guid here, as checked further down.
    EXPECT_EQ(record(Part::Mount), "");
    EXPECT_FALSE(fashion.doLoadingModlePart);

    c->VisibleByPlayer(true);
    Equip(*c, AT::Wing, kBoots);
    c->ReloadPrototype();
    EXPECT_EQ(record(Part::Wing), std::to_string(kBoots)) << "the records above the body keep the item ids";
    // A slot without an item is recorded as "0", not as an empty string, so it differs from a part
    // that was never written.
    EXPECT_EQ(record(Part::Pet_Guard), "0");
    EXPECT_EQ(record(Part::Mount), std::to_string(c->Guid.value));
    EXPECT_TRUE(c->IsFashionLoadComplete()) << "only the loading hooks count as loading";

    // A reload that went ahead would replace "kept" with the guid, so the marker's survival proves
    // that the request was dropped.
    fashion.mDefaultPartNames[static_cast<size_t>(Part::Mount)].res = "kept";
    fashion.doLoadingModlePart = true;
    c->ReloadPrototype();  // an assembly runs: dropped
    EXPECT_EQ(record(Part::Mount), "kept");
}

TEST_F(PlayerAppearanceTest, ARacePrototypeHangsItsWeaponsAndTakesTheRightHandsAction) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    // `Weapon` is the left hand and `WeaponR` the right: the sword must end under "zuoshou" and
    // the blade under "youshou". With different action types in the two hands, the prefix "blade_"
    // shows that the right one decides.
    Equip(*c, AT::Weapon, kSword);
    Equip(*c, AT::WeaponR, kBlade);
    // A planted mount id. It falls to 0 only if showing the race model clears the assembled one
    // with its mount.
    c->Fashion()->m_needLoadMountID = 99;
    ShowRace(*c, kRaceProto);
    EXPECT_EQ(c->Fashion()->m_needLoadMountID, 0u) << "the assembled model was taken down";
    ASSERT_TRUE(c->prototGo);
    EXPECT_EQ(Animation(*c)->mPreName, "blade_");
    EXPECT_EQ(Animation(*c)->state, STATE_ID::ACTION_STATE_IDLE);
    ASSERT_EQ(Animation(*c)->m_animations.size(), 1u);
    for (auto [bone, name] : {std::pair{"zuoshou", "sword_01"}, std::pair{"youshou", "blade_01"}}) {
        plaf::GameObject* hand = c->prototGo->FindByPath(std::string("Bip/") + bone);
        ASSERT_TRUE(hand && hand->ChildCount() == 1) << bone;
        plaf::GameObject* weapon = hand->Child(0);
        EXPECT_EQ(weapon->Name(), name);
        // The weapon ends at 0.32 although its model row has a default scale of 1, and it sits
        // exactly on the bone.
        EXPECT_EQ(weapon->GetTransform().LocalScale(), (plaf::Vector3{0.32f, 0.32f, 0.32f}));
        EXPECT_EQ(weapon->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 0}));
    }
    EXPECT_TRUE(c->m_WeaponAssetBundleRefHolderL && c->m_WeaponAssetBundleRefHolderR);

    // A second player with the same race model but empty hands covers the fallback: the prefix of
    // action type 0 and no weapon holders.
    PlayerController* bare = Spawn(3);
    ASSERT_TRUE(bare);
    ShowRace(*bare, kRaceProto);
    EXPECT_EQ(Animation(*bare)->mPreName, "bare_");
    EXPECT_FALSE(bare->m_WeaponAssetBundleRefHolderL || bare->m_WeaponAssetBundleRefHolderR);
}

// Without the bone the weapon shows nowhere and its holder stays for the next clearing; a
// weapon without models loads nothing for its hand but still gives its action.
TEST_F(PlayerAppearanceTest, WeaponsWithoutABoneOrAModel) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    Equip(*c, AT::Weapon, kSword);
    Equip(*c, AT::WeaponR, kNoModelWeapon);
    ShowRace(*c, kBonelessProto);
    ASSERT_TRUE(c->prototGo);
    // The left sword has a model but no bone to hang on. Its bundle is still loaded and held,
    // while the instance stays inactive so that it does not appear loose in the scene.
    AssetBundleRefHolder* holder = c->m_WeaponAssetBundleRefHolderL.Get();
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->AssetInsGameObject);
    EXPECT_FALSE(holder->AssetInsGameObject->ActiveSelf());
    EXPECT_FALSE(c->m_WeaponAssetBundleRefHolderR);
    EXPECT_EQ(Animation(*c)->mPreName, "sword_");

    // The holder is what a later clearing works on, so it must exist although nothing was shown.
    // The step lets the removal finish before the reference is checked.
    c->ClearWeaponL();
    Step();
    EXPECT_FALSE(c->m_WeaponAssetBundleRefHolderL);
    EXPECT_FALSE(holder ? c->prototGo->GetComponent<AssetBundleRefHolder>() == holder : false);
}

TEST_F(PlayerAppearanceTest, TheSuitEffectIsTheLastThresholdTheValueReaches) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    // `SetUp` left the manager empty, so the suit row must be loaded before a reload can find a
    // complete suit.
    ItemSuitManager::Instance().LoadSuitCfg();
    struct Case {
        uint32_t forge;
        std::string effect;
    };
    // The thresholds are 5, 10 and 15. 99 passes all of them and takes the third effect, and 15
    // does too because equality counts. 12 stops at 10 and takes the second, while 3 reaches none
    // and still gets the first.
    for (const Case& k : std::vector<Case>{{99, "sfx_suit_2"}, {15, "sfx_suit_2"}, {12, "sfx_suit_1"}, {3, "sfx_suit_0"}}) {
        Equip(*c, AT::Bootclass, kBoots, k.forge);
        // Effects of the previous case are dropped, so the list below holds just what this reload
        // started.
        ClearEffects();
        // A reload is ignored while an assembly is marked as running, so the mark of the previous
        // round must go first.
        c->Fashion()->doLoadingModlePart = false;
        c->ReloadPrototype();
        EXPECT_EQ(EffectsOn(*c), std::vector<std::string>{k.effect}) << k.forge;
        EXPECT_NE(c->m_suitSfxHandle, -1);
    }

    // The suit needs one piece, the boots. Emptying their slot breaks it, so the next reload must
    // remove the old effect and start none.
    c->player()->m_allEquipItems[static_cast<size_t>(AT::Bootclass) - 1] = nullptr;
    c->Fashion()->doLoadingModlePart = false;
    c->ReloadPrototype();
    EXPECT_EQ(c->m_suitSfxHandle, -1) << "the old effect is removed at each request";
    EXPECT_TRUE(EffectsOn(*c).empty());
}

TEST_F(PlayerAppearanceTest, BootsAtTheRunLevelLetThePlayerRun) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    auto& animation = *Animation(*c);
    using AS = AnimationComponent::ActionState;
    // Career 1 is not in the exempt list, so the level of the boots decides: 7 lets the player
    // run, 6 leaves only walking.
    c->player()->SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), 1);
    Equip(*c, AT::Bootclass, kBoots, kRunShoesLevel);
    c->ChangePlayerAnimShoesState();
    EXPECT_FALSE(animation.GetActionState(AS::WalkOnly));
    Equip(*c, AT::Bootclass, kBoots, kRunShoesLevel - 1);
    c->ChangePlayerAnimShoesState();
    EXPECT_TRUE(animation.GetActionState(AS::WalkOnly));
    // The boots remain at level 6. Only the career changes, so the lifted limit comes from the
    // exempt list.
    c->player()->SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), 3);
    c->ChangePlayerAnimShoesState();
    EXPECT_FALSE(animation.GetActionState(AS::WalkOnly)) << "an unlimited career";
}

TEST_F(PlayerAppearanceTest, FlightHidesTheWeaponsAndThePlateItsEndShowsOnlyThePlate) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    plaf::GameObject* plate = platetest::BarePlates::Make()->PlateOf(*c)->GetGameObject();
    c->SetFlyState(true);
    EXPECT_EQ(Animation(*c)->state, STATE_ID::ACTION_STATE_FLY);
    EXPECT_FALSE(c->Fashion()->mShowWeapon);
    // The plate is hidden by a zero scale, and the end of the flight brings it back by setting the
    // scale to 1.
    EXPECT_EQ(plate->GetTransform().LocalScale(), (plaf::Vector3{0, 0, 0}));
    // Set by hand, since the start of the flight cleared it. The check after the landing then
    // shows that ending a flight does not clear it again.
    c->Fashion()->mShowWeapon = true;
    c->SetFlyState(false);
    // Landing does not pick a new animation state: the player stays in the fly state until
    // something else changes it.
    EXPECT_EQ(Animation(*c)->state, STATE_ID::ACTION_STATE_FLY);
    EXPECT_TRUE(c->Fashion()->mShowWeapon) << "the end of the flight leaves the weapons";
    EXPECT_EQ(plate->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));
}

// The component may report twice for one assembly: each report runs every step.
TEST_F(PlayerAppearanceTest, TwoAllPartsReportsEndInIdleTwice) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    c->Fashion()->SetFashionCls(1);  // the create row names the default parts: they load
    c->ReloadPrototype();
    auto& animation = *Animation(*c);
    // The reload above has already driven the animation, so the counter and the call log are
    // cleared to count the two reports alone.
    animation.reinits = 0;
    moves.clear();
    // The first report moves the pending 9 into `nShapeShiftId` and sets the pending id to 0. The
    // second finds 0 and must leave the 9 in place.
    c->nPendingShapeShiftId = 9;
    c->Fashion()->m_CallbackAll();  // the body
    // Moves the player out of idle between the reports, so the second one has to bring idle back
    // itself.
    animation.state = STATE_ID::ACTION_STATE_RUN;
    c->Fashion()->m_CallbackAll();  // the attachments
    EXPECT_EQ(animation.reinits, 2);
    EXPECT_EQ(Only(moves, "state"), (std::vector<std::string>{"state 1", "state 1"}));
    EXPECT_EQ(c->nShapeShiftId, 9);
    EXPECT_EQ(c->nPendingShapeShiftId, 0);
    EXPECT_TRUE(c->IsFashionLoadComplete());
    EXPECT_TRUE(c->m_bNameVisible);
}

TEST_F(PlayerAppearanceTest, QueuedPartsMountRodAndWingColour) {
    PlayerController* c = Spawn(2);
    ASSERT_TRUE(c);
    FashionComponet& fashion = *c->Fashion();
    const plaf::Vector3 facing = c->DirectionReal();
    // Rod id 0 means no rod: the queue runs, but the player must not turn and no load id may
    // appear.
    c->SetFishRod(0, 0);
    fashion.StartAllLoad();
    EXPECT_EQ(c->DirectionReal(), facing);
    EXPECT_EQ(fashion.GetLoadId(Extra::E_FP_FishRod), 0u);
    c->SetFishRod(7, 0);
    fashion.StartAllLoad();
    EXPECT_EQ(fashion.GetLoadId(Extra::E_FP_FishRod), 7u) << "a world player's parts are recorded";
    EXPECT_FALSE(fashion.IsLoading());

    // Writes the mount into the player record by hand, so that `ResetMount` finds an active,
    // ridden mount to show.
    c->player()->pMountData.isActive = true;
    c->player()->pMountData.isRide = true;
    c->player()->pMountData.mountId = kMount;
    c->ResetMount(true);
    EXPECT_TRUE(c->IsMountInClient());
    // Separates the shown model from the recorded mount: a cutscene dismount clears this load id
    // but leaves the ride data alone, so the client still counts the player as mounted.
    fashion.m_needLoadMountID = 99;
    c->DisMountInCutScene();
    EXPECT_EQ(fashion.m_needLoadMountID, 0u) << "the mount model goes";
    EXPECT_TRUE(c->IsMountInClient()) << "the recorded mount stays until the server's word";

    c->ResetWeaponEffect(false);
    EXPECT_EQ(fashion.GetLoadId(Extra::E_FP_WeaponEffect), 0u);

    // Builds a bare wing and hands its renderer to the component directly, so the colour rule can
    // be tested without loading a wing model.
    plaf::GameObject* wing = plaf::GameObject::Create("wing", c->GetGameObject());
    auto* renderer = wing->AddComponent<plaf::MeshRenderer>();
    renderer->SetMaterial(std::make_shared<plaf::Material>("wing", "Character/Wing"));
    fashion.m_WingRenderer = plaf::Ref<plaf::Renderer>(renderer);
    // Row 291 sets the limit to 100: 99 leaves `_ColorAdd` at 0, and 100 switches it to 1.
    c->player()->SetS64Value(24, 99);
    c->ResetWingColor();
    EXPECT_EQ(renderer->GetMaterial()->GetFloat("_ColorAdd"), 0.0f);
    c->player()->SetS64Value(24, 100);
    c->ResetWingColor();
    EXPECT_EQ(renderer->GetMaterial()->GetFloat("_ColorAdd"), 1.0f) << "the threshold itself turns the wing";
}

} // namespace
