// The unit controllers' health component on a stepped frame, with recorders in its slots:
// the presentation of a log (sounds, plate, hit effect and its hang point, hurt voice, tips,
// event 86 and the end-of-frame free), the deaths of the local player (revive window) and of
// creatures (kill effects, explosions), the revival and the unit sounds over a table.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FrameHooks.h"
#include "app/MPEventArgs.h"
#include "combat/records/FakeSpells.h"
#include "data/ObjectProperties.h"
#include "frontend/settings/PlayerSetting.h"
#include "platform/Audio.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/Layers.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/WindowDump.h"
#include "world/CombatLog.h"
#include "world/ControllerHooks.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"
#include "world/HealthComponent.h"
#include "world/HealthHooks.h"
#include "world/UnitControllerTestSupport.h"
#include "world/WorldHooks.h"

namespace healthcomponenttest {

using nlohmann::json;
using unitctrl::Journal;
using unitctrl::TestUnitController;
using worldtest::ExpectNear;
using U64 = ObjectDef::UNIT64_PROPERTIES;
using PP = ObjectDef::PLAYER_PROPERTIES;

namespace {

constexpr uint32_t kHitMonster = 4101;    // model 77: a sound row for map 7 and one for every map
constexpr uint32_t kListMonster = 4102;   // model 78: a row without sounds, three dead sounds
constexpr uint32_t kSilent = 4103;        // model 79: no sound row
constexpr uint32_t kTower = 4104;         // play type 5
constexpr uint32_t kSiegeEngine = 4105;   // play type 9
constexpr uint32_t kPlainCreature = 4106;
constexpr uint32_t kCareer = 2;
constexpr uint32_t kSpell = 700;
// Seeds both the components' generator and the twin generators with which tests predict its draws.
constexpr uint64_t kSeed = 35;

uint32_t Cell(U64 index) { return static_cast<uint32_t>(index); }
uint32_t Cell(PP index) { return static_cast<uint32_t>(index); }

// A log whose answers are plain fields that the test sets. `freed` is raised by the FreeCombatLog
// slot, which lets a recorded event show whether the log was still filled when it was delivered.
class FakeLog : public CombatLog {
public:
    bool visible = false;
    std::vector<BattleTipType> battle, element;
    std::string normalText = "normal", elementText = "element";
    bool critNormal = false, critElement = false;
    bool freed = false;

