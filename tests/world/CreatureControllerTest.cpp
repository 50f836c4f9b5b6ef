// The creature controller through the registry on a stepped clock: its class, layer and
// model choice (the placeholder over the creature limit and the registry's switch back, the
// sprite model, the capsule-collider copies), the kinds that never turn, the instance boss's
// warning, the default effects, the tower circle with its band, the shape shifts with their
// one pending request and the effects restarted on the new model, the outline of the
// nearest interactive creature, plates and bubbles.
#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "data/ObjectDef.h"
#include "platform/Audio.h"
#include "platform/BuiltInArchive.h"
#include "platform/Colliders.h"
#include "platform/Layers.h"
#include "platform/OutlineHighlighter.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"
#include "features/guild/records/Gang.h"
#include "world/EffectInstance.h"
#include "world/SpriteRendererComponent.h"
#include "world/WorldHooks.h"

namespace creaturecontrollertest {

using nlohmann::json;
using ctrltest::Journal;
using creaturetest::CreatureFixture;
using creaturetest::Flags;
using creaturetest::Proto;

namespace {

// Keys of the CharPrototype rows that AddTables builds; Spawn takes one to choose the kind of
// creature.
constexpr uint32_t kNpc = 5001;
constexpr uint32_t kMonster = 5002;   // CanDeformEgg
constexpr uint32_t kTower = 5003;     // play type 5
constexpr uint32_t kBoss = 5005;      // an instance boss
constexpr uint32_t kEffects = 5006;   // default effects, one piece malformed
constexpr uint32_t kArmed = 5010;    // the knight model (a left hand only), fox weapons
constexpr uint32_t kCorpse = 5011;   // a fox dead model living 2 s
constexpr uint32_t kSprite = 5012;   // a 2D wolf
constexpr uint32_t kAlways = 5013;   // an NPC whose plate always shows
constexpr uint32_t kFlag = 5014;     // a battle-country flag
constexpr uint32_t kDoor = 5015;     // a battle-country door
constexpr uint32_t kKnightModel = 152;
// An item whose model id is 0, which makes the weapon fall back to the prototype's model. The wolf
// item below names a model and so overrides the prototype.
constexpr uint32_t kNoModelItem = 9001;
constexpr uint32_t kWolfItem = 9002;
constexpr uint32_t kBattleColor = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_BATTLE_COLOR);
constexpr uint32_t kDisplayInfo = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_DISPLAYINFO);

