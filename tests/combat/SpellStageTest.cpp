// The cast stages (169 to 173) through the handler table: the hero's cast bar, foreground
// cast, effects, animation and sound and their roll-back on a stop; other casters' snaps,
// channels and animation states; the sit and run-state toggles.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/AppWorldHooks.h"
#include "combat/CastbarTemplate.h"
#include "combat/CombatModule.h"
#include "combat/SpellRowFlags.h"
#include "combat/model/Castbar.h"
#include "combat/model/CastbarHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "combat/presentation/SpellExhibitionMgr.h"
#include "combat/records/CombatRecordWriter.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/RegistryScope.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "presentation/SoundGateScope.h"
#include "ui/UiTestSupport.h"
#include "world/Player.h"
#include "world/SpellEffectComponent.h"
#include "world/UnitController.h"

namespace spellstagetest {

namespace {

using nlohmann::json;

// The HeroGuid hook returns this id, so a message with this caster is treated as the hero's own
// cast.
const ObjGUID kHero = ObjGUID::MakeGuid(0, 10, 7);
// Differs from the hero in the low part alone, which makes it another unit of the same kind.
const ObjGUID kOther = ObjGUID::MakeGuid(0, 10, 8);

constexpr uint32_t kBarSpell = 7001;     // exclusive, chanted, "ProgressBar"
constexpr uint32_t kCircleSpell = 7002;  // exclusive, "Circle"
constexpr uint32_t kChargeSpell = 7003;  // charge spell
constexpr uint32_t kPlainSpell = 7004;   // two "-"-suffixed alternatives
constexpr uint32_t kComboSpell = 7005;   // the same alternatives, combo
constexpr uint32_t kInstantSpell = 7006; // no chant time
// A stop of this spell leaves the hero's run-state id alone; the id is cleared through RefreshUI.
constexpr uint32_t kRunSpell = 50118;
// A stop of this spell makes automatic control wait, as the run-state test shows.
constexpr uint32_t kOnFireSpell = 50004;

// Each unit has a record of its own, so an effect played on the wrong caster shows up in the wrong
// list.
struct Recorded {
    std::vector<std::tuple<uint32_t, std::string, int32_t, int32_t>> added;  // spell, text, state, combo
    std::vector<std::string> grounded;
};

// Stands in for the effect component and notes the calls instead of playing anything. It holds a
// reference, so the record must outlive the controller; the fixture owns both records and destroys
// the units in its destructor body, before its members go.
class RecordingEffects : public SpellEffectComponent {
public:
    explicit RecordingEffects(Recorded& r) : rec(r) {}
    // The second number and the last guid are not recorded, so no test can check them through this
    // class.
    int32_t AddSpellEffect(uint32_t spellId, uint32_t, const std::string& text, int32_t state, int32_t combo,
                           ObjGUID) override {
        rec.added.emplace_back(spellId, text, state, combo);
        return 0;
    }
    void PlayNoTargetSpellEffect(const std::string& text, const plaf::Vector3&, const plaf::Vector3&) override {
        rec.grounded.push_back(text);
    }
    Recorded& rec;
};

// Deriving from the controller gives Set access to the members it fills: the unit's data and the
// recording component.
class TestUnitController : public UnitController {
public:
    void Set(std::shared_ptr<Locatable> data, Recorded& rec) {
        m_locatable = std::move(data);
        m_spellEffectComponent = std::make_unique<RecordingEffects>(rec);
    }
};

// A flag record of the spell row: every flag clear but the two named.
json Flags(bool exclusive, bool combo) {
    json flags = combattest::SpellFlags();
    flags["isExclusive"] = exclusive;
    flags["isCombo"] = combo;
    return flags;
}
// `more` replaces whole keys and does not merge into nested ones. A caller who passes "spellFlags"
// must give the full record, as the combo spell does with Flags(false, true), and `exclusive` then
// has no effect.
json Spell(uint32_t id, bool exclusive, std::vector<uint32_t> stages, json more = json::object()) {
    json row = {{"spellID", id}, {"spellShowType", 0}, {"spellStageTime", stages}, {"spellFlags", Flags(exclusive, false)}};
    row.update(more);
    return row;
}
// Using one id three times links every spell to its single level and its cast row.
json Level(uint32_t id) { return {{"spellLevelID", id}, {"spellID", id}, {"spellCastID", id}}; }
// The ready and go parts have different names so that a test can tell which stage was played.
// "chant-1" is played as "chant", the part before the dash.
json Cast(uint32_t id, std::string ui, json more = json::object()) {
    json row = {{"id", id},           {"UiSpecial", ui},        {"casterType", 0},
                {"sfxReady", "ready"}, {"sfxGo", "go"},          {"animIdChant", "chant-1"},
                {"animIdGo", "swing"}, {"soundGo", "snd_go"}};
    row.update(more);
    return row;
}

// Drives the handler table with packets built by hand and watches the results through hooks,
// recorders and the real cast bar. The order of members matters: `app` is taken from `root`, so
// `root` has to be declared before it.
struct SpellStageTest : uitest::UiTest {
    effecttest::SoundGateScope soundGate;  // the core's sounds reach the sound gate
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    GameSession session;
    GameSessionHandler handler;
    plaf::GameObject* root = plaf::GameObject::Create("AppGame");
    AppGame& app = *root->AddComponent<AppGame>();
    std::shared_ptr<Player> hero = std::make_shared<Player>();
    std::shared_ptr<Player> other = std::make_shared<Player>();
    TestUnitController* heroCtl = nullptr;
    TestUnitController* otherCtl = nullptr;
    Recorded heroFx, otherFx;