    bool IsVisible() const override { return visible; }
    const std::vector<BattleTipType>& GetBestBattleType() override { return battle; }
    const std::vector<BattleTipType>& GetBestElementAttackType() override { return element; }
    std::string GetDamageResultString() const override { return normalText; }
    std::string GetElementDamageResultString() const override { return elementText; }
    bool IsCritial_Normal() const override { return critNormal; }
    bool IsCritial_Element() const override { return critElement; }
    std::string GetHurtSFX() const override { return ""; }
};

// Counts as a player and notes each combat change before passing it on, so the real UnitController
// behaviour still runs.
class TestPlayerController : public TestUnitController {
public:
    bool IsPlayerController() const override { return true; }
    void SetInCombat(bool inCombat) override {
        combatCalls.push_back(inCombat);
        UnitController::SetInCombat(inCombat);
    }
    std::vector<bool> combatCalls;
};

// A window of a fixed kind that keeps its arguments.
class StubForm : public CodeShare::Form {
public:
    // Registered as a template field, so a window made from a template carries the number set on
    // it and GetFormType can answer with it.
    int kind = 0;
    CodeShare::FormParamterPtr arg;
    void SetupArg(const CodeShare::FormParamterPtr& p) override { arg = p; }
    CodeShare::FormType GetFormType() const override { return static_cast<CodeShare::FormType>(kind); }
};

struct HitEffect {
    std::string name, target;
    bool follow = false, flush = true;
    plaf::Vector3 position, scale;
    plaf::Quaternion rotation;
};

// An effect whose load is still pending. The test calls onLoaded itself, which lets it choose when
// the load ends, with what object, and what has gone away by then.
struct LoadedEffect {
    std::string name;
    plaf::Vector3 position, scale;
    plaf::Quaternion rotation;
    std::function<void(plaf::GameObject*)> onLoaded;
};

// One request to fly an effect to a target. Nothing moves in the test; calling onArrive stands for
// the landing.
struct Flight {
    std::string object;
    plaf::Transform* start = nullptr;
    plaf::Transform* target = nullptr;
    plaf::Vector3 offset;
    std::function<void()> onArrive;
};

// Replaces the outside calls of the health component with recorders. `calls` is one journal shared
// by hooks and events, so comparing it checks the order across them; `hits`, `loaded` and
// `flights` keep the arguments that a line of text would lose.
class HealthTest : public unitctrl::UnitControllerTest {
protected:
    void SetUp() override {
        UnitControllerTest::SetUp();
        ControllerClasses::Register(10, ControllerClassOf<TestPlayerController>("PlayerController"));
        // With this setting off PlaySound stays silent, so the sound checks need it on.
        GameSetting::Instance().m_sfxVolumeOpen_save = true;
        UnitControllerHooks& unit = UnitControllerHooks::Get();
        // Each component shares the fixture's generator instead of owning one. Assigning a new
        // value to `*random` therefore reseeds components that already exist.
        unit.MakeHealthComponent = [this] { return std::make_shared<HealthComponent>(random); };
        // Map 7 has its own MonsterSound row for model 77; a test that wants the fallback switches
        // to another map.
        GameStatePort::Get().MAPID = [] { return 7u; };
        unit.PlayEffectOn = [this](const std::string& name, plaf::GameObject& target, bool follow) {
            calls.push_back("effect " + name + " on " + target.Name() + (follow ? " following" : ""));
            return int64_t{3};
        };
        WorldHooks::Get().RemoveEffect = [this](int64_t id) { calls.push_back("remove " + std::to_string(id)); };
        WorldHooks::Get().IsUnitInDropZone = [this](const Unit&, int32_t& zone) {
            zone = inDropZone ? 0 : -1;
            return inDropZone;
        };
        ControllerHooks::Get().ShowUnitIconByOp = [this](LocatableController& c) {
            calls.push_back("plate " + c.GetGameObject()->Name());
        };
        FillHealthSlots();
        // The address of `calls` serves as the owner under which the handler is registered.
        bus.AddEventHandlerOfObj(&calls, [this](const MPEventArgs& e) { RecordEvent(e); });
        SetUpWindows();
        // The audio record is a singleton, so plays from earlier steps would otherwise show up in
        // Sounds().
        plaf::Audio::Instance().ClearPlays();
    }
    void TearDown() override {
        CodeShare::FormManager::SetTemplateSource(nullptr);
        // InFrame clears this slot itself, but an exception leaving its Step() would skip that
        // line and leave a step for the next test.
        FrameHooks::Get().SessionUpdate = nullptr;
        UnitControllerTest::TearDown();
        UiModule::Uninstall();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        (void)texts;
        layouts.push_back("creatures.layout");
        auto proto = [](uint32_t id, uint32_t model, json extra = json::object()) {
            json row = {{"charTypeId", id}, {"modelId", model}};
            row.update(extra);
            return row;
        };
        tables.push_back({"CharPrototype", json::array({proto(kHitMonster, 77, {{"deadSoundIds", {61}}}),
                                                        proto(kListMonster, 78, {{"deadSoundIds", {61, 62, 63}}}),
                                                        proto(kSilent, 79, {{"deadSoundIds", {61}}}),
                                                        proto(kTower, 0, {{"playType", 5}}),
                                                        proto(kSiegeEngine, 0, {{"playType", 9}}),
                                                        proto(kPlainCreature, 0)})});
        // The key is model * 10000 + map: 770007 is model 77 on map 7, and 770000 is its row for
        // every map. A sound of 0 means none. Model 79 has no row at all, which differs from model
        // 78, whose row exists but holds zeros.
        tables.push_back({"MonsterSound", json::array({{{"id", 77 * 10000 + 7}, {"hitSound", 55}, {"dieSound", 0}},
                                                       {{"id", 77 * 10000}, {"hitSound", 57}, {"dieSound", 58}},
                                                       {{"id", 78 * 10000}, {"hitSound", 0}, {"dieSound", 0}}})});
        tables.push_back({"ResourceSound", json::array({{{"Id", 55}, {"strFile", "hit_map7"}},
                                                         {{"Id", 57}, {"strFile", "hit_any"}},
                                                         {{"Id", 58}, {"strFile", "die_any"}},
                                                         {{"Id", 61}, {"strFile", "dead_a"}},
                                                         {{"Id", 62}, {"strFile", "dead_b"}},
                                                         {{"Id", 63}, {"strFile", "dead_c"}},
                                                         {{"Id", 70}, {"strFile", "hero_killed"}}})});
        // Only career 2 has a row, so a hero of any other career has no death cry.
        tables.push_back({"HeroCreateInfo", json::array({{{"Career", kCareer}, {"Killed", 70}}})});
    }

