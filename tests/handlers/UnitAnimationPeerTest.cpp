// Unit animation against the scripted game server on 127.0.0.1, through the whole handler
// table with the real animation and render components: a creature the hero kills (150) plays
// its death clip and dissolves from one second after the death over two, a player's death
// dissolves nothing, a safe-zone flag in a property update (64) makes a player stand with the
// safe-area clip, and another player's channel stage (170) plays its spell animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatModule.h"
#include "combat/SpellRowFlags.h"
#include "combat/model/SpellMgr.h"
#include "combat/results/CombatLogMgr.h"
#include "control/AnimationFills.h"
#include "control/PlayerControllerFixture.h"
#include "data/TextKey.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/LegacyAnimation.h"
#include "platform/Mesh.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/animation/AnimationFills.h"
#include "world/ControllerHooks.h"
#include "world/CreatureTestSupport.h"
#include "world/HealthComponent.h"
#include "world/HealthHooks.h"

namespace unitanimationpeertest {

namespace {

using nlohmann::json;
using Anim = presentation::AnimationComponent;

// This one id is used for the spell, its level row and its cast row, so the tables lead from the
// channel message to the clip names without a second number.
constexpr uint32_t kWolf = 40;
constexpr uint32_t kChannelSpell = 7101;

// One field of a scripted message, as a pair of wire type and value. The type must fit what the
// client's handler reads at that position, since fields carry no names.
json Wire(const char* type, json value) { return json::array({type, value}); }

// Replaces the journals of the player fixture with the real components, so a test sees the clip
// that is playing and the material's values instead of recorded calls. Much of what it installs is
// global, hence the long TearDown.
class UnitAnimationPeerTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        // The wolf's model: a clip player with its stand and death clips, and a skinned body.
        using restest::Comp;
        using restest::Node;
        json clips = json::array({{{"name", "Stand"}, {"length", 1}, {"wrapMode", 2}},
                                  {{"name", "Die"}, {"length", 1}, {"wrapMode", 8}}});
        // The body is a child of the wolf's root, so the test has to look for its clips and mesh
        // among the children. With automatic play off, a clip that is running was started by the
        // game code.
        json body = Node("Body", json::array({Comp("Animation", {{"clips", clips}, {"playAutomatically", false}}),
                                              Comp("MeshRenderer", {{"materials", {"wolf_skin"}}})}));
        WritePersistentBundle("Creature/wolf_01", restest::BundleSpec(json::array(
                                                      {restest::TemplateAsset("wolf_01", Node("Wolf", json::array(), json::array({body})))})));
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        UnitControllerHooks& units = UnitControllerHooks::Get();
        // The fixed seed 7 makes the component's random draws the same in each run.
        units.MakeHealthComponent = [] { return std::make_shared<HealthComponent>(std::make_shared<plaf::Random>(7)); };
        HealthHooks::Get().FreeCombatLog = [](const std::shared_ptr<CombatLog>& log) {
            CombatLogMgr::Instance().FreeCombatLog(log);
        };
        // The real animation and render components in place of the fixture's journals.
        units.AddAnimationComponent = nullptr;
        units.MakeRenderSFXComponent = nullptr;
        ControllerHooks::Get().EnableShadow = nullptr;
        // fills keeps track of the hooks set by the two Install calls that take it, so TearDown
        // can undo them together.
        AnimationFills::Install(fills);
        CombatModule::Install();
        ControlAnimationFills::Install(fills);
        Anim::InitGActionAniDic();
        // The manager is a singleton, so one left by an earlier test is dropped before the
        // relations are loaded from this fixture's tables.
        SpellMgr::DestroyInstance();
        SpellMgr::Instance().LoadSpellRelation();
        CombatLogMgr::Instance().Reset();
    }
    // Undoes the global parts of SetUp while the base fixture still stands, and leaves the base
    // for last. A hook left in place would reach into the next test.
    void TearDown() override {
        fills.ClearAll();
        CombatModule::Uninstall();
        HealthHooks::Get().FreeCombatLog = nullptr;
        UnitControllerHooks::Get().MakeHealthComponent = nullptr;
        SpellMgr::DestroyInstance();
        PlayerControllerTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        tables.push_back({"CharPrototype", {creaturetest::Proto(kWolf, 0, ctrltest::kWolfModel)}});
        layouts.push_back("spells.layout");
        tables.push_back({"SpellInfo", {{{"spellID", kChannelSpell}, {"spellShowType", 0}, {"spellStageTime", {1000, 0}},
                                         {"spellFlags", combattest::SpellFlags()}}}});
        tables.push_back({"SpellLevelInfo", {{{"spellLevelID", kChannelSpell}, {"spellID", kChannelSpell},
                                              {"spellCastID", kChannelSpell}}}});
        // "swing" is the clip the test waits for. The player's body has no clip called "chant-1",
        // so seeing "swing" shows that the go animation was chosen.
        tables.push_back({"Spell_Cast", {{{"id", kChannelSpell}, {"UiSpecial", ""}, {"casterType", 0},
                                          {"animIdChant", "chant-1"}, {"animIdGo", "swing"}}}});
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 4910), "killed by {0}"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 4911), "you killed {0}"));
    }

    // A player's body: a clip player with the clips, bound as the player's body part, and a
    // mesh of one material.
    plaf::Animation* PlayerBody(PlayerController& player, const std::vector<std::string>& names) {
        plaf::GameObject* object = plaf::GameObject::Create("body", player.GetGameObject());
        auto* clips = object->AddComponent<plaf::Animation>();
        clips->playAutomatically = false;
        // The clips go in before RePlayerPrototInit below hands the component over, so they are
        // there when it is bound. Each one loops with a length of one second.
        for (const std::string& name : names) clips->clips.emplace_back(name, 1.0f, plaf::WrapMode::Loop);
        object->AddComponent<plaf::MeshRenderer>()->materialNames = {"player_skin"};
        auto* animation = dynamic_cast<Anim*>(player.GetAnimationComponent());
        // ASSERT_TRUE can't be used in a function that returns a value, so the failure is noted
        // here and the line below guards against the null pointer.
        EXPECT_TRUE(animation);
        if (animation) animation->RePlayerPrototInit(clips);
        return clips;
    }
    // Null until a mesh exists, which the test also uses as its sign that the wolf's model has
    // been loaded.
    static std::shared_ptr<plaf::Material> SkinOf(const MoveableController& c) {
        auto* mesh = c.GetGameObject()->GetComponentInChildren<plaf::MeshRenderer>(true);
        return mesh ? mesh->GetMaterial() : nullptr;
    }
    // The frames of `seconds` on the stepped clock.
    void Run(double seconds) { Steps(static_cast<int>(seconds * 32 + 0.5)); }

    plaf::HookFills fills;
};