    std::vector<std::pair<uint64_t, SpellStageType>> fg;
    std::vector<std::tuple<uint32_t, uint64_t, bool, SpellInterruptBy>> stops;
    std::vector<std::string> anims;
    float animSpeed = 0;
    // Empty stands for a unit whose animation reports no spell state; a test sets a number where
    // the state matters.
    std::optional<int32_t> spellState;
    int stateResets = 0, charges = 0;
    std::vector<int64_t> waits;
    std::vector<std::pair<bool, uint32_t>> toggles;

    SpellStageTest() {
        CombatModule::Install();
        SpellMgr::RegisterLoadTask(db);
        // The first stage time is the chant in milliseconds. Whether it is 0 decides which
        // animation state a stop resets.
        const std::vector<uint32_t> chant = {1000, 0};
        const std::vector<uint32_t> none = {0, 0};
        morerows::LoadGenerated(
            db, {"system_tables.layout", "spells.layout"},
            {{"SpellInfo", json::array({Spell(kBarSpell, true, chant), Spell(kCircleSpell, true, chant),
                                        Spell(kChargeSpell, false, chant, {{"spellShowType", 2}}),
                                        Spell(kPlainSpell, false, chant),
                                        Spell(kComboSpell, false, chant, {{"spellFlags", Flags(false, true)}}),
                                        Spell(kInstantSpell, false, none), Spell(kRunSpell, false, none),
                                        Spell(kOnFireSpell, false, none)})},
             {"SpellLevelInfo", json::array({Level(kBarSpell), Level(kCircleSpell), Level(kChargeSpell),
                                             Level(kPlainSpell), Level(kComboSpell), Level(kInstantSpell),
                                             Level(kRunSpell), Level(kOnFireSpell)})},
             {"Spell_Cast",
              json::array({Cast(kBarSpell, "ProgressBar"), Cast(kCircleSpell, "Circle"), Cast(kChargeSpell, ""),
                           Cast(kPlainSpell, "", {{"animIdChant", "a-1|b-2"}}),
                           Cast(kComboSpell, "", {{"animIdChant", "a-1|b-2"}}), Cast(kInstantSpell, ""),
                           Cast(kRunSpell, ""), Cast(kOnFireSpell, "")})}});
        GameTools::ClearAsyncTasks();

        // The two names differ only in the case of one letter and are separate forms: OpenBar
        // pushes "Castbar", while the circle bar is found on the stack as "CastBar".
        AddTemplate("Castbar", combattest::MakeCastbarTemplate());
        AddTemplate("CastBar", combattest::MakeCastbarTemplate());
        AddTestTemplate("Cover", 1);
        app.StartAudio();
        // Clearing after the start of the audio lets Played count from zero, whatever the start
        // itself may have played.
        plaf::Audio::Instance().ClearPlays();
        AppWorldHooks::Get().HeroGuid = [] { return kHero; };
        heroCtl = Register(kHero, hero, heroFx);
        otherCtl = Register(kOther, other, otherFx);
        handler.InitPacketHandlerTable();

        auto& h = SpellExhibitionHooks::Get();
        h.SyncFgSpellCasting = [this](uint64_t inst, SpellStageType s) { fg.emplace_back(inst, s); };
        h.OnSpellCastStoped = [this](uint32_t sn, uint64_t inst, bool c, SpellInterruptBy by) {
            stops.emplace_back(sn, inst, c, by);
        };
        // The flag between the id and the speed is ignored. Speed is kept from the last call
        // alone, while the ids pile up until a test clears them.
        h.PlaySpellAnim = [this](UnitController&, const std::string& id, bool, float speed) {
            anims.push_back(id);
            animSpeed = speed;
        };
        h.GetSpellState = [this](UnitController&) { return spellState; };
        h.SetSpellStateNone = [this](UnitController&) { ++stateResets; };
        h.StartSpellCharge = [this](const SpellPrototype&) { ++charges; };
        CastbarHooks::Get().SetAutoPlayWait = [this](int64_t t) { waits.push_back(t); };
        // any_cast needs the exact stored types: a spell id sent as a signed int would throw
        // instead of being converted.
        bus->AddEventHandlerOfObj(this, MPETypes::RESET_MAIN_TOGGLE, [this](const MPEventArgs& e) {
            toggles.emplace_back(std::any_cast<bool>(e.m_Params[0]), std::any_cast<uint32_t>(e.m_Params[1]));
        });
    }
    ~SpellStageTest() override {
        // The handler captured `this` and is registered under it, so it goes before the fixture
        // does.
        bus->RemoveAllMPEventHandlerOfObj(this);
        AppWorldHooks::Get().HeroGuid = nullptr;
        CombatModule::Uninstall();
        // The units were created below this object and go with it, while the records their
        // components refer to still exist.
        plaf::GameObject::DestroyImmediate(root);
        SpellMgr::DestroyInstance();
    }