    void FillHealthSlots() {
        HealthHooks& h = HealthHooks::Get();
        h.FreeCombatLog = [this](const std::shared_ptr<CombatLog>& log) {
            calls.push_back("free");
            // The cast holds because the logs handed to the components in these tests come from
            // Log(), which makes FakeLog objects.
            static_cast<FakeLog&>(*log).freed = true;
        };
        h.AddHint = [this](uint32_t hits) { calls.push_back("hint " + std::to_string(hits)); };
        h.PopBattleTip = [this](UnitController& c, BattleTipType type, const std::string& des, bool critical) {
            calls.push_back("tip " + c.GetGameObject()->Name() + " " + std::to_string(static_cast<int>(type)) + " " +
                            des + (critical ? " critical" : ""));
        };
        h.PlayEffectOnAt = [this](const std::string& name, plaf::GameObject& target, bool follow,
                                  const plaf::Vector3& position, const plaf::Quaternion& rotation,
                                  const plaf::Vector3& scale, bool flush) {
            hits.push_back({name, target.Name(), follow, flush, position, scale, rotation});
            return int64_t{1};
        };
        h.PlayEffectLoaded = [this](const std::string& name, const plaf::Vector3& position,
                                    const plaf::Quaternion& rotation, const plaf::Vector3& scale,
                                    std::function<void(plaf::GameObject*)> onLoaded) {
            // The callback is stored and not run, so the load stays open until the test ends it.
            loaded.push_back({name, position, scale, rotation, std::move(onLoaded)});
            return int64_t{2};
        };
        h.FlyParabala = [this](plaf::GameObject& go, plaf::Transform& start, plaf::Transform& target,
                               const plaf::Vector3& offset, std::function<void()> onArrive) {
            flights.push_back({go.Name(), &start, &target, offset, std::move(onArrive)});
        };
        h.StopEffectPlayer = [this](plaf::GameObject& go) { calls.push_back("stop " + go.Name()); };
        // This and the status below read the fixture's fields at each call, so a test can change
        // them after set-up.
        h.IsMapAllowShowRevive = [this] { return reviveMap; };
        h.SiegeWarStatus = [this] { return siegeStatus; };
    }

    // The window manager with two window templates: the revive window and the fashion view.
    void SetUpWindows() {
        // SetUp runs for every test, but the component factory is shared by the whole process, so
        // the classes are registered just once.
        static bool registered = false;
        if (!registered) {
            registered = true;
            CodeShare::RegisterUiClasses();
            auto b = plaf::ComponentFactory::Instance().Register<StubForm>("HealthStubForm");
            CodeShare::FormFields(b);
            b.Field("kind", &StubForm::kind);
        }
        UiModule::Uninstall();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        templates = plaf::GameObject::Create("_templates");
        // The templates hang below an inactive parent, so they are not active in the scene
        // themselves.
        templates->SetActive(false);
        // The source goes on reading this map: templates added later, as below and in the test
        // bodies, are found too.
        uitest::UseTemplates({uitest::CodeTemplates(windowTemplates)});
        uitest::MakeUiRoot();
        AddWindowTemplate("wupa_AllFashionView", 814);
    }
    void AddWindowTemplate(const std::string& name, int kind) {
        plaf::GameObject* root = plaf::GameObject::Create(name, templates);
        root->AddComponent<plaf::Panel>();
        root->AddComponent<StubForm>()->kind = kind;
        windowTemplates[name] = plaf::Ref<plaf::GameObject>(root);
    }
    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    static std::string TopWindow() {
        CodeShare::Form* top = Main().TopForm();
        return top ? top->GetGameObject()->Name() : "";
    }

    // Keeps three event types, which appear in the journal by number: 86 for OnNetDamage, 571 for
    // ANGEL_PLAY_OUT and 92 for DEAD_OBJECT. Others are dropped, so unrelated traffic cannot
    // disturb the exact comparisons.
    void RecordEvent(const MPEventArgs& e) {
        std::string line = "event " + std::to_string(static_cast<int>(e.Type)) + " uid " + std::to_string(e.UID);
        if (e.Type == MPETypes::OnNetDamage) {
            const auto& log = e.Param<std::shared_ptr<CombatLog>>(0);
            // The damage is written only for a log that is not yet freed, so "filled 30" proves
            // that the event came before the free.
            line += static_cast<const FakeLog&>(*log).freed ? " freed" : " filled " + std::to_string(log->m_damage);
        } else if (e.Type == MPETypes::ANGEL_PLAY_OUT) {
            line += " param " + std::to_string(e.Param<uint32_t>(0));
        } else if (e.Type != MPETypes::DEAD_OBJECT) {
            return;
        }
        calls.push_back(line);
    }

    // Runs `step` inside the next frame's session drain, as the message handlers do.
    void InFrame(std::function<void()> step) {
        // The flag keeps the step to a single run should the drain be called again before the slot
        // is cleared below.
        FrameHooks::Get().SessionUpdate = [step = std::move(step), done = false]() mutable {
            if (!done) step();
            done = true;
        };
        Step();
        FrameHooks::Get().SessionUpdate = nullptr;
    }
    void Present(UnitController& c, const std::shared_ptr<FakeLog>& log, const std::string& sfx = "") {
        // The log is captured as a shared pointer and so lives through the frame. Because the call
        // happens inside the frame, the free at that frame's end has already been recorded when
        // Present returns.
        InFrame([&c, log, sfx] { c.GetHealthComponent()->OnNetDamage(nullptr, log, sfx); });
    }

