// The static object, statue and aura controllers on a stepped clock: a static object spawned
// through the registry (tag, layer, the ground snap, plate, effect, a prototype change), its
// prizes (money models by amount, item drop models with the drop clip, the equipment look,
// the weapon outline), the untouchable prototype and the proximity check's pace, the hero's
// level and quest events; the statue's parts and idle clip; the aura's effect and its owner.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/GameStartHooks.h"
#include "app/MPEventArgs.h"
#include "combat/records/FakeSpells.h"
#include "data/ObjectProperties.h"
#include "data/rows/SpellRows.h"
#include "features/items/records/ItemRecordWriter.h"
#include "features/items/records/inst_item_prop.h"
#include "frontend/settings/GameSetting.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Colliders.h"
#include "platform/ComponentFactory.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/OutlineHighlighter.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "resources/SceneWalk.h"
#include "world/AuraObjectController.h"
#include "world/ControllerClasses.h"
#include "world/ControllerHooks.h"
#include "world/ControllerTestSupport.h"
#include "world/Hero.h"
#include "world/SceneObjectHooks.h"
#include "world/SceneObjectParts.h"
#include "world/StaticObjectController.h"
#include "world/StatueController.h"
#include "world/UnitController.h"
#include "world/WorldHooks.h"
#include "world/UnitControllerTestSupport.h"
#include "world/WorldTestSupport.h"

