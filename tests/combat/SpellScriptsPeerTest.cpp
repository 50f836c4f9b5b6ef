// A spell's special-script effect over the scripted game server: its channel stage message
// plays the effect whose template carries two ghost moves, an arc line, a stepped move and a
// drain; each script starts, and the spell's effect goes only when its second ghost arrives.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/AppWorldHooks.h"
#include "combat/CombatModule.h"
#include "combat/SpellEffectFixture.h"
#include "combat/model/SpellMgr.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/LineRenderer.h"
#include "presentation/effects/ArcLineEffect.h"
#include "presentation/effects/BloodSuckingEffect.h"
#include "presentation/effects/GhostMoveEffect.h"
#include "presentation/effects/MoveByStepEffect.h"
#include "scene/MapState.h"

namespace spellscriptspeertest {

namespace {

using nlohmann::json;

// As the peer script names them.
const ObjGUID kCaster = ObjGUID::MakeGuid(0, 9, 8);
// The fixture also reports this unit as the hero, so the spell comes from another unit and hits
// the hero.
const ObjGUID kTarget = ObjGUID::MakeGuid(0, 10, 7);
// One number serves as spell, level and cast id, which joins the three rows of the fixture into
// one chain.
constexpr uint32_t kScriptSpell = 7201;
constexpr float kFrameSeconds = 1.0f / 30;

// Builds one template node with a single component. Children nest, so a line node passed to the
// arc becomes an object below the arc's own.
json Node(const std::string& name, const std::string& cls, json fields, json children = json::array()) {
    return {{"name", name},
            {"components", json::array({json{{"class", cls}, {"fields", std::move(fields)}}})},
            {"children", std::move(children)}};
}

// The special-script template: two ghosts of different lives, a lightning arc with its line,
// a stepped rise and a drain of three drops.
json ScriptTemplate() {
    // The line hangs below the arc and not beside it; the test later finds both by searching the
    // instance's children.
    json line = Node("line", "LineRenderer", {{"materials", {"arc"}}, {"shaders", {"Particles/Additive"}}});
    return {{"name", "sfx_scripts"},
            {"components", json::array({json{{"class", "EffectInstance"}, {"fields", {{"m_bLoop", true}}}}})},
            {"children", json::array({Node("ghost_a", "GhostMoveEffect", {{"m_lifeTime", 0.5}}),
                                      Node("ghost_b", "GhostMoveEffect", {{"m_lifeTime", 1.0}}),
                                      Node("arc", "ArcLineEffect", {{"m_lineType", 1}}, json::array({line})),
                                      Node("rise", "MoveByStepEffect",
                                           {{"m_stepList", json::array({{{"m_step", 0}, {"m_speed", 2}, {"m_duration", 0.5}}})}}),
                                      Node("drain", "BloodSuckingEffect",
                                           {{"m_playCount", 3}, {"m_effectName", "sfx_drop"}, {"m_lifeTime", 0.5}})})}};
}

// The two bases are built before the members, so the effect world is ready when the constructor
// body adds units to it.
struct SpellScriptsPeerTest : ::testing::Test, spellfx::EffectWorld {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    GameSession session;
    GameSessionHandler handler;
    spellfx::TestUnit caster, target;