    // The defaults describe an ordinary hit by a spell. Negative damage is a loss of HP, positive
    // a gain; a caller passes spell 0 for a log without a spell.
    static std::shared_ptr<FakeLog> Log(ObjGUID attacker, ObjGUID defender, int64_t damage,
                                        AttackResult_C result = AttackResult_C::None, uint32_t spell = kSpell) {
        auto log = std::make_shared<FakeLog>();
        log->m_attacker = attacker;
        log->m_defender = defender;
        log->m_damage = damage;
        log->m_clientRestult = result;
        log->m_spellId = spell;
        return log;
    }
    static void SetHp(Unit& unit, int64_t hp, int64_t maxHp) {
        unit.SetS64Value(Cell(U64::UNIT64_FIELD_HP), hp);
        unit.SetS64Value(Cell(U64::UNIT64_FIELD_HP_MAX), maxHp);
    }

    // The local player's controller (a player controller bound to the hero) under `uid`.
    TestPlayerController* HeroPlayer(uint32_t uid = 1) {
        ObjGUID id = Id(10, uid);
        plaf::GameObject* object = plaf::GameObject::Create("HeroController", app->_UnitRoot);
        auto* controller = object->AddComponent<TestPlayerController>();
        controller->Guid = id;
        // An aliasing shared pointer with an empty owner: it points to the Hero singleton without
        // owning it, so releasing the controller's data does not delete the hero.
        controller->SetData(std::shared_ptr<Locatable>(std::shared_ptr<Locatable>(), &Hero::Instance()));
        // The hero and its controller must carry the same id, since tests name the hero in a log
        // by the controller's Guid.
        Hero::Instance().SetGuid(id);
        Hero::Instance().SetS32Value(Cell(PP::PLAYER_FIELD_CAREER), static_cast<int32_t>(kCareer));
        app->AddGameObject(id, controller, object);
        // Configured last, once the id, the data and the registration are in place for its
        // components.
        controller->ConfigComponent();
        // The fixture's hero slot. A test sets it to null to act as if the hero's controller had
        // gone.
        hero = controller;
        return controller;
    }
    // A creature through the creature controller (its create block ends with the spawn id).
    CreatureController* RealCreature(uint32_t uid, uint32_t entry, std::array<float, 3> position = {0, 0, 0}) {
        // Replaces the class for type 9 from here on. Creatures made earlier through Creature()
        // keep theirs, so register first and spawn afterwards.
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        return creaturetest::SpawnCreature(*app, Id(9, uid), entry, position);
    }
    // The cast is valid because SetUp registers TestPlayerController for type 10.
    TestPlayerController* PlayerAt(uint32_t uid) { return static_cast<TestPlayerController*>(OtherPlayer(uid)); }

    std::vector<std::string> Sounds() const {
        // Names in the order played, so a comparison checks the sequence as well as the set.
        std::vector<std::string> names;
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) names.push_back(play.name);
        return names;
    }

    std::shared_ptr<plaf::Random> random = std::make_shared<plaf::Random>(kSeed);
    combattest::FakeSpells spells;
    Journal calls;
    std::vector<HitEffect> hits;
    std::vector<LoadedEffect> loaded;
    std::vector<Flight> flights;
    bool reviveMap = true;
    bool inDropZone = false;
    int32_t siegeStatus = 0;
    plaf::GameObject* templates = nullptr;
    std::map<std::string, plaf::Ref<plaf::GameObject>> windowTemplates;
};

// --- a log ---

TEST_F(HealthTest, AHealIsDeliveredStillFilledAndFreedAtTheEndOfItsFrame) {
    // The spell has a name sound on purpose. The heal below carries spell 0, so hearing nothing
    // shows that the log's own spell decides.
    spells.Spell(kSpell).spellNameSfx = "name_of_spell";
    auto* heroController = HeroPlayer();
    auto* wolf = Creature(2, {0, 0, 0}, kHitMonster);
    SetHp(wolf->unit(), 100, 100);
    auto heal = Log(heroController->Guid, wolf->Guid, 30, AttackResult_C::Health, 0);
    // Count stands for no tip. It sits last in one list and first in the other, which shows that
    // it is skipped and does not end the list.
    heal->battle = {static_cast<BattleTipType>(3), BattleTipType::Count};
    heal->element = {BattleTipType::Count, static_cast<BattleTipType>(5)};
    heal->critElement = true;

    Present(*wolf, heal);
    // The hint comes first because the hero is the attacker. Only the element result is critical,
    // so only the second tip says so, and the event still sees the damage of 30 before the log is
    // freed.
    EXPECT_EQ(calls, (Journal{"hint 1", "plate CreatureController2", "tip CreatureController2 3 normal",
                              "tip CreatureController2 5 element critical", "event 86 uid 0 filled 30", "free"}));
    EXPECT_TRUE(Sounds().empty()) << "a heal plays no hit sound and its spell 0 no name";
    // Further frames must not free the log a second time.
    Steps(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "free"), 1);
}

