// The UI script: a sign-in replayed against a test window, its dump against a stored
// text, and the lines that must stop a run.
#include <any>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/FrameDriver.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/UiInput.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "ui/WindowDump.h"

namespace uitest {
namespace {

// Runs short scripts against one open window on the stepped clock and checks what they did to its
// widgets, the text they dumped or logged, and the error that stopped them. The fixture makes the
// Login template, opens it and wires its ok button, so a click that goes through shows as a
// changed status text, and a status still at "welcome" shows that none did. A failing line ends
// its run, and the same script object can then run another text. Named commands outlive the script
// that uses them, so the tests that register some remove them before they end.
class UiScriptTest : public UiTest {
protected:
    void SetUp() override {
        plaf::GameObject* root = plaf::GameObject::Create("Login", templates);
        root->AddComponent<plaf::Panel>();
        root->AddComponent<TestForm>()->kind = 1;
        auto add = [&](const char* name) { return plaf::GameObject::Create(name, root); };
        add("account")->AddComponent<plaf::InputField>();
        add("password")->AddComponent<plaf::InputField>()->isPassword = true;
        add("remember")->AddComponent<plaf::Toggle>();
        add("volume")->AddComponent<plaf::Slider>();
        add("status")->AddComponent<plaf::Label>()->SetText("welcome");
        add("ok")->AddComponent<plaf::Button>();
        add("disabled")->AddComponent<plaf::Button>()->isEnabled = false;
        plaf::GameObject* locked = add("locked");
        locked->AddComponent<plaf::Button>();
        // This component is what the button lock acts on; the plain ok button has none. It gives
        // the failing lines a button that is enabled yet refuses a click.
        locked->AddComponent<plaf::ButtonMessage>()->functionName = "OnLocked";
        plaf::GameObject* decor = add("decor");
        plaf::GameObject::Create("empty", decor);  // no widgets: not listed
        plaf::GameObject* icon = plaf::GameObject::Create("icon", decor);
        auto* sprite = icon->AddComponent<plaf::Sprite>();
        sprite->spriteName = "logo";
        sprite->SetAlpha(0.5f);
        AddTemplate("Login", root);
        login = Push("Login");
        // The window's own logic: the ok button signs in with the typed account.
        plaf::GameObject* w = login->GetGameObject();
        // Added to the opened window and not to the template. The handler finds the widgets again
        // on each click, so it reads the account as typed at that moment.
        w->FindChild("ok")->GetComponent<plaf::Button>()->onClick.push_back([w] {
            auto account = w->FindChild("account")->GetComponent<plaf::InputField>()->Value();
            w->FindChild("status")->GetComponent<plaf::Label>()->SetText("signed in as " + account);
        });
    }
    // A file that cannot be opened gives an empty string and no error, so a missing dump file
    // shows up as a failed comparison.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    CodeShare::Form* login = nullptr;
};

TEST_F(UiScriptTest, ReplaysASignInAndDumpsTheStoredText) {
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    std::string dumped;
    // Appends, because a script may dump more than once and the stored text is compared with
    // everything together.
    script.output = [&](const std::string& s) { dumped += s; };
    ASSERT_TRUE(script.Run(CLIENT_SOURCE_DIR "/tests/ui/data/login.uiscript")) << script.Error();
    EXPECT_EQ(dumped, ReadFile(CLIENT_SOURCE_DIR "/tests/ui/data/login_dump.txt"));
    // The typed password must not reach any log line. The check after the loop proves that it was
    // really typed, without which this one would mean nothing.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("secret"), std::string::npos) << entry.text;
    EXPECT_EQ(login->GetGameObject()->FindChild("password")->GetComponent<plaf::InputField>()->Value(), "secret");
}

TEST_F(UiScriptTest, AFailingLineStopsTheRunWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"# comment\nclick Login/nothing\nclick Login/ok\n", "line 2: no such object: Login/nothing"},
        {"click Login/disabled\n", "line 1: button is disabled"},
        {"wait 0.1\n\nclick Login/locked\n", "line 3: button is locked"},
        {"expect Login/status \"bye\"\n", "line 1: expected \"bye\" but found \"welcome\""},
        {"wait-window Other 0.5\n", "line 1: window Other is not open"},
        {"type Login/ok \"x\"\n", "line 1: not an input"},
        {"fly Login\n", "line 1: unknown command: fly"},
        {"step\n", "line 1: usage: step NAME"},
        {"step \"\"\n", "line 1: usage: step NAME"},
        {"close Other\n", "line 1: window Other is not the top window"},
    };
    // Without the lock the click on the locked button would not fail with the error its case
    // expects.
    Manager().LockButtonMessage(true);
    for (const Case& c : cases) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        EXPECT_FALSE(script.RunText(c.script)) << c.script;
        // Only the start is compared, so an error may go on with more detail after the listed
        // words.
        EXPECT_THAT(script.Error(), ::testing::StartsWith(c.error)) << c.script;
    }
    // The first script has a click on ok after its failing line; had it run, the status would read
    // "signed in as".
    EXPECT_EQ(login->GetGameObject()->FindChild("status")->GetComponent<plaf::Label>()->Text(), "welcome")
        << "nothing after a failing line runs";
}

