// The animation events: the scripts of "Event" clip events (split at '|', exact names, the
// hero's model tested one or two levels up), the effect, splash, music, sound, move-lock and
// slow-motion handlers, and the run effect that follows a node over part of a clip. The
// events reach the receivers from real clip players on the stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AudioHooks.h"
#include "control/AnimationFills.h"
#include "control/PlayerController.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "frontend/settings/GameSetting.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/AnimEventDispatcher.h"
#include "presentation/effects/AnimFrameEvent.h"
#include "presentation/effects/EffectEventDelegate.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/CutScene.h"

namespace {

using Fields = EffectEventDelegate::Fields;

// One sound that got through to the PlayAudio hook. cutScene is true when the AddCutSceneAudio
// hook ran since the sound before it.
struct SoundCall {
    std::string name;
    bool cutScene = false;
    // Lets a test compare the whole list of sounds at once, order included.
    bool operator==(const SoundCall&) const = default;
};

// Builds a scene with the hero, another player and a monster, each with an animated body, and
// replaces the audio hooks with recorders. Tests send scripts to one of these bodies and then look
// at the live effects, the recorded sounds or the hero's controller.
class AnimEventsTest : public ::testing::Test {
protected:
    // The audio and settings singletons outlive a test, so they are reset before anything is built
    // as well as in TearDown.
    void SetUp() override {
        plaf::Audio::Instance().Reset();
        GameSetting::ResetInstance();
        root = plaf::GameObject::Create("Root");
        app = root->AddComponent<AppGame>();
        scope = std::make_unique<effecttest::EffectLoaderScope>(*root);
        pool = scope->pool;
        effecttest::WriteEffects({"fx", "trail", "sfx_youyong_caishui"});

        // The hero: its controller object, a model under it and the animated body below that.
        hero = plaf::GameObject::Create("Hero", root);
        heroController = hero->AddComponent<PlayerController>();
        heroModel = plaf::GameObject::Create("model", hero);
        heroBody = plaf::GameObject::Create("body", heroModel);
        plaf::GameObject* other = plaf::GameObject::Create("Other", root);
        // The other player has a PlayerController just like the hero, so having that component is
        // not enough to pass for the hero. The monster has none.
        other->AddComponent<PlayerController>();
        otherBody = plaf::GameObject::Create("body", plaf::GameObject::Create("model", other));
        monsterBody = plaf::GameObject::Create("body", plaf::GameObject::Create("Monster", root));
        // Names the object that counts as the hero. The lambda reads the member at call time, so
        // the hero can be told apart from Other by identity.
        CameraHooks::Get().HeroControllerObject = [this] { return hero; };
        ControlAnimationFills::Install(fills);

        app->StartAudio();
        auto& audio = AudioHooks::Get();
        // Takes the cutscene mark and clears it, so one mark belongs to one sound. This relies on
        // AddCutSceneAudio being called before PlayAudio for the same sound.
        audio.PlayAudio = [this](const AudioPlayRequest& r) { sounds.push_back({r.audioName, pendingCutScene}); pendingCutScene = false; };
        audio.HasCutSceneManager = [] { return true; };
        audio.IsPlayCutScene = [this] { return cutScenePlaying; };
        audio.AddCutSceneAudio = [this](const std::string&) { pendingCutScene = true; };
    }
    // The hooks hold lambdas that capture this fixture, so they are emptied before it goes away.
    // The effect scope was built on root and is dropped after root is destroyed.
    void TearDown() override {
        fills.ClearAll();
        AudioHooks::Get().Clear();
        CameraHooks::Get().Clear();
        plaf::GameObject::DestroyImmediate(root);
        scope.reset();
        GameSetting::ResetInstance();
        plaf::Audio::Instance().Reset();
    }
    void Step(double seconds = 0.1) { driver.Step(seconds); }
    // Goes straight to the parser without a clip player. The last test covers the way from a
    // playing clip.
    void Event(plaf::GameObject* go, const std::string& script) { EffectEventDelegate::ParseEvent(go, script); }
    // Compares the whole text of a log entry, so a message with anything added to it does not
    // count.
    size_t Warnings(const std::string& text) const {
        size_t n = 0;
        for (const plaf::LogEntry& line : log.Entries())
            if (line.text == text) ++n;
        return n;
    }

