// The cutscene scene's objects: the scene script's events, start and hero pin, the actors'
// sequences and placeholders, the camera hand-over, the invisible buttons and the loaders.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/LegacyAnimation.h"
#include "platform/Mesh.h"
#include "platform/Screen.h"
#include "platform/ScreenButtons.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Timeline.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "scene/CutSceneManager.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/CutScene.h"
#include "scene/cutscene/CutSceneActor.h"
#include "scene/cutscene/CutSceneButtons.h"
#include "scene/cutscene/CutSceneCamera.h"
#include "scene/cutscene/CutSceneEventHandler.h"
#include "scene/cutscene/CutSceneLoaders.h"
#include "scene/cutscene/CutSceneObjectHooks.h"
#include "scene/cutscene/wupa_CutsceneDialogForm.h"
#include "resources/LoadFinishedProcessor.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/PresentationPort.h"

namespace {

using Calls = std::vector<std::string>;

// The cutscene manager and the hook tables are process-wide singletons, so the fixture resets them
// around every test. The cutscene is put into a state by writing the manager's fields through
// Playing(), and objects are then moved on with Step() or StepSeconds(), which make time pass only
// when a test asks for it.
class CutSceneObjectsTest : public uitest::UiTest {
protected:
    CutSceneObjectsTest() {
        // The manager is reset here as well as in the destructor, so a state left by an earlier
        // test of another fixture cannot reach this one.
        CutSceneManager::Instance().Reset();
        wupa_CutsceneDialogForm::RegisterClass();
        plaf::ScreenButtons::Reset();
    }
    // The hooks hold lambdas that capture locals of the test body, some by reference. Those locals
    // are gone when the destructor runs, so the hooks have to be emptied before anything steps the
    // scene again.
    ~CutSceneObjectsTest() override {
        CutSceneManager::Instance().Reset();
        CameraHooks::Get().Clear();
        CutSceneObjectHooks::Get().Clear();
    }
    // The cutscene manager in the state of a cutscene that plays (or still loads).
    static void Playing(bool loaded = true) {
        // Only the two fields are written; no scene is loaded. With loaded false the manager
        // counts as loading, which is the state a script finds when its scene has just come in,
        // and with loaded true as playing.
        CutSceneManager::Instance().m_nCutSceneId = kCutSceneId;
        CutSceneManager::Instance().m_LoadComplete = loaded;
    }
    static constexpr uint32_t kCutSceneId = 9001;

    wupa_CutsceneDialogForm* DialogForm() {
        // The cast gives null both when no dialog is held and when the held window is of another
        // class; Shown() reports either as "closed".
        return dynamic_cast<wupa_CutsceneDialogForm*>(Manager().HeldCutSceneDialog());
    }
    // What the cutscene dialog window shows: its line (text and seconds) and each image it
    // fades (number, seconds, target alpha); "closed" without an open window.
    std::string Shown() {
        wupa_CutsceneDialogForm* dialog = DialogForm();
        if (!dialog || dialog->IsClosed()) return "closed";
        std::ostringstream out;
        // An empty text leaves two spaces, so "line  3" reads as no text for 3 seconds. An open
        // window that shows neither a line nor an image gives an empty string, which is not the
        // same as "closed".
        if (dialog->m_gTalkBg->ActiveSelf())
            out << "line " << dialog->m_lblConversation->Text() << " " << dialog->m_Time;
        for (size_t i = 0; i < dialog->m_ImageList.size(); ++i) {
            plaf::GameObject* image = dialog->m_ImageList[i]->GetGameObject();
            if (!image->ActiveSelf()) continue;
            out << " image " << i;
            // The fade is printed as seconds and then target alpha: " image 3 0.5 0" is image 3
            // going to alpha 0 in half a second. An active image without a tween gives its number
            // alone.
            if (const auto* tween = image->GetComponent<plaf::TweenAlpha>()) out << " " << tween->duration << " " << tween->to;
        }
        return out.str();
    }

