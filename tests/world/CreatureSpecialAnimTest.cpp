// The special idle animations of NPCs on a stepped clock with a seeded random source: the
// checks, the weighted choice and the repetitions against a twin generator, the cross-fades
// on every animation player (one lacking the clip skipped), the delayed effects on the
// effect point or a named object of the model, and who runs the task (NPCs with a row and
// an animation component; a change to an elite keeps it; destruction stops it).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Utils.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "world/CreatureTestSupport.h"

namespace creaturespecialanimtest {

using nlohmann::json;
using ctrltest::Journal;
using creaturetest::CreatureFixture;
using creaturetest::Proto;

namespace {

constexpr uint32_t kActor = 6001;      // checks every second, always plays "Attack" up to 3 times
constexpr uint32_t kElite = 6002;      // the same row, but a monster
constexpr uint32_t kNoRow = 6003;      // an NPC without a row
constexpr uint32_t kNoWeights = 6004;  // a row whose weights choose nothing
constexpr uint32_t kEffects = 6005;    // "Attack" once, with effect entries
constexpr uint64_t kSeed = 20261228;

json Row(uint32_t id, json weights, json maxCounts, const std::string& sfx = "") {
    return {{"charID", id},          {"animCheckTime", 1000}, {"animChance", 999},     {"animWeight", weights},
            {"maxPlayCount", maxCounts}, {"animName", "Attack"}, {"animSfx", sfx}};
}

class CreatureSpecialAnimTest : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        stage = plaf::GameObject::Create("Stage");
        UnitControllerHooks::Get().PlayEffectOn = [this](const std::string& name, plaf::GameObject& target, bool follow) {
            effectsPlayed.push_back(name + " on " + target.Name() + (follow ? " following" : "") + " at " +
                                    Num(static_cast<float>(plaf::Time::Now() - start)));
            return int64_t{1};
        };
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        (void)texts;
        layouts.push_back("creatures.layout");
        tables.push_back({"CharPrototype", json::array({Proto(kActor, 0, ctrltest::kWolfModel),
                                                        Proto(kElite, 1, ctrltest::kWolfModel),
                                                        Proto(kNoRow, 0, ctrltest::kWolfModel),
                                                        Proto(kNoWeights, 0, ctrltest::kWolfModel),
                                                        Proto(kEffects, 0, ctrltest::kWolfModel)})});
        tables.push_back({"ExtraAction",
                          json::array({Row(kActor, {1}, {3}), Row(kElite, {1}, {3}), Row(kNoWeights, json::array(), {3}),
                                       Row(kEffects, {1}, {1}, "fx_self;500;self|fx_short;500|fx_nodelay;soon;self|"
                                                                "fx_hit;0;hit_c|fx_none;0;no_such_point")})});
    }

    // A creature whose animation players are the stage's "Body" (Stand 1 s, Attack 2 s) and
    // "Extra" (Stand only), drawing from `random`.
    CreatureController* SpawnActor(uint32_t uid, uint32_t entry) {
        CreatureController* c = Spawn(uid, entry);
        c->m_specialAnimController.SetRandom(&random);
        if (AnimationComponent* animation = c->GetAnimationComponent()) {
            animation->m_animations = {plaf::Ref<plaf::Animation>(Player("Body", {{"Stand", 1}, {"Attack", 2}})),
                                       plaf::Ref<plaf::Animation>(Player("Extra", {{"Stand", 1}}))};
        }
        start = plaf::Time::Now();
        return c;
    }
    plaf::Animation* Player(const std::string& name, std::vector<plaf::AnimationClip> clips) {
        plaf::GameObject* go = plaf::GameObject::Create(name);
        go->SetParent(stage, false);
        auto* animation = go->AddComponent<plaf::Animation>();
        animation->playAutomatically = false;
        animation->clips = std::move(clips);
        return animation;
    }
    plaf::Animation& Body() { return *stage->FindChild("Body")->GetComponent<plaf::Animation>(); }