    // Declared before the driver, so the fake clock exists when the driver is built and is still
    // there when the driver is destroyed.
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::HookFills fills;
    plaf::GameObject* root = nullptr;
    AppGame* app = nullptr;
    // A pointer, because it needs root, which SetUp creates, and must end at a set point in
    // TearDown.
    std::unique_ptr<effecttest::EffectLoaderScope> scope;
    EffectManager* pool = nullptr;
    plaf::GameObject* hero = nullptr;
    PlayerController* heroController = nullptr;
    plaf::GameObject* heroModel = nullptr;
    plaf::GameObject* heroBody = nullptr;
    plaf::GameObject* otherBody = nullptr;
    plaf::GameObject* monsterBody = nullptr;
    std::vector<SoundCall> sounds;
    bool cutScenePlaying = false;
    // Set by the AddCutSceneAudio hook and used up by the next PlayAudio.
    bool pendingCutScene = false;
};

TEST_F(AnimEventsTest, ScriptsSplitAtBarsKeepEmptyFieldsAndMatchNamesExactly) {
    // There is one field more than there are bars: three bars give four fields, the last one
    // empty. An empty script is a single empty field.
    EXPECT_EQ(EffectEventDelegate::Split("a||b|"), (Fields{"a", "", "b", ""}));
    EXPECT_EQ(EffectEventDelegate::Split(""), (Fields{""}));
    // An empty node field is kept in place, so the node is looked up (and missed).
    Event(monsterBody, "playsfx|fx||");
    // The missed node costs a warning but not the effect, which is the one live "fx" counted
    // below.
    EXPECT_EQ(Warnings("WARNING!!! dummy not found"), 1u);
    // "playsfx " with its trailing space is not trimmed into a match, and "|fx" has an empty name.
    for (const char* script : {"PlaySfx|fx", "playsfx ", "", "|fx", "nothing|fx"}) Event(monsterBody, script);
    EXPECT_EQ(effecttest::LiveCount("fx"), 1u) << "other names and cases start nothing";
}

TEST_F(AnimEventsTest, EffectsFollowTheirNodeAndFallBackToTheObject) {
    // The hand is two levels below the body, so a lookup of direct children alone would miss it.
    plaf::GameObject* hand = plaf::GameObject::Create("hand", plaf::GameObject::Create("arm", monsterBody));
    // After the effect's name come the follow flag and the node name. With the flag true the
    // holder hangs under the node, or under the object itself when the node is missing; otherwise
    // it is placed without a parent. A script that stops after the effect has neither field, so it
    // warns and is placed.
    struct Case {
        const char* script;
        plaf::GameObject* parent;  // the holder's parent: the followed object, null when placed
        bool warns;
    } cases[] = {
        {"playsfx|fx|true|self", monsterBody, false},
        {"playsfx|fx|true|hand", hand, false},
        {"playsfx|fx|false|hand", nullptr, false},
        {"playsfx|fx|true|missing", monsterBody, true},
        {"playsfx|fx", nullptr, true},
    };
    for (const Case& c : cases) {
        // The log keeps growing over the rounds, so the difference is checked and not the total.
        const size_t before = Warnings("WARNING!!! dummy not found");
        Event(monsterBody, c.script);
        EffectProxy* last = effecttest::LastLive("fx");
        ASSERT_TRUE(last) << c.script;
        EXPECT_EQ(last->GetGameObject()->Parent(), c.parent) << c.script;
        EXPECT_EQ(Warnings("WARNING!!! dummy not found") - before, c.warns ? 1u : 0u) << c.script;
        // Removed so that LastLive cannot return this effect in the next round, and so that the
        // count after the loop starts from 0.
        pool->RemoveEffect(last->sfxId);
    }
    Event(monsterBody, "playsfx");
    EXPECT_EQ(effecttest::LiveCount("fx"), 0u);

    // With other players' effects hidden only their models are silenced.
    GameSetting::Instance().m_bHideSFX(true);
    // This body sits under a PlayerController that is not the hero's, so its effect is dropped.
    // The hero and the monster still get theirs, which makes the two counted below.
    Event(otherBody, "playsfx|fx|true|self");
    EXPECT_EQ(effecttest::LiveCount("fx"), 0u);
    Event(heroBody, "playsfx|fx|true|self");
    Event(monsterBody, "playsfx|fx|true|self");
    EXPECT_EQ(effecttest::LiveCount("fx"), 2u);
}

TEST_F(AnimEventsTest, TheFootstepSplashesOnTheWaterOnlyForTheHeroInWater) {
    plaf::GameObject* foot = plaf::GameObject::Create("foot", heroBody);
    // The height 0.5 differs from the water's 2, so the final position shows which of the two was
    // used.
    foot->GetTransform().SetPosition({3, 0.5f, 4});
    Event(heroBody, "footstep|foot");
    EXPECT_EQ(effecttest::LiveCount("sfx_youyong_caishui"), 0u) << "not in water";
    // Sets the hero in water with its surface at 2.
    heroController->EnterWater(2);
    // An unknown node and a missing node field start no splash, unlike playsfx, which falls back
    // to the object.
    Event(heroBody, "footstep|toe");
    Event(heroBody, "footstep");
    Event(heroModel, "footstep|foot");  // the hero one level up only
    EXPECT_EQ(effecttest::LiveCount("sfx_youyong_caishui"), 0u);
    Event(heroBody, "footstep|foot");
    EffectProxy* splash = effecttest::LastLive("sfx_youyong_caishui");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->GetGameObject()->Parent(), nullptr);
    // x and z come from the foot, y from the water: (3, 0.5, 4) becomes (3, 2, 4).
    EXPECT_EQ(splash->GetTransform().Position(), (plaf::Vector3{3, 2, 4}));
}