    // A scene root with the script and a 10-s clip "cs" on it.
    CutScene* Script(std::vector<CutSceneDescInfo> lines = {}) {
        root = plaf::GameObject::Create("cutscene_root");
        plaf::GameObject* go = plaf::GameObject::Create("script", root);
        // The object stays inactive while it is put together. The script does its creation work
        // when it first becomes active, so the clip and the lines must be in place before
        // SetActive(true).
        go->SetActive(false);
        auto* anim = go->AddComponent<plaf::Animation>();
        // The clip carries one event at 1 s that calls CutSceneEvent with "playfast". Tests that
        // want the path from clip to script rely on it instead of calling the script themselves.
        anim->clips = {{"cs", 10, plaf::WrapMode::Default, {{1, "CutSceneEvent", "playfast"}}}};
        auto* script = go->AddComponent<CutScene>();
        script->m_DescInfo = std::move(lines);
        go->SetActive(true);
        return script;
    }
    static plaf::Animation* AnimOf(CutScene* s) { return s->GetGameObject()->GetComponent<plaf::Animation>(); }

    plaf::GameObject* root = nullptr;
};

} // namespace

TEST_F(CutSceneObjectsTest, DialogEventsWalkTheLinesAndArgumentsTakeTheirDefaults) {
    // Each entry is a line id and its seconds. The window shows the seconds of the entry it has
    // reached, 3 and then -1.
    CutScene* script = Script({{1, 3}, {2, -1}});
    EXPECT_EQ(Shown(), "closed");
    script->CutSceneEvent("pushdialog");
    EXPECT_EQ(Shown(), "line  3");
    script->CutSceneEvent("pushdialog");
    EXPECT_EQ(Shown(), "line  -1");
    script->CutSceneEvent("pushdialog");  // nothing after the last line
    EXPECT_EQ(Shown(), "line  -1");
    // Two lines were walked, and the third push, which found none left, did not move m_nCurDescId
    // any further.
    EXPECT_EQ(script->m_nCurDescId, 2);

    const std::string before = "line before 9";
    // Missing arguments take defaults: "pushdialog|12" gives -1 seconds, and "setimage|3" fades to
    // alpha 1 in 1 second. A part that should be a number but is not, or an empty image number,
    // drops the whole event, so the window keeps what it had. Names are matched with their case,
    // which is why "PushDialog|1" changes nothing, and a fourth part of pushdialog does not alter
    // what is shown.
    const struct {
        const char* event;
        std::string shown;
    } cases[] = {
        {"hidedialog", ""},
        {"pushdialog|12", "line  -1"},  // until hidden
        {"pushdialog|12|2.5", "line  2.5"},
        {"pushdialog|12|2.5|voice", "line  2.5"},
        {"pushdialog|x", before},
        {"pushdialog|12|soon", before},
        {"setimage|3", before + " image 3 1 1"},
        {"setimage|3|0.5|0", before + " image 3 0.5 0"},
        {"setimage||2", before},
        {"PushDialog|1", before},
        {"unknown", before},
    };
    for (const auto& c : cases) {
        // Hiding and pushing again gives each case the same known window. Without it an image
        // faded in by one case would still be listed in the next.
        Manager().HideCutSceneDialog();
        Manager().PushCutSceneDialog("before", 9);  // reopened: no image, this line
        // This stops the test if the starting window is wrong, since the cases that expect no
        // change would then prove nothing.
        ASSERT_EQ(Shown(), before);
        script->CutSceneEvent(c.event);
        EXPECT_EQ(Shown(), c.shown) << c.event;
    }
}

TEST_F(CutSceneObjectsTest, SpeedEventsReachTheScriptThroughTheClipAndSetFiveAndOne) {
    Playing(false);  // its scene just loaded
    CutScene* script = Script();
    plaf::Animation* anim = AnimOf(script);
    EXPECT_FALSE(anim->IsPlaying());
    // After this second the clip has played for about 0.5 s, so its event at 1 s has not fired yet
    // and the start can be checked by itself.
    StepSeconds(1.0);  // started 0.5 s after the begin-play time (0)
    ASSERT_TRUE(script->m_bBeginPlay);
    EXPECT_TRUE(CutSceneManager::IsPlayCutScene()) << "the loaded cutscene's exclusive mode began";
    // The clock is now at 2 s and the clip at about 1.5 s, past its event. Nothing here calls the
    // script with "playfast", so the new speed must have come through the clip.
    StepSeconds(1.0);  // the clip's event at 1 s
    EXPECT_EQ(anim->Speed("cs"), CutScene::kFastSpeed);
    script->CutSceneEvent("playnormal");
    EXPECT_EQ(anim->Speed("cs"), 1.0f);
    EXPECT_FALSE(script->IsEnd());
}

