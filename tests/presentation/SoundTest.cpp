// The sound gate against the recording audio toolkit: the monster and player caps of global
// value 287 (a sound counts until it has played out), interface sounds never capped, no caps
// before the row is there, the core's gate in front of it, its five forms, and the clips an
// animation plays by name.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AppGame.h"
#include "app/AudioHooks.h"
#include "app/SettingsHooks.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "platform/Audio.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ObjectAudioSource.h"
#include "presentation/PresentationModule.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioSourceComponent.h"

namespace {

// Plays sounds through the gate, and once through AppGame in front of it, then reads back what the
// recording toolkit noted. Gate and toolkit are both process-wide instances, so the fixture resets
// them before and after a test; otherwise counts and caps would carry over. Caps come from a
// generated table row, and a test frees a slot by completing a playing sound by hand.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        plaf::Audio::Instance().Reset();
        AudioManager::ResetInstance();
    }
    void TearDown() override {
        AudioManager::ResetInstance();
        plaf::Audio::Instance().Reset();
    }
    // Global value 287: `monsters` monster sounds and `players` player sounds at a time.
    void LoadCaps(uint32_t monsters, uint32_t players) {
        // The row's "key" column carries the monster cap and its "value" column the player cap, so
        // LoadCaps(3, 2) allows three monster sounds and two player sounds.
        morerows::LoadGenerated(db, {"system_tables.layout"},
                                {{"GlobalValue", nlohmann::json::array({{{"Id", 287}, {"key", monsters}, {"value", players}}})}});
    }
    // Counts recorded starts, adding each comparison as 0 or 1. A sound the gate refused leaves no
    // record, which is how the tests tell dropped from played.
    static size_t Played(const std::string& name) {
        size_t n = 0;
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) n += play.name == name;
        return n;
    }
    // Looks among the sounds still playing, unlike Played, and gives the first match or null.
    static std::shared_ptr<plaf::AudioObject> Playing(const std::string& name) {
        for (const auto& sound : plaf::Audio::Instance().PlayingObjects())
            if (sound->AudioId() == name) return sound;
        return nullptr;
    }

    // Members are built from top to bottom and destroyed in reverse, so the registry is there
    // before the data objects and outlasts them.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
};

TEST_F(SoundTest, AFourthMonsterSoundWaitsForOneToPlayOut) {
    LoadCaps(3, 2);
    AudioManager& gate = AudioManager::Instance();
    // The first three fill the cap of 3, so hit4 meets a full list.
    for (const char* name : {"hit1", "hit2", "hit3", "hit4"}) gate.Play(name, PlayAudioType::Monster);
    EXPECT_EQ(Played("hit4"), 0u) << "dropped at the cap, not queued";
    EXPECT_EQ(gate.MonsterSoundCount(), 3u);
    gate.Play("hit4", PlayAudioType::Monster);
    EXPECT_EQ(Played("hit4"), 0u);
    // Ending hit2 takes the count from 3 to 2, and that free slot is what lets the third try of
    // hit4 through.
    plaf::Audio::Instance().CompletePlay(Playing("hit2"));
    EXPECT_EQ(gate.MonsterSoundCount(), 2u);
    gate.Play("hit4", PlayAudioType::Monster);
    EXPECT_EQ(Played("hit4"), 1u);
}

TEST_F(SoundTest, PlayerSoundsCountApartAndInterfaceSoundsAreNeverCapped) {
    LoadCaps(1, 2);
    AudioManager& gate = AudioManager::Instance();
    gate.Play("roar", PlayAudioType::Monster);
    gate.Play("step1", PlayAudioType::Player);
    gate.Play("step2", PlayAudioType::Player);
    gate.Play("step3", PlayAudioType::Player);
    for (int i = 0; i < 5; ++i) gate.Play("click", PlayAudioType::UI);
    EXPECT_EQ(Played("roar"), 1u) << "the player sounds do not use the monster cap";
    EXPECT_EQ(Played("step2"), 1u);
    EXPECT_EQ(Played("step3"), 0u);
    EXPECT_EQ(Played("click"), 5u);
    EXPECT_EQ(gate.PlayerSoundCount(), 2u);
    EXPECT_EQ(gate.MonsterSoundCount(), 1u);
    gate.Play("", PlayAudioType::UI);
    // One roar, two steps and five clicks make 8; the refused step3 and the empty id add nothing.
    EXPECT_EQ(plaf::Audio::Instance().Plays().size(), 8u) << "an empty id plays nothing";
}