TEST_F(AnimEventsTest, MusicGoesToTheToolkitWithItsOptionalVolumeAndStart) {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    // Gives the sound table a single row, id 12, which the scripts below refer to.
    morerows::LoadGenerated(db, {"resources.layout"},
                            {{"ResourceSound", {{{"Id", 12}, {"strFile", "Music/battle.ogg"}}}}});
    // The fields after the id are the volume and the start time. One that is absent or not a
    // number takes its default, 1 or 0, and the music still plays; an id that is not a number
    // plays nothing.
    struct Case {
        const char* script;
        bool plays;
        float volume, startTime;
    } cases[] = {
        {"musicsfx|12", true, 1, 0},
        {"musicsfx|12|0.5", true, 0.5f, 0},
        {"musicsfx|12|x", true, 1, 0},
        {"musicsfx|12|0.4|2.5", true, 0.4f, 2.5f},
        {"musicsfx|12|y|z", true, 1, 0},
        {"musicsfx|twelve|0.4", false, 0, 0},
        {"musicsfx", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Each row is checked by the number of plays, so those of the row before are dropped.
        plaf::Audio::Instance().ClearPlays();
        Event(monsterBody, c.script);
        const auto plays = plaf::Audio::Instance().Plays();
        ASSERT_EQ(plays.size(), c.plays ? 1u : 0u) << c.script;
        // With no play recorded there is no plays[0] to look at.
        if (!c.plays) continue;
        // The row says "Music/battle.ogg"; the folder and the extension are gone from the played
        // name.
        EXPECT_EQ(plays[0].name, "battle") << c.script;
        EXPECT_EQ(plays[0].category, "Musics") << c.script;
        EXPECT_FLOAT_EQ(plays[0].volume, c.volume) << c.script;
        EXPECT_FLOAT_EQ(plays[0].startTime, c.startTime) << c.script;
        EXPECT_FLOAT_EQ(plays[0].delay, 0) << c.script;
    }
    EXPECT_TRUE(sounds.empty()) << "not through the sound gate";
}

TEST_F(AnimEventsTest, SoundsSkipOtherPlayersAndAPlayingEnemyHurt) {
    Event(otherBody, "soundSfx|swing");
    Event(heroBody, "soundSfx|swing");
    Event(monsterBody, "soundSfx|roar");
    Event(monsterBody, "soundSfx");
    // The other player's swing and the script without a name leave nothing behind; the monster's
    // sound passes although it is not the hero's.
    EXPECT_EQ(sounds, (std::vector<SoundCall>{{"swing", false}, {"roar", false}}));

    sounds.clear();
    Event(monsterBody, "soundSfx|enemy_hurt_01");
    // The PlayAudio hook merely records, so the clip has to be started by hand for the next event
    // to find it playing.
    plaf::Audio::Instance().Play("enemy_hurt_01", "Sounds", 1, std::nullopt, {}, nullptr);
    Event(monsterBody, "soundSfx|enemy_hurt_01");
    Event(monsterBody, "soundSfx|hurt_01");
    // The first enemy_hurt_01 came before the clip was playing and passed, the second was dropped.
    // hurt_01 is another name and is not held back.
    EXPECT_EQ(sounds, (std::vector<SoundCall>{{"enemy_hurt_01", false}, {"hurt_01", false}}));

    // During a cutscene only the cutscene's own objects sound.
    sounds.clear();
    cutScenePlaying = true;
    plaf::GameObject* actor = plaf::GameObject::Create("actor", root);
    // The CutScene component is what sets the actor apart from the monster, whose roar is dropped.
    actor->AddComponent<CutScene>();
    Event(monsterBody, "soundSfx|roar");
    Event(actor, "soundSfx|line");
    // The true shows that the sound was announced to the cutscene manager before it was played.
    EXPECT_EQ(sounds, (std::vector<SoundCall>{{"line", true}}));
}

TEST_F(AnimEventsTest, TheAttackSoundDependsOnTheHerosTarget) {
    // With no target the first name, "miss", is played; once a target is set below, the same
    // script plays the second.
    Event(heroModel, "ParseAttackSoundSfx|miss|hit");
    heroController->TargetGuidNew(ObjGUID(0x0001000400000007));
    Event(heroModel, "ParseAttackSoundSfx|miss|hit");
    // With a target but no second name there is nothing to play.
    Event(heroModel, "ParseAttackSoundSfx|miss");
    Event(heroBody, "ParseAttackSoundSfx|miss|hit");  // one level up only
    // The parent is the other player's model, which is at the right depth but belongs to the wrong
    // player.
    Event(otherBody->Parent(), "ParseAttackSoundSfx|miss|hit");
    EXPECT_EQ(sounds, (std::vector<SoundCall>{{"miss", false}, {"hit", false}}));
}

TEST_F(AnimEventsTest, AMoveLockHoldsTheHeroForItsSeconds) {
    // Zero, a value that is not a number and a missing value all leave the hero free.
    for (const char* script : {"preventMove|0", "preventMove|x", "preventMove"}) {
        Event(heroModel, script);
        EXPECT_FALSE(heroController->m_bPreventMove) << script;
    }
    Event(heroBody, "preventMove|1.5");
    EXPECT_FALSE(heroController->m_bPreventMove) << "one level up only";
    Event(heroModel, "preventMove|1.5");
    EXPECT_TRUE(heroController->m_bPreventMove);
    // 1.4 s is still inside the lock of 1.5 s, and the next step brings the total to 1.6 s.
    // Staying 0.1 s off the limit keeps rounding out of the result.
    Step(1.4);
    EXPECT_TRUE(heroController->m_bPreventMove);
    Step(0.2);
    EXPECT_FALSE(heroController->m_bPreventMove);
}

TEST_F(AnimEventsTest, StillSlowsTimeForTheHeroOnly) {
    // Another player's event, a missing scale and a bad first number must each leave time at its
    // normal speed.
    Event(otherBody, "Still|1|0.2");
    Event(heroBody, "Still|1");
    Event(heroBody, "Still|x|0.2");
    EXPECT_FLOAT_EQ(driver.TimeScale(), 1);
    // The second number becomes the time scale. The event comes from the body, two levels below
    // the hero, where preventMove is ignored.
    Event(heroBody, "Still|1|0.2");
    EXPECT_FLOAT_EQ(driver.TimeScale(), 0.2f);
}

TEST_F(AnimEventsTest, ClipEventsReachTheDispatcherAndTheRunEffect) {
    plaf::GameObject* weapon = plaf::GameObject::Create("weapon", monsterBody);
    // Clip events find their receiver by function name: "Event" goes to the dispatcher, the
    // run-effect names to AnimFrameEvent. Both sit on the object that plays the clip.
    monsterBody->AddComponent<AnimEventDispatcher>();
    auto* frames = monsterBody->AddComponent<AnimFrameEvent>();
    auto* clips = monsterBody->AddComponent<plaf::Animation>();
    // The clip must start at the Play call, so that the steps below line up with the event times.
    clips->playAutomatically = false;
    clips->clips.emplace_back("attack", 1.0f, plaf::WrapMode::Once,
                              std::vector<plaf::AnimationEvent>{{0.1f, "PlayRunEffect", "trail|weapon"},
                                                                {0.2f, "PlayRunEffect", "trail|weapon"},
                                                                {0.3f, "Event", "playsfx|fx|true|self"},
                                                                {0.6f, "StopRunEffect", ""}});
    clips->Play("attack");
    // Passes the events at 0.1 and 0.2, both of which ask for the trail.
    Step(0.25);
    ASSERT_EQ(effecttest::LiveCount("trail"), 1u) << "a second start while one runs does nothing";
    EffectProxy* trail = effecttest::LastLive("trail");
    EXPECT_EQ(trail->GetGameObject()->Parent(), weapon);
    // The handle is the id of the running effect, or -1 when none runs; StopRunEffect depends on
    // it.
    EXPECT_EQ(frames->mSfxHandle, trail->sfxId);
    // At 0.35 s the dispatcher's event at 0.3 has fired.
    Step(0.1);
    EXPECT_EQ(effecttest::LiveCount("fx"), 1u);
    // At 0.65 s the stop event at 0.6 has fired.
    Step(0.3);
    EXPECT_EQ(effecttest::LiveCount("trail"), 0u);
    EXPECT_EQ(frames->mSfxHandle, -1);
    frames->StopRunEffect();  // nothing runs: nothing to do

    // Loaded already: the id comes from the holder inside the call. Without a node, nothing.
    frames->PlayRunEffect("trail|weapon");
    ASSERT_NE(frames->mSfxHandle, -1);
    EXPECT_TRUE(pool->GetEffectById(frames->mSfxHandle)->m_bLoadFinish);
    frames->StopRunEffect();
    // The handle was put back to -1 by the stop, so a start with a missing or unknown node must
    // leave it there.
    frames->PlayRunEffect("trail");
    EXPECT_EQ(frames->mSfxHandle, -1);
    frames->PlayRunEffect("trail|nowhere");
    EXPECT_EQ(frames->mSfxHandle, -1);
}

} // namespace