// AddTables supplies the prototypes, SetUp replaces the outgoing hooks with ones that append a
// line to `hooks`, and the tests spawn creatures and step the clock. Since creatures call the
// hooks while they are being spawned, a test that compares the whole list clears it first.
class CreatureControllerTest : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        // The model has a "zuoshou" node and no counterpart for the other side. The weapon test
        // needs exactly this gap.
        WritePersistentBundle("Creature/knight_01",
                              restest::BundleSpec(json::array({restest::TemplateAsset(
                                  "knight_01", restest::Node("Knight", json::array(), json::array({restest::Node("zuoshou")})))})));
        ControllerHooks::Get().AddUnitIcon = [this](LocatableController& c) {
            hooks.push_back("plate " + c.GetGameObject()->Name());
        };
        // Every effect gets the same handle 1, so a removal line cannot tell which effect went.
        UnitControllerHooks::Get().PlayEffectOn = [this](const std::string& name, plaf::GameObject& target, bool follow) {
            hooks.push_back("effect " + name + " on " + target.Name() + (follow ? " following" : ""));
            return int64_t{1};
        };
        WorldHooks::Get().RemoveEffect = [this](int64_t handle) { hooks.push_back("remove " + std::to_string(handle)); };
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        (void)texts;
        layouts.push_back("creatures.layout");
        layouts.push_back("item_kinds.layout");
        // The ResourceModel table is already in the list, so the knight row is appended to it
        // instead of adding a second table of that class.
        for (fixtures::TableValues& table : tables)
            if (table.cls == "ResourceModel")
                table.rows.push_back({{"Id", kKnightModel}, {"strFile", "Models/knight_01.prefab"}, {"defaultScale", 1}});
        tables.push_back({"GlobalValue", json::array({{{"Id", 135}, {"value", kArmed}}})});  // RefineMovieTime
        tables.push_back({"ItemEquipPrototype", json::array({{{"itemTypeID", kNoModelItem}, {"itemModel", json::array({0})}},
                                                              {{"itemTypeID", kWolfItem}, {"itemModel", {ctrltest::kWolfModel}}}})});
        // Proto's second argument makes the creature an NPC (0) or a monster (1), the third is its
        // model, with 0 for none. The optional object overrides single columns, so each row
        // differs from a plain creature only in what its test is about.
        tables.push_back({"CharPrototype",
                          json::array({Proto(kNpc, 0, ctrltest::kWolfModel),
                                       Proto(kMonster, 1, ctrltest::kWolfModel, {{"charFlags", Flags({"CanDeformEgg"})}}),
                                       Proto(kTower, 1, 0, {{"playType", 5}}),
                                       Proto(kBoss, 1, 0, {{"bossType", 1}}),
                                       Proto(kArmed, 1, kKnightModel, {{"weaponLModelId", ctrltest::kFoxModel},
                                                                       {"weaponRModelId", ctrltest::kFoxModel}}),
                                       Proto(kCorpse, 1, ctrltest::kWolfModel, {{"deadLoadModelId", ctrltest::kFoxModel},
                                                                               {"deadModelLifeTime", 2}}),
                                       Proto(kEffects, 1, 0, {{"defaultSfx", "NoRotation:fx_a|broken|NoRotation:fx_b:x|NoRotation:fx_c"}}),
                                       Proto(kSprite, 0, ctrltest::kWolfModel, {{"charFlags", Flags({"is2DModel"})}}),
                                       Proto(kAlways, 0, 0, {{"charFlags", Flags({"isShowUIAlways"})}}),
                                       Proto(kFlag, 1, 0, {{"playType", 15}}),
                                       Proto(kDoor, 1, 0, {{"playType", 16}})})});
    }
    // The shipped capsule-collider template, as the start-up loads it.
    void LoadCapsuleCollider() {
        // The path has to be set before the load, which reads the template from this archive.
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        CreatureController::LoadCapsuleColliderTemplate(*app);
        // A fatal assertion ends only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(app->mCapsuleCollider, nullptr);
    }
    // Raises `type` naming `nearest` and delivers it.
    void RaiseInteractive(MPETypes type, LocatableController* nearest) {
        // The argument is wrapped as a Ref to the base class LocatableController. std::any matches
        // exact types only, so a Ref to CreatureController would not unpack for a receiver that
        // expects this one. A null `nearest` means that no creature is in reach.
        bus.AddNewEvent(MPEventArgs(type, 0, {std::any(plaf::Ref<LocatableController>(nearest))}));
        Step();
    }
};

