// The cutscene dialog window from its built-in template (driven by a UI script, seen in the
// window dump): a line's real-time life, the images and their bound, the inert skip buttons,
// the frame-rate label; and the timeline tracks: dialog text, conversation, blended fog
// height, hero animation states.
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppModule.h"
#include "platform/Animator.h"
#include "platform/Timeline.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "scene/CutSceneManager.h"
#include "scene/SceneModule.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/CutSceneHooks.h"
#include "scene/cutscene/CutSceneTracks.h"
#include "scene/cutscene/wupa_CutsceneDialogForm.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"

namespace {

// The fixture installs both modules, creates the AppGame component that the frame-rate test feeds
// with counters, and leaves the window to be opened by each test, through a script or through the
// UI manager. Time moves by stepped frames and by the waits of a script, so a line's life can be
// checked to a fraction of a second without real waiting. The tests then read the widgets of the
// window that the manager holds, which stays reachable after it has been closed.
class CutSceneDialogTest : public uitest::UiTest {
protected:
    CutSceneDialogTest() {
        AppModule::Install();
        SceneModule::Install();
        appRoot = plaf::GameObject::Create("AppRoot");
        app = appRoot->AddComponent<AppGame>();
    }
    // The manager is a singleton that outlives the test, so the id and load flag that the skip
    // test writes into it must be reset here. This comes before the modules are uninstalled, which
    // happens in the reverse order of the constructor.
    ~CutSceneDialogTest() override {
        CutSceneManager::Instance().Reset();
        SceneModule::Uninstall();
        AppModule::Uninstall();
    }

    // Collects every piece the script prints into one string. A failing script is reported with
    // its own error but does not end the test, so the caller goes on with whatever was printed
    // until then.
    std::string RunScript(const std::string& text) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        std::string dumped;
        script.output = [&](const std::string& s) { dumped += s; };
        EXPECT_TRUE(script.RunText(text)) << script.Error();
        return dumped;
    }
    // Null when no dialog is held or the held window has another type, which is why the tests
    // assert it after the first opening.
    wupa_CutsceneDialogForm* Dialog() { return dynamic_cast<wupa_CutsceneDialogForm*>(Manager().HeldCutSceneDialog()); }
    // Dereferences the dialog unchecked, so a window must have been opened before.
    bool LineShown() { return Dialog()->m_gTalkBg->ActiveSelf(); }

    plaf::GameObject* appRoot = nullptr;
    AppGame* app = nullptr;
};