TEST_F(HealthTest, ServerDamageSoundsAndRevealsOnlyWhenTheHeroIsInvolvedOrTheLogIsVisible) {
    spells.Spell(kSpell).spellNameSfx = "name_of_spell";
    auto* heroController = HeroPlayer();
    // No controller is registered under this id, so an unknown attacker is covered as well.
    ObjGUID other = Id(9, 50);
    struct Case {
        const char* what;
        bool heroAttacks, heroDefends, visible;
        std::vector<std::string> sounds;
        bool plate;
    };
    // The hit sound plays in all four cases. The spell's name and the plate need the hero on one
    // side of the log or a visible log.
    const Case cases[] = {
        {"the hero attacks", true, false, false, {"hit_map7", "name_of_spell"}, true},
        {"the hero is hit", false, true, false, {"hit_map7", "name_of_spell"}, true},
        {"a visible log", false, false, true, {"hit_map7", "name_of_spell"}, true},
        {"a log of others", false, false, false, {"hit_map7"}, false},
    };
    uint32_t uid = 10;
    for (const Case& c : cases) {
        // A new creature for each case, so that a plate already revealed cannot affect the next
        // one. The records are cleared after it is made, which drops whatever its creation added.
        auto* wolf = Creature(uid++, {0, 0, 0}, kHitMonster);
        SetHp(wolf->unit(), 100, 100);
        // In the second case the log names the hero as defender though the wolf's component
        // presents it: the hero's part is read from the ids in the log, not from the controller.
        auto log = Log(c.heroAttacks ? heroController->Guid : other, c.heroDefends ? heroController->Guid : wolf->Guid, -10);
        log->visible = c.visible;
        calls.clear();
        plaf::Audio::Instance().ClearPlays();
        Present(*wolf, log);
        EXPECT_EQ(Sounds(), c.sounds) << c.what;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "plate " + wolf->GetGameObject()->Name()), c.plate ? 1 : 0)
            << c.what;
        // Being hit or seeing a visible log gives no hint; only the hero's own attacks count.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "hint 1"), c.heroAttacks ? 1 : 0) << c.what;
    }
}

TEST_F(HealthTest, NoHpLeftMakesAPlayerLeaveCombatWithoutRevealButTheRestFollows) {
    spells.Spell(kSpell).spellNameSfx = "name_of_spell";
    auto* heroController = HeroPlayer();
    auto* player = PlayerAt(5);
    SetHp(player->unit(), 0, 100);
    // Drops combat changes from the player's creation, so the single false below comes from the
    // log.
    player->combatCalls.clear();
    auto log = Log(heroController->Guid, player->Guid, 0, AttackResult_C::Resist);
    log->battle = {static_cast<BattleTipType>(1)};

    Present(*player, log, "fx_hit");
    EXPECT_EQ(player->combatCalls, (std::vector<bool>{false}));
    // No plate line appears between the hint and the tip: with 0 HP the reveal is skipped, while
    // the tip, the hit effect, the event and the free still follow.
    EXPECT_EQ(calls, (Journal{"hint 1", "tip PlayerController5 1 normal", "event 86 uid 0 filled 0", "free"}));
    EXPECT_TRUE(Sounds().empty());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].name, "fx_hit");

    // A creature without HP only skips the reveal.
    auto* wolf = Creature(6, {0, 0, 0}, kSilent);
    calls.clear();
    Present(*wolf, Log(heroController->Guid, wolf->Guid, 0));
    EXPECT_EQ(calls, (Journal{"hint 1", "event 86 uid 0 filled 0", "free"}));
}

TEST_F(HealthTest, TheHeroCriesOutOnlyBelowItsMaximumHp) {
    auto* heroController = HeroPlayer();
    struct Case {
        int64_t hp, maxHp;
        bool voice;
    };
    // The voice needs hp < maxHp and nothing else: 99 of 100 and -5 of 100 cry out, while 100 of
    // 100 and 0 of 0 do not, since 0 is not below 0.
    for (Case c : {Case{100, 100, false}, Case{99, 100, true}, Case{0, 0, false}, Case{-5, 100, true}}) {
        SetHp(Hero::Instance(), c.hp, c.maxHp);
        plaf::Audio::Instance().ClearPlays();
        hits.clear();
        // An MP result brings no hit sound, so the voice is the only sound that can be heard here.
        // The effect is expected in all four cases, with or without the voice.
        Present(*heroController, Log(Id(9, 40), heroController->Guid, 0, AttackResult_C::MP), "fx_hurt");
        EXPECT_EQ(Sounds(), c.voice ? std::vector<std::string>{"voice_audio385"} : std::vector<std::string>{})
            << c.hp << "/" << c.maxHp;
        ASSERT_EQ(hits.size(), 1u) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(hits[0].target, "HeroController");
    }
}