// A sprite model that journals what the controller asks of it.
std::string G(float v) {
    // "%g" drops trailing zeros, so the journal reads "scale 3 angle 90" and not "3.000000". Its
    // six significant digits fit easily into 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// `journal` must be set right after the component is added, since every override except GetLoadId
// writes through it without a check. The order of the lines is the order in which the controller
// calls.
class FakeSprite : public SpriteRendererComponent {
public:
    Journal* journal = nullptr;
    uint32_t GetLoadId(int) const override { return 0; }
    void ConfigureComponent(LocatableController& c) override { journal->push_back("sprite for " + c.GetGameObject()->Name()); }
    void ResetMeshTransform(float scale, float rotX) override {
        journal->push_back("sprite scale " + G(scale) + " angle " + G(rotX));
    }
    void SetWaitLoadPart(int32_t part, uint32_t id, uint32_t ext) override {
        journal->push_back("sprite part " + std::to_string(part) + " waits for " + std::to_string(id) + " " + std::to_string(ext));
    }
    void StartAllLoad() override { journal->push_back("sprite loads"); }
};

// An effect instance that counts its enables.
class CountingEffect : public EffectInstance {
public:
    // A restart is a switch off and on, so it shows as exactly one more enable.
    int enables = 0;

protected:
    void OnEnabled() override { ++enables; }
};

TEST_F(CreatureControllerTest, TheRegistryMakesACreatureControllerOnTheCreatureLayerWithItsModel) {
    CreatureController* npc = Spawn(7, kNpc);
    ASSERT_NE(npc, nullptr);
    // The name is the controller class followed by the uid; the hook lines identify creatures by
    // it.
    EXPECT_EQ(npc->GetGameObject()->Name(), "CreatureController7");
    EXPECT_EQ(npc->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("CreatureLayer"));
    ASSERT_NE(npc->m_Creature.Get(), nullptr);
    EXPECT_TRUE(npc->IsNPC());
    EXPECT_FALSE(npc->IsMonster());
    // -1 stands for no attack circle, the value AttackZoneSfx also gives when none is shown.
    EXPECT_EQ(npc->m_nSfxSpecialAttackZone, -1);
    // Checked before any step, so the plate is requested during the spawn and does not wait for
    // the model.
    EXPECT_EQ(hooks, (Journal{"plate CreatureController7"}));
    Steps(3);
    ASSERT_NE(npc->mModleParent.Get(), nullptr) << "the model loads in the first visible frame";
    EXPECT_EQ(npc->mModleParent->Name(), "wolf_01");

    CreatureController* monster = Spawn(8, kMonster);
    EXPECT_TRUE(monster->IsMonster());
    EXPECT_TRUE(monster->IsShowModle());
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "plate CreatureController8"), 0) << "only NPCs ask for a plate";
}

TEST_F(CreatureControllerTest, OverTheLimitAPlaceholderShowsUntilTheRegistrySwitchesBack) {
    // One more than the limit. These creatures lack CanDeformEgg, so they all keep their models
    // and only fill up the count. The uids 500 and 501 used below stay free as long as the limit
    // is under 499.
    for (uint32_t uid = 1; uid <= AppGame::mMaxCreatureCount + 1; ++uid) Spawn(uid, kNpc);
    CreatureController* egg = Spawn(500, kMonster);
    EXPECT_FALSE(egg->IsShowModle());
    // Id 0 shows that the wolf model was not even selected, as opposed to selected and still
    // loading.
    EXPECT_EQ(egg->m_ResourceModeId, 0u) << "no model chosen";
    CreatureController* npc = Spawn(501, kNpc);
    EXPECT_TRUE(npc->IsShowModle()) << "without CanDeformEgg the model is kept";

    // The limit plus three creatures exist at this point. Removing ten leaves seven below the
    // limit, clear of the border.
    for (uint32_t uid = 1; uid <= 10; ++uid) app->RemoveGameObject(Id(9, uid));
    // The switch back is the registry's work during its updates, so nothing is called on the
    // creature itself.
    Steps(16);
    EXPECT_TRUE(egg->IsShowModle());
    EXPECT_EQ(egg->m_ResourceModeId, ctrltest::kWolfModel);
    EXPECT_FALSE(egg->ReLoadModle()) << "nothing left to switch";
}

TEST_F(CreatureControllerTest, OverTheLimitThePlaceholderLoadsUnderNoRotationWithACapsuleCollider) {
    // The collider is a copy of the loaded template, so the template must be there before the
    // creature is spawned.
    LoadCapsuleCollider();
    // Supplies the placeholder's own bundle, which lets this test follow it into the scene. The
    // test above looks only at the choice of model.
    WritePersistentBundle("Creature/creature2d",
                          restest::BundleSpec(json::array({restest::TemplateAsset("creature2d", restest::Node("Egg"))})));
    for (uint32_t uid = 1; uid <= AppGame::mMaxCreatureCount + 1; ++uid) Spawn(uid, kNpc);
    CreatureController* egg = Spawn(500, kMonster);
    Steps(4);
    // The placeholder sits below NoRotation and not below the model holder.
    plaf::GameObject* placeholder = egg->GetGameObject()->FindByPath("NoRotation/creature2d");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(egg->mCreature2DInstance.Get(), placeholder);
    plaf::GameObject* capsule = placeholder->FindChild("capsulecollider");
    ASSERT_NE(capsule, nullptr);
    EXPECT_NE(capsule->GetComponent<plaf::CapsuleCollider>(), nullptr);
    // The copy is put on the creature layer too, as the creature's own object is.
    EXPECT_EQ(capsule->Layer(), plaf::LayerMask::NameToLayer("CreatureLayer"));

    for (uint32_t uid = 1; uid <= 10; ++uid) app->RemoveGameObject(Id(9, uid));
    Steps(16);
    EXPECT_TRUE(egg->IsShowModle());
    EXPECT_EQ(egg->GetGameObject()->FindByPath("NoRotation/creature2d"), nullptr) << "the placeholder goes";
}