    // The same guid goes to the controller, the unit and the app's table. The handlers find a unit
    // by the caster in the message, so an id that differed in one place would break that path.
    TestUnitController* Register(ObjGUID guid, const std::shared_ptr<Player>& unit, Recorded& rec) {
        plaf::GameObject* object = plaf::GameObject::Create("Unit", root);
        auto* controller = object->AddComponent<TestUnitController>();
        controller->Guid = guid;
        unit->SetGuid(guid);
        controller->Set(unit, rec);
        app.AddGameObject(guid, controller, object);
        return controller;
    }

    // Opens the bar form before any stage is sent, puts another form over it and runs a step;
    // after that Castbar::Instance() must be this very form.
    Castbar& OpenBar() {
        auto* bar = dynamic_cast<Castbar*>(Push("Castbar"));
        Push("Cover");
        Step();
        EXPECT_EQ(Castbar::Instance(), bar);
        return *bar;
    }

    // Writes the part that stage and stop messages share. The fields carry no names on the wire,
    // so their order is the contract. After the position comes the direction (1, 0, 0), which the
    // snap test reads back; 33 is the number that returns in the stop hook, and the flags come
    // last.
    static void Fields(combatwire::RecordWriter& w, ObjGUID caster, plaf::Vector3 pos, uint32_t spell, uint64_t inst,
                       int32_t flags) {
        w.U64(caster.value).F32(pos.x).F32(pos.y).F32(pos.z).F32(1).F32(0).F32(0).U64(inst).U32(spell).U32(1);
        w.U64(0).F32(0).F32(0).F32(0).F32(0).F32(0).F32(1).U32(33).I32(flags);
    }
    void Stage(GAME_OPCODE op, ObjGUID caster, uint32_t spell, uint32_t animTime, int32_t flags = 0,
               plaf::Vector3 pos = {4, 0, 6}, float divisor = 2.0f) {
        combatwire::RecordWriter w;
        Fields(w, caster, pos, spell, 900, flags);
        w.U32(animTime);
        // The chant message alone ends with the divisor of the attack speed; the other stages end
        // with the animation time.
        if (op == GAME_OPCODE::SMSG_SPELL_SYNC_CHANT) w.F32(divisor);
        Send(op, w);
    }
    void Stop(ObjGUID caster, uint32_t spell, int32_t flags = 0, plaf::Vector3 pos = {4, 0, 6}) {
        combatwire::RecordWriter w;
        Fields(w, caster, pos, spell, 900, flags);
        // The stop's own tail: the flag comes back as the third value of the stop hook, and 2 as
        // SpellInterruptBy::Injured.
        w.Bool(true).I32(2);
        Send(GAME_OPCODE::SMSG_SPELL_SYNC_STOP, w);
    }
    void Send(GAME_OPCODE opcode, const combatwire::RecordWriter& w) {
        // The packet is created with the exact length of the bytes that follow, as if it had come
        // from the network.
        NetPacketPtr p = NetPacket::NewReceived(static_cast<uint16_t>(opcode), static_cast<int>(w.Bytes().size()));
        p->Append(w.Bytes());
        handler.HandlePacket(p);
        // Events raised by the handler are delivered here; without this call the toggle list would
        // still be empty when a test looks at it.
        bus->Update();
    }
    size_t Played(const std::string& name) const {
        size_t n = 0;
        // The comparison adds 1 or 0, so the same sound played twice counts twice.
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) n += play.name == name;
        return n;
    }
};

// Follows one chant through every channel the fixture watches, then stops a different spell, and
// last the running one.
TEST_F(SpellStageTest, TheHerosChantShowsEverythingAndItsStopRollsItBack) {
    Castbar& bar = OpenBar();
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kHero, kBarSpell, 1500);
    ASSERT_EQ(fg.size(), 1u);
    EXPECT_EQ(fg[0], std::make_pair(uint64_t{900}, SpellStageType::Chant));
    EXPECT_TRUE(bar.bIsDoing());
    EXPECT_EQ(bar.CurSpellId(), kBarSpell);
    // The animation time comes in milliseconds and the bar counts seconds: 1500 becomes 1.5.
    EXPECT_FLOAT_EQ(bar.CdTimeLeft(), 1.5f);
    ASSERT_EQ(heroFx.added.size(), 1u);
    // A chant plays the ready part of the cast row; the go part belongs to the channel stage.
    EXPECT_EQ(heroFx.added[0], std::make_tuple(kBarSpell, std::string("ready"), 1, 0));
    EXPECT_EQ(anims, std::vector<std::string>{"chant"}) << "the part before \"-\"";
    EXPECT_EQ(Played("snd_go"), 1u);
    EXPECT_EQ(toggles, (std::vector<std::pair<bool, uint32_t>>{{true, kBarSpell}}));
    // The default divisor is 2, and 1 / 2 = 0.5.
    EXPECT_EQ(animSpeed, 0.5f) << "attack speed is 1 / divisor";
    EXPECT_TRUE(hero->IsCastSpell());

