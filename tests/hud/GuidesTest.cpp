// The guides over generated tutorial tables: the trigger walk (acting kinds, rows fired once,
// rows with extra conditions), a forced step's delay, free time, click and missing control,
// and the weak guide's placement and countdown of shown time only.
#include <set>
#include <string>
#include <vector>

#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/ports/PromptPort.h"
#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/guides/GuidePlacement.h"
#include "hud/guides/TutorialComponent.h"
#include "hud/guides/wupa_CombatGuideView.h"
#include "hud/guides/wupa_Guider.h"
#include "hud/guides/zov_WeakGuide.h"
#include "platform/Colliders.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiInput.h"
#include "ui/FormRegister.h"
#include "ui/UiTestSupport.h"

namespace {

using nlohmann::json;
using TTT = TutorialTrigger::TUTORIAL_TRIGGER_TYPE;

// Window kind of the test's BagForm. The template and the name registered in the step-row test
// must use the same value.
constexpr int kBagKind = 40;

// Builds one trigger row. `viceTypes` and `viceValues` pair up by index as extra conditions, and
// `weak` goes into tutorialType, where 1 makes a weak guide. A `step` of 0 names no row of
// tutorial_proto, so such a trigger can fire without showing a guide.
json Trigger(uint32_t id, uint32_t type, uint32_t value, uint32_t step, std::vector<uint32_t> viceTypes = {},
             std::vector<uint32_t> viceValues = {}, uint32_t weak = 0) {
    return json{{"id", id},           {"tutorialType", weak}, {"triggerType", type},         {"triggerValue", value},
                {"tutorialId", step}, {"active", 1},          {"viceTriggerType", viceTypes}, {"viceTriggervalue", viceValues}};
}

// Builds one step row. `command` is "click|<path of the control>" and `hint` is "<guide
// window>|<placement>". `delay` is in milliseconds and `free` in seconds: row 100 uses 1500 and 8
// for 1.5 s and 8 s. `next` 0 means that no step follows.
json StepRow(uint32_t id, const std::string& command, const std::string& hint, uint32_t next = 0, uint32_t delay = 0,
          uint32_t free = 0, uint32_t waitcondition = 0) {
    return json{{"id", id},       {"nextId", next},   {"command", command}, {"offsetX", 0},   {"offsetY", 0},
                {"hint", hint},   {"free", free},     {"delay", delay},     {"extendid", 0},  {"waitcondition", waitcondition},
                {"modelId", 0},   {"closecommand", ""}, {"animname", ""}};
}

// Records the messages a guided control receives.
class ClickRecorder : public plaf::Component, public plaf::UiMessageReceiver {
public:
    std::vector<std::string> messages;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject*) override {
        // Copies the text, as a string_view need not outlive the call.
        messages.emplace_back(message);
        return true;
    }
};