TEST_F(CutSceneDialogTest, ALineStaysForItsRealTimeAndANegativeTimeKeepsIt) {
    std::string dumped = RunScript("cutscene-dialog \"The river remembers.\" 3\ndump\n");
    ASSERT_TRUE(Dialog());
    // The dump prints the name the window is loaded under, which is not the name of its C++ class.
    // The load count at the end of this test uses the same name.
    EXPECT_NE(dumped.find("== cutscene dialog ==\n  yurk_CutsceneDialogForm kind=207\n"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("The river remembers."), std::string::npos) << dumped;
    EXPECT_EQ(Dialog()->GetGameObject()->GetTransform().LocalPosition().z, -1000.0f);
    EXPECT_TRUE(LineShown());
    // The first step ends at 2.9 s and the second at 3.1 s, so the limit of 3 s lies a tenth of a
    // second from either check and the length of a single frame cannot decide the result.
    StepSeconds(2.9);
    EXPECT_TRUE(LineShown());
    StepSeconds(0.2);
    EXPECT_FALSE(LineShown()) << "hidden on the first frame after 3 s";

    // A wait of 30 s is ten times the life of the line before, so a negative time that was treated
    // as an ordinary one would have hidden the text by now.
    RunScript("cutscene-dialog \"Wait here.\" -1\nwait 30\n");
    EXPECT_TRUE(LineShown());
    Manager().PopCutSceneDialog();
    EXPECT_FALSE(LineShown());
    // Popping took away the line; this closes the window itself. The manager keeps holding the
    // closed window, so Dialog() is still valid here.
    Manager().HideCutSceneDialog();
    EXPECT_TRUE(Dialog()->IsClosed());
    EXPECT_EQ(RunScript("dump\n").find("== cutscene dialog =="), std::string::npos) << "a closed window is not dumped";
    Manager().PushCutSceneDialog("Again", 1);
    EXPECT_FALSE(Dialog()->IsClosed()) << "the same window opens again";
    // One load for two openings: the second push reuses the held window instead of loading its
    // template again.
    EXPECT_EQ(Loads("yurk_CutsceneDialogForm"), 1);
}

TEST_F(CutSceneDialogTest, ImagesFadeInTheirOwnSlotAndNumbersBeyondTheListAreIgnored) {
    // The list has 49 slots, so 48 is the last valid number and 49 the first one beyond it.
    // 4000000000 is larger than a signed 32-bit integer can hold (2147483647), so an index
    // narrowed to that type would turn negative and slip past a check of the upper bound alone.
    RunScript("cutscene-image 7 0.5 1\ncutscene-image 49 0.5 1\ncutscene-image 4000000000 1 1\nwait 1\n");
    ASSERT_TRUE(Dialog());
    ASSERT_EQ(Dialog()->m_ImageList.size(), 49u);
    for (size_t i = 0; i < Dialog()->m_ImageList.size(); ++i) {
        plaf::Widget* image = Dialog()->m_ImageList[i].Get();
        ASSERT_TRUE(image);
        // Checking the whole list also catches a number that was clamped instead of ignored: 49
        // clamped to 48 would show the last image.
        EXPECT_EQ(image->GetGameObject()->ActiveSelf(), i == 7) << i;
    }
    EXPECT_FLOAT_EQ(Dialog()->m_ImageList[7]->Alpha(), 1.0f);
    // Opening again hides every image.
    Manager().HideCutSceneDialog();
    Manager().PushCutSceneDialog("", 1);
    // Both the active flag and the alpha must go back. With the flag alone, the image would start
    // its next fade from the alpha of 1 it reached above.
    EXPECT_FALSE(Dialog()->m_ImageList[7]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Dialog()->m_ImageList[7]->Alpha(), 0.0f);
}

TEST_F(CutSceneDialogTest, WithoutSkippableCutscenesTheSkipButtonIsHiddenAndBothButtonsAreInert) {
    Manager().PushCutSceneDialog("line", -1);
    // The two fields are written directly, so the manager reports a playing cutscene although no
    // scene was loaded. Without this the last expectation could not show that the clicks left a
    // cutscene running.
    CutSceneManager::Instance().m_nCutSceneId = 21;
    CutSceneManager::Instance().m_LoadComplete = true;  // playing
    EXPECT_FALSE(Dialog()->m_gSkipButton->GetGameObject()->ActiveSelf());
    Dialog()->OnClickView();
    EXPECT_EQ(Dialog()->m_lblSkipHint->Alpha(), 0.0f) << "no hint";
    Dialog()->OnClickSkip();
    // The view is clicked once more after the skip button, so a skip that needs both clicks in
    // this order would show up as well.
    Dialog()->OnClickView();
    EXPECT_TRUE(CutSceneManager::IsPlayCutScene()) << "nothing skipped";
}

TEST_F(CutSceneDialogTest, TheFrameRateLabelShowsTheRatesPerWholeSecondInItsColour) {
    // The counters are filled before the window opens, and the label must be active as soon as it
    // has opened.
    app->isShowFps = true;
    app->rPs = 2048;
    app->wPs = 512;
    app->rPackCount = 10;
    app->m_MapRTT = 35;
    Manager().PushCutSceneDialog("", -1);
    plaf::Label* fps = Dialog()->m_lblFPS.Get();
    ASSERT_TRUE(fps->GetGameObject()->ActiveSelf());
    // The step passes one whole second, so the rates are worked out once; the stepped frames give
    // the 30.00 expected below.
    StepSeconds(1.1);
    // A search from the end that may start no later than position 0 is a test for the beginning of
    // the text. The values after "R:" are left out of the comparison.
    EXPECT_EQ(fps->Text().rfind("FPS:30.00 M:35 G:35 R:", 0), 0u) << fps->Text();
    EXPECT_EQ(app->rPs, 0.0f) << "the counters start again";
    // The rates are printed as given, with two decimals and no conversion to a larger unit: 1024
    // becomes 1024.00. The packet count stays a whole number and the text ends with a line break.
    EXPECT_EQ(wupa_CutsceneDialogForm::FpsText(29.5f, 1, 2, 1024, 10.5f, 3), "FPS:29.50 M:1 G:2 R:1024.00 W:10.50 rPk:3\n");
    const struct {
        float fps;
        plaf::UiColor color;
    } colours[] = {{10, {1, 0, 0, 1}}, {30, {1, 0.92f, 0.016f, 1}}, {40, {0, 1, 0, 1}}};
    // One sample for each colour: 10 is red, 30 yellow and 40 green. The exact limits between the
    // bands are not fixed by this test.
    for (const auto& c : colours) EXPECT_EQ(wupa_CutsceneDialogForm::FpsColor(c.fps), c.color) << c.fps;
}

// --- tracks ---

class CutSceneTracksTest : public uitest::UiTest {
protected:
    CutSceneTracksTest() { SceneModule::Install(); }
    ~CutSceneTracksTest() override { SceneModule::Uninstall(); }

    // Leaves the blend durations at their defaults; a test that needs a blend sets them on the
    // returned clip before it is put in a track.
    static plaf::TimelineClip Clip(std::shared_ptr<plaf::PlayableAsset> asset, double start, double duration) {
        plaf::TimelineClip clip;
        clip.asset = std::move(asset);
        clip.start = start;
        clip.duration = duration;
        return clip;
    }
    // Wraps one track in a timeline of its own. The director does not play by itself, so the tests
    // choose the time with SetTimeAndEvaluate, and no object is bound yet, so a test can look at
    // the unbound case first.
    plaf::PlayableDirector* Director(std::shared_ptr<plaf::TrackAsset> track) {
        auto timeline = std::make_shared<plaf::TimelineAsset>();
        timeline->tracks = {std::move(track)};
        auto* director = plaf::GameObject::Create("Timeline")->AddComponent<plaf::PlayableDirector>();
        director->playOnAwake = false;
        director->playableAsset = timeline;
        return director;
    }
};

TEST_F(CutSceneTracksTest, TwoHalfBlendedFogClipsGiveTheMeanHeight) {
    std::vector<float> heights;
    CutSceneHooks::Get().SetSceneFogY = [&](plaf::GameObject&, float fogY) {
        heights.push_back(fogY);
        return true;
    };
    auto track = std::make_shared<FogControlTrack>();
    auto low = std::make_shared<FogControlAsset>();
    low->FogY = 10;
    auto high = std::make_shared<FogControlAsset>();
    high->FogY = 20;
    plaf::TimelineClip out = Clip(low, 0, 2);
    out.blendOutDuration = 1;
    // The first clip runs from 0 to 2 and fades out during its last second; this one runs from 1
    // to 3 and fades in during its first. At 1.5 each has half the weight: 10 * 0.5 + 20 * 0.5 =
    // 15.
    plaf::TimelineClip in = Clip(high, 1, 2);
    in.blendInDuration = 1;
    // The list takes copies of the clips, so the blend durations have to be set before this line.
    track->clips = {out, in};
    plaf::PlayableDirector* director = Director(track);
    director->SetTimeAndEvaluate(1.5);
    EXPECT_TRUE(heights.empty()) << "an unbound track sets nothing";
    plaf::GameObject* fog = plaf::GameObject::Create("Fog");
    director->SetGenericBinding(track.get(), fog);
    const struct {
        double time;
        float fogY;
    } cases[] = {{1.5, 15}, {0.5, 10}, {2.5, 20}, {4, 0}};
    for (const auto& c : cases) {
        director->SetTimeAndEvaluate(c.time);
        ASSERT_FALSE(heights.empty());
        EXPECT_FLOAT_EQ(heights.back(), c.fogY) << c.time;
    }
}

TEST_F(CutSceneTracksTest, DialogAndConversationClipsWriteTheirTextAndShowTheirObject) {
    plaf::GameObject* dialog = plaf::GameObject::Create("Dialog");
    // The label sits on a child, while the track is bound to the parent: the track has to find the
    // label below its bound object.
    plaf::Label* label = plaf::GameObject::Create("Text", dialog)->AddComponent<plaf::Label>();
    auto dialogTrack = std::make_shared<CutSceneDialogTrack>();
    auto line = std::make_shared<CutSceneDialogClip>();
    line->_template.m_text = "Hold the gate!";
    dialogTrack->clips = {Clip(line, 0, 1)};
    plaf::PlayableDirector* director = Director(dialogTrack);
    director->SetTimeAndEvaluate(0.5);
    EXPECT_EQ(label->Text(), "") << "nothing without a bound object";
    director->SetGenericBinding(dialogTrack.get(), dialog);
    // Both times lie inside the clip, which runs from 0 to 1, so the text appears because of the
    // binding and not because the clip has begun.
    director->SetTimeAndEvaluate(0.6);
    EXPECT_EQ(label->Text(), "Hold the gate!");

    plaf::GameObject* canvas = plaf::GameObject::Create("Canvas");
    // Starts inactive so that the check at 1.5 proves the clip switched the object on.
    canvas->SetActive(false);
    plaf::Label* said = plaf::GameObject::Create("Said", canvas)->AddComponent<plaf::Label>();
    auto talk = std::make_shared<ConversationClip>();
    // This clip names its objects instead of using the track's binding. The director resolves the
    // names through SetReferenceValue, so a plain track is enough and the names here must match
    // those given to the director.
    talk->_template.DialogObject.exposedName = "canvas";
    talk->_template.TextLabel.exposedName = "said";
    talk->_template.DialogueString = "Who goes there?";
    auto talkTrack = std::make_shared<plaf::TrackAsset>();
    talkTrack->clips = {Clip(talk, 1, 1)};
    plaf::PlayableDirector* talking = Director(talkTrack);
    talking->SetReferenceValue("canvas", canvas);
    talking->SetReferenceValue("said", said);
    talking->SetTimeAndEvaluate(1.5);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_EQ(said->Text(), "Who goes there?");
    // The clip starts at 1 and lasts 1, so 2.5 is half a second after its end.
    talking->SetTimeAndEvaluate(2.5);
    EXPECT_FALSE(canvas->ActiveSelf()) << "hidden at the clip's end";
}

TEST_F(CutSceneTracksTest, AHeroAnimationClipEntersItsStateAndFlyingHidesTheHeadPlate) {
    plaf::GameObject* hero = plaf::GameObject::Create("Hero");
    CameraHooks::Get().HeroControllerObject = [hero] { return hero; };
    // One list for all three hooks, so the comparison at the end also fixes the order in which
    // they are called.
    std::vector<std::string> calls;
    auto& hooks = CutSceneHooks::Get();
    hooks.HeroEnterAnimState = [&](int32_t state) {
        calls.push_back("state " + std::to_string(state));
        return true;
    };
    hooks.ShowHeroHeadPlate = [&](bool show) { calls.push_back(show ? "plate on" : "plate off"); };
    hooks.HeroCheckFakeShadow = [&] { calls.push_back("shadow"); };
    auto track = std::make_shared<FashionAnimationTrack>();
    auto run = std::make_shared<FashionAnimationClip>();
    run->_template.m_clipId = 3;
    auto fly = std::make_shared<FashionAnimationClip>();
    fly->_template.m_clipId = FashionAnimBehavior::ACTION_STATE_FLY;
    track->clips = {Clip(run, 0, 1), Clip(fly, 1, 1)};
    plaf::PlayableDirector* director = Director(track);
    director->SetTimeAndEvaluate(0.5);
    // Still inside the first clip: a state entered on every evaluation would add a second "state
    // 3". The step to 1.5 then enters the flying clip, and only that one brings the shadow check
    // and the hidden head plate.
    director->SetTimeAndEvaluate(0.7);
    director->SetTimeAndEvaluate(1.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"state 3", "state 13", "shadow", "plate off"})) << "once per clip start";
}

TEST_F(CutSceneTracksTest, TheFashionPlayableOnlyLogsItsAnimators) {
    plaf::GameObject* model = plaf::GameObject::Create("Model");
    plaf::GameObject::Create("Body", model)->AddComponent<plaf::Animator>();
    FashionAnimPlayable playable;
    playable.FashionObject.exposedName = "model";
    playable.Clip.name = "wave";
    plaf::PlayableGraph graph;
    graph.SetReferenceValue("model", model);
    // The graph is passed to this call alone, so the exposed name has to be resolved here, before
    // OnBehaviourPlay uses the result. The logged line joins the name of the child that carries
    // the animator with the name of the clip.
    playable.OnGraphStart(graph);
    playable.OnBehaviourPlay();
    EXPECT_TRUE(log.Contains("Body play wave"));
}

} // namespace