TEST_F(UiScriptTest, CloseTakesTheTopWindowOffTheMainStack) {
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    // Closing is followed by a wait of up to 1 s, so the script does not depend on the window
    // being closed in the same frame.
    ASSERT_TRUE(script.RunText("close Login\nwait-closed Login 1\n")) << script.Error();
    EXPECT_TRUE(login->IsClosed());
    EXPECT_EQ(Main().TopForm(), nullptr);
}

TEST_F(UiScriptTest, OpenHandsItsTypedArgumentsToTheWindowInOrder) {
    plaf::GameObject* root = plaf::GameObject::Create("Tips", templates);
    root->AddComponent<plaf::Panel>();
    root->AddComponent<TestForm>();
    AddTemplate("Tips", root);
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    ASSERT_TRUE(script.RunText("open Tips u32:6001 i32:-1 bool:true u32s:7,8 str:war\n")) << script.Error();
    auto* tips = dynamic_cast<TestForm*>(Main().TopForm());
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->lastArg, nullptr);
    // any_cast throws unless the stored type matches exactly, so these lines check the type named
    // by each prefix as well as the value: 6001 must be held as uint32_t, not as int.
    EXPECT_EQ(std::any_cast<uint32_t>(tips->lastArg->mArg0), 6001u);
    EXPECT_EQ(std::any_cast<int32_t>(tips->lastArg->mArg1), -1);
    EXPECT_TRUE(std::any_cast<bool>(tips->lastArg->mArg2));
    EXPECT_EQ(std::any_cast<std::vector<uint32_t>>(tips->lastArg->mArg3), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(std::any_cast<std::string>(tips->lastArg->mArg4), "war");
    // Five arguments were given, so the sixth place stays empty.
    EXPECT_FALSE(tips->lastArg->mArg5.has_value());

    // In turn: a negative value for an unsigned type, letters for a number, a word that is no
    // bool, a list with nothing after its last comma, and a value without a type prefix.
    for (const char* bad : {"open Tips u32:-1\n", "open Tips i32:x\n", "open Tips bool:yes\n", "open Tips u32s:7,\n",
                            "open Tips 6001\n"}) {
        CodeShare::UiScript failing(CodeShare::UiScript::SteppedClock());
        EXPECT_FALSE(failing.RunText(bad)) << bad;
        EXPECT_THAT(failing.Error(), ::testing::HasSubstr("not a window argument")) << bad;
    }
}

TEST_F(UiScriptTest, EachStepLogsItsOutcomeAndTimeAtItsEnd) {
    using ::testing::ElementsAre;
    using ::testing::MatchesRegex;
    // The step lines logged by a run of `script`.
    auto steps = [&](const char* script) {
        log.Clear();
        // The result is dropped on purpose: some of these scripts are meant to fail, and only
        // their log lines matter.
        CodeShare::UiScript(CodeShare::UiScript::SteppedClock()).RunText(script);
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries())
            if (entry.text.rfind("ui script: step ", 0) == 0) lines.push_back(entry.text);
        return lines;
    };
    // The clock runs on from one script to the next, so the time at which a step ended is matched
    // by its shape and not by its value.
    const std::string at = " \\(at [0-9]+\\.[0-9] s\\)";
    // A step ends at the next step line or at the end of the script. The wait of 0.1 before the
    // first step belongs to none, so "sign in" took 0.5 s, not 0.6.
    EXPECT_THAT(steps("wait 0.1\nstep \"sign in\"\nwait 0.5\nclick Login/ok\nstep next\nwait 0.2\n"),
                ElementsAre("ui script: step sign in", MatchesRegex("ui script: step \"sign in\" passed in 0\\.5 s" + at),
                            "ui script: step next", MatchesRegex("ui script: step \"next\" passed in 0\\.2 s" + at)));
    // Step two waits 0.2 s and then fails at the click, so it is logged as failed after 0.2 s, and
    // step three never starts.
    EXPECT_THAT(steps("step one\nwait 0.3\nstep two\nwait 0.2\nclick Login/nothing\nstep three\n"),
                ElementsAre("ui script: step one", MatchesRegex("ui script: step \"one\" passed in 0\\.3 s" + at),
                            "ui script: step two", MatchesRegex("ui script: step \"two\" failed after 0\\.2 s" + at)));
    EXPECT_THAT(steps("wait 0.1\nclick Login/nothing\n"), ::testing::IsEmpty()) << "no step, no step lines";
}