TEST_F(CreatureControllerTest, MonstersGetACapsuleColliderUnderTheirHolderAndSpritesAskTheSpriteModel) {
    LoadCapsuleCollider();
    CreatureController* monster = Spawn(1, kMonster);
    // No step is taken before this check: the collider is attached during the spawn, independently
    // of the model's loading.
    EXPECT_NE(monster->GetGameObject()->FindByPath("MeshGo/capsulecollider"), nullptr);
    CreatureController* npc = Spawn(2, kNpc);
    EXPECT_EQ(npc->GetGameObject()->FindByPath("MeshGo/capsulecollider"), nullptr) << "NPCs get a plate instead";

    // Stands in for the factory of sprite components. The journal is handed over before the
    // component is returned, because the controller calls it straight away.
    ControllerHooks::Get().AddSpriteRendererComponent = [this](plaf::GameObject& go) {
        auto* sprite = go.AddComponent<FakeSprite>();
        sprite->journal = &hooks;
        return sprite;
    };
    hooks.clear();
    CreatureController* sprite = Spawn(3, kSprite);
    // The exact list also shows that this NPC asks for no plate. The scale is 2 * 1.5 = 3, and
    // part 0 waits for the model id of the prototype.
    EXPECT_EQ(hooks, (Journal{"sprite for CreatureController3", "sprite scale 3 angle 90", "sprite part 0 waits for 150 0",
                              "sprite loads"}))
        << "twice the resource scale 1.5";
    EXPECT_NE(sprite->pSpriteRendererComponent.Get(), nullptr);
    EXPECT_EQ(sprite->m_ResourceModeId, 0u) << "no 3D model is chosen";
    hooks.clear();
    // Configuring again repeats all four requests on the component that is already there; a second
    // one would draw the creature twice.
    sprite->ConfigComponent();
    EXPECT_EQ(sprite->GetGameObject()->GetComponents<FakeSprite>().size(), 1u) << "a second configuration keeps the one";
    EXPECT_EQ(hooks.size(), 4u);
}

TEST_F(CreatureControllerTest, PlatesAtOnceBubblesAndTowerKinds) {
    ControllerHooks::Get().ShowUnitIconByOp = [this](LocatableController& c) {
        hooks.push_back("show plate " + c.GetGameObject()->Name());
    };
    ControllerHooks::Get().PopMsgBox = [this](ObjGUID owner, const std::string& text, plaf::GameObject& go, float seconds,
                                              float height, float offsetY) {
        hooks.push_back("bubble " + std::to_string(owner.UID()) + " \"" + text + "\" over " + go.Name() + " for " +
                        Num(seconds) + " at " + Num(height) + " + " + Num(offsetY));
    };
    // This NPC has the isShowUIAlways flag, so it asks to show its plate at once. The ordinary NPC
    // spawned next does not.
    CreatureController* always = Spawn(1, kAlways);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "show plate CreatureController1"), 1);
    Spawn(2, kNpc);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "show plate CreatureController2"), 0);
    hooks.clear();
    // The duration is given in milliseconds and reaches the hook in seconds, 2500 as 2.5.
    always->ShowBubble("hello", 2500);
    EXPECT_EQ(hooks, (Journal{"bubble 1 \"hello\" over CreatureController1 for 2.5 at 2.7 + 0"}));

    CreatureController* flag = Spawn(3, kFlag);
    CreatureController* door = Spawn(4, kDoor);
    EXPECT_FALSE(flag->IsTowerType()) << "a flag without the hero's guild information";
    EXPECT_TRUE(door->IsTowerType());
    // The guild is set after the flag was spawned, and the answer changes without a new
    // configuration, so IsTowerType looks at the hero's guild on each call. The door does not
    // depend on it.
    Hero::Instance().m_gang = std::make_unique<Gang>();
    Hero::Instance().m_gang->m_selfGangInfo.mId = SIDUID(1, 77);
    EXPECT_TRUE(flag->IsTowerType());
}