    Stop(kHero, kInstantSpell);
    EXPECT_TRUE(bar.bIsDoing()) << "a stop of another spell leaves the bar running";

    // State 2 is the one a chanted spell's stop resets. It is set only now, so the stop of the
    // other spell ran without a state.
    spellState = 2;
    Stop(kHero, kBarSpell);
    // The stop reports instance 0 to the foreground cast, not the 900 of the spell that ended; the
    // stop hook below still gets 900.
    EXPECT_EQ(fg.back(), std::make_pair(uint64_t{0}, SpellStageType::Stop));
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back(), std::make_tuple(33u, uint64_t{900}, true, SpellInterruptBy::Injured));
    EXPECT_FALSE(bar.bIsDoing());
    EXPECT_EQ(stateResets, 1) << "a chanted spell's stop resets the chant state";
    EXPECT_EQ(toggles.back(), std::make_pair(false, kBarSpell));
}

TEST_F(SpellStageTest, TheHerosCastOverTheScriptedServer) {
    Castbar& bar = OpenBar();
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("spell_stages.json"));
    nettest::Client client;
    handler.InitPacketHandlerTable();  // into the client's session
    // The client has its own event bus, so the toggles of this session do not pass over the
    // fixture's bus and need a second handler there.
    client.bus->AddEventHandlerOfObj(this, MPETypes::RESET_MAIN_TOGGLE, [this](const MPEventArgs& e) {
        toggles.emplace_back(e.Param<bool>(0), e.Param<uint32_t>(1));
    });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return !fg.empty(); })) << peer.Output();
    EXPECT_EQ(fg[0], std::make_pair(uint64_t{900}, SpellStageType::Chant));
    EXPECT_TRUE(bar.bIsDoing());
    EXPECT_EQ(bar.CurSpellId(), kBarSpell);
    EXPECT_EQ(anims, std::vector<std::string>{"chant"});
    EXPECT_EQ(Played("snd_go"), 1u);

    client.session->SendGetCharacterList();
    // The rows are the same as in the test above, so the results must agree even though the bytes
    // now cross a real connection.
    ASSERT_TRUE(client.PumpUntil([&] { return !stops.empty(); })) << peer.Output();
    EXPECT_EQ(fg.back(), std::make_pair(uint64_t{0}, SpellStageType::Stop));
    EXPECT_EQ(stops.back(), std::make_tuple(33u, uint64_t{900}, true, SpellInterruptBy::Injured));
    EXPECT_FALSE(bar.bIsDoing());
    EXPECT_EQ(toggles, (std::vector<std::pair<bool, uint32_t>>{{true, kBarSpell}, {false, kBarSpell}}));
    // The handler refers to the fixture through `this`, so it is removed once the last toggle has
    // been checked.
    client.bus->RemoveAllMPEventHandlerOfObj(this);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// The rule turns on the chant time: the chanted spell resets in state 2 and not in 1, the instant
