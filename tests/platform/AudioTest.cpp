/*
 * Sends requests to the shared Audio object and reads back its state: the recorded plays and
 * stops, the category volumes, the scene sources and the sounds still playing. The fixture resets
 * that one instance around each test, because whatever a test leaves in it would show up in the
 * next one. Requests end up in records of limited length, while started sounds are limited
 * separately by the number of voices. Scene sources are different again: they are listed for as
 * long as their creator holds them.
 */
#include <gtest/gtest.h>

#include "platform/Audio.h"

namespace {
struct AudioTest : ::testing::Test {
    plaf::Audio& audio = plaf::Audio::Instance();
    void SetUp() override { audio.Reset(); }
    void TearDown() override { audio.Reset(); }
};
} // namespace

TEST_F(AudioTest, RecordsEveryPlayWithItsPlacement) {
    // Volume, position and parent are left out here, and the record must show the defaults: volume
    // 1 and no position.
    audio.Play("1005_ui_sfx", "Sounds");
    audio.Play("bgm_town", "Musics", 0.5f);
    audio.Play("hit", "Sounds", 0.8f, plaf::Vector3{1, 2, 3});
    audio.Play("step", "Sounds", 1.0f, std::nullopt, "Hero");
    auto plays = audio.Plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].name, "1005_ui_sfx");
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
    EXPECT_FALSE(plays[0].position.has_value());
    EXPECT_EQ(plays[1].category, "Musics");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_EQ(plays[2].position, (plaf::Vector3{1, 2, 3}));
    EXPECT_EQ(plays[3].parent, "Hero");
    audio.ClearPlays();
    EXPECT_TRUE(audio.Plays().empty());
}

TEST_F(AudioTest, GameModeAndCategoryVolumes) {
    EXPECT_FALSE(audio.IsGameMode());
    audio.SetGameMode(true);
    EXPECT_TRUE(audio.IsGameMode());
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Musics"), 1.0f);
    audio.SetCategoryVolume("Musics", 0.25f);
    // A volume above 1 is cut to 1, as the check below shows; a category that was never set also
    // reads 1.
    audio.SetCategoryVolume("Sounds", 3.0f);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Musics"), 0.25f);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Sounds"), 1.0f);
    audio.Reset();
    EXPECT_FALSE(audio.IsGameMode());
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Musics"), 1.0f);
}

TEST_F(AudioTest, SceneSourcesKeepOriginalVolumeAndVanishWithTheirScene) {
    auto river = audio.CreateSceneSource("river", 0.6f);
    {
        // The handle is the owner: when it goes at the end of this block the source leaves the
        // list, so the count drops from two to one.
        auto wind = audio.CreateSceneSource("wind", 0.4f);
        EXPECT_EQ(audio.SceneSources().size(), 2u);
    }
    auto alive = audio.SceneSources();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0]->Name(), "river");
    // The list hands out the same object as the handle, so the change shows through alive[0]: 0.6
    // * 0.5 = 0.3, with the original still 0.6.
    river->SetVolume(river->OriginalVolume() * 0.5f);
    EXPECT_FLOAT_EQ(alive[0]->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(alive[0]->OriginalVolume(), 0.6f);
}

// A long run keeps the newest requests of each record and no more voices than the mixer has.
TEST_F(AudioTest, RecordsKeepTheirNewestEntriesAndTheOldestVoiceGivesWay) {
    const size_t extra = 100, total = plaf::Audio::kMaxRecords + extra;
    for (size_t i = 0; i < total; ++i) {
        const std::string name = "sfx_" + std::to_string(i);
        audio.Play(name, "Sounds");
        audio.Stop(name);
        audio.StopAll(static_cast<float>(i));
        audio.UnloadClip(name);
    }
    audio.PlayMusic("bgm_last");
    const auto plays = audio.Plays();
    ASSERT_EQ(plays.size(), plaf::Audio::kMaxRecords);
    // The music request below the loop is one more play, so 101 plays have been pushed out and the
    // oldest left is sfx_101. The stops had no such extra entry and begin at sfx_100.
    EXPECT_EQ(plays.front().name, "sfx_" + std::to_string(extra + 1));
    EXPECT_EQ(plays.back().name, "bgm_last");
    EXPECT_EQ(plays.back().category, "Musics");
    const auto stops = audio.Stops();
    ASSERT_EQ(stops.size(), plaf::Audio::kMaxRecords);
    EXPECT_EQ(stops.front(), "sfx_" + std::to_string(extra));
    EXPECT_EQ(stops.back(), "sfx_" + std::to_string(total - 1));
    ASSERT_EQ(audio.StopAlls().size(), plaf::Audio::kMaxRecords);
    EXPECT_FLOAT_EQ(audio.StopAlls().back(), static_cast<float>(total - 1));
    EXPECT_EQ(audio.UnloadedClips().size(), plaf::Audio::kMaxRecords);

    std::vector<std::shared_ptr<plaf::AudioObject>> started;
    std::vector<std::string> completed;
    const size_t sounds = plaf::Audio::kMaxVoices + 5;
    for (size_t i = 0; i < sounds; ++i)
        audio.Play("voice_" + std::to_string(i), "Sounds", 1.0f, std::nullopt, {},
                   [&](const std::shared_ptr<plaf::AudioObject>& sound) {
                       // The delegate is set while the sound is being started, so it is in place
                       // before a later Play can push that sound out.
                       sound->completelyPlayedDelegate = [&](plaf::AudioObject& done) {
                           completed.push_back(done.AudioId());
                       };
                       // Holding the sound here keeps it valid after it has lost its voice, which
                       // the IsPlaying check on started[0] needs.
                       started.push_back(sound);
                   });
    ASSERT_EQ(started.size(), sounds);
    const auto playing = audio.PlayingObjects();
    ASSERT_EQ(playing.size(), plaf::Audio::kMaxVoices);
    // Five sounds more than there are voices were started, so voice_0 to voice_4 gave way, in that
    // order, and voice_5 is the oldest still playing.
    EXPECT_EQ(playing.front(), started[5]);
    EXPECT_EQ(playing.back(), started.back());
    EXPECT_EQ(completed, (std::vector<std::string>{"voice_0", "voice_1", "voice_2", "voice_3", "voice_4"}));
    EXPECT_FALSE(started[0]->IsPlaying());
    EXPECT_TRUE(started.back()->IsPlaying());
    EXPECT_FALSE(audio.IsPlaying("voice_4"));
    EXPECT_TRUE(audio.IsPlaying("voice_5"));
}