// Everything is built first, then the peer sends its messages in two groups: the safe zone and the
// channel while both units live, and the two deaths after the client reports that its map is
// loaded.
TEST_F(UnitAnimationPeerTest, DeathsSafeZonesAndSpellStagesFromTheServer) {
    nettest::Client client;  // its event bus is the one the units subscribe to
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    SpawnHero();
    CreatureController* wolf = creaturetest::SpawnCreature(*app, Id(9, 1), kWolf, {3, 0, 0});
    playertest::CastingPlayer* other = Other(2);
    ASSERT_TRUE(wolf && other);
    // Step is called inside the condition because the model arrives over several frames, and
    // pumping the client alone would not move the scene forward.
    ASSERT_TRUE(client.PumpUntil([&] {
        Step();
        return wolf->GetAnimationComponent() && SkinOf(*wolf);
    })) << "the wolf's model is loaded";
    plaf::Animation* wolfClips = wolf->GetGameObject()->GetComponentInChildren<plaf::Animation>(true);
    ASSERT_TRUE(wolfClips);
    // The body has both "Stand" and "Stand_men", so that the check for the safe-area stand can
    // tell it from the ordinary one.
    plaf::Animation* otherClips = PlayerBody(*other, {"Stand", "Stand_men", "Die", "swing"});

    // The wolf's death names the hero as killer, with a name string; the player's death below
    // carries nothing but the dead unit's guid.
    const json dead = json::array({Wire("u64", wolf->Guid.value), Wire("u64", kHero.value), Wire("string", "Ann")});
    const json otherDead = json::array({Wire("u64", other->Guid.value)});
    // Cell 33 (the PvP flags) of the player's 48: mask bit 33, then the value with the safe zone.
    const json safe = json::array({Wire("u64", other->Guid.value), Wire("raw", "000000000200"), Wire("i32", 8)});
    json channel = json::array({Wire("u64", other->Guid.value), Wire("f32", 4), Wire("f32", 0), Wire("f32", 6),
                                Wire("f32", 1), Wire("f32", 0), Wire("f32", 0), Wire("u64", 900),
                                Wire("u32", kChannelSpell), Wire("u32", 1), Wire("u64", 0)});
    // The fields are appended in the order they go on the wire: five zero floats, then the last
    // four values. Changing that order would shift everything the handler reads after it.
    for (int i = 0; i < 5; ++i) channel.push_back(Wire("f32", 0));
    for (const json& f : {Wire("f32", 1), Wire("u32", 33), Wire("i32", 0), Wire("u32", 1000)}) channel.push_back(f);
    // The safe-zone update goes ahead of the channel, so the flag is already set when the spell
    // ends. The expected 33 holds the deaths back until SendLoadMapFinish is called below, and
    // "ignore" lets other client messages pass meanwhile.
    const json steps = json::array({{{"step", "expect"}, {"opcode", 9}},
                                    {{"step", "send"}, {"opcode", 64}, {"fields", safe}},
                                    {{"step", "send"}, {"opcode", 170}, {"fields", channel}},
                                    {{"step", "expect"}, {"opcode", 33}, {"timeout", 30}, {"ignore", "all"}},
                                    {{"step", "send"}, {"opcode", 150}, {"fields", dead}},
                                    {{"step", "send"}, {"opcode", 150}, {"fields", otherDead}},
                                    {{"step", "wait_close"}}});
    // The peer has to exist before the client connects, because its port is read from it.
    nettest::ScriptedPeer peer(json({{"steps", steps}}).dump());
    client.session->ConnectServer("127.0.0.1", peer.Port());

    // The safe zone: the standing player plays the safe-area stand clip; then the channel.
    ASSERT_TRUE(client.PumpUntil([&] { return otherClips->CurrentClip() == "swing"; })) << peer.Output();
    auto* otherAnimation = dynamic_cast<Anim*>(other->GetAnimationComponent());
    // The flag is kept while the spell clip plays: the spell state decides the current clip, and
    // the safe area shows again once that state is left.
    EXPECT_TRUE(otherAnimation->GetActionState(Anim::ActionState::SafeArea));
    EXPECT_EQ(otherAnimation->GetCurState(), STATE_ID::ACTION_STATE_SPELL_GO);
    otherAnimation->SpellState(Anim::ESpellState::None);  // back to idle: the safe-area stand
    EXPECT_EQ(otherClips->CurrentClip(), "Stand_men");

    client.session->SendLoadMapFinish();
    // The two deaths are separate messages, so both units are waited for before any clip is
    // compared.
    ASSERT_TRUE(client.PumpUntil([&] { return other->IsDead() && wolf->IsDead(); })) << peer.Output();
    EXPECT_EQ(wolfClips->CurrentClip(), "Die");
    EXPECT_EQ(otherClips->CurrentClip(), "Die");
    // The materials are held from here on, so that later reads look at the same objects and not at
    // a new lookup.
    const std::shared_ptr<plaf::Material> wolfSkin = SkinOf(*wolf), otherSkin = SkinOf(*other);
    // The clock makes 32 steps a second, so this is 31 frames, one short of the second after which
    // the dissolve begins.
    Run(31.0 / 32);
    EXPECT_FLOAT_EQ(wolfSkin->GetFloat("_Dissolve"), 0) << "nothing in the first second";
    // 33 more frames make 64, two seconds after the death and one into the two-second dissolve,
    // hence 0.5. A frame moves the value by 1/64, so the tolerance of 1/32 allows two frames
    // either way.
    Run(1 + 1.0 / 32);
    EXPECT_NEAR(wolfSkin->GetFloat("_Dissolve"), 0.5f, 1.0f / 32) << "halfway one second later";
    EXPECT_FLOAT_EQ(wolfSkin->GetFloat("_toggleNoise"), 1);
    // 96 frames are now done, three seconds in all: one of waiting and two of dissolving, so the
    // value has reached 1.
    Run(1);
    EXPECT_FLOAT_EQ(wolfSkin->GetFloat("_Dissolve"), 1);
    EXPECT_FLOAT_EQ(otherSkin->GetFloat("_Dissolve"), 0) << "a player's death dissolves nothing";
    EXPECT_FLOAT_EQ(otherSkin->GetFloat("_toggleNoise"), 0);

    // The script's last step waits for the connection to close, so the client shuts down before
    // the peer is asked whether it finished.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace unitanimationpeertest