    // Steps `seconds` and notes "<clip> at <seconds since spawn>" at every change of Body's clip.
    void Watch(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 32); ++i) {
            Step();
            const std::string& clip = Body().CurrentClip();
            if (clip != lastClip) {
                clipChanges.push_back(clip + " at " + Num(static_cast<float>(plaf::Time::Now() - start)));
                lastClip = clip;
            }
        }
    }

    plaf::Random random{kSeed};
    plaf::GameObject* stage = nullptr;
    double start = 0;
    std::string lastClip;
    Journal clipChanges;
    Journal effectsPlayed;
};

TEST_F(CreatureSpecialAnimTest, EveryCheckPlaysAndTheRepetitionsDecideTheReturnToStand) {
    plaf::LogCapture log;
    CreatureController* c = SpawnActor(1, kActor);
    ASSERT_TRUE(c->m_specialAnimController.IsRunning());

    // The same draws in the same order: the chance, the weighted choice, the repetitions.
    plaf::Random twin{kSeed};
    Journal expected;
    double at = 0;
    for (int cycle = 0; cycle < 4; ++cycle) {
        twin.Next(0, 1000);
        ASSERT_EQ(Utils::RandomListIdxByWeight(std::vector<uint32_t>{1}, twin), 0);
        int repetitions = twin.Next(1, 4);
        at += 1;
        expected.push_back("Attack at " + Num(static_cast<float>(at)));
        at += 2.0 * repetitions;
        expected.push_back("Stand at " + Num(static_cast<float>(at)));
    }
    Watch(at + 0.5);
    EXPECT_EQ(clipChanges, expected);
    EXPECT_FLOAT_EQ(Body().LastFadeLength(), 0.1f);
    EXPECT_EQ(stage->FindChild("Extra")->GetComponent<plaf::Animation>()->CurrentClip(), "Stand");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "no clip \"Attack\""), 4u)
        << "the player without the clip is skipped at each play";
}

TEST_F(CreatureSpecialAnimTest, EffectEntriesPlayAfterTheirDelayOnTheirPointWhenItExists) {
    plaf::LogCapture log;
    CreatureController* c = SpawnActor(1, kEffects);
    Watch(0.5);  // the model loads first
    ASSERT_NE(c->mModleParent.Get(), nullptr);
    Watch(1.5);
    EXPECT_EQ(effectsPlayed, (Journal{"fx_hit on hit_c following at 1", "fx_self on SFXPoint following at 1.5"}));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "skipped the effect entry"), 2u)
        << "an entry of two parts and one whose delay is not a number";
}

TEST_F(CreatureSpecialAnimTest, OnlyNpcsWithARowAndAnAnimationComponentRunTheTask) {
    CreatureController* empty = SpawnActor(1, kNoWeights);
    struct Case { uint32_t entry; bool animation; bool runs; const char* what; };
    uint32_t uid = 2;
    for (Case k : {Case{kActor, true, true, "an NPC with a row"}, Case{kElite, true, false, "an elite creature"},
                   Case{kNoRow, true, false, "an NPC without a row"},
                   Case{kActor, false, false, "an NPC without an animation component"}}) {
        if (!k.animation) UnitControllerHooks::Get().AddAnimationComponent = nullptr;
        EXPECT_EQ(SpawnActor(uid++, k.entry)->m_specialAnimController.IsRunning(), k.runs) << k.what;
    }
    Watch(1.5);
    EXPECT_FALSE(empty->m_specialAnimController.IsRunning()) << "weights that choose nothing end the task";
}

TEST_F(CreatureSpecialAnimTest, AChangeToAnEliteKeepsTheTaskAndDestructionStopsIt) {
    CreatureController* c = SpawnActor(1, kActor);
    c->GetLocatable<Unit>()->ChangePrototype(kElite, c->Guid);
    c->ConfigComponent();
    EXPECT_TRUE(c->m_specialAnimController.IsRunning()) << "Init returns before stopping anything";
    Watch(1.5);
    EXPECT_EQ(lastClip, "Attack");

    app->DeleteGameObject(c->Guid);
    clipChanges.clear();
    Body().Play("Stand");
    lastClip = "Stand";
    Watch(10);
    EXPECT_TRUE(clipChanges.empty()) << "nothing plays once the controller is gone";
}

} // namespace

} // namespace creaturespecialanimtest