// one resets in 1 and 0 and not in 2. So a stop leaves a state alone that does not belong to its
// own stage.
TEST_F(SpellStageTest, TheStopsAnimationStateRuleAsATable) {
    struct Case { uint32_t spell; int32_t state; bool reset; };
    for (const Case& c : {Case{kBarSpell, 2, true}, Case{kBarSpell, 1, false}, Case{kInstantSpell, 2, false},
                          Case{kInstantSpell, 1, true}, Case{kInstantSpell, 0, true}}) {
        // Counted anew for each row; otherwise one reset would hide a missing one later.
        stateResets = 0;
        spellState = c.state;
        Stop(kHero, c.spell);
        EXPECT_EQ(stateResets, c.reset ? 1 : 0) << c.spell << " in state " << c.state;
    }
}

// The other caster is moved to the position and direction in the message, but none of the hero's
// own displays may react.
TEST_F(SpellStageTest, OtherCastersSnapUnlessFlaggedAndChannelsPlayTheGoParts) {
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kOther, kBarSpell, 1500, 0, {4, 0, 6});
    EXPECT_EQ(otherCtl->PositionReal(), (plaf::Vector3{4, 0, 6}));
    EXPECT_EQ(otherCtl->DirectionReal(), (plaf::Vector3{1, 0, 0}));
    EXPECT_TRUE(fg.empty()) << "only the hero's casts are foreground casts";
    EXPECT_TRUE(toggles.empty());
    // The message says (9, 0, 9) and bit 256 forbids the move, so the unit stays where the chant
    // had put it.
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CAST, kOther, kBarSpell, 0, 256, {9, 0, 9});
    EXPECT_EQ(otherCtl->PositionReal(), (plaf::Vector3{4, 0, 6})) << "bit 256 keeps the player where it is";

    anims.clear();
    plaf::Audio::Instance().ClearPlays();
    otherFx.added.clear();
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANNEL, kOther, kBarSpell, 1000);
    ASSERT_EQ(otherFx.added.size(), 1u);
    EXPECT_EQ(std::get<1>(otherFx.added[0]), "go");
    EXPECT_EQ(anims, std::vector<std::string>{"swing"});
    // The cast row does name a go sound; the channel stage leaves it out, whereas the chant plays
    // it.
    EXPECT_EQ(Played("snd_go"), 0u);

    Stop(kOther, kBarSpell);
    // Here no state is reported at all, and the stop still resets the animation once.
    EXPECT_EQ(stateResets, 1);
    other->SetIsDead(true);
    Stop(kOther, kBarSpell);
    EXPECT_EQ(stateResets, 1) << "a dead caster's state stays";
    // The stop hook belongs to the hero's casts, so neither of these two stops may reach it.
    EXPECT_TRUE(stops.empty());
}