namespace sceneobjectcontrollertest {

using nlohmann::json;

namespace {

// Each id is a row of SObjPrototype added in AddTables. kLoot is the row with trigger spell 0, and
// its object answers false to CanTouch; with no model of its own, whatever it shows comes from its
// prize.
constexpr uint32_t kHerb = 301;     // wolf model, effect, touchable
constexpr uint32_t kAlways = 302;   // fox model, plate always shown
constexpr uint32_t kLoot = 303;     // no model, untouchable: a loot drop
// The order matters: the GlobalValue rows list these three as the models for small, medium and
// large amounts.
constexpr uint32_t kCoinA = 171, kCoinB = 172, kCoinC = 173;  // money models
constexpr uint32_t kSwordModel = 174;
constexpr uint32_t kSword = 40001, kArmor = 40002;  // item prizes with drop models

// The colour component the appearance subsystem puts in models, journalling its calls.
class TestModleColor : public ModleColorBase {
public:
    // Instances are made by the component factory while a prefab is built, so a test cannot hand
    // them a journal one by one. The static pointer reaches them all. It points into the fixture
    // and must be cleared before the fixture goes.
    static inline std::vector<std::string>* journal = nullptr;
    void SetColorType(int32_t colorType) override {
        if (journal) journal->push_back("color type " + std::to_string(colorType) + " flag " + std::to_string(mTypeFlag));
    }
    // The name tells which material was coloured: an "(Instance)" suffix marks the renderer's own
    // copy, so the material shared by other models is left alone.
    void SetModleColor(std::shared_ptr<plaf::Material> material, bool isShare) override {
        if (journal) journal->push_back("color " + material->Name() + (isShare ? " shared" : ""));
    }
};

// Records the parts asked for and loads nothing. The callback that follows a finished load
// therefore has to be invoked by the test itself.
class TestStatueFashion : public StatueFashionComponet {
public:
    std::vector<std::string> parts;
    int starts = 0;
    uint32_t GetLoadId(int) const override { return 0; }
    // Written as part=id/extra, so "8=21/19" is part 8 with id 21 and extra value 19.
    void SetWaitLoadPart(int32_t part, uint32_t id, uint32_t extValue) override {
        parts.push_back(std::to_string(part) + "=" + std::to_string(id) + "/" + std::to_string(extValue));
    }
    void StartAllLoad() override { ++starts; }
    void ConfigureComponent(LocatableController*) override {}
    void SetFashionCls(uint32_t) override {}
    void SetModlePart(int32_t, uint32_t, uint32_t, uint32_t) override {}
    void SetPartForgeLv(int32_t, const RuleItem*, bool) override {}
    void LoadModleParts(UiAnimationComponent*) override {}
    void DestoryAll() override {}
    void SetPlayerController(LocatableController*) override {}
    LocatableController* playerController() const override { return nullptr; }
};

json SObj(uint32_t id, uint32_t model, uint32_t trigger, json on = json::object(), const std::string& sfx = "") {
    json flags = json::object();
    // Each flag is written out as false first, and `on` then overrides single ones, so a row names
    // just the flags it needs.
    for (const char* name : {"isExclusiveTrigger", "isRemoveAfterTriggerDone", "isPlayerInteresting",
                             "isCreatureInteresting", "isClientInvisible", "isShowUIAlways", "isShowMinimap",
                             "isActivity", "is2DModel", "isHideName"})
        flags[name] = false;
    flags.update(on);
    return {{"sobjTypeId", id}, {"modelId", model}, {"modelScale", 1}, {"triggerSpellID", trigger},
            {"modelSfx", sfx}, {"sobjFlags", flags}};
}

class SceneObjectControllerTest : public ctrltest::ControllerTest {
protected:
    // The base set-up comes first, because the bundles, hooks and controller classes added here
    // build on what it creates.
    void SetUp() override {
        ControllerTest::SetUp();
        WriteModelBundles();
        using restest::Comp;
        using restest::Node;
        // Two materials but one shader: "blade" gets "Flow" and "plain" gets none. The equipment
        // test relies on this to show that a material without a shader is passed over.
        json renderer = Comp("MeshRenderer", {{"materials", json::array({"blade", "plain"})},
                                              {"shaders", json::array({"Flow"})}});
        WritePersistentBundle("Creature/sword_01",
                              restest::BundleSpec(json::array({restest::TemplateAsset(
                                  "sword_01", Node("Sword", json::array({Comp("TestModleColor")}),
                                                   json::array({Node("Blade", json::array({renderer}))})))})));
        for (uint32_t coin : {kCoinA, kCoinB, kCoinC}) {
            std::string name = "coin_" + std::to_string(coin);
            WritePersistentBundle("Creature/" + name,
                                  restest::BundleSpec(json::array({restest::TemplateAsset(name, Node(name))})));
        }
        // The sword bundle refers to this component by name, so it must be registered before a
        // sword model is built.
        plaf::ComponentFactory::Instance().Register<TestModleColor>("TestModleColor");
        TestModleColor::journal = &hooks;
        // The numbers are the object types, and they match the type given to Id and PropertyBody
        // when a test spawns an object. A type without a registered class has to be built by hand,
        // as the statue is.
        ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
        ControllerClasses::Register(4, ControllerClassOf<AuraObjectController>("AuraObjectController"));
        ControllerHooks::Get().ShowUnitIconByOp = [this](LocatableController& c) {
            hooks.push_back("ShowUnitIconByOp " + c.GetGameObject()->Name());
        };
        SceneObjectHooks& scene = SceneObjectHooks::Get();
        // Journals how the effect was asked for and returns the fixed handle 42, which the tests
        // look for in mSfxHandle and in the "remove 42" line.
        scene.PlayEffect = [this](const std::string& name, plaf::GameObject& target, bool follow, bool flush) {
            hooks.push_back("effect " + name + " on " + target.Name() + (follow ? " following" : "") +
                            (flush ? " flushed" : ""));
            return int64_t{42};
        };
        // An item missing from `items` has no look, as with the money prizes. A test enters its
        // items before it spawns the object.
        scene.PrizeItem = [this](const inst_item_prop& prize) -> std::optional<PrizeItemLook> {
            auto it = items.find(prize.itemTypeID);
            if (it == items.end()) return std::nullopt;
            return it->second;
        };
        WorldHooks::Get().RemoveEffect = [this](int64_t handle) { hooks.push_back("remove " + std::to_string(handle)); };
        // The ground is at y = -3 while objects are spawned at y = 0, so a snapped object differs
        // clearly from one that kept its packet position.
        plaf::Physics::AddPlane({0, -3, 0}, {0, 1, 0}, plaf::LayerMask::NameToLayer("Default"));
    }
    // The hide-effects setting lives in a singleton and would leak into later tests if a test left
    // it on. The journal pointer is cleared before the base tears the scene down.
    void TearDown() override {
        TestModleColor::journal = nullptr;
        GameSetting::Instance().m_bHideSFX(false);
        ControllerTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        (void)texts;
        layouts.push_back("creatures.layout");
        layouts.push_back("item_side.layout");
        // The base already supplies a ResourceModel table, so the coin and sword rows are appended
        // to that one.
        for (fixtures::TableValues& table : tables) {
            if (table.cls != "ResourceModel") continue;
            for (uint32_t coin : {kCoinA, kCoinB, kCoinC})
                table.rows.push_back({{"Id", coin}, {"strFile", "Models/coin_" + std::to_string(coin) + ".prefab"},
                                      {"defaultScale", 1}});
            table.rows.push_back({{"Id", kSwordModel}, {"strFile", "Models/sword_01.prefab"}, {"defaultScale", 1}});
        }
        tables.push_back({"SObjPrototype",
                          json::array({SObj(kHerb, ctrltest::kWolfModel, 7, json::object(), "sfx_glow"),
                                       SObj(kAlways, ctrltest::kFoxModel, 7, {{"isShowUIAlways", true}}),
                                       SObj(kLoot, 0, 0)})});
        // Sword and armour share one drop model, so a difference between their looks comes from
        // the item and not the model. Item 500003 gets the fox model, which the money test expects
        // not to see.
        tables.push_back({"DropItemModle", json::array({{{"itemTypeID", kSword}, {"resourceID", kSwordModel}},
                                                        {{"itemTypeID", kArmor}, {"resourceID", kSwordModel}},
                                                        {{"itemTypeID", 500003}, {"resourceID", ctrltest::kFoxModel}}})});
        // Two thresholds, 1000 and 10000, divide three models: below the first, from the first on,
        // and from the second on.
        tables.push_back({"GlobalValue", json::array({{{"Id", 242}, {"u32Vals", json::array({1000, 10000})}},
                                                      {{"Id", 243}, {"u32Vals", json::array({kCoinA, kCoinB, kCoinC})}}})});
    }