// Runs the tutorial component on a made-up hero against generated trigger and step rows. The hooks
// are backed by plain members: tests set `level` and `loading`, and read `fired` and `way`. Most
// steps point at one control, body/ok of BagForm.
class GuidesTest : public uitest::UiTest {
protected:
    GuidesTest() {
        HudModule::Install();
        plaf::ComponentFactory::Instance().Register<ClickRecorder>("ClickRecorder");
        plaf::GameObject* bag = AddTestTemplate("BagForm", kBagKind);
        plaf::GameObject* ok = bag->FindByPath("body/ok");
        // The control's size is the base of the frame and arrow numbers checked below, so a change
        // here shifts them all.
        ok->AddComponent<plaf::BoxCollider>()->size = {100, 40, 1};
        ok->AddComponent<ClickRecorder>();
        ok->AddComponent<plaf::Toggle>();  // a tap switches it on
        db = std::make_unique<DBMgr>();
        // Rows 20 to 23 share kind 3 and value 7, so a single trigger walks over them in order:
        // two with an extra condition, then two plain ones. Row 24 asks for level 31, one more
        // than its test reaches.
        std::vector<json> triggers = {
            // the walk: a plain row, rows of kinds that never act, rows with extra conditions
            Trigger(1, 1, 10, 0),
            Trigger(20, 3, 7, 0, {1}, {30}), Trigger(21, 3, 7, 0, {5}, {0}), Trigger(22, 3, 7, 0), Trigger(23, 3, 7, 0),
            Trigger(24, 3, 8, 0, {1}, {31}),
            // the guides
            Trigger(30, 1, 2, 100), Trigger(31, 1, 3, 102), Trigger(32, 1, 4, 200, {}, {}, 1),
            Trigger(33, 10, 101, 102, {5}, {0}), Trigger(34, 1, 6, 300),
        };
        // One row for each kind that never acts, such as id 54 for kind 4, all with value 5. The
        // rows exist, so a refusal comes from the kind and not from a missing row.
        for (uint32_t type : {0u, 4u, 5u, 6u, 7u, 8u, 11u, 12u}) triggers.push_back(Trigger(50 + type, type, 5, 0));
        // Steps 100 and 102 both lead to 101, whose control does not exist, so a guide that gets
        // there ends. Row 300 has a wait condition, and row 301 a command with one part too many.
        morerows::LoadGenerated(
            *db, {"system_tables.layout"},
            {{"tutorial_trigger", json(triggers)},
             {"tutorial_proto",
              json::array({StepRow(100, "click|BagForm/body/ok", "wupa_Guider|Right_Top", 101, 1500, 8),
                           StepRow(101, "click|BagForm/body/missing", "wupa_Guider|Right_Top"),
                           StepRow(102, "click|BagForm/body/ok", "wupa_Guider|Top_Left", 101),
                           StepRow(200, "click|BagForm/body/ok", "zov_WeakGuide|Right_Top"),
                           StepRow(300, "click|BagForm/body/ok", "wupa_Guider|Bottom_Right", 0, 0, 0, 4),
                           StepRow(301, "click|BagForm/body|extra", "wupa_Guider")})}});
        auto& hooks = HudHooks::Get();
        // `fired` plays the hero's record of finished triggers: the walk asks it here and adds to
        // it through the next hook.
        hooks.HasTutorialTrigger = [this](uint32_t id) { return fired.count(id) > 0; };
        hooks.AddTutorialTrigger = [this](uint32_t id) { fired.insert(id); };
        hooks.HeroLevel = [this] { return level; };
        hooks.HeroIsLoading = [this] { return loading; };
        // Both auto-way hooks write to one list, so tests can check the order of holding and
        // releasing as well as the number of calls.
        hooks.SuspendAutoWay4Control = [this] { way.push_back("suspend"); };
        hooks.AwakeAutoWay4Control = [this] { way.push_back("awake"); };
        UiHooks::Get().HeroExists = [] { return true; };
        // Created last, when the tables and hooks that the component asks are in place.
        hero = plaf::GameObject::Create("HeroController");
        tutorial = hero->AddComponent<TutorialComponent>();
    }
    ~GuidesTest() override {
        // Destroyed at once, while the hooks and the members they capture still exist. A
        // destruction put off to a later frame would not come, as no more frames run.
        plaf::GameObject::DestroyImmediate(hero);
        UiHooks::Get().HeroExists = nullptr;
        HudModule::Uninstall();
    }

    // Null while no forced guide is shown.
    wupa_Guider* Guider() const { return tutorial->m_TutorialHintObject.Get(); }
    bool OkTapped() const { return OkButton().GetGameObject()->GetComponent<plaf::Toggle>()->Value(); }
    // Finds the control in the open window under the UI root, not in the template. The path is
    // followed without a check, so BagForm must be open when this is called.
    ClickRecorder& OkButton() const {
        return *CodeShare::FormManager::Instance()->GetRoot()->FindByPath("BagForm/body/ok")->GetComponent<ClickRecorder>();
    }