TEST_F(CutSceneObjectsTest, AScriptNotStartedWithinFiveSecondsPlaysWithoutTheExclusiveMode) {
    Playing(false);
    // A begin time this far ahead rules out the normal start, so only the five-second limit can
    // set the script going.
    CutSceneManager::Instance().m_fCutSceneBeginPlayTime = 1e9f;  // never signalled
    CutScene* script = Script();
    // The two steps stand on either side of the limit: at 4.9 s the script still waits, at 5.1 s
    // it plays.
    StepSeconds(4.9);
    EXPECT_FALSE(script->m_bBeginPlay);
    StepSeconds(0.2);
    EXPECT_TRUE(script->m_bBeginPlay);
    EXPECT_TRUE(AnimOf(script)->IsPlaying("cs"));
    // The manager still counts as loading: the late start plays the clip but does not switch the
    // manager over as the normal start does.
    EXPECT_TRUE(CutSceneManager::IsLoadingCutScene()) << "no exclusive mode";
    // So many frames do not fit into the last 0.2 s at an ordinary frame rate, so the counter must
    // have run through the wait as well.
    EXPECT_GT(script->m_nRunFrame, 140);
}

TEST_F(CutSceneObjectsTest, TheHeroIsPinnedToLocalZeroWhilePlaying) {
    plaf::GameObject* mount = plaf::GameObject::Create("mount");
    plaf::GameObject* hero = plaf::GameObject::Create("hero", mount);
    // The offset makes the pin visible: a hero already at local zero would look the same with and
    // without it.
    hero->GetTransform().SetLocalPosition({3, 0, 1});
    CameraHooks::Get().HeroControllerObject = [hero] { return hero; };
    Script();
    // With no cutscene in the manager the script has to leave the hero where he is, although
    // script and hook are both present.
    Step();
    EXPECT_EQ(hero->GetTransform().LocalPosition(), (plaf::Vector3{3, 0, 1}));
    Playing();
    // The rotation is turned away just before the step, so the identity checked below can only
    // come from the pin.
    hero->GetTransform().SetLocalRotation(plaf::Euler(0, 90, 0));
    Step();
    EXPECT_EQ(hero->GetTransform().LocalPosition(), (plaf::Vector3{}));
    EXPECT_EQ(hero->GetTransform().LocalRotation(), (plaf::Quaternion{}));
}

TEST_F(CutSceneObjectsTest, AHeroStateWaitingForTheMountIsEnteredAgainOnceItExists) {
    std::vector<int32_t> entered;
    bool mount = false;
    // The hook only records the states, so the vector shows both how often the hero was sent into
    // a state and in which order.
    CutSceneObjectHooks::Get().HeroEnterAnimState = [&](int32_t s) { entered.push_back(s); };
    CutSceneObjectHooks::Get().HeroHasMountPart = [&] { return mount; };
    CutScene* script = Script();
    // State 5 is entered at once even without a mount, and is also remembered. The two malformed
    // commands below neither reach the hook nor replace the remembered state.
    script->CutSceneEvent("playeranim|5");
    script->CutSceneEvent("playeranim");      // too few parts
    script->CutSceneEvent("playeranim|run");  // not a number
    EXPECT_EQ(entered, (std::vector<int32_t>{5}));
    // While the mount is missing, passing frames do not enter the state again.
    Step(2);
    EXPECT_EQ(entered.size(), 1u);
    mount = true;
    // Three frames with the mount present add a single entry: the remembered state is used up by
    // the first retry and not repeated each frame.
    Step(3);
    EXPECT_EQ(entered, (std::vector<int32_t>{5, 5}));
}

