// The animation-event commands: the table filled by the first event, exact names, the split
// that keeps empty parts, slow motion for 10 s of real time, sounds and music.
#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "scene/SceneModule.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/AnimEffectEventDelegate.h"
#include "scene/cutscene/EventDispatcher.h"
#include "ui/UiTestSupport.h"

namespace {

// Sends animation-event strings through one dispatcher on an "npc" object and checks where each
// ends up: the log, the recorded sound names, the current music, the hero hook or the driver's
// time scale. The constructor installs the scene module first and only then sets the sound hook,
// so nothing done during installation can replace the recorder. That hook appends to a list shared
// by the whole fixture, which a test clears between cases.
class AnimEventCommandsTest : public uitest::UiTest {
protected:
    AnimEventCommandsTest() {
        SceneModule::Install();
        CameraHooks::Get().PlayUiSound = [this](const std::string& name) { sounds.push_back(name); };
        dispatcher = plaf::GameObject::Create("npc")->AddComponent<CodeShare::EventDispatcher>();
    }
    ~AnimEventCommandsTest() override { SceneModule::Uninstall(); }

    std::vector<std::string> sounds;
    CodeShare::EventDispatcher* dispatcher = nullptr;
};

TEST_F(AnimEventCommandsTest, TableOfTwentySevenFilledByTheFirstEvent) {
    dispatcher->Event("PopDialog|1");
    const std::vector<std::string>& names = AnimEffectEventDelegate::RegisteredNames();
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names.front(), "PlayNpcAnim");
    // Pins the order of the table as well as its size.
    EXPECT_EQ(names[11], "SlowTime");
    EXPECT_EQ(names.back(), "FinishQuestById");
    // The logged text is a fixed prefix run together with the whole event string, argument
    // included.
    EXPECT_TRUE(log.Contains("PraseEventPopDialog|1"));
    // Three separators give four parts, the last one empty because the text ends in a separator.
    EXPECT_EQ(AnimEffectEventDelegate::Split("a||b|"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST_F(AnimEventCommandsTest, SoundsAndMusicByExactName) {
    // A name in the wrong case, a missing argument and an unknown command all have to stay silent.
    const struct {
        const char* event;
        std::vector<std::string> sounds;
    } cases[] = {
        {"PlaySound|hit", {"hit"}},     {"PlayAudioBGS|wind", {"wind"}}, {"playsound|x", {}},
        {"PlaySound", {}},              {"", {}},                        {"Unknown|x", {}},
    };
    for (const auto& c : cases) {
        // Without this the second case would compare {"hit", "wind"} with {"wind"}.
        sounds.clear();
        dispatcher->Event(c.event);
        EXPECT_EQ(sounds, c.sounds) << c.event;
    }
    dispatcher->Event("PlayMusic|theme");
    EXPECT_EQ(plaf::Audio::Instance().CurrentMusic(), "theme");
    dispatcher->Event("PlayAudioBGM|battle");
    EXPECT_EQ(plaf::Audio::Instance().CurrentMusic(), "battle");
    // The audio instance outlives the test, so "battle" would otherwise still be current in the
    // next one.
    plaf::Audio::Instance().StopMusic();
}

TEST_F(AnimEventCommandsTest, NpcAnimationLooksUpTheHeroOnlyForANumericTargetAndThreeParts) {
    ASSERT_NE(plaf::GameObject::Create("AppGame")->AddComponent<AppGame>(), nullptr);
    int heroLookUps = 0;
    // Returning null ends the command at the look-up, which leaves the counter as the thing to
    // observe.
    AppWorldHooks::Get().HeroController = [&heroLookUps]() -> LocatableController* {
        ++heroLookUps;
        return nullptr;
    };
    // In turn: two parts only, a target that is no number, a negative one, and 2^32, one above the
    // largest 32-bit unsigned value.
    for (const char* event : {"PlayNpcAnim|1", "PlayNpcAnim|x|run", "PlayNpcAnim|-1|run", "PlayNpcAnim|4294967296|run"})
        dispatcher->Event(event);
    EXPECT_EQ(heroLookUps, 0);
    dispatcher->Event("PlayNpcAnim|1|run");
    EXPECT_EQ(heroLookUps, 1);
    dispatcher->Event("PlayNpcAnim|7|run");  // no NPC 7 registered: nothing to wait for
    EXPECT_EQ(heroLookUps, 1);
    // The hook holds a reference to the local counter, so it must go before the counter does.
    AppWorldHooks::Get().HeroController = nullptr;
}

class Marker : public plaf::Component {};

TEST_F(AnimEventCommandsTest, DispatcherRemembersTheNearestControllerAboveIt) {
    CameraHooks::Get().LocatableControllerOf = [](plaf::GameObject& o) -> plaf::Component* {
        return o.GetComponent<Marker>();
    };
    plaf::GameObject* top = plaf::GameObject::Create("top");
    top->AddComponent<Marker>();
    plaf::GameObject* unit = plaf::GameObject::Create("unit", top);
    Marker* nearest = unit->AddComponent<Marker>();
    // The chain is top, unit, bones, model. Both top and unit carry a Marker, so the search has to
    // pass bones and stop at unit.
    auto* below = plaf::GameObject::Create("model", plaf::GameObject::Create("bones", unit))
                      ->AddComponent<CodeShare::EventDispatcher>();
    Step();
    EXPECT_EQ(below->Controller(), nearest);
    EXPECT_EQ(dispatcher->Controller(), nullptr);
}

TEST_F(AnimEventCommandsTest, SlowTimeForTenSecondsOfRealTime) {
    plaf::GameObject* root = plaf::GameObject::Create("AppGame");
    AppGame* game = root->AddComponent<AppGame>();
    ASSERT_EQ(AppGame::Instance(), game);
    dispatcher->Event("SlowTime");
    dispatcher->Event("SlowTime|fast");
    EXPECT_EQ(driver->TimeScale(), 1);
    dispatcher->Event("SlowTime|0.3");
    EXPECT_FLOAT_EQ(driver->TimeScale(), 0.3f);
    // 9.5 s and then 10.5 s bracket the limit. Counted in slowed time, 10.5 s would be only 3.15 s
    // and the scale would still be 0.3.
    StepSeconds(9.5);
    EXPECT_FLOAT_EQ(driver->TimeScale(), 0.3f);
    StepSeconds(1);
    EXPECT_EQ(driver->TimeScale(), 1);
}

} // namespace
