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
        auto wind = audio.CreateSceneSource("wind", 0.4f);
        EXPECT_EQ(audio.SceneSources().size(), 2u);
    }
    auto alive = audio.SceneSources();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0]->Name(), "river");
    river->SetVolume(river->OriginalVolume() * 0.5f);
    EXPECT_FLOAT_EQ(alive[0]->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(alive[0]->OriginalVolume(), 0.6f);
}