TEST_F(HealthTest, TheHitEffectGoesToItsHangPointRaisedTurnedAndScaled) {
    auto* player = PlayerAt(5);
    player->SetPositionReal({1, 2, 3});
    player->mScale = 2;
    plaf::GameObject* saddle = plaf::GameObject::Create("saddle", player->GetGameObject());
    // Three points make 2 the last valid index and 3 the first one past the end.
    for (const char* name : {"p0", "p1", "p2"}) player->m_points.push_back(plaf::GameObject::Create(name, saddle));
    struct Case {
        const char* sfx;
        bool mounted;
        const char* target;
        float scale;
    };
    // The text after the bar picks the hang point and the text before it is the effect's name. An
    // index that cannot be used falls back to the controller's own object, where the scale stays
    // 1; on a point or its parent it is 0.5, which is 1 / mScale.
    const Case cases[] = {
        {"fx|2", true, "saddle", 0.5f},   // the point's parent on a mount
        {"fx|2", false, "p2", 0.5f},
        {"fx", false, "PlayerController5", 1},
        {"fx|x2", false, "PlayerController5", 1},  // not a number
        {"fx|3", false, "PlayerController5", 1},   // past the points
        {"fx|-1", true, "PlayerController5", 1},
    };
    *random = plaf::Random(kSeed);
    // A twin with the same seed as the components' generator. The two stay in step only while each
    // hit draws exactly one number, so an extra draw in the component would break the later cases.
    plaf::Random expected(kSeed);
    for (const Case& c : cases) {
        uint32_t flags = c.mounted ? static_cast<uint32_t>(ObjectDef::PLAYER_FLAG::IS_RIDE_MOUNT) : 0;
        player->unit().SetS32Value(Cell(PP::PLAYER_FIELD_FLAGS), static_cast<int32_t>(flags));
        hits.clear();
        Present(*player, Log(Id(9, 40), player->Guid, -1, AttackResult_C::MP), c.sfx);
        ASSERT_EQ(hits.size(), 1u) << c.sfx;
        const HitEffect& hit = hits[0];
        EXPECT_EQ(hit.name, "fx") << c.sfx;
        EXPECT_EQ(hit.target, c.target) << c.sfx << (c.mounted ? " mounted" : "");
        ExpectNear(hit.scale, {c.scale, c.scale, c.scale});
        // The player stands at height 2, so the effect is raised by 0.8 whatever target was
        // chosen.
        ExpectNear(hit.position, {1, 2.8f, 3});
        EXPECT_TRUE(hit.follow);
        EXPECT_FALSE(hit.flush);
        float turn = static_cast<float>(expected.Next(0, 180));
        // The turn is read back from a quaternion, so it is compared within 0.01 degrees.
        ExpectNear(plaf::EulerAngles(hit.rotation), {0, turn, 0}, 1e-2);
    }
}

TEST_F(HealthTest, ALogIsFreedOnceWhenAStepThrowsAndAtOnceWithoutItsController) {
    auto* wolf = Creature(2, {0, 0, 0}, kSilent);
    SetHp(wolf->unit(), 10, 10);
    auto log = Log(Id(9, 40), wolf->Guid, -1);
    // Without a tip in the log the throwing slot below would not be reached.
    log->battle = {static_cast<BattleTipType>(1)};
    HealthHooks::Get().PopBattleTip = [](UnitController&, BattleTipType, const std::string&, bool) {
        throw std::runtime_error("tip failed");
    };
    // Called directly and not through Present, so that the exception arrives here and does not
    // pass through a frame.
    EXPECT_THROW(wolf->GetHealthComponent()->OnNetDamage(nullptr, log, ""), std::runtime_error);
    // Nothing is freed while the exception unwinds. The free was arranged before the tips, so it
    // still happens at the end of the next frame, and once.
    EXPECT_EQ(calls, Journal{});
    Steps(2);
    EXPECT_EQ(calls, (Journal{"free"}));

    // A component that outlives its controller (a handler still holding it).
    HealthComponent kept(random);
    kept.ConfigureComponent(*wolf);
    ObjGUID id = wolf->Guid;
    app->DeleteGameObject(id);
    // Lets a frame pass so that the deleted object is really gone before the component is used.
    Step();
    calls.clear();
    kept.OnNetDamage(nullptr, Log(Id(9, 40), id, -1), "fx");
    EXPECT_EQ(calls, (Journal{"free"})) << "freed at once, nothing presented";
    Steps(2);
    EXPECT_EQ(calls, (Journal{"free"}));
}

// --- death and revival ---

