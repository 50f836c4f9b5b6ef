// The window clip tasks on the stepped clock: a clip played in game time ends with the time
// scale, one played by real time ignores it (a looping one never completes), and a clip run
// backwards falls from its end to its start by real time, the player stopped between steps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "presentation/animation/AnimationExtensions.h"

namespace {

class TaskOwner : public plaf::Component {};

class AnimationExtensionsTest : public ::testing::Test {
protected:
    AnimationExtensionsTest() {
        window = plaf::GameObject::Create("window");
        owner = window->AddComponent<TaskOwner>();
        player = window->AddComponent<plaf::Animation>();
        player->playAutomatically = false;
        player->clips.emplace_back("open", 1.0f, plaf::WrapMode::Once);
        player->clips.emplace_back("glow", 1.0f, plaf::WrapMode::Loop);
    }
    ~AnimationExtensionsTest() override { plaf::GameObject::DestroyImmediate(window); }
    // Steps `frames` frames of 0.25 s of real time.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step(0.25);
    }
    std::function<void()> Count() {
        return [this] { ++completions; };
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* window = nullptr;
    TaskOwner* owner = nullptr;
    plaf::Animation* player = nullptr;
    int completions = 0;
};

TEST_F(AnimationExtensionsTest, InGameTimeTheClipFollowsTheTimeScale) {
    driver.SetTimeScale(0.5f);
    owner->StartTask(AnimationExtensions::Play(player, "open", true, Count()));
    EXPECT_TRUE(player->IsPlaying("open"));
    Frames(7);  // 0.875 s of game time
    EXPECT_EQ(completions, 0);
    Frames(2);
    EXPECT_EQ(completions, 1);
    owner->StartTask(AnimationExtensions::Play(player, "missing", true, Count()));
    Frames(1);
    EXPECT_EQ(completions, 2) << "nothing plays: complete at once";
}

TEST_F(AnimationExtensionsTest, ByRealTimeTheClipIgnoresTheTimeScale) {
    driver.SetTimeScale(0);
    owner->StartTask(AnimationExtensions::Play(player, "open", false, Count()));
    Frames(2);
    EXPECT_NEAR(player->SampledNormalizedTime(), 0.5f, 1e-4);
    EXPECT_EQ(completions, 0);
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player->IsPlaying());

    // A looping clip starts over at its end and never completes.
    owner->StartTask(AnimationExtensions::Play(player, "glow", false, Count()));
    Frames(5);
    EXPECT_EQ(player->SampledClip(), "glow");
    EXPECT_NEAR(player->SampledNormalizedTime(), 0.25f, 1e-4) << "1.25 s: back at 0 after 1 s";
    Frames(8);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationExtensionsTest, ReversedTheClipRunsFromItsEndToItsStartByRealTime) {
    driver.SetTimeScale(3);
    std::vector<float> sampled;
    owner->StartTask(AnimationExtensions::ReverseNonTimeScale(player, "open", Count()));
    EXPECT_EQ(player->defaultClip, "open");
    EXPECT_TRUE(log.Contains("open"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(player->IsPlaying()) << "stopped between steps";
        sampled.push_back(player->SampledNormalizedTime());
        if (i < 4) Frames(1);
    }
    EXPECT_EQ(sampled, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
    EXPECT_EQ(completions, 0) << "one frame after the start is reached";
    Frames(1);
    EXPECT_EQ(completions, 1);
}

} // namespace