    // A static object of `proto` at `position`, with an item prize of kind 1 when `prize` is set.
    StaticObjectController* SpawnStatic(uint32_t uid, uint32_t proto, std::array<float, 3> position = {1, 0, 2},
                                        std::optional<std::array<uint32_t, 3>> prize = std::nullopt) {
        // The prize array is item id, count and forge level, in that order. For money the first is
        // the kind and the second the amount. Without a prize the loot fields keep their defaults.
        worldwire::LocatableFields located;
        for (int i = 0; i < 3; ++i) located.position[i] = position[static_cast<size_t>(i)];
        worldwire::LootFields loot;
        if (prize) {
            loot.kind = 1;
            itemwire::ItemFields record = itemwire::Equipment((*prize)[0], {});
            record.itemCount = (*prize)[1];
            record.equipment.itemEquipForgeLevel = (*prize)[2];
            loot.itemRecord = itemwire::Binary(record);
        }
        worldwire::BodyWriter block;
        block.PropertyBody(2).LocatablePart(located).StaticPart(proto, 88, 2.5f, loot);
        NetBuffer packet = worldtest::Packet(block);
        // The spawn goes through the application's registry, so choosing the class, reading the
        // packet and configuring the controller all happen before the return. Later work such as
        // loading the model takes steps.
        app->SpawnGameObject(Id(2, uid), packet);
        return app->GetController<StaticObjectController>(Id(2, uid));
    }
    std::string ModelName(const LocatableController& c) const {
        plaf::GameObject* model = c.mModleParent.Get();
        return model ? model->Name() : "none";
    }
    // The mini-map notices of static object `uid` in the event journal.
    long MiniMapNotices(uint32_t uid) const {
        // The trailing space ends the number; without it the prefix for one id would also match a
        // longer id that begins with the same digits. The journal must have been started with
        // RecordEvents.
        std::string prefix = "event 397 uid " + std::to_string(Id(2, uid).value) + " ";
        return std::count_if(journal.begin(), journal.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    }
    // Compares whole lines, so the expected text must include suffixes such as " following".
    bool Has(const std::string& line) const { return std::find(hooks.begin(), hooks.end(), line) != hooks.end(); }

    std::map<uint32_t, PrizeItemLook> items;
};

// Separates what happens at the spawn (tag and layer) from what waits for the model: ground snap,
// plate and effect are checked after four steps.
TEST_F(SceneObjectControllerTest, AStaticObjectStandsOnTheGroundWithItsPlateAndEffect) {
    StaticObjectController* c = SpawnStatic(1, kHerb);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetGameObject()->Tag(), "NPC");
    EXPECT_EQ(c->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("NpcLayer"));
    // Checked before the first step, so the later check proves that the plate arrives with the
    // loading and not with the spawn.
    EXPECT_FALSE(Has("AddUnitIcon StaticObjectController1"));
    Steps(4);
    EXPECT_NE(ModelName(*c), "none");
    EXPECT_FLOAT_EQ(c->PositionReal().y, -3.0f);
    EXPECT_FLOAT_EQ(c->PositionReal().x, 1.0f);
    EXPECT_TRUE(Has("AddUnitIcon StaticObjectController1"));
    EXPECT_TRUE(Has("effect sfx_glow on MeshGo following"));
    EXPECT_FALSE(Has("ShowUnitIconByOp StaticObjectController1"));