    // Declared before `db`, so it is built first and ends only after the tables are gone.
    RegistryScope registry;
    std::unique_ptr<DBMgr> db;
    plaf::GameObject* hero = nullptr;
    TutorialComponent* tutorial = nullptr;
    std::set<uint32_t> fired;
    std::vector<std::string> way;
    int32_t level = 1;
    bool loading = false;
};

TEST_F(GuidesTest, TheTriggerWalkFiresEachRowOnceAndOnlyForTheActingKinds) {
    // Kind and value both match row 1 and it has no extra condition, so it fires and its id is
    // recorded.
    EXPECT_TRUE(tutorial->TriggerTutorial(TTT::TTT_LEVELUP, 10, false));
    EXPECT_EQ(fired, (std::set<uint32_t>{1}));
    EXPECT_FALSE(tutorial->TriggerTutorial(TTT::TTT_LEVELUP, 10, false)) << "remembered as done";

    for (uint32_t type : {0u, 4u, 5u, 6u, 7u, 8u, 11u, 12u})
        EXPECT_FALSE(tutorial->TriggerTutorial(static_cast<TTT>(type), 5, false)) << "kind " << type;
    // Still just row 1: the refused kinds left no record either.
    EXPECT_EQ(fired.size(), 1u);

    // Meets row 20, whose condition of kind 1 asks for level 30.
    level = 30;
    EXPECT_TRUE(tutorial->TriggerTutorial(TTT::TTT_MISSION_COMPLETE, 7, false));
    // A row with an extra condition fires and lets the walk go on, while a plain row ends it. Row
    // 22 therefore stops the walk before row 23, although 23 matches as well.
    EXPECT_EQ(fired, (std::set<uint32_t>{1, 20, 21, 22})) << "both extra-condition rows, then the plain row ends the walk";
    EXPECT_FALSE(tutorial->TriggerTutorial(TTT::TTT_MISSION_COMPLETE, 8, false)) << "level 31 not reached";
}

TEST_F(GuidesTest, AForcedStepWaitsForTheLoadAndItsDelayAndCompletesByItsFreeTime) {
    loading = true;
    ASSERT_TRUE(tutorial->TriggerTutorial(TTT::TTT_LEVELUP, 2, false));
    // Twice the step's delay of 1.5 s, so only the loading can be holding the guide back.
    StepSeconds(3);
    EXPECT_EQ(Guider(), nullptr) << "nothing while the hero loads";
    EXPECT_EQ(way, std::vector<std::string>{"awake"}) << "the start ends any guide before; auto-way is not held yet";
    loading = false;
    // The 1.5 s count from the end of the load: nothing at 1.4 s, shown at 1.6 s.
    StepSeconds(1.4);
    EXPECT_FALSE(tutorial->IsInTutorial()) << "1.4 s after the load";
    StepSeconds(0.2);
    ASSERT_TRUE(tutorial->IsInTutorial()) << "1.6 s after the load";
    ASSERT_NE(Guider(), nullptr);
    EXPECT_EQ(Guider()->targetGO.Get(), OkButton().GetGameObject());
    EXPECT_EQ(Guider()->_TutorialPrototype.id, 100u);
    EXPECT_EQ(way, (std::vector<std::string>{"awake", "suspend"})) << "the start ends the old guide, the step holds auto-way";

    // Free time over: the next step's control is missing and its waitcondition is 0, so the
    // guide ends and auto-way runs again.
    way.clear();
    // Row 100 has 8 s of free time; 7.8 s and 8.2 s after the guide showed lie on either side of
    // it.
    StepSeconds(7.8);
    EXPECT_TRUE(tutorial->IsInTutorial()) << "7.8 s after it showed";
    StepSeconds(0.4);
    EXPECT_FALSE(tutorial->IsInTutorial());
    EXPECT_EQ(tutorial->m_TutorialHintObject.Get(), nullptr);
    // Moving on to step 101 releases auto-way and holds it again. The last entry comes from the
    // guide ending, because the control of 101 cannot be found.
    EXPECT_EQ(way, (std::vector<std::string>{"awake", "suspend", "awake"}));
    EXPECT_TRUE(OkButton().messages.empty()) << "no click was passed on";
}