TEST_F(SoundTest, WithoutTheRowNothingIsCappedUntilItArrives) {
    AudioManager& gate = AudioManager::Instance();
    for (int i = 0; i < 6; ++i) gate.Play("hit", PlayAudioType::Monster);
    EXPECT_EQ(Played("hit"), 6u);
    // The six earlier hits are not held against the new cap of 1: the seventh still plays and
    // fills it, and the eighth is refused.
    LoadCaps(1, 1);
    AudioManager::Instance().Play("hit", PlayAudioType::Monster);
    EXPECT_EQ(Played("hit"), 7u) << "the caps are read at the next use, with empty lists";
    AudioManager::Instance().Play("hit", PlayAudioType::Monster);
    EXPECT_EQ(Played("hit"), 7u);
}

TEST_F(SoundTest, TheFiveFormsReachTheToolkitAsSounds) {
    plaf::GameObject* torch = plaf::GameObject::Create("torch");
    AudioManager& gate = AudioManager::Instance();
    gate.Play("a", PlayAudioType::UI);
    gate.Play("b", torch, PlayAudioType::UI);
    gate.Play("c", 0.5f, PlayAudioType::UI);
    gate.Play("d", plaf::Vector3{1, 2, 3}, PlayAudioType::UI);
    gate.Play("e", plaf::Vector3{4, 5, 6}, torch, PlayAudioType::UI);
    // The record keeps call order, so index 0 is "a" and index 4 is "e".
    const std::vector<plaf::AudioPlay> plays = plaf::Audio::Instance().Plays();
    ASSERT_EQ(plays.size(), 5u);
    for (const plaf::AudioPlay& play : plays) EXPECT_EQ(play.category, "Sounds");
    EXPECT_EQ(plays[1].parent, "torch");
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
    EXPECT_EQ(plays[3].position, (plaf::Vector3{1, 2, 3}));
    EXPECT_EQ(plays[4].position, (plaf::Vector3{4, 5, 6}));
    EXPECT_EQ(plays[4].parent, "torch");
}

TEST_F(SoundTest, TheCoresGateHandsSoundsOnOnlyWhileSoundEffectsAreOn) {
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    PresentationModule::Install();
    bool on = true;
    // The hook captures the local by reference, so changing `on` below takes effect at the next
    // PlayAudio without setting the hook again.
    SettingsHooks::Get().IsSfxOn = [&] { return on; };
    AppGame* game = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    driver.Step(0.1);  // the start step starts the audio with its controller
    EXPECT_TRUE(plaf::GameObject::Find("QirAudioController"));
    game->PlayAudio("ding", PlayAudioType::UI, false);
    game->PlayAudio("thud", false, plaf::Vector3{1, 0, 1}, PlayAudioType::Monster);
    on = false;
    game->PlayAudio("muted", PlayAudioType::UI, false);
    EXPECT_EQ(Played("ding"), 1u);
    EXPECT_EQ(Played("thud"), 1u);
    EXPECT_EQ(Played("muted"), 0u);
    // Cleared before the test returns, since the lambda refers to a local that ends with it.
    SettingsHooks::Get().IsSfxOn = nullptr;
    PresentationModule::Uninstall();
}

TEST_F(SoundTest, AnAnimationPlaysTheClipOfItsNameOnTheObjectsSource) {
    plaf::GameObject* go = plaf::GameObject::Create("wolf");
    auto* source = go->AddComponent<plaf::ObjectAudioSource>();
    auto* clips = go->AddComponent<AudioSourceComponent>();
    EXPECT_FALSE(source->playOnAwake);
    clips->AudioClips = {std::make_shared<plaf::AudioClip>("idle", 1.0f), std::make_shared<plaf::AudioClip>("run", 1.0f)};
    // The second argument picks the clip; the third, "footstep", matches no clip and does not stop
    // "run" from playing.
    clips->OnAnimEvent(go, "run", "footstep");
    EXPECT_EQ(source->clip->Name(), "run");
    EXPECT_EQ(Played("run"), 1u);
    clips->OnAnimEvent(go, "walk", "footstep");
    clips->Play("jump");
    EXPECT_EQ(source->PlayCount(), 1) << "no clip for walk, none named jump";
    // An empty third argument does not hold the clip back either.
    clips->OnAnimEvent(go, "idle", "");
    EXPECT_EQ(Played("idle"), 1u);
}

} // namespace