    // An always-shown plate at configuration; a prototype change and LoadModle reload.
    StaticObjectController* always = SpawnStatic(2, kAlways);
    // Present right after the spawn, before a step has run: the always-shown flag acts at
    // configuration and does not wait for the model.
    EXPECT_TRUE(Has("ShowUnitIconByOp StaticObjectController2"));
    Steps(4);
    // Copied as a string, because the model object it comes from is replaced by the reload.
    std::string before = ModelName(*always);
    // Changing the prototype and reloading are two calls. LoadModle puts the loading back to
    // Check_Load, and the following steps bring in the wolf model of kHerb.
    always->staticObject->ChangePrototype(kHerb);
    always->LoadModle();
    EXPECT_EQ(always->m_eLoadMeshStep, LocatableController::LoadMeshStep::Check_Load);
    Steps(4);
    EXPECT_NE(ModelName(*always), before);
    EXPECT_EQ(always->m_ResourceModeId, ctrltest::kWolfModel);
}

// A threshold belongs to the higher model: 1000 already shows kCoinB and 10000 kCoinC. The model
// id is settled during the spawn, so no step is needed.
TEST_F(SceneObjectControllerTest, AMoneyPrizeShowsTheModelOfItsAmount) {
    struct Case {
        uint32_t amount, model;
    };
    const Case cases[] = {{500, kCoinA}, {1000, kCoinB}, {1500, kCoinB}, {10000, kCoinC}, {20000, kCoinC}};
    // Objects of earlier cases stay in the scene, so each case needs an id of its own.
    uint32_t uid = 10;
    for (const Case& c : cases) {
        // Prize id 3 is money kind 3: item 500003, whose own drop model the amount overrides.
        StaticObjectController* object = SpawnStatic(uid++, kLoot, {0, 0, 0}, std::array<uint32_t, 3>{3, c.amount, 0});
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->m_ResourceModeId, c.model) << c.amount;
    }
}

// The prototype has no model either, so there is nothing to fall back on. Item 40099 has no row in
// the drop model table; the prize is read, and the model id stays 0.
TEST_F(SceneObjectControllerTest, WithoutAPrizeOrItsDropModelNothingIsShown) {
    EXPECT_EQ(SpawnStatic(21, kLoot)->m_ResourceModeId, 0u);
    EXPECT_EQ(SpawnStatic(22, kLoot, {0, 0, 0}, std::array<uint32_t, 3>{40099, 1, 0})->m_ResourceModeId, 0u);
}

TEST_F(SceneObjectControllerTest, AnEquipmentPrizeGetsItsFlowLightAndAWeaponItsOutline) {
    // The shipped drop clip, as the start-up loads it.
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    // The archive path has to be set before this hook, which loads the clip into mDropAnim.
    // Without the clip, the checks of the drop animation below would have nothing to play.
    RunHook(GameStartHooks::Get().LoadBuiltInAssets);
    ASSERT_TRUE(app->mDropAnim.has_value());
    // The armour sets the first of the four flags and the sword all of them. That is enough for
    // the forge look on both, while the outline and the excellent colour appear on the sword.
    items[kSword] = {true, true, true, true};
    items[kArmor] = {true, false, false, false};
    StaticObjectController* sword = SpawnStatic(30, kLoot, {0, 0, 0}, std::array<uint32_t, 3>{kSword, 1, 11});
    ASSERT_EQ(sword->m_ResourceModeId, kSwordModel);
    // Read before any step: the drop clip already plays on the mesh object while the sword model
    // is still to be loaded.
    auto* drop = sword->m_MeshObject.Get()->GetComponent<plaf::Animation>();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->IsPlaying("dropAnim"));
    // Drops the lines from the spawn, so that what is collected below was written while the model
    // loaded.
    hooks.clear();
    Steps(4);
    plaf::GameObject* model = sword->mModleParent.Get();
    ASSERT_NE(model, nullptr);
    // Only the material with a shader: colour -1 for the excellent item, then the level.
    ctrltest::Journal colors;
    for (const std::string& line : hooks)
        if (line.starts_with("color")) colors.push_back(line);
    EXPECT_EQ(colors, (ctrltest::Journal{"color type -1 flag 0", "color type 11 flag 0", "color blade (Instance)"}));
    auto* renderer = scenewalk::ComponentsInChildren<plaf::Renderer>(*model, true).at(0);
    const plaf::Material& blade = *renderer->Materials().at(0);
    // Each step up to the forge level is switched on: at level 11 the values for 7, 9 and 11 are 1
    // and the one for 13 is 0. The armour at level 7 below has 7 on and 9 off.
    const std::map<std::string, float> floats = {{"_LGTz", 1}, {"_LG13", 0}, {"_LG11", 1}, {"_LG9", 1}, {"_LG7", 1}};
    for (const auto& [name, value] : floats) EXPECT_EQ(blade.GetFloat(name), value) << name;
    // "plain" has no shader, so its property is not merely 0 but was not set.
    EXPECT_FALSE(renderer->Materials().at(1)->HasFloat("_LG7"));
    auto* outline = model->GetComponent<plaf::OutlineHighlighter>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->IsConstantOn());
    // The controller keeps the outline component it added, so it can reach it later without
    // another search of the model.
    EXPECT_EQ(sword->mHighlighter.Get(), outline);

    // Equipment that is no weapon: its look at level 7, no outline.
    StaticObjectController* armor = SpawnStatic(31, kLoot, {0, 0, 0}, std::array<uint32_t, 3>{kArmor, 1, 7});
    Steps(4);
    plaf::GameObject* armorModel = armor->mModleParent.Get();
    ASSERT_NE(armorModel, nullptr);
    EXPECT_EQ(armorModel->GetComponent<plaf::OutlineHighlighter>(), nullptr);
    auto* armorRenderer = scenewalk::ComponentsInChildren<plaf::Renderer>(*armorModel, true).at(0);
    EXPECT_EQ(armorRenderer->Materials().at(0)->GetFloat("_LG7"), 1.0f);
    EXPECT_EQ(armorRenderer->Materials().at(0)->GetFloat("_LG9"), 0.0f);
    EXPECT_EQ(armorRenderer->Materials().at(0)->GetFloat("_LGTz"), 0.0f);
}