TEST_F(GuidesTest, AClickOnTheGuidedControlPassesItOnAndStartsTheNextStep) {
    ASSERT_TRUE(tutorial->TriggerTutorial(TTT::TTT_LEVELUP, 3, false));
    // Step 102 has no delay, so two frames are enough to show it.
    Step(2);
    ASSERT_NE(Guider(), nullptr);
    // The click goes to the guide's own click area; the control below gets it only because the
    // guide passes it on.
    plaf::UiInput::Click(Guider()->m_ClickArea.Get()->GetGameObject());
    Step(2);
    EXPECT_EQ(OkButton().messages, std::vector<std::string>{"OnClick"});
    EXPECT_TRUE(OkTapped()) << "the control acts as if tapped";
    // The data of the step stays readable after the guide has ended, so it shows how far the chain
    // got.
    EXPECT_EQ(tutorial->mGuiderData.id, 101u) << "the next step started";
    EXPECT_FALSE(tutorial->IsInTutorial()) << "its control is missing: the guide ended";
}

TEST_F(GuidesTest, ACutsceneWindowGuideWaitsUntilTheWaitIsCancelled) {
    // Matches row 33, of kind 10 with value 101, whose extra condition of kind 5 goes along with
    // the wait.
    ASSERT_TRUE(tutorial->TriggerTutorial(TTT::TTT_OPEN_FORM, 101, false));
    EXPECT_TRUE(tutorial->mIsWaiting);
    // Step 102 has no delay of its own, so the wait alone keeps it from showing for these 3 s.
    StepSeconds(3);
    EXPECT_EQ(Guider(), nullptr) << "held while the wait is set";
    tutorial->CancelWaitState();
    Step(2);
    ASSERT_NE(Guider(), nullptr) << "shown in the first frame after the wait ends";
    EXPECT_EQ(Guider()->_TutorialPrototype.id, 102u);
}

