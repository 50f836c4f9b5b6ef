// Injected input: the order of press, release and click, long presses, the generic event
// receiver, refusals, and listeners that throw.
#include "platform/Layers.h"
#include "platform/SceneTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::GameObject;

// Stands in two places at once: as the generic event handler and as the target of a ButtonMessage.
// Both paths append to `seen`, and so do the button's own listeners in the fixture, so one list
// gives the order across all three.
struct Receiver : plaf::Component, plaf::UiEventReceiver, plaf::UiMessageReceiver {
    std::vector<std::string> seen;
    void OnUiEvent(const plaf::UiEvent& e) override {
        // Indexed by the numeric value of the kind, so the names must stay in the order of
        // UiEvent::Kind. A kind numbered past the fifth name would read beyond the array.
        static const char* names[] = {"press", "click", "long", "drag", "type"};
        // Only a press carries "+" or "-", and text follows a colon when there is some, as in
        // "type:***".
        seen.push_back(std::string(names[static_cast<int>(e.kind)]) + (e.kind == plaf::UiEvent::Kind::Press ? (e.pressed ? "+" : "-") : "") +
                       (e.text.empty() ? "" : ":" + e.text));
    }
    bool ReceiveUiMessage(std::string_view message, GameObject*) override {
        seen.push_back("message:" + std::string(message));
        return true;
    }
};

class UiInputTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        GameObject* handler = GameObject::Create("handler");
        receiver = handler->AddComponent<Receiver>();
        // The handler is static while its object belongs to this test, hence the null in TearDown.
        plaf::UiCamera::SetGenericEventHandler(handler);
        buttonObject = GameObject::Create("button");
        button = buttonObject->AddComponent<plaf::Button>();
        button->onPress.push_back([this](bool down) { receiver->seen.push_back(down ? "button+" : "button-"); });
        button->onClick.push_back([this] { receiver->seen.push_back("onClick"); });
        button->onLongPress.push_back([this] { receiver->seen.push_back("onLongPress"); });
    }
    void TearDown() override { plaf::UiCamera::SetGenericEventHandler(nullptr); }
    Receiver* receiver = nullptr;
    GameObject* buttonObject = nullptr;
    plaf::Button* button = nullptr;
};

TEST_F(UiInputTest, ClickPressesReleasesThenClicks) {
    // Sits on the same object as the button; its message is expected last, after the button's own
    // onClick.
    auto* sender = buttonObject->AddComponent<plaf::ButtonMessage>();
    sender->target = plaf::Ref<GameObject>(receiver->GetGameObject());
    sender->functionName = "OnClickItem";
    plaf::UiInput::Click(buttonObject);
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"press+", "button+", "press-", "button-", "click", "onClick",
                                                         "message:OnClickItem"}));
}

TEST_F(UiInputTest, APressReachingTheThresholdIsALongPressWithoutAClick) {
    // The default threshold is half a second and is inclusive: 0.49 still clicks, while 0.5 gives
    // "long" in place of the click. The press and release come first in both cases.
    plaf::UiInput::Press(buttonObject, 0.49f);
    EXPECT_EQ(receiver->seen.back(), "onClick");
    receiver->seen.clear();
    plaf::UiInput::Press(buttonObject, 0.5f);
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"press+", "button+", "press-", "button-", "long", "onLongPress"}));
    // The threshold belongs to each button: with 2 seconds here, a press of 1 second is a click
    // again.
    button->longPressSeconds = 2;
    plaf::UiInput::Press(buttonObject, 1);
    EXPECT_EQ(receiver->seen.back(), "onClick");
}

TEST_F(UiInputTest, RefusesInputAPlayerCouldNotGive) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> prepare;
        const char* error;
    };
    // Each row spoils one condition of an otherwise clickable button. In the "locked" row the
    // button itself stays enabled and only the ButtonMessage beside it is switched off, which is
    // enough to refuse the click. The name after the colon is the object's.
    const Case cases[] = {
        {"inactive", [](GameObject* o) { o->SetActive(false); }, "object is inactive: button"},
        {"hidden", [](GameObject* o) { o->SetLayer(plaf::LayerMask::NameToLayer("UnActiveGUILayer")); }, "object is hidden: button"},
        {"disabled", [](GameObject* o) { o->GetComponent<plaf::Button>()->isEnabled = false; }, "button is disabled: button"},
        {"no collider", [](GameObject* o) { o->GetComponent<plaf::Button>()->hasCollider = false; }, "button has no collider: button"},
        {"locked", [](GameObject* o) { o->AddComponent<plaf::ButtonMessage>()->SetEnabled(false); }, "button is locked: button"},
    };
    for (const Case& c : cases) {
        // A new object for each case, since prepare changes it for good.
        GameObject* o = GameObject::Create("button");
        // FAIL returns only from the lambda, so a click that gets through is recorded without
        // ending the loop.
        o->AddComponent<plaf::Button>()->onClick.push_back([] { FAIL() << "clicked"; });
        c.prepare(o);
        try {
            plaf::UiInput::Click(o);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const plaf::UiInputError& e) {
            EXPECT_STREQ(e.what(), c.error) << c.name;
        }
    }
    // The object must also suit the gesture: a click needs something clickable, typing an input
    // field, and a drag something draggable. A null object is reported with the same exception
    // type.
    EXPECT_THROW(plaf::UiInput::Click(GameObject::Create("plain")), plaf::UiInputError);
    EXPECT_THROW(plaf::UiInput::Type(buttonObject, "x"), plaf::UiInputError);
    EXPECT_THROW(plaf::UiInput::Drag(buttonObject, 1, 0), plaf::UiInputError);
    EXPECT_THROW(plaf::UiInput::Click(nullptr), plaf::UiInputError);
}

TEST_F(UiInputTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    // Put at the front so that it throws before the fixture's listener has run; if the exception
    // ended the round, "onClick" would be missing from the list.
    button->onClick.insert(button->onClick.begin(), [] { throw std::runtime_error("boom"); });
    plaf::UiInput::Click(buttonObject);
    EXPECT_EQ(receiver->seen.back(), "onClick");
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);
}

TEST_F(UiInputTest, TypingAPasswordNeverHandsItsTextOn) {
    GameObject* o = GameObject::Create("pw");
    auto* input = o->AddComponent<plaf::InputField>();
    input->isPassword = true;
    plaf::UiInput::Type(o, "hunter2");
    // The field keeps the real text, while the event carries three stars for seven characters, so
    // the length is not passed on either.
    EXPECT_EQ(input->Value(), "hunter2");
    EXPECT_EQ(receiver->seen.back(), "type:***");
}

TEST_F(UiInputTest, DumpListsWidgetsAndOnlyTheObjectsAboveThem) {
    GameObject* root = GameObject::Create("win");
    GameObject* a = GameObject::Create("a", root);
    // Has no widget and nothing below it, so it is left out. Its parent "a" has no widget either
    // but is listed, because "l" beneath it does.
    GameObject::Create("bare", a);
    GameObject* l = GameObject::Create("l", a);
    l->AddComponent<plaf::Label>()->SetText("hi");
    l->AddComponent<plaf::Button>()->isEnabled = false;
    GameObject* off = GameObject::Create("off", root);
    // Carries a widget, so its absence from the dump comes from being inactive.
    off->AddComponent<plaf::Toggle>();
    off->SetActive(false);
    GameObject* t = GameObject::Create("t", root);
    t->AddComponent<plaf::Toggle>()->SetValue(true);
    EXPECT_EQ(plaf::UiDump::Children(*root, 2), "  a\n    l [Label \"hi\"] [Button off]\n  t [Toggle on]\n");
}

} // namespace