TEST_F(CreatureControllerTest, TheNearestInteractiveCreatureIsOutlinedInGreenWithoutItsEffects) {
    CreatureController* c = Spawn(1, kNpc);
    CreatureController* other = Spawn(2, kNpc);
    // Lets the creatures settle before effects are hung below the holder, which the outline will
    // have to leave out.
    Steps(3);
    plaf::GameObject* holder = c->m_MeshObject.Get();
    ASSERT_NE(holder, nullptr);
    plaf::GameObject* shown = plaf::GameObject::Create("fx_shown");
    shown->SetParent(holder, false);
    shown->AddComponent<CountingEffect>();
    plaf::GameObject* hidden = plaf::GameObject::Create("fx_hidden");
    hidden->SetParent(holder, false);
    hidden->AddComponent<CountingEffect>();
    // Switched off after its component was added, so the search for effects has to include
    // inactive objects to find it.
    hidden->SetActive(false);

    // The highlighter is made on this first event, not at the spawn; `other` has none afterwards
    // although it received the same event.
    RaiseInteractive(MPETypes::NEW_LOCATABLE_INTERACTIVE, c);
    auto* highlighter = c->GetGameObject()->GetComponent<plaf::OutlineHighlighter>();
    ASSERT_NE(highlighter, nullptr);
    EXPECT_EQ(c->m_highlighter.Get(), highlighter);
    EXPECT_EQ(highlighter->filterMode, plaf::OutlineHighlighter::FilterMode::Exclude);
    ASSERT_EQ(highlighter->filterList.size(), 2u) << "inactive effects are left out too";
    EXPECT_EQ(highlighter->filterList[0].Get(), shown);
    EXPECT_EQ(highlighter->filterList[1].Get(), hidden);
    EXPECT_EQ(highlighter->ConstantColor(), (plaf::Vector4{0, 1, 0, 1}));
    EXPECT_TRUE(highlighter->IsConstantOn());
    // The dirty flag tells the renderer that the filter list and the colour have changed.
    EXPECT_TRUE(highlighter->TakeDirty());
    EXPECT_EQ(other->GetGameObject()->GetComponent<plaf::OutlineHighlighter>(), nullptr) << "another creature's event";

    // A refresh that names nobody switches the outline off but leaves the component in place.
    RaiseInteractive(MPETypes::REFRESH_LOCATABLE_INTERACTIVE, nullptr);
    EXPECT_FALSE(highlighter->IsConstantOn());
    RaiseInteractive(MPETypes::NEW_LOCATABLE_INTERACTIVE, other);
    EXPECT_FALSE(highlighter->IsConstantOn()) << "naming another creature changes nothing here";
    RaiseInteractive(MPETypes::NEW_LOCATABLE_INTERACTIVE, c);
    EXPECT_TRUE(highlighter->IsConstantOn());
    // Switching on again reuses the first highlighter. A second component would bring its own
    // filter list and colour.
    EXPECT_EQ(c->GetGameObject()->GetComponents<plaf::OutlineHighlighter>().size(), 1u);
}

TEST_F(CreatureControllerTest, KindsOfCreaturesAndTheirStartEffects) {
    // Play type 5 makes it a tower, a kind that keeps its direction; the plain NPC next to it may
    // turn.
    EXPECT_TRUE(Spawn(1, kTower)->m_bIsDirUnAltered);
    EXPECT_FALSE(Spawn(2, kNpc)->m_bIsDirUnAltered);
    hooks.clear();
    CreatureController* effects = Spawn(3, kEffects);
    // Of the four pieces split at '|', "broken" has no colon and "NoRotation:fx_b:x" has one too
    // many. Both are skipped without stopping the pieces after them, so fx_a and fx_c still play.
    EXPECT_EQ(hooks, (Journal{"effect fx_a on NoRotation following", "effect fx_c on NoRotation following"}));
    EXPECT_TRUE(effects->CanAttack(nullptr));
}