TEST_F(GuidesTest, AWeakGuidePointsAtItsControlAndCountsOnlyShownTime) {
    // The window is opened first, so the hint pushed afterwards is the top form.
    ASSERT_NE(Push("BagForm"), nullptr);
    // Row 32 has tutorialType 1, so its guide is a weak one: it runs as an ordinary window and
    // IsInTutorial stays false.
    ASSERT_TRUE(tutorial->TriggerTutorial(TTT::TTT_LEVELUP, 4, false));
    Step(2);
    auto* hint = dynamic_cast<zov_WeakGuide*>(Main().TopForm());
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(tutorial->IsInTutorial());
    EXPECT_TRUE(way.empty()) << "a weak guide leaves auto-way alone";
    EXPECT_EQ(hint->targetGO.Get(), OkButton().GetGameObject());
    // 100 / 2 + 20 = 70, negative because the arrow stands to the left of the control.
    EXPECT_FLOAT_EQ(hint->m_gbArrowObj->GetTransform().LocalPosition().x, -70) << "Right_Top: w / 2 + 20 to the left";
    EXPECT_NEAR(hint->m_gbArrowObj->GetTransform().LocalEulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(hint->m_RTContent->ActiveSelf());
    EXPECT_FALSE(hint->m_LTContent->ActiveSelf());
    // The click area is larger than the control: 100 + 30 wide and 40 + 20 high.
    EXPECT_EQ(hint->m_ClickArea->width, 130);
    EXPECT_EQ(hint->m_ClickArea->height, 60);

    StepSeconds(2);
    // The layer is remembered, because putting it back is what makes the hint count as shown
    // again.
    const int shown = hint->GetGameObject()->Layer();
    hint->GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
    // Longer than the whole countdown, so the hint would close here if hidden time counted.
    StepSeconds(10);
    EXPECT_FALSE(hint->IsClosed()) << "hidden time does not count";
    hint->GetGameObject()->SetLayer(shown);
    // 2 s before hiding and 3 s now make 5 s shown; the next 2.2 s carry it past 6 s.
    StepSeconds(3);
    EXPECT_FALSE(hint->IsClosed()) << "5 s shown";
    StepSeconds(2.2);
    EXPECT_TRUE(hint->IsClosed()) << "about 6 s shown";
}

TEST_F(GuidesTest, ATapOnAWeakGuidePassesItToItsControlAndClosesIt) {
    ASSERT_NE(Push("BagForm"), nullptr);
    ASSERT_TRUE(tutorial->TriggerTutorial(TTT::TTT_LEVELUP, 4, false));
    Step(2);
    auto* hint = dynamic_cast<zov_WeakGuide*>(Main().TopForm());
    ASSERT_NE(hint, nullptr);
    plaf::UiInput::Click(hint->m_ClickArea->GetGameObject());
    Step(2);
    EXPECT_TRUE(OkTapped()) << "the control acts as if tapped";
    // Exactly one message: the tap is passed on once, not repeated by the closing of the hint.
    EXPECT_EQ(OkButton().messages, std::vector<std::string>{"OnClick"});
    EXPECT_TRUE(hint->IsClosed());
}

TEST_F(GuidesTest, AStepTakesItsPathHintsAndWindowKindFromItsRow) {
    // The name map is shared beyond this test, so the entry is erased at the end. The checks in
    // between are EXPECTs, which do not leave the test early and so cannot skip that.
    CodeShare::FormRegister::mapFormNameStr()["BagForm"] = static_cast<CodeShare::FormType>(kBagKind);
    // The command of row 300 is split at "|" into the action and the path, and the path at "/"
    // into its elements.
    GuiderData step(300);
    EXPECT_EQ(step.m_command, "click");
    EXPECT_EQ(step.goPath, "BagForm/body/ok");
    EXPECT_EQ(step.m_paras, (std::vector<std::string>{"BagForm", "body", "ok"}));
    EXPECT_EQ(step.hints, (std::vector<std::string>{"wupa_Guider", "Bottom_Right"}));
    // Of "BagForm", "body" and "ok" only the first is registered here, so it decides the window
    // kind.
    EXPECT_EQ(static_cast<int>(step.m_targetFormType), kBagKind) << "the last registered element of the path";
    EXPECT_FALSE(step.IsCheckWaitCondition()) << "waits for condition 4";
    // Passing false still marks the condition as met: the call itself counts, not its value.
    step.SetWaitCondition(false);
    EXPECT_TRUE(step.IsCheckWaitCondition()) << "any value marks it met";

    // "click|BagForm/body|extra" has three parts instead of two. The action is still taken, but
    // the path stays empty, and with it the elements and the window kind.
    GuiderData threeParts(301);
    EXPECT_EQ(threeParts.m_command, "click");
    EXPECT_TRUE(threeParts.goPath.empty());
    EXPECT_TRUE(threeParts.m_paras.empty());
    EXPECT_EQ(threeParts.m_targetFormType, CodeShare::FormType::FORM_TYPE_NONE);

    // No row has this id. The step is then empty and its wait check stays false, so it never reads
    // as ready to show.
    GuiderData missing(999);
    EXPECT_EQ(missing.pTutorialProto, nullptr);
    EXPECT_FALSE(missing.IsCheckWaitCondition());
    EXPECT_TRUE(missing.hints.empty());
    CodeShare::FormRegister::mapFormNameStr().erase("BagForm");
}

TEST_F(GuidesTest, TheForcedGuiderFramesItsControlAndCountsOutsideClicks) {
    ASSERT_NE(Push("BagForm"), nullptr);
    int prompts = 0;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string&, bool) { ++prompts; };
    // Row 34 leads to step 300, whose hint is Bottom_Right.
    ASSERT_TRUE(tutorial->TriggerTutorial(TTT::TTT_LEVELUP, 6, false));
    Step(2);
    wupa_Guider* guider = Guider();
    ASSERT_NE(guider, nullptr);
    ASSERT_TRUE(tutorial->IsInTutorial());

    EXPECT_NEAR(guider->m_gbArrowObj->GetTransform().LocalEulerAngles().z, 0, 1e-3) << "Bottom_Right: unrotated";
    // The control is 40 high, so 40 / 2 + 20 = 40.
    EXPECT_FLOAT_EQ(guider->m_gbArrowObj->GetTransform().LocalPosition().y, 40) << "h / 2 + 20 above the centre";
    EXPECT_FLOAT_EQ(guider->m_gbTalkObj->GetTransform().LocalPosition().y, 40);
    EXPECT_TRUE(guider->m_BRContent->ActiveSelf());
    EXPECT_FALSE(guider->m_LTContent->ActiveSelf());
    EXPECT_TRUE(guider->m_gbClickObj->ActiveSelf());
    EXPECT_FALSE(guider->m_gbZoomObj->ActiveSelf());
    EXPECT_EQ(guider->m_ClickArea->width, 130);
    EXPECT_EQ(guider->m_ClickArea->height, 60);
    // The effect's frame is 6 larger than the control each way: 100 + 6 and 40 + 6.
    EXPECT_EQ(guider->m_sfxShowArea->width, 106);
    EXPECT_EQ(guider->m_sfxShowArea->height, 46);
    const plaf::Vector3 scale = guider->m_gbClickAreaSfx->GetTransform().LocalScale();
    // The effect is scaled to 2.4 times that frame: 106 x 2.4 = 254.4 and 46 x 2.4 = 110.4.
    EXPECT_NEAR(scale.x, 254.4, 1e-3);
    EXPECT_NEAR(scale.y, 110.4, 1e-3);
    EXPECT_EQ(guider->m_gbContent->Parent(), guider->GetGameObject())
        << "the hint goes back under the guide window";
    // The tolerance covers the two frames, about 0.07 s, that have passed since the hint may have
    // begun.
    EXPECT_NEAR(guider->_lastUntilTime - plaf::Time::RealtimeSinceStartup(), 10, 0.1);
    EXPECT_TRUE(log.Contains("Click Area Width 130 Click Area height 60"));
    EXPECT_TRUE(guider->mBoxAllCollider->Enabled());

    // Clicks in the first 0.5 s are not counted; then the sixth warns and the seventh ends.
    guider->OnClickOther();
    guider->OnClickOther();
    EXPECT_EQ(guider->nMaskClickTimes, 0);
    // Gets past the 0.5 s in which clicks are ignored; the two clicks before it left the counter
    // at 0.
    StepSeconds(0.6);
    // Five clicks stay silent, so the prompt can be tied to exactly the sixth.
    for (int click = 1; click <= 5; ++click) guider->OnClickOther();
    EXPECT_EQ(prompts, 0);
    guider->OnClickOther();
    EXPECT_EQ(prompts, 1) << "text 3652 on the sixth";
    EXPECT_TRUE(tutorial->IsInTutorial());
    guider->OnClickOther();
    EXPECT_FALSE(tutorial->IsInTutorial()) << "the seventh ends the hint";

    // Freeing the guide takes away both parts that cover the screen, the collider checked as
    // enabled above and the background panel.
    guider->SetFree(true);
    EXPECT_FALSE(guider->mBoxAllCollider->Enabled());
    EXPECT_FALSE(guider->m_bgPanel->GetGameObject()->ActiveSelf());
}