TEST_F(UiScriptTest, AStepLineDumpsTheWindowsAsTheStepFindsThem) {
    // Each step's start dump comes before any of its lines runs: what the step before did after
    // its own last dump is in it, what the step itself does is not.
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    std::vector<std::string> starts;
    std::string dumped;
    script.output = [&](const std::string& s) { dumped += s; };
    script.stepStartOutput = [&](const std::string& s) { starts.push_back(s); };
    // The click in step one comes after that step's own dump, so its effect can only be seen in
    // the dump at the start of step two.
    ASSERT_TRUE(script.RunText("step one\ndump\ntype Login/account \"hero\"\nclick Login/ok\nstep two\n"
                               "type Login/account \"other\"\ndump\n"))
        << script.Error();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0].find("status [Label \"welcome\"]"), std::string::npos) << starts[0];
    EXPECT_NE(starts[1].find("status [Label \"signed in as hero\"]"), std::string::npos) << starts[1];
    EXPECT_NE(starts[1].find("account [Input \"hero\"]"), std::string::npos) << "the step's own typing is not in it";
    // The start dumps and the plain dumps have separate sinks; this text was typed in step two and
    // is found in the plain one.
    EXPECT_NE(dumped.find("account [Input \"other\"]"), std::string::npos) << "the plain dumps go to the output";

    // Without the sink, a step line writes nothing.
    dumped.clear();
    CodeShare::UiScript quiet(CodeShare::UiScript::SteppedClock());
    quiet.output = [&](const std::string& s) { dumped += s; };
    ASSERT_TRUE(quiet.RunText("step one\nwait 0.1\n")) << quiet.Error();
    EXPECT_EQ(dumped, "");
}

// Notes the drag and the object it was released over.
struct DropRecorder : plaf::DragDropItem {
    std::vector<std::string> seen;
    void OnDragDropMove(const plaf::Vector3&) override {
        // The delta is read during the callback, while the drag is under way, and cut to whole
        // numbers so that it can be compared as text.
        const plaf::Vector2 d = plaf::UiInput::TouchDelta();
        seen.push_back("move " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)));
    }
    void OnDragDropRelease(plaf::GameObject* surface) override {
        // A release over nothing passes null, noted as "-".
        seen.push_back("release " + (surface ? surface->Name() : std::string("-")));
        DragDropItem::OnDragDropRelease(surface);
    }
};

TEST_F(UiScriptTest, DragMovesADragAndDropItemAndReleasesItOverTheNamedObject) {
    plaf::GameObject* item = plaf::GameObject::Create("item", login->GetGameObject());
    auto* recorder = item->AddComponent<DropRecorder>();
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    // The first drag names no target and so ends over nothing; the second is released over the ok
    // button wherever its 5, 5 would lead.
    ASSERT_TRUE(script.RunText("drag Login/item 30 -20\ndrag Login/item 5 5 Login/ok\n")) << script.Error();
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"move 30,-20", "release -", "move 5,5", "release ok"}));
    EXPECT_FALSE(script.RunText("drag Login/item 1 1 Login/nothing\n"));
}

TEST_F(UiScriptTest, InputToAHiddenWindowIsRefused) {
    // This window is opened with the flag that hides the one below it, so Login stays open but can
    // no longer be clicked.
    AddTestTemplate("Cover", 2, /*needSetLayer=*/true);
    Push("Cover");
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    EXPECT_FALSE(script.RunText("click Login/ok\n"));
    EXPECT_THAT(script.Error(), ::testing::StartsWith("line 1: object is hidden"));
    // The window on top still takes input, so the refusal comes from the hidden window and not
    // from the script.
    EXPECT_TRUE(script.RunText("click Cover/body/ok\nwait-window Cover\n")) << script.Error();
}