TEST_F(CreatureControllerTest, AnEnemyTowerShowsItsCircleWithinThirteenAndDropsItPastTheBand) {
    auto* heroUnit = SpawnUnit(10, 3, {20, 0, 0});
    // The distance is measured to this hero controller, while the side is read from the Hero
    // instance, so the test has to set up both.
    hero = heroUnit;
    CreatureController* tower = Spawn(1, kTower);
    // Colours 2 and 1 differ, which makes the tower an enemy; equal colours at the end of the test
    // make it friendly.
    tower->m_Creature->SetS32Value(kBattleColor, 2);
    Hero::Instance().SetS32Value(kBattleColor, 1);
    // Drops effects played by the spawns, so that the first entry below is the circle.
    played.clear();
    struct Case { float x; bool shown; };
    // The order matters, as each case starts from the state the last one left. The circle appears
    // at 13 itself, stays at 13.015 because leaving takes a little more distance than entering,
    // goes at 13.03 and returns at 12.
    for (Case c : {Case{14, false}, Case{13, true}, Case{13.015f, true}, Case{13.03f, false}, Case{12, true}}) {
        heroUnit->SetPositionReal({c.x, 0, 0});
        Step();
        EXPECT_EQ(tower->AttackZoneSfx() != -1, c.shown) << "at " << c.x;
    }
    // Fatal, because the lines below index the first entry.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played[0].name, "sfx_tongyong_yujing_yuanxing");
    // The circle is lifted a little off the ground.
    EXPECT_NEAR(played[0].position.y, 0.2f, 1e-4f);
    EXPECT_NEAR(played[0].scale.x, 1.2f, 1e-4f);

    // The last case left the hero at 12 with the circle shown, so only the change of colour can
    // remove it.
    Hero::Instance().SetS32Value(kBattleColor, 2);
    Step();
    EXPECT_EQ(tower->AttackZoneSfx(), -1) << "a friendly tower drops its circle";
}

TEST_F(CreatureControllerTest, ShapeShiftsKeepOnePendingRequestAndEndOnlyForTheirOwnId) {
    CreatureController* c = Spawn(1, kNpc);
    // This request starts at once. The three that follow meet a shift in progress, so they only
    // compete for the single pending place.
    c->ShapeShiftBegin(ctrltest::kFoxModel, false);
    EXPECT_TRUE(c->IsShapeShifting());
    c->ShapeShiftBegin(ctrltest::kWolfModel, false);
    c->ShapeShiftBegin(ctrltest::kFoxModel + 0, false);
    EXPECT_EQ(c->PendingShapeShiftId(), ctrltest::kFoxModel) << "a later request replaces the pending one";
    c->ShapeShiftBegin(ctrltest::kWolfModel, false);
    // Enough frames for the running fox shift to finish and the pending wolf shift to load after
    // it.
    Steps(8);
    EXPECT_EQ(c->ShapeShiftId(), ctrltest::kWolfModel);
    ASSERT_NE(c->mModleParent.Get(), nullptr);
    EXPECT_EQ(c->mModleParent->Name(), "wolf_01") << "the second request's model shows";
    EXPECT_FALSE(c->IsShapeShifting());

    // The prototype's model is the wolf, so a fox after the shift ends can only come from this
    // property.
    c->m_Creature->SetS32Value(kDisplayInfo, static_cast<int32_t>(ctrltest::kFoxModel));
    c->ShapeShiftEnd(ctrltest::kFoxModel);
    EXPECT_EQ(c->ShapeShiftId(), ctrltest::kWolfModel) << "another id does nothing";
    // Matches the current shift, so the id returns to 0 and the model is chosen again, this time
    // from the display info.
    c->ShapeShiftEnd(ctrltest::kWolfModel);
    EXPECT_EQ(c->ShapeShiftId(), 0u);
    Steps(3);
    EXPECT_EQ(c->mModleParent->Name(), "fox_01");
}