TEST_F(GuidesTest, AZoomHintShowsTheZoomObjectAndIsFreshForThreeSeconds) {
    // The guide window is pushed by hand and BeginHint called directly, so no trigger, delay or
    // tutorial state plays a part.
    auto* guider = dynamic_cast<wupa_Guider*>(Push("wupa_Guider"));
    ASSERT_NE(guider, nullptr);
    ASSERT_NE(Push("BagForm"), nullptr);
    // The hint words come from the third argument and win over the row: step 300 says
    // Bottom_Right, yet the zoom layout with the left-top bubble appears.
    guider->BeginHint(OkButton().GetGameObject(), GuiderData(300), {"wupa_Guider", "zoom"});
    EXPECT_FALSE(guider->m_gbClickObj->ActiveSelf());
    EXPECT_TRUE(guider->m_gbZoomObj->ActiveSelf());
    EXPECT_TRUE(guider->m_LTContent->ActiveSelf());
    // No frame has run since BeginHint, so the clock has not moved and the tolerance can be tiny.
    EXPECT_NEAR(guider->_lastUntilTime - plaf::Time::RealtimeSinceStartup(), 3, 1e-6);
    guider->HiddenAllHint();
    EXPECT_FALSE(guider->m_gbZoomObj->ActiveSelf());
}