TEST_F(HealthTest, TheHerosDeathOpensTheReviveWindowAfterClosingTheFashionView) {
    AddWindowTemplate("qir_ReliveForm", 511);
    auto* heroController = HeroPlayer();
    Hero::Instance().killerName = "Bandit";
    // The playing state of the siege war reaches the window as its second argument, which is
    // checked as true below; the killer's name is the first.
    siegeStatus = HealthHooks::kSiegeWarPlaying;
    ASSERT_NE(Main().PushForm("wupa_AllFashionView", nullptr), nullptr);
    Step();
    heroController->combatCalls.clear();
    moves.clear();

    // No controller exists for this killer, so the name in the window can come only from the
    // hero's killerName.
    heroController->GetHealthComponent()->Die(Id(10, 9));
    // The die sound, then the fashion view's close sound.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hero_killed", "1005_ui_sfx"}));
    EXPECT_EQ(heroController->combatCalls, (std::vector<bool>{false}));
    // `moves` is a journal kept by the base fixture; dying adds a single state change to it.
    EXPECT_EQ(moves, (Journal{"state 5"}));
    EXPECT_EQ(TopWindow(), "qir_ReliveForm");
    EXPECT_FALSE(Main().IsTopmostFormByName("wupa_AllFashionView"));
    auto* relive = dynamic_cast<StubForm*>(Main().TopForm());
    ASSERT_NE(relive, nullptr);
    ASSERT_NE(relive->arg, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(relive->arg->mArg0), "Bandit");
    EXPECT_TRUE(std::any_cast<bool>(relive->arg->mArg1));
    EXPECT_TRUE(PlayerSetting::mInstance()->deathMark());
    Step();
    std::string uid = std::to_string(heroController->Guid.value);
    // Both events arrive with the next frame and not inside Die, which is why the journal is
    // compared after a Step. The order is fixed: 571, then 92.
    EXPECT_EQ(calls, (Journal{"event 571 uid " + uid + " param 0", "event 92 uid " + uid}));
    EXPECT_NE(CodeShare::WindowDump::Dump().find("qir_ReliveForm"), std::string::npos);

    // The revival closes the window of kind 511.
    heroController->GetHealthComponent()->Revive();
    EXPECT_NE(TopWindow(), "qir_ReliveForm");
}

TEST_F(HealthTest, NoReviveWindowInADropZoneOrOnAMapWithoutReviveTypes) {
    AddWindowTemplate("qir_ReliveForm", 511);
    auto* heroController = HeroPlayer();
    struct Case {
        const char* what;
        bool reviveTypes, dropZone;
    };
    // Each case breaks just one of the two conditions, so either one alone must be enough to keep
    // the window shut.
    for (Case c : {Case{"in a drop zone", true, true}, Case{"no revive types", false, false}}) {
        reviveMap = c.reviveTypes;
        inDropZone = c.dropZone;
        // A null killer id is accepted; the death goes through without one.
        heroController->GetHealthComponent()->Die(ObjGUID::ObjGUID_NULL);
        EXPECT_EQ(TopWindow(), "") << c.what;
        EXPECT_FALSE(PlayerSetting::mInstance()->deathMark()) << c.what;
    }
    // At the end of the fall in a drop zone the window opens all the same.
    RunHook(WorldHooks::Get().OpenReviveDialog);
    // The loop left both fields false, so the map still offers no revive types here: this hook
    // opens the window without asking for them.
    EXPECT_EQ(TopWindow(), "qir_ReliveForm");
    EXPECT_TRUE(PlayerSetting::mInstance()->deathMark());
}

TEST_F(HealthTest, ACreatureKilledByTheHeroSendsItsKillEffectsToTheHero) {
    auto* heroController = HeroPlayer();
    auto* wolf = RealCreature(2, kPlainCreature, {4, 0, 6});
    ASSERT_NE(wolf, nullptr);
    // Two attack warnings still on display; the death must remove both effects and empty the list.
    wolf->AttackWarningSfxID = {11, 12};
    plaf::Audio::Instance().ClearPlays();
    calls.clear();  // the creature's own set-up may reveal its plate

    wolf->GetHealthComponent()->Die(heroController->Guid);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].name, "sfx_dshs");
    EXPECT_EQ(loaded[1].name, "sfx_dshs02");
    for (const LoadedEffect& effect : loaded) {
        ExpectNear(effect.position, {4, 0, 6});
        ExpectNear(effect.scale, {1, 1, 1});
        EXPECT_EQ(effect.rotation, plaf::Quaternion{});
    }
    // The death event is missing because no frame has run since Die; it shows up after the Step at
    // the end.
    EXPECT_EQ(calls, (Journal{"remove 11", "remove 12"}));
    EXPECT_TRUE(wolf->AttackWarningSfxID.empty());

    plaf::GameObject* first = plaf::GameObject::Create("effect_a");
    plaf::GameObject* second = plaf::GameObject::Create("effect_b");
    // Ending the loads by hand starts the flights, each from its effect's own transform to the
    // hero's controller.
    loaded[0].onLoaded(first);
    loaded[1].onLoaded(second);
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].object, "effect_a");
    EXPECT_EQ(flights[0].start, &first->GetTransform());
    EXPECT_EQ(flights[0].target, &heroController->GetTransform());
    ExpectNear(flights[0].offset, {0, 0, 0});
    // The second effect aims half a unit lower than the first.
    ExpectNear(flights[1].offset, {0, -0.5f, 0});
    calls.clear();
    flights[0].onArrive();
    EXPECT_EQ(calls, (Journal{"stop effect_a"}));

    // A load that finishes once the hero's controller is gone flies nowhere.
    hero = nullptr;
    // The stored callbacks can be run again, here with the hero's slot empty. Neither a new object
    // nor a null one may add a flight, so the count stays at 2.
    loaded[0].onLoaded(plaf::GameObject::Create("effect_c"));
    loaded[0].onLoaded(nullptr);
    EXPECT_EQ(flights.size(), 2u);
    Step();
    EXPECT_EQ(calls.back(), "event 92 uid " + std::to_string(wolf->Guid.value));
}