TEST_F(SpellStageTest, CircleBarIsHalfASecondShorterAndNeverWraps) {
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kHero, kCircleSpell, 3000);
    auto* circle = dynamic_cast<Castbar*>(Main().GetFormFromStack("CastBar"));
    ASSERT_NE(circle, nullptr);
    // The circle takes half a second off: 3000 ms gives 3.0 - 0.5 = 2.5.
    EXPECT_FLOAT_EQ(circle->CdTimeLeft(), 2.5f);
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kHero, kCircleSpell, 300);
    // 300 ms is less than the half second taken off. The result is held at 0; an unsigned
    // subtraction would instead wrap to a huge time.
    EXPECT_FLOAT_EQ(circle->CdTimeLeft(), 0.0f);
}

TEST_F(SpellStageTest, RunStateAndAutoPlayStops) {
    // The id is the instance 900 that Stop writes, so the message matches the run state and could
    // have cleared it.
    hero->SetRunStateSpellInstGuid(900);
    Stop(kHero, kRunSpell);
    EXPECT_EQ(hero->RunStateSpellInstGuid(), 900u) << "the run spell's stop keeps its id";
    SpellExhibitionMgr::RefreshUI(heroCtl, kRunSpell, 0, false);  // what 163 does
    // RefreshUI is called directly and not through Send, so the bus has to be run by hand before
    // the toggle can be checked.
    bus->Update();
    EXPECT_EQ(hero->RunStateSpellInstGuid(), 0u);
    EXPECT_EQ(toggles.back(), std::make_pair(false, kRunSpell));

    Stop(kHero, kOnFireSpell);
    EXPECT_TRUE(waits.empty()) << "only under automatic control";
    app.SetIsAutoControl(true);
    Stop(kHero, kOnFireSpell);
    ASSERT_EQ(waits.size(), 1u);
    // The wait is a point in server time, four seconds from now, not a length.
    EXPECT_EQ(waits[0], AppTime::RealServerTime() + 4);
}

// The other caster comes first, so a charge started for the wrong unit would be seen before the
// hero's own raises the count.
TEST_F(SpellStageTest, OnlyTheHerosChargeChantStartsTheCharge) {
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kOther, kChargeSpell, 1000);
    EXPECT_EQ(charges, 0);
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kHero, kChargeSpell, 1000);
    EXPECT_EQ(charges, 1);
}

TEST_F(SpellStageTest, AlternativesAreDrawnForPlainSpellsAndTheFirstForCombos) {
    // A fixed seed makes the draws the same in every run.
    plaf::Random::InitState(7);
    for (int i = 0; i < 20; ++i) Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kOther, kPlainSpell, 1000);
    // "a-1|b-2" is split at "|" into alternatives and each is cut at the dash, which leaves "a" or
    // "b". The check asks for membership, not for a certain sequence.
    for (const std::string& id : anims) EXPECT_TRUE(id == "a" || id == "b") << id;
    anims.clear();
    for (int i = 0; i < 5; ++i) Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kOther, kComboSpell, 1000);
    // The combo spell has the same text but must take the first entry all five times, with no
    // draw.
    EXPECT_EQ(anims, std::vector<std::string>(5, "a"));
}

TEST_F(SpellStageTest, ABadDivisorAndUnknownSpellsOrCasters) {
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kHero, kPlainSpell, 1000, 0, {}, 0.0f);
    // A divisor of 0 falls back to normal speed 1 instead of dividing by it.
    EXPECT_EQ(animSpeed, 1.0f);
    anims.clear();
    // An unknown spell of a known caster is dropped without the "no unit" warning, so it is not
    // part of the count below.
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, kHero, 123456, 1000);
    Stage(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, ObjGUID::MakeGuid(0, 10, 99), kBarSpell, 1000);
    Stop(ObjGUID::MakeGuid(0, 10, 99), kBarSpell);
    EXPECT_TRUE(anims.empty());
    EXPECT_TRUE(stops.empty());
    // One warning from the chant and one from the stop of the unknown caster.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "no unit"), 2u);
}

} // namespace

} // namespace spellstagetest