TEST_F(UiScriptTest, ANamedCommandGetsItsWordsAndTheScriptsFramesAndFailsWithItsCause) {
    using CodeShare::UiScript;
    std::vector<std::string> seen;
    double waited = -1;
    // The handler holds references to locals of this test, while the registration outlasts it; it
    // must be removed before the test returns.
    UiScript::RegisterCommand("hold", [&](const UiScript::CommandCall& call) {
        seen = call.args;
        const double start = call.now();
        // Waits through the script, so the frames advance the same clock that now() reads. Number
        // throws on a word that is no number, and the run reports that text as its error.
        call.wait(UiScript::Number(call.args.at(1)));
        waited = call.now() - start;
    });
    UiScript::RegisterCommand("refuse", [](const UiScript::CommandCall&) { throw std::runtime_error("not now"); });
    // Registered under the name of a built-in command. The script below still clicks ok without an
    // error, so the built-in one wins.
    UiScript::RegisterCommand("click", [](const UiScript::CommandCall&) { throw std::runtime_error("replaced"); });
    UiScript script(UiScript::SteppedClock());
    EXPECT_TRUE(script.RunText("hold \"a b\" 0.5\nclick Login/ok\n")) << script.Error();
    // The words come without the command's own name, and a quoted one is a single word without its
    // quotes.
    EXPECT_EQ(seen, (std::vector<std::string>{"a b", "0.5"}));
    // A wait ends on a whole frame, so it may differ from 0.5 s by one frame of 1/30 s.
    EXPECT_NEAR(waited, 0.5, 1.0 / 30);
    EXPECT_FALSE(script.RunText("hold x 0\nrefuse\nhold y 0\n"));
    EXPECT_EQ(script.Error(), "line 2: not now");
    EXPECT_FALSE(script.RunText("hold x y\n"));
    EXPECT_EQ(script.Error(), "line 1: not a number: y");
    // The checks above do not leave the test when they fail, so this line is reached in any case.
    for (const char* name : {"hold", "refuse", "click"}) UiScript::UnregisterCommand(name);
    EXPECT_FALSE(script.RunText("hold x 0\n"));
    EXPECT_EQ(script.Error(), "line 1: unknown command: hold");
}