// Both objects stand one unit from the hero, so distance cannot explain why one plays its
// proximity effect and the other does not.
TEST_F(SceneObjectControllerTest, AnUntouchableObjectHidesItsNameAndNeverPlaysItsProximity) {
    hero = Register(Id(10, 1));
    // Placed at ground height, because the object is snapped to y = -3 and a hero at 0 would be
    // three units further away.
    hero->SetPositionReal({0, -3, 0});
    RecordEvents();
    StaticObjectController* loot = SpawnStatic(40, kLoot, {1, 0, 0});
    // Switched on by hand, so the checks below show that the update turns them off rather than
    // that they were off from the start.
    loot->m_bNameVisible = true;
    loot->m_bShowIcon = true;
    Steps(2);
    EXPECT_FALSE(loot->CanTouch());
    EXPECT_FALSE(loot->m_bNameVisible);
    EXPECT_FALSE(loot->m_bShowIcon);
    EXPECT_GE(MiniMapNotices(40), 1);
    // Far more steps than the herb below needs, to give the check many chances to run and still
    // find nothing played.
    Steps(200);
    EXPECT_FALSE(loot->IsPlayEfx);

    StaticObjectController* herb = SpawnStatic(41, kHerb, {1, 0, 0});
    Steps(4);
    EXPECT_TRUE(herb->CanTouch());
    EXPECT_TRUE(herb->IsPlayEfx);
}