TEST_F(CutSceneObjectsTest, ASequenceInTheNamePlaysItsClipsInTurnAndStaysOnTheLast) {
    plaf::GameObject* actorObject = plaf::GameObject::Create("actor");
    actorObject->SetActive(false);
    auto* actor = actorObject->AddComponent<CutSceneActor>();  // no kind: an empty placeholder
    actorObject->SetActive(true);
    // From index 2 on the list holds pairs of clip name and seconds, here "idle" for 2 s and then
    // "run" for 1.5 s. The two parts before them are the command and its target, so the index has
    // to start behind them.
    actor->strsAnim = std::vector<std::string>{"anim", "x", "idle", "2", "run", "1.5"};
    actor->m_nCurStrsIndex = 2;
    int loaded = 0;
    actor->m_LoadCompleteCallback = [&] { ++loaded; };

    plaf::GameObject* model = plaf::GameObject::Create("model");
    plaf::GameObject* body = plaf::GameObject::Create("monster_body", model);
    auto* anim = body->AddComponent<plaf::Animation>();
    // Without automatic play, a current clip can only have been set by the actor's sequence.
    anim->playAutomatically = false;
    // The "idle" clip is 1 s long but loops, so it can fill the 2 s the sequence gives it.
    anim->clips = {{"idle", 1, plaf::WrapMode::Loop}, {"run", 1}};
    // A second animation in the same model shows that the actor chooses by object name and does
    // not simply take whatever it finds.
    plaf::GameObject::Create("other", model)->AddComponent<plaf::Animation>();
    actor->LoadActorCompleteSpecial(LoadedObject(model));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(model->Parent(), actorObject);
    EXPECT_EQ(anim->CurrentClip(), "idle");  // the animation of the "monster" object
    // At 1.9 s the 2 s of "idle" are not over; the next step reaches 2.2 s and finds "run".
    StepSeconds(1.9);
    EXPECT_EQ(anim->CurrentClip(), "idle");
    StepSeconds(0.3);
    EXPECT_EQ(anim->CurrentClip(), "run");
    EXPECT_TRUE(actor->IsSequenceRunning());
    StepSeconds(1.2);
    // The end of the sequence drops the list, but the animation is left alone, so the last clip
    // remains the current one.
    EXPECT_FALSE(actor->strsAnim.has_value());
    EXPECT_EQ(anim->CurrentClip(), "run");
}

TEST_F(CutSceneObjectsTest, PlaceholdersTakeTheModelsLookAndAppearWithTheFirstPlayingFrame) {
    auto MakeSkinned = [](const char* name, plaf::GameObject* parent, const char* material) {
        auto* r = plaf::GameObject::Create(name, parent)->AddComponent<plaf::SkinnedMeshRenderer>();
        // The mesh is named after its object, so after a swap the name tells which renderer it was
        // taken from.
        r->sharedMesh = std::make_shared<plaf::Mesh>(std::string(name) + " mesh");
        r->materialNames = {material};
        return r;
    };
    // A plain model: only the first renderer is filled.
    plaf::GameObject* actorObject = plaf::GameObject::Create("npc");
    auto* actor = actorObject->AddComponent<CutSceneActor>();
    auto* target = MakeSkinned("body", actorObject, "placeholder");
    plaf::GameObject* model = plaf::GameObject::Create("model");
    MakeSkinned("skin", model, "skin");
    // The placeholder takes over mesh and material, but its renderer stays off and the loaded
    // model is hidden, so nothing of the actor is seen before the cutscene plays.
    actor->LoadActorComplete(LoadedObject(model));
    EXPECT_EQ(target->sharedMesh->name, "skin mesh");
    EXPECT_EQ(target->SharedMaterial()->Name(), "skin");
    EXPECT_FALSE(target->Enabled());
    EXPECT_FALSE(model->ActiveSelf());

    // A model of named parts: hair to hair, cloth to cloth, the unnamed to the unnamed.
    plaf::GameObject* splitObject = plaf::GameObject::Create("npc2");
    auto* split = splitObject->AddComponent<CutSceneActor>();
    auto* hair = MakeSkinned("p_hair", splitObject, "a");
    auto* cloth = MakeSkinned("p_cloth", splitObject, "b");
    auto* face = MakeSkinned("p_face", splitObject, "c");
    plaf::GameObject* parts = plaf::GameObject::Create("parts");
    // The parts come in another order than the placeholders, so pairing by position would fail.
    // "m_wuqi" is neither hair nor cloth and comes before "m_head", yet the face has to receive
    // the head.
    MakeSkinned("m_cloth", parts, "cloth");
    MakeSkinned("m_wuqi", parts, "wuqi");
    MakeSkinned("m_head", parts, "head");
    MakeSkinned("m_hair", parts, "hair");
    split->LoadActorCompleteSplit(LoadedObject(parts));
    EXPECT_EQ(hair->sharedMesh->name, "m_hair mesh");
    EXPECT_EQ(cloth->sharedMesh->name, "m_cloth mesh");
    EXPECT_EQ(face->sharedMesh->name, "m_head mesh");

    Step();
    EXPECT_FALSE(hair->Enabled());
    Playing();
    Step();
    for (auto* r : {target, hair, cloth, face}) EXPECT_TRUE(r->Enabled());
    // The list of renderers waiting to be shown is empty once they are switched on.
    EXPECT_TRUE(split->targetSkinnedMeshRenders.empty());

    // No model: the placeholder keeps its mesh and the scene still hears of the load.
    int loaded = 0;
    actor->m_LoadCompleteCallback = [&] { ++loaded; };
    // The callback has to run even for an empty result, because whoever counts the finished loads
    // would otherwise wait for this actor.
    actor->LoadActorComplete(LoadedObject());
    EXPECT_EQ(loaded, 1);
}