TEST_F(CreatureControllerTest, ANewModelRebindsTheAnimationAndRestartsTheEffectsOnIt) {
    CreatureController* c = Spawn(1, kNpc);
    Steps(3);
    // Taken as a baseline after the first model has loaded, which already counts as one or more.
    int reinits = AnimationOf(*c)->reinits;
    EXPECT_GE(reinits, 1);
    plaf::GameObject* fx = plaf::GameObject::Create("fx_buff");
    // The effect hangs on the controller's anchor, which changes with the model. It has to be
    // carried over or it would be lost with the old one.
    fx->SetParent(c->SFX_Point(), false);
    auto* effect = fx->AddComponent<CountingEffect>();
    // Adding the component may already enable it, so only the difference is compared later.
    int enables = effect->enables;
    c->ShapeShiftBegin(ctrltest::kFoxModel, false);
    Steps(4);
    ASSERT_EQ(c->mModleParent->Name(), "fox_01");
    // One new model means one rebind; a second would start the animation over again.
    EXPECT_EQ(AnimationOf(*c)->reinits, reinits + 1);
    EXPECT_EQ(fx->Parent(), c->SFX_Point()) << "the effect moved over with the anchor";
    EXPECT_EQ(effect->enables, enables + 1) << "switched off and on once";
}

TEST_F(CreatureControllerTest, ItemWeaponsFallBackPerSideAndOnlyAHandHoldsAWeapon) {
    CreatureController* c = Spawn(1, kArmed);
    // Properties 32 and 33 hold the weapon items of the left and the right side. They are set
    // before the first step, so the weapons are chosen from them when they load.
    c->m_Creature->SetS32Value(32, static_cast<int32_t>(kNoModelItem));  // left: the prototype's fox
    c->m_Creature->SetS32Value(33, static_cast<int32_t>(kWolfItem));     // right: the item's wolf
    Steps(8);
    // The full path proves that the weapon hangs in the hand node of the loaded model and not just
    // somewhere below the creature.
    plaf::GameObject* hand = c->GetGameObject()->FindByPath("MeshGo/knight_01/zuoshou");
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->FindChild("fox_01"), nullptr) << "the left weapon is in the left hand";
    plaf::GameObject* right = c->GetGameObject()->FindChild("wolf_01");
    ASSERT_NE(right, nullptr) << "without a right hand the weapon stays under the scene object";
    // FindChild looks at direct children only, so the fox in the hand is not found here. A hit
    // would mean a left weapon that never reached its hand.
    EXPECT_EQ(c->GetGameObject()->FindChild("fox_01"), nullptr);
    EXPECT_EQ(AnimationOf(*c)->state, STATE_ID::ACTION_STATE_CHAT) << "RefineMovieTime names this prototype";
}

TEST_F(CreatureControllerTest, TheDeadModelKeepsTheCreaturesPlaceAndOutlivesIt) {
    CreatureController* c = Spawn(1, kCorpse, {3, 0, 4});
    Steps(4);
    // The creature is marked dead before it is removed, since the dead model is requested on the
    // way out and only for a dead creature.
    c->m_Creature->SetIsDead(true);
    app->RemoveGameObject(Id(9, 1));
    Steps(4);
    // Looked up below the unit root, because the creature's own object is gone and cannot be its
    // parent.
    plaf::GameObject* corpse = app->_UnitRoot->FindChild("fox_01");
    ASSERT_NE(corpse, nullptr) << "the dead model arrives after its creature is gone";
    EXPECT_EQ(corpse->Layer(), plaf::LayerMask::NameToLayer("CreatureLayer"));
    // The place was {3, 0, 4} at the spawn. It must be kept from before the removal, as the model
    // arrives when there is no creature left to ask.
    EXPECT_NEAR(corpse->GetTransform().LocalPosition().x, 3, 1e-4f);
    EXPECT_NEAR(corpse->GetTransform().LocalPosition().z, 4, 1e-4f);
    // Together with the four steps above this is 36 steps after the removal, still within the life
    // time of 2 s; the 40 steps after it go past the end.
    Steps(32);
    EXPECT_NE(app->_UnitRoot->FindChild("fox_01"), nullptr);
    Steps(40);
    EXPECT_EQ(app->_UnitRoot->FindChild("fox_01"), nullptr) << "released after its life time";
}

} // namespace

} // namespace creaturecontrollertest