    SpellScriptsPeerTest() {
        CombatModule::Install();
        SpellMgr::RegisterLoadTask(db);
        morerows::LoadGenerated(
            db, {"system_tables.layout", "spells.layout"},
            {{"SpellInfo", json::array({{{"spellID", kScriptSpell}, {"spellStageTime", {0, 0}}}})},
             {"SpellLevelInfo",
              json::array({{{"spellLevelID", kScriptSpell}, {"spellID", kScriptSpell}, {"spellCastID", kScriptSpell}}})},
             {"Spell_Cast", json::array({{{"id", kScriptSpell},
                                          {"casterType", 0},
                                          {"sfxGo", "sfx_scripts|false|BundleScript"},
                                          {"animIdGo", ""}}})}});
        // The bundles are written before a message can ask for them. The name sfx_drop must match
        // the drain's m_effectName, or the drops could not be counted by that name.
        effecttest::WriteEffectBundles(json{{"sfx_scripts", ScriptTemplate()}, {"sfx_drop", nullptr}});
        AppWorldHooks::Get().HeroGuid = [] { return kTarget; };
        MapState::NewInstance();
        // The units stand 8 apart on the z axis, so the ghosts and the arc have a distance to
        // span.
        caster = AddUnit(kCaster, {0, 0, 0});
        target = AddUnit(kTarget, {0, 0, 8});
        caster.controller->UseCombatEffects();
    }
    ~SpellScriptsPeerTest() override {
        // The map of running ghosts is static and outlives the fixture; an entry left by a test
        // that stopped early would upset the counts of the next.
        GhostMoveEffect::m_runningSpell.clear();
        // Routines still waiting are cancelled before the hooks and the combat module they might
        // use are taken away.
        AppState::CancelAllDelayRoutines4Map();
        AppWorldHooks::Get().HeroGuid = nullptr;
        CombatModule::Uninstall();
        SpellMgr::DestroyInstance();
    }
    // The special-script effect's instance once its scripts have started, else null.
    plaf::GameObject* ScriptInstance() const {
        // Polled from the first frame on, so both a play that has not begun and an asset still
        // loading give null instead of an instance without started scripts.
        EffectProxy* proxy = LastPlay("sfx_scripts");
        return proxy && proxy->m_bLoadFinish ? proxy->AssetInsGameObject.Get() : nullptr;
    }
};

TEST_F(SpellScriptsPeerTest, TheChannelPlaysEveryScriptAndTheEffectGoesWithTheSecondGhost) {
    // Ties the ids to the numbers on the wire: the middle argument fills the upper 32 bits, so 9 *
    // 2^32 + 8 = 38654705672 and 10 * 2^32 + 7 = 42949672967.
    EXPECT_EQ(kCaster.value, 38654705672u);
    EXPECT_EQ(kTarget.value, 42949672967u);
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("spell_scripts.json"));
    nettest::Client client;
    handler.InitPacketHandlerTable();  // into the client's session
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Every poll also runs a frame, because the message has to arrive and the effect has to load
    // before there is an instance to find.
    ASSERT_TRUE(client.PumpUntil([&] {
        Frame(kFrameSeconds);
        return ScriptInstance() != nullptr;
    })) << peer.Output();
    plaf::GameObject* instance = ScriptInstance();
    // The id is copied now, since the later checks ask the pool about the effect after it has
    // gone.
    const int64_t id = LastPlay("sfx_scripts")->sfxId;

    // One entry for the one spell; its value counts the ghosts still in flight, and the effect may
    // go when that count runs out.
    ASSERT_EQ(GhostMoveEffect::m_runningSpell.size(), 1u);
    EXPECT_EQ(GhostMoveEffect::m_runningSpell.begin()->second, 2u) << "both ghosts fly for the spell";
    auto* arc = instance->GetComponentInChildren<ArcLineEffect>(true);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->m_start.Get(), caster.object);
    EXPECT_EQ(arc->m_target.Get(), target.object);
    auto* line = instance->GetComponentInChildren<plaf::LineRenderer>(true);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->PositionCount(), 40);
    EXPECT_GE(line->PositionSets(), 1);
    plaf::GameObject* rise = instance->GetComponentInChildren<MoveByStepEffect>(true)->GetGameObject();
    const float startHeight = rise->GetTransform().Position().y;

    // Six frames are 0.2 seconds, within the 0.5 seconds of the step, so the object is still
    // rising. They are also more than the three frames the drops need, which shows that the drain
    // stops at its m_playCount of 3.
    for (int i = 0; i < 6; ++i) Frame(kFrameSeconds);
    EXPECT_GT(rise->GetTransform().Position().y, startHeight) << "the stepped move rises";
    EXPECT_EQ(PlaysOf("sfx_drop"), 3u) << "one drop a frame from the target";

    // The loop runs 14 frames, about 0.47 seconds. With the 0.2 before, some 0.67 seconds have
    // passed: beyond the first ghost's life of 0.5 and short of the second's 1.0.
    for (float t = 0; t < 0.45f; t += kFrameSeconds) Frame(kFrameSeconds);
    EXPECT_TRUE(pool.HasEffect(id)) << "the first ghost has arrived, the second still flies";
    EXPECT_EQ(GhostMoveEffect::m_runningSpell.begin()->second, 1u);
    // Another 0.6 seconds at most takes the time past 1.0, and the loop ends as soon as the effect
    // has left the pool.
    for (float t = 0; t < 0.6f && pool.HasEffect(id); t += kFrameSeconds) Frame(kFrameSeconds);
    EXPECT_FALSE(pool.HasEffect(id)) << "the second ghost takes the spell's effect with it";
    // The entry itself is removed at the last arrival; a count of 0 left behind would fail here.
    EXPECT_TRUE(GhostMoveEffect::m_runningSpell.empty());

    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace spellscriptspeertest