TEST_F(CutSceneObjectsTest, TheCutsceneCameraLendsItsPlacementAndFieldOfViewUnlessLoading) {
    auto* main = plaf::GameObject::Create("Main Camera")->AddComponent<plaf::Camera>();
    main->isMainCamera = true;
    plaf::GameObject* shot = plaf::GameObject::Create("shot");
    auto* own = shot->AddComponent<plaf::Camera>();
    auto* cam = shot->AddComponent<CutSceneCamera>();
    cam->fov = 35;
    // Adding the script switches off the camera on its own object: the shot only supplies values,
    // and the main camera does the rendering.
    EXPECT_FALSE(own->Enabled());
    shot->GetTransform().SetPosition({1, 2, 3});
    // While the cutscene still loads, the main camera must stay at the origin although the shot
    // has already been moved.
    Playing(false);
    Step();
    EXPECT_EQ(main->GetTransform().Position(), (plaf::Vector3{}));
    Playing();
    Step();
    EXPECT_EQ(main->GetTransform().Position(), (plaf::Vector3{1, 2, 3}));
    EXPECT_EQ(main->fieldOfView, 35.0f);
}

TEST_F(CutSceneObjectsTest, TheControllerStartsPausedAndResumesOnceAndSkipStopsTheCutscene) {
    // The rectangle expected below is worked out from a screen height of 720, so the resolution
    // has to be fixed first.
    plaf::Screen::SetResolution(1280, 720, plaf::FullScreenMode::FullScreenWindow, 60);
    auto* uiCam = plaf::GameObject::Create("UiCam")->AddComponent<plaf::Camera>();
    uiCam->orthographic = true;
    plaf::GameObject* director = plaf::GameObject::Create("director");
    auto* timeline = director->AddComponent<plaf::PlayableDirector>();
    timeline->playOnAwake = false;
    timeline->duration = 60;
    // The timeline is started by hand, so the paused state seen after the first frame is the
    // controller's doing.
    timeline->Play();

    plaf::GameObject* pauseButton = plaf::GameObject::Create("pause");
    pauseButton->AddComponent<plaf::Sprite>()->height = 40;
    auto* controller = pauseButton->AddComponent<CutSceneController>();
    controller->m_PlayableDirector = timeline;
    controller->m_UiCam = uiCam;

    plaf::GameObject* skipButton = plaf::GameObject::Create("skip");
    // The distance of 200 keeps the two buttons apart, so the press on the pause button cannot
    // also hit the skip button.
    skipButton->GetTransform().SetPosition({0, -200, 0});
    skipButton->AddComponent<plaf::TextureWidget>()->height = 30;
    auto* skip = skipButton->AddComponent<CutSceneSkip>();
    skip->m_UiCam = uiCam;

    plaf::GameObject* bare = plaf::GameObject::Create("bare");
    bare->AddComponent<CutSceneSkip>()->m_UiCam = uiCam;  // no widget: no button

    Playing();
    Step();
    EXPECT_EQ(timeline->state(), plaf::PlayableDirector::PlayState::Paused);
    // Three scripts are in the scene but only two buttons are drawn, since the bare one has no
    // widget to take a rectangle from.
    EXPECT_EQ(plaf::ScreenButtons::LastPass().size(), 2u);
    const auto pauseRect = CutSceneButtonRect(*controller, uiCam);
    ASSERT_TRUE(pauseRect.has_value());
    // Left and top of the widget's top-left corner (GUI space counts from the top), the width
    // across its top edge, the widget's own height.
    const plaf::Vector3 topLeft = uiCam->WorldToScreenPoint({-50, 20, 0});
    // The sprite is centred on the origin, 100 wide and 40 high, so its top-left corner is at
    // (-50, 20). Screen points count from the bottom, hence 720 minus the corner's y.
    EXPECT_EQ(*pauseRect, (plaf::Rect{topLeft.x, 720 - topLeft.y, 100, 40}));
    plaf::ScreenButtons::Press(pauseRect->x + 1, pauseRect->y + 1);
    Step();
    EXPECT_EQ(timeline->state(), plaf::PlayableDirector::PlayState::Playing);
    EXPECT_FALSE(controller->Enabled());  // works once

    const auto skipRect = CutSceneButtonRect(*skip, uiCam);
    ASSERT_TRUE(skipRect.has_value());
    // The press lands one pixel above the lower edge, so it counts only if the rectangle has the
    // full height of the widget.
    plaf::ScreenButtons::Press(skipRect->x + 1, skipRect->y + skipRect->height - 1);
    Step();
    EXPECT_FALSE(CutSceneManager::IsPlayOrLoadCutScene()) << "stopped";
    // Stopping clears the running cutscene but keeps its id as the last one played.
    EXPECT_EQ(CutSceneManager::Instance().m_fLastPlayId, kCutSceneId);
    plaf::Screen::Reset();
}