TEST_F(HealthTest, TowersAndSiegeEnginesExplodeAndOtherKillersSendNoEffects) {
    HeroPlayer();
    auto* tower = RealCreature(3, kTower);
    auto* engine = RealCreature(4, kSiegeEngine);
    ASSERT_TRUE(tower && engine);
    calls.clear();
    // One killer is a player other than the hero and the next is null. Neither sends kill effects
    // to the hero, but the explosions, chosen by play types 5 and 9, happen all the same.
    tower->GetHealthComponent()->Die(Id(10, 9));
    engine->GetHealthComponent()->Die(ObjGUID::ObjGUID_NULL);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(calls, (Journal{"effect sfx_6508_bpls_jianta_baozha on CreatureController3",
                              "effect sfx_6513_bpls_toushiche_baozha on CreatureController4"}));
    Step();
    // The two deaths are counted and not compared line by line, so their order within the frame
    // does not matter.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& l) { return l.starts_with("event 92"); }), 2);
}

// --- sounds ---

TEST_F(HealthTest, UnitSoundsComeFromTheMapRowThenTheModelRowThenTheDeadList) {
    auto* mapRow = Creature(2, {0, 0, 0}, kHitMonster);
    auto* listed = Creature(3, {0, 0, 0}, kListMonster);
    auto* silent = Creature(4, {0, 0, 0}, kSilent);
    mapRow->GetHealthComponent()->PlaySound(HealthComponent::SoundType::hit);
    mapRow->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);  // die 0 on the map row: its list
    // Map 8 has no row of its own, as 770008 is not in the table, so model 77 falls back to 770000
    // with hit 57 and die 58. On map 7 the die sound of 0 did not fall back to that row; it went
    // to the dead list instead.
    GameStatePort::Get().MAPID = [] { return 8u; };
    mapRow->GetHealthComponent()->PlaySound(HealthComponent::SoundType::hit);
    mapRow->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);
    silent->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);
    listed->GetHealthComponent()->PlaySound(HealthComponent::SoundType::hit);
    // Six calls give four sounds. The silent one has a dead list but no sound row, and without a
    // row the list is not consulted; the listed one has a row whose hit sound is 0, and a hit has
    // no list to turn to.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hit_map7", "dead_a", "hit_any", "die_any"}));

    plaf::Audio::Instance().ClearPlays();
    *random = plaf::Random(kSeed);
    plaf::Random expected(kSeed);
    std::vector<std::string> want;
    const char* const names[] = {"dead_a", "dead_b", "dead_c"};
    for (int i = 0; i < 6; ++i) {
        listed->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);
        // The upper bound is exclusive, so Next(0, 3) gives 0, 1 or 2, one draw for each death
        // sound. It must match the component's draw exactly, or the sequences part.
        want.push_back(names[expected.Next(0, 3)]);
    }
    EXPECT_EQ(Sounds(), want);

    plaf::Audio::Instance().ClearPlays();
    // The setting silences all three sources at once: a sound from a row, one from a dead list and
    // the hero's cry.
    GameSetting::Instance().m_sfxVolumeOpen_save = false;
    mapRow->GetHealthComponent()->PlaySound(HealthComponent::SoundType::hit);
    listed->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);
    HeroPlayer()->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(HealthTest, TheHeroHasNoHitSoundAndItsCareersDeathCry) {
    auto* heroController = HeroPlayer();
    heroController->GetHealthComponent()->PlaySound(HealthComponent::SoundType::hit);
    heroController->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);
    Hero::Instance().SetS32Value(Cell(PP::PLAYER_FIELD_CAREER), 3);  // a career without a row
    heroController->GetHealthComponent()->PlaySound(HealthComponent::SoundType::die);
    // Three calls leave one sound: the hit gives none, career 2 gives its cry, and career 3 is
    // silent for want of a row.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hero_killed"}));
}

} // namespace

} // namespace healthcomponenttest