// The condition waits return on the frame their condition holds, and fail with their cause
// once their time is up.
TEST_F(UiScriptTest, ConditionWaitsEndWhenTheConditionHoldsOrFailAtTheirLimit) {
    using CodeShare::UiScript;
    auto* status = login->GetGameObject()->FindChild("status")->GetComponent<plaf::Label>();
    int frames = 0;
    // A named command that changes the window a number of frames later.
    std::function<void()> later;
    UiScript::RegisterCommand("later", [&](const UiScript::CommandCall& call) {
        // Only sets the countdown and returns, so the next script line is already waiting when the
        // change comes.
        frames = static_cast<int>(UiScript::Number(call.args.at(0)));
    });
    // A hidden copy of a label before the shown one (as a pool's template is).
    for (const char* text : {"hidden copy", "shown copy"}) {
        // Both objects are named "note", so the path alone does not tell them apart; the wait has
        // to pass over the inactive one, which comes first.
        plaf::GameObject* note = plaf::GameObject::Create("note", login->GetGameObject());
        note->AddComponent<plaf::Label>()->SetText(text);
        if (std::string(text) == "hidden copy") note->SetActive(false);
    }
    // An object that shows later.
    plaf::GameObject* veil = plaf::GameObject::Create("veil", login->GetGameObject());
    veil->SetActive(false);
    UiScript script(UiScript::SteppedClock());
    double at = 0;
    // Used here as a hook that is called once a frame, not to stop anything: it returns false
    // throughout. The change runs when the countdown reaches 0, so "later 6" acts after 6 frames
    // of 1/30 s, which is 0.2 s.
    script.stopRequested = [&] {
        if (frames > 0 && --frames == 0) later();
        return false;
    };
    struct Case {
        const char* text;
        std::function<void()> change;
        double seconds;  // how long the wait ran; < 0: it fails
        const char* error;
    };
    // The cases share one window and depend on their order: the second finds the "Ann" that the
    // first put there, and Login is closed only after the last case that needs it open. A text
    // matches when it contains the words asked for. A password input is refused with an error that
    // does not repeat the words.
    const Case cases[] = {
        {"later 6\nwait-text Login/status \"in as A\" 1\n", [&] { status->SetText("signed in as Ann"); }, 0.2, ""},
        {"wait-text Login/status \"Ann\"\n", [] {}, 0, ""},
        {"wait-text Login/status \"bye\" 0.5\n", [] {}, -1, "line 1: \"bye\" is not shown in Login/status"},
        {"wait-text Login/ok \"x\" 0.5\n", [] {}, -1, "line 1: no label or input: Login/ok"},
        {"wait-text Login/nothing \"x\" 0.2\n", [] {}, -1, "line 1: \"x\" is not shown in Login/nothing"},
        {"wait-text Login/note \"shown\"\n", [] {}, 0, ""},
        {"wait-text Login/note \"hidden\" 0.2\n", [] {}, -1, "line 1: \"hidden\" is not shown in Login/note"},
        {"wait-text Login/password \"x\" 0.2\n", [] {}, -1, "line 1: unexpected text in Login/password"},
        {"later 6\nwait-shown Login/late 1\n", [&] { plaf::GameObject::Create("late", login->GetGameObject()); }, 0.2, ""},
        {"later 6\nwait-shown Login/veil 1\n", [&] { veil->SetActive(true); }, 0.2, ""},
        {"wait-shown Login/nothing 0.3\n", [] {}, -1, "line 1: Login/nothing is not shown"},
        {"wait-closed Login 0.5\n", [] {}, -1, "line 1: window Login is still open"},
        {"later 9\nwait-closed Login 1\n", [&] { login->Close(); }, 0.3, ""},
        {"wait-closed Other\n", [] {}, 0, ""},
    };
    for (const Case& c : cases) {
        later = c.change;
        // Taken before each script, as the clock is not reset between cases.
        const double start = plaf::FrameDriver::Instance()->UnscaledTime();
        const bool passed = script.RunText(c.text);
        at = plaf::FrameDriver::Instance()->UnscaledTime() - start;
        if (c.seconds < 0) {
            EXPECT_FALSE(passed) << c.text;
            EXPECT_EQ(script.Error(), c.error) << c.text;
        } else {
            EXPECT_TRUE(passed) << c.text << script.Error();
            // Allows one and a half frames, since the countdown and the wait each act on whole
            // frames.
            EXPECT_NEAR(at, c.seconds, 1.5 / 30) << c.text;
        }
    }
    EXPECT_EQ(login->GetGameObject()->FindChild("password")->GetComponent<plaf::InputField>()->Value(), "")
        << "a wait on a password input shows nothing of it";
    UiScript::UnregisterCommand("later");
}

// A stop asked for ends the run at its next frame, also inside a named command that wraps
// what its frames throw; the next run starts afresh.
TEST_F(UiScriptTest, AStopEndsTheRunAtItsNextFrameWhereverTheLineIs) {
    using CodeShare::UiScript;
    // Catches what the stop throws inside the wait and throws its own error instead. The run must
    // still report the stop, not the "wrapped: " text.
    UiScript::RegisterCommand("wrapping", [](const UiScript::CommandCall& call) {
        try {
            call.wait(10);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("wrapped: ") + e.what());
        }
    });
    UiScript script(UiScript::SteppedClock());
    int frames = 0;
    script.stopRequested = [&] { return ++frames > 5; };
    for (const std::string text : {"wait 0.01\nwait 10\nclick Login/ok\n", "wait 0.01\nwrapping\n"}) {
        frames = 0;
        EXPECT_FALSE(script.RunText(text));
        EXPECT_TRUE(script.Stopped());
        EXPECT_EQ(script.Error(), "line 2: stopped before its end");
        EXPECT_EQ(frames, 6) << "the frame asked about after the fifth";
    }
    EXPECT_EQ(login->GetGameObject()->FindChild("status")->GetComponent<plaf::Label>()->Text(), "welcome")
        << "no line after the stop ran";
    // The counter is already past 5, so with the hook left in place the next run would stop at
    // once.
    script.stopRequested = nullptr;
    EXPECT_TRUE(script.RunText("wait 0.1\n")) << script.Error();
    EXPECT_FALSE(script.Stopped());
    UiScript::UnregisterCommand("wrapping");
}

} // namespace
} // namespace uitest