namespace {

// The model assembly as the hero copy drives it: it records the parts it is asked for.
class FakeFashion : public UiFashionComponet {
public:
    // Each call becomes one string with all its arguments, so a single comparison checks order,
    // values and the absence of further calls.
    Calls calls;
    void ConfigureComponent(LocatableController*) override {}
    void SetFashionCls(uint32_t cls) override { calls.push_back("cls " + std::to_string(cls)); }
    void SetModlePart(int32_t part, uint32_t loadID, uint32_t career, uint32_t extra) override {
        calls.push_back("part " + std::to_string(part) + " " + std::to_string(loadID) + " " + std::to_string(career) +
                        " " + std::to_string(extra));
    }
    void SetPartForgeLv(int32_t, const RuleItem*, bool) override {}
    void LoadModleParts(UiAnimationComponent*) override { calls.push_back("load"); }
    void DestoryAll() override {}
    void SetPlayerController(LocatableController*) override {}
    LocatableController* playerController() const override { return nullptr; }
    uint32_t GetLoadId(int) const override { return 0; }
};

} // namespace

TEST_F(CutSceneObjectsTest, TheHeroCopyIsDressedFromTheHerosDisplayedAppearance) {
    FakeFashion* fashion = nullptr;
    PresentationPort::Get().AddFashionComponet = [&](plaf::GameObject& holder) -> UiFashionComponet* {
        // The test keeps the pointer to the component the actor asked for, to read its calls and
        // to finish the load later.
        return fashion = holder.AddComponent<FakeFashion>();
    };
    HeroPort::Get().Career = [] { return 3u; };
    // The value is ten times its index, so the recorded numbers tell which index was read: load id
    // 550 comes from index 55. Index 50 is used twice, as the load id of part 2 and as the extra
    // value of part 8.
    HeroPort::Get().GetS32Value = [](uint32_t index) { return static_cast<int32_t>(index * 10); };

    plaf::GameObject* actorObject = plaf::GameObject::Create("hero_actor");
    actorObject->SetActive(false);
    plaf::GameObject::Create(CutSceneActor::kHeroChild, actorObject);  // left from before: replaced
    auto* actor = actorObject->AddComponent<CutSceneActor>();
    actor->m_Type = ObjectDef::OBJECT_TYPE_FLAG::TYPE_HERO_FLAG;
    int loaded = 0;
    actor->m_LoadCompleteCallback = [&] { ++loaded; };
    // The actor begins its load on activation, so type and callback have to be set before this.
    actorObject->SetActive(true);

    ASSERT_NE(fashion, nullptr);
    EXPECT_EQ(actorObject->ChildCount(), 1u);
    EXPECT_EQ(fashion->calls, (Calls{"cls 3", "part 0 550 3 0", "part 7 560 3 0", "part 2 500 3 0", "part 8 520 3 500",
                                     "part 4 610 3 0", "load"}));
    auto* idle = actor->m_HeroObj->AddComponent<plaf::Animation>();
    idle->playAutomatically = false;
    idle->clips = {{"idle", 1}, {"walk", 1}};
    // Another clip runs first, so that the change to "idle" on completion can be seen.
    idle->Play("walk");
    // The fake loads nothing, so the test runs the completion callback itself, as the assembly
    // would when its last part is in.
    fashion->m_CallbackAll();
    EXPECT_EQ(idle->CurrentClip(), "idle");
    EXPECT_EQ(loaded, 1);
    // The fixture's destructor does not empty these two ports, and the factory lambda captures
    // locals of this test by reference.
    PresentationPort::Get().Clear();
    HeroPort::Get().Clear();
}