// UpdateTime holds the server second of the last check, so its changes show the pace from outside.
// The frame lengths range from 1/60 to half a second, because the pace must not depend on the
// frame rate.
TEST_F(SceneObjectControllerTest, TheProximityCheckRunsAtMostOnceInTwoServerSeconds) {
    hero = Register(Id(10, 1));
    for (double dt : {1.0 / 60, 1.0 / 7, 0.5}) {
        StaticObjectController* herb = SpawnStatic(50, kHerb);
        std::vector<uint32_t> checks;
        // Twelve seconds at one check in two seconds leave room for six, and at least five are
        // required. This keeps a check that hardly runs from passing on the gap rule alone.
        for (double t = 0; t < 12; t += dt) {
            Step(dt);
            if (checks.empty() || checks.back() != herb->UpdateTime) checks.push_back(herb->UpdateTime);
        }
        ASSERT_GE(checks.size(), 5u) << dt;
        for (size_t i = 1; i < checks.size(); ++i) EXPECT_GE(checks[i] - checks[i - 1], 2u) << dt;
        // The next frame length spawns id 50 again, so the old object has to be gone first.
        app->DeleteGameObject(Id(2, 50));
        Steps(2);
    }
}

// A mini-map notice is sent each time the state is refreshed, so counting notices counts
// refreshes.
TEST_F(SceneObjectControllerTest, TheHerosLevelAndQuestEventsRefreshTheState) {
    RecordEvents();
    SpawnStatic(60, kLoot);
    Steps(2);
    auto count = [&] { return MiniMapNotices(60); };
    long first = count();
    ASSERT_GE(first, 1);
    Hero::Instance().BoardCastAttrDataChanged(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL));
    // Cell 5 is not the level, so the two calls together add a single notice.
    Hero::Instance().BoardCastAttrDataChanged(5);  // another cell
    Steps(2);
    EXPECT_EQ(count(), first + 1);
    // The prototype id is in the low 32 bits of the argument. The value 9 in the high half must be
    // masked off, or the comparison with kLoot fails. This event and the removal add one notice
    // each; the one for kHerb concerns another prototype, giving first + 3.
    bus.AddNewEvent(MPETypes::QUEST_ADD_OBJECTIVE, (uint64_t{9} << 32) | kLoot);
    bus.AddNewEvent(MPETypes::QUEST_REMOVE_OBJECTIVE, kLoot);
    bus.AddNewEvent(MPETypes::QUEST_ADD_OBJECTIVE, kHerb);
    Steps(2);
    EXPECT_EQ(count(), first + 3);
    // Destroyed: both subscriptions are gone.
    app->DeleteGameObject(Id(2, 60));
    Steps(2);
    // Counted anew after the deletion, so that a notice sent by the deletion itself would not be
    // taken for a late reaction.
    long after = count();
    Hero::Instance().BoardCastAttrDataChanged(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL));
    bus.AddNewEvent(MPETypes::QUEST_ADD_OBJECTIVE, kLoot);
    Steps(2);
    EXPECT_EQ(count(), after);
}

// --- statues ---