TEST_F(GuidesTest, TheCombatHintHidesWhenItsDurationRunsOut) {
    auto* view = dynamic_cast<wupa_CombatGuideView*>(Push("wupa_CombatGuideView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(wupa_CombatGuideView::Instance(), view);
    EXPECT_EQ(view->GetFormType(), CodeShare::FormType::FORM_TYPE_COMBAT_GUIDE);
    EXPECT_FALSE(view->m_go->ActiveSelf()) << "hidden at open";
    // The duration is in milliseconds: 1500 keeps the hint up at 1.3 s and has it gone by 1.7 s.
    view->ShowGuide(7, 1500);
    EXPECT_TRUE(view->m_go->ActiveSelf());
    // The background follows the height of the text, with 14 added.
    EXPECT_EQ(view->m_bg->height, view->m_msg->height + 14);
    StepSeconds(1.3);
    EXPECT_TRUE(view->m_go->ActiveSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(view->m_go->ActiveSelf());
    // Destroyed at once and not merely closed: Instance() must then give null and not a pointer to
    // the dead window.
    plaf::GameObject::DestroyImmediate(view->GetGameObject());
    EXPECT_EQ(wupa_CombatGuideView::Instance(), nullptr) << "a destroyed window reads as absent";
}

// Needs no window or fixture, as Choose works only from the hint words and the size of the
// control.
TEST(GuidePlacementTest, EachWordPicksItsBubbleAngleAndOffset) {
    using GuidePlacement::Bubble;
    struct Case {
        const char* word;
        Bubble bubble;
        bool pointer;
        float angle, x, y;
    };
    // For a control of 100 x 40, Top and Bottom shift by 40 / 2 + 20 = 40 along y, Left and Right
    // by 100 / 2 + 20 = 70 along x. "zoom" is the one word here without a pointer. An unknown word
    // falls back to the left-top bubble with a pointer and no offset.
    const Case cases[] = {
        {"Top_Left", Bubble::TL, true, 180, 0, -40},     {"Bottom_Right", Bubble::BR, true, 0, 0, 40},
        {"Left_Bottom", Bubble::LB, true, -90, 70, 0},   {"Right_Top", Bubble::RT, true, 90, -70, 0},
        {"zoom", Bubble::LT, false, 0, 0, 0},            {"elsewhere", Bubble::LT, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The first element is the guide window's name; the placement is read from the second.
        const GuidePlacement::Placement p = GuidePlacement::Choose({"guide", c.word}, 100, 40);
        EXPECT_EQ(p.bubble, c.bubble) << c.word;
        EXPECT_EQ(p.pointer, c.pointer) << c.word;
        EXPECT_FLOAT_EQ(p.arrowAngle, c.angle) << c.word;
        EXPECT_FLOAT_EQ(p.offset.x, c.x) << c.word;
        EXPECT_FLOAT_EQ(p.offset.y, c.y) << c.word;
    }
    EXPECT_EQ(GuidePlacement::Choose({"guide"}, 100, 40).bubble, Bubble::LT) << "no placement word";
}

} // namespace