TEST_F(CutSceneObjectsTest, AnAnimCommandCrossFadesTheNamedActorsThatHaveTheClip) {
    CutScene* script = Script();
    plaf::GameObject* scriptObject = script->GetGameObject();
    auto Actor = [&](const char* name, std::vector<plaf::AnimationClip> clips) {
        plaf::GameObject* go = plaf::GameObject::Create(name, scriptObject);
        go->AddComponent<CutSceneActor>();
        auto* anim = plaf::GameObject::Create("model", go)->AddComponent<plaf::Animation>();
        anim->playAutomatically = false;
        anim->clips = std::move(clips);
        return anim;
    };
    // Each of the three differs in one condition: the first has both the name and the clip, the
    // second lacks the clip, the third has another name. Only the first may change.
    plaf::Animation* boss = Actor("boss", {{"roar", 1}});
    plaf::Animation* quiet = Actor("boss", {{"idle", 1}});
    plaf::Animation* other = Actor("guard", {{"roar", 1}});
    // The script gathers its actors at creation: made again with them below it.
    scriptObject->SetActive(false);
    plaf::GameObject::DestroyImmediate(script);
    script = scriptObject->AddComponent<CutScene>();
    scriptObject->SetActive(true);
    ASSERT_EQ(script->m_Actors.size(), 3u);

    CutSceneEventHandler::ParseAnim(scriptObject, {"anim", "boss", "roar"});
    EXPECT_EQ(boss->CurrentClip(), "roar");
    EXPECT_EQ(boss->LastFadeLength(), CutSceneActor::kPlayFade);
    EXPECT_EQ(quiet->CurrentClip(), "");
    EXPECT_EQ(other->CurrentClip(), "");
    CutSceneEventHandler::ParseAnim(scriptObject, {"anim", "boss"});  // too few parts
}

TEST_F(CutSceneObjectsTest, OnlyTheCutscenesOwnEffectsArePreloaded) {
    root = plaf::GameObject::Create("cutscene_root");
    plaf::GameObject* go = plaf::GameObject::Create("script", root);
    auto* anim = go->AddComponent<plaf::Animation>();
    // Only events 1 and 5 count. The others fall out for a name without the cutscene prefix, an
    // empty name, and a command that merely ends in "playsfx". The trailing "|2" of the last one
    // is not part of the effect's name.
    anim->clips = {{"cs", 10, plaf::WrapMode::Default,
                    {{1, "PlayEffect", "playsfx|sfx_cutscene_fire"}, {2, "PlayEffect", "playsfx|sfx_rain"},
                     {3, "PlayEffect", "playsfx|"}, {4, "PlayEffect", "xplaysfx|sfx_cutscene_x"},
                     {5, "PlayEffect", "playsfx|sfx_cutscene_smoke|2"}}}};
    // The object is already active, so the script scans the clips while it is being added; they
    // must therefore be on the animation beforehand.
    auto* script = go->AddComponent<CutScene>();
    EXPECT_EQ(script->m_PreLoadSFX, (std::vector<std::string>{"sfx_cutscene_fire", "sfx_cutscene_smoke"}));
    EXPECT_TRUE(log.Contains("CutScene"));
    EXPECT_FALSE(anim->IsPlaying());  // waits for its start
}