class StatueControllerTest : public SceneObjectControllerTest {
protected:
    StatueController* MakeStatue(uint32_t playerId) {
        worldwire::StatueFields f;
        // Consecutive, distinct numbers: a part that took its id from the wrong field shows the
        // wrong number. The player id comes first.
        f.ids = {playerId, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
        f.name = "Hero of old";
        worldwire::BodyWriter block;
        block.PropertyBody(25).LocatablePart({}).StatuePart(f);
        // Built without the registry, since SetUp registers no class for type 25. The guid and the
        // packet are therefore applied here by hand, and the test calls ConfigComponent itself.
        plaf::GameObject* go = plaf::GameObject::Create("statue", app->_UnitRoot);
        auto* c = go->AddComponent<StatueController>();
        c->Guid = Id(25, playerId + 1);
        NetBuffer packet = worldtest::Packet(block);
        c->LoadFormPacket(packet);
        return c;
    }
};

TEST_F(StatueControllerTest, AStatueQueuesItsSixPartsAndPlaysItsIdleClip) {
    TestStatueFashion* made = nullptr;
    int adds = 0;
    // The lambda refers to locals of this test, so it must not be called after the test body ends.
    SceneObjectHooks::Get().AddStatueFashionComponet = [&](plaf::GameObject& go) -> StatueFashionComponet* {
        ++adds;
        made = go.AddComponent<TestStatueFashion>();
        return made;
    };
    // Player id 0 means that nobody is shown, so configuration must not make an assembler.
    StatueController* nobody = MakeStatue(0);
    nobody->ConfigComponent();
    EXPECT_EQ(adds, 0);

    StatueController* statue = MakeStatue(7);
    statue->GetGameObject()->AddComponent<plaf::CapsuleCollider>();
    statue->ConfigComponent();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(statue->GetGameObject()->Tag(), "NPC");
    EXPECT_EQ(statue->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("NpcLayer"));
    // body 15, bodyColor 16, hair 13, hairColor 14, weapon 19, weaponEffectLevel 21 (with the weapon)
    EXPECT_EQ(made->parts, (std::vector<std::string>{"0=15/0", "7=16/0", "1=13/0", "6=14/0", "2=19/0", "8=21/19"}));
    EXPECT_EQ(made->starts, 1);
    // Configuring again must find the assembler already made; a second one would load the figure
    // twice.
    statue->ConfigComponent();
    EXPECT_EQ(adds, 1);  // the assembler is made once

    plaf::GameObject* go = statue->GetGameObject();
    auto clips = [](std::vector<std::string> names) {
        std::vector<plaf::AnimationClip> list;
        for (auto& n : names) list.push_back({n, 1});
        return list;
    };
    auto* both = plaf::GameObject::Create("a", go)->AddComponent<plaf::Animation>();
    // "idle" stands first in the list, yet "ui_idle" is expected to play: the choice goes by
    // preference, not by list order.
    both->clips = clips({"idle", "ui_idle", "run"});
    plaf::GameObject* hidden = plaf::GameObject::Create("b", go);
    auto* idleOnly = hidden->AddComponent<plaf::Animation>();
    idleOnly->clips = clips({"run", "idle"});
    // Automatic play is turned off, so that a playing clip can be due to the callback alone.
    idleOnly->playAutomatically = false;
    // An inactive child must be found too, so the search for animations has to include hidden
    // objects.
    hidden->SetActive(false);
    auto* none = plaf::GameObject::Create("c", go)->AddComponent<plaf::Animation>();
    none->clips = clips({"run"});
    none->playAutomatically = false;
    // Takes the place of the assembler reporting that its parts are loaded, which the fake does
    // not do by itself. The animations must exist before it, because the search happens in the
    // callback.
    made->m_CallbackAll();
    EXPECT_TRUE(both->IsPlaying("ui_idle"));
    EXPECT_TRUE(idleOnly->IsPlaying("idle"));
    // Without an idle clip nothing is started; "run" is not used as a substitute.
    EXPECT_FALSE(none->IsPlaying());
}

// --- auras ---

class AuraControllerTest : public SceneObjectControllerTest {
protected:
    void SetUp() override {
        SceneObjectControllerTest::SetUp();
        ground.spellEffectSfx = "sfx_ground";
        // The text behind the bar is an option, not part of the effect's name: the journal lines
        // show "sfx_follow" alone.
        follow.spellEffectSfx = "sfx_follow|NoRotation";
        // The spell data stores the addresses of these two members. The keys {1, 0} and {1, 1}
        // match the 1 and the effect number that SpawnAura writes, so its `effect` argument picks
        // the ground or the following effect.
        spells.Spell(640).effects[{1, 0}].info = &ground;
        spells.Spell(640).effects[{1, 1}].info = &follow;
    }
    AuraObjectController* SpawnAura(uint32_t uid, uint32_t effect, ObjGUID owner, bool followOwner) {
        worldwire::AuraFields f{640, 1, effect, owner.value, followOwner};
        worldwire::BodyWriter block;
        block.PropertyBody(4).LocatablePart({}).AuraPart(f);
        NetBuffer packet = worldtest::Packet(block);
        app->SpawnGameObject(Id(4, uid), packet);
        return app->GetController<AuraObjectController>(Id(4, uid));
    }
    combattest::FakeSpells spells;
    SpellLevelEffectInfo ground, follow;
};

TEST_F(AuraControllerTest, AnAuraPlaysOnTheGroundOrOnItsOwner) {
    AuraObjectController* onGround = SpawnAura(1, 0, Id(10, 1), false);
    ASSERT_NE(onGround, nullptr);
    EXPECT_EQ(onGround->mSfxHandle, 42);
    // Compares the whole journal, so it also shows that an aura gets no plate: an "AddUnitIcon"
    // line would make it fail.
    EXPECT_EQ(hooks, (ctrltest::Journal{"effect sfx_ground on AuraObjectController1 following flushed"}));

    // A following aura of an owner that is no unit: its effect point, the first part only.
    StaticObjectController* post = SpawnStatic(5, kHerb);
    ASSERT_NE(post->SFX_Point(), nullptr);
    hooks.clear();
    // The owner must be spawned before the aura, which looks it up during its own spawn.
    EXPECT_EQ(SpawnAura(2, 1, Id(2, 5), true)->mSfxHandle, 42);
    EXPECT_EQ(hooks, (ctrltest::Journal{"effect sfx_follow on SFXPoint following flushed"}));

    // A unit owner and "NoRotation": the owner's non-rotating child.
    plaf::GameObject* go = plaf::GameObject::Create("Owner", app->_UnitRoot);
    auto* unit = go->AddComponent<unitctrl::TestUnitController>();
    unit->Guid = Id(9, 6);
    // The data has to be set before ConfigComponent. AddGameObject then makes the unit findable by
    // its guid, which the aura needs to reach its owner.
    unit->SetData(std::make_shared<Unit>(ObjectDef::OBJECT_TYPE::TYPE_UNIT));
    unit->ConfigComponent();
    app->AddGameObject(unit->Guid, unit, go);
    // Without this child the aura would have no non-rotating place to attach to, and the journal
    // check below would say little about the option.
    ASSERT_NE(unit->mGoNoRotation.Get(), nullptr);
    hooks.clear();
    SpawnAura(3, 1, Id(9, 6), true);
    EXPECT_EQ(hooks, (ctrltest::Journal{"effect sfx_follow on NoRotation following flushed"}));

    // Its destruction removes its effect, and the base step (the plate's removal) does not run.
    hooks.clear();
    app->DeleteGameObject(Id(4, 1));
    EXPECT_EQ(hooks, (ctrltest::Journal{"remove 42"}));
}

// A handle of -1 means that no effect is playing. It is reached in two ways: effects are hidden by
// the setting, or the owner is not in the scene.
TEST_F(AuraControllerTest, HiddenEffectsAndAMissingOwnerPlayNothing) {
    ObjGUID heroId = Id(10, 1);
    hero = Register(heroId);
    // Must be set before the spawns, because an aura starts its effect while it is spawned. With
    // it on, both the aura on the ground and the following one stay silent.
    GameSetting::Instance().m_bHideSFX(true);
    AuraObjectController* own = SpawnAura(1, 0, heroId, false);
    AuraObjectController* following = SpawnAura(2, 1, heroId, true);
    EXPECT_EQ(own->mSfxHandle, -1);
    EXPECT_EQ(following->mSfxHandle, -1);
    // Shown again before the third spawn, so its -1 can come from the missing owner alone.
    GameSetting::Instance().m_bHideSFX(false);
    AuraObjectController* orphan = SpawnAura(3, 1, Id(10, 99), true);
    EXPECT_EQ(orphan->mSfxHandle, -1);
    EXPECT_TRUE(hooks.empty());
    // Deleting an aura without an effect must not ask for the removal of handle -1, so the journal
    // stays empty.
    app->DeleteGameObject(Id(4, 3));
    EXPECT_TRUE(hooks.empty());
}

} // namespace

} // namespace sceneobjectcontrollertest
