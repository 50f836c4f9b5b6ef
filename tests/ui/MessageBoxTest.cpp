// Message boxes built from the built-in "MessageBox" and "BuiltIn/Game/MessageButton"
// templates: button order, count-down, refill and the close-then-listen order; the main
// stack's waiting-box and dialogue shortcuts.
#include "platform/ui/UiInput.h"
#include "ui/MessageManager.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "ui/WindowDump.h"

namespace uitest {
namespace {

class MessageBoxTest : public UiTest {
protected:
    plaf::GameObject* Button(MessageBox* box, const char* name) { return box->ButtonPanel.Get()->FindChild(name); }
    // The button has to exist: the result of the lookup is used without a check, as is its "Label"
    // child.
    std::string Caption(MessageBox* box, const char* name) {
        return Button(box, name)->FindChild("Label")->GetComponent<plaf::Label>()->Text();
    }
};

// Deriving from MessageData lets it travel in the box's `data`; the listener gets the concrete
// type back with a dynamic cast.
struct Payload : MessageData {
    int value = 42;
};

// The first caption and listener pair makes "btn_confirm", the second "btn_cancel". Two slots of
// 300 in a row of 600 have their centres at -150 and 150, with the second pair on the left.
TEST_F(MessageBoxTest, TwoButtonBoxDrawsTheSecondPairOnTheLeft) {
    MessageBox* box = MessageManager::Instance().PopMsgBox("Sure?", "Confirm", nullptr, "Cancel", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetFormType(), CodeShare::FormType::FORM_TYPE_MEESAGEBOX);
    EXPECT_EQ(Caption(box, "btn_cancel"), "Cancel");
    EXPECT_EQ(Caption(box, "btn_confirm"), "Confirm");
    float left = Button(box, "btn_cancel")->GetTransform().LocalPosition().x;
    float right = Button(box, "btn_confirm")->GetTransform().LocalPosition().x;
    EXPECT_FLOAT_EQ(left, -150);  // two slots of a 600 wide row
    EXPECT_FLOAT_EQ(right, 150);
    std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("#1 MessageBox kind=621 depth=1 open"), std::string::npos) << dump;
    EXPECT_LT(dump.find("btn_cancel"), dump.find("btn_confirm")) << dump;
    EXPECT_NE(dump.find("Description [Label \"Sure?\"]"), std::string::npos) << dump;
}

TEST_F(MessageBoxTest, CountDownShowsTheSecondsAndClosesWithoutTheButtonListener) {
    int cancels = 0;
    // Here the count-down belongs to the cancel button. The argument before it is the payload,
    // empty in this test.
    MessageBox* box = MessageManager::Instance().PopMsgBox(
        "Wait", "Confirm", nullptr, "Cancel", [&](MessageBox*) { ++cancels; }, nullptr,
        std::make_shared<CDButtonData>(5.0f));
    // Half of the 5 seconds are left, and the caption shows whole seconds rounded down: 2.5
    // becomes "(2)". The confirm caption has no number.
    StepSeconds(2.5);
    EXPECT_EQ(Caption(box, "btn_cancel"), "Cancel(2)");
    EXPECT_EQ(Caption(box, "btn_confirm"), "Confirm");
    // 5.5 seconds have now passed, so the box has closed by itself. An expired count-down is not a
    // click, and the listener stays uncalled.
    StepSeconds(3);
    EXPECT_TRUE(box->IsClosed());
    EXPECT_EQ(Main().GetFormStackNum(), 0);
    EXPECT_EQ(cancels, 0);
}

// While a message box is on top, a second request changes that box instead of stacking another.
// The old listener goes with the old content, so the click reaches only the second one.
TEST_F(MessageBoxTest, ASecondRequestRefillsTheBoxOnTop) {
    int first = 0, second = 0;
    MessageBox* a = MessageManager::Instance().PopMsgBox("one", "OK", [&](MessageBox*) { ++first; });
    MessageBox* b = MessageManager::Instance().PopMsgBox("two", "Yes", [&](MessageBox*) { ++second; }, "No", nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Main().GetFormStackNum(), 1);
    EXPECT_EQ(b->Description.Get()->Text(), "two");
    Step();
    plaf::UiInput::Click(Button(b, "btn_confirm"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, AScriptedClickClosesTheBoxBeforeItsListenerRuns) {
    // The starting values are the opposite of what is expected, so the test also fails if the
    // listener does not run at all.
    bool wasClosed = false, hadArgs = true;
    int seen = 0;
    auto payload = std::make_shared<Payload>();
    MessageManager::Instance().PopMsgBox(
        "Go?", "Confirm",
        [&](MessageBox* box) {
            // The box is already closed and off the stack but still usable: its arguments are
            // gone, while `data` still holds the payload.
            wasClosed = box->IsClosed() && Main().GetFormStackNum() == 0;
            hadArgs = box->m_Args != nullptr;
            if (auto p = std::dynamic_pointer_cast<Payload>(box->data)) seen = p->value;
        },
        "Cancel", nullptr, payload);
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    ASSERT_TRUE(script.RunText("click MessageBox/ButtonPanel/btn_confirm\n")) << script.Error();
    EXPECT_TRUE(wasClosed);
    EXPECT_FALSE(hadArgs);
    EXPECT_EQ(seen, 42);
}

TEST_F(MessageBoxTest, CloseControlObeysCanCloseAndRunsTheCloseListener) {
    int closed = 0;
    MessageBox* box = MessageManager::Instance().PopMsgBox("x", "OK", nullptr, nullptr, /*canClose=*/false);
    // The listener and CanClose are changed on the open box, and the next click obeys the new
    // values. The final count of 1 covers both clicks, so the refused one must not have called the
    // listener.
    box->Closelistener = [&](MessageBox*) { ++closed; };
    plaf::GameObject* close = box->GetGameObject()->FindChild("btnClose");
    plaf::UiInput::Click(close);
    EXPECT_FALSE(box->IsClosed());
    box->CanClose = true;
    plaf::UiInput::Click(close);
    EXPECT_TRUE(box->IsClosed());
    EXPECT_EQ(closed, 1);
}

TEST_F(MessageBoxTest, TwoCharacterCaptionsGetLetterSpacing) {
    // Length is counted in characters, not bytes: this caption has two characters although it
    // takes more bytes. The next request has three and finds the box still open, so the spacing
    // must be set back to 0 rather than left alone.
    MessageBox* box = MessageManager::Instance().PopMsgBox("x", "确定", nullptr);
    auto* label = Button(box, "btn_confirm")->FindChild("Label")->GetComponent<plaf::Label>();
    EXPECT_EQ(label->spacingX, 10);
    box = MessageManager::Instance().PopMsgBox("x", "OK!", nullptr);
    label = Button(box, "btn_confirm")->FindChild("Label")->GetComponent<plaf::Label>();
    EXPECT_EQ(label->spacingX, 0);
}

TEST_F(MessageBoxTest, WaitingBoxShortcutsActOnlyOnTheirOwnTop) {
    AddTestTemplate("WaitingBox", static_cast<int>(CodeShare::FormType::FORM_TYPE_WAITINGBOX));
    // A second request while the waiting box is on top returns the same form and replaces its
    // argument, so "b" is what remains.
    CodeShare::Form* w1 = Main().OpenWaitingForm("a", 5, nullptr, nullptr, nullptr, true);
    CodeShare::Form* w2 = Main().OpenWaitingForm("b", 5, nullptr, nullptr, nullptr, true);
    ASSERT_NE(w1, nullptr);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(Main().GetFormStackNum(), 1);
    EXPECT_EQ(*CodeShare::ArgAs<std::string>(static_cast<TestForm*>(w2)->lastArg->mArg0), "b");
    // PopMsgBox can return null, so a caller has to check the result before using the box.
    EXPECT_EQ(MessageManager::Instance().PopMsgBox("x", "OK", nullptr), nullptr) << "an open waiting box refuses";
    // Each shortcut looks at the kind of form on top: the message-box one leaves the waiting box
    // open, the waiting one closes it.
    Main().CloseMessageBoxFrom();
    EXPECT_FALSE(w2->IsClosed());
    Main().CloseWaitingForm();
    EXPECT_TRUE(w2->IsClosed());
    EXPECT_EQ(Main().GetFormStackNum(), 0);
}

TEST_F(MessageBoxTest, ADialogueClosesEverythingAboveTheMainViewAndOneWithoutIdOnlyCallsBack) {
    AddTestTemplate("MainWindow", static_cast<int>(CodeShare::FormType::FORM_TYPE_MAINVIEW));
    AddTestTemplate("Bag", 5);
    AddTestTemplate("NpcChatForm", 9);
    Push("MainWindow");
    Push("Bag");
    int done = 0;
    // Dialogue id 0 means there is nothing to show: the callback runs at once and the stack stays
    // as it is. The next call shows that a null callback is accepted too.
    Main().StartDialogue(7, 0, [&] { ++done; }, false);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Main().GetFormStackNum(), 2) << "dialogue 0 opens nothing";
    Main().StartDialogue(7, 0, nullptr, false);
    EXPECT_EQ(Main().GetFormStackNum(), 2);

    Main().StartDialogue(7, 33, [&] { ++done; }, true);
    // The count is 2 before and after, since the bag goes and the chat form comes; the name of the
    // top form below tells the two cases apart.
    ASSERT_EQ(Main().GetFormStackNum(), 2) << "the bag was closed";
    auto* chat = dynamic_cast<TestForm*>(Main().TopForm());
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->GetGameObject()->Name(), "NpcChatForm");
    ASSERT_TRUE(chat->lastArg);
    // The form's arguments carry the four parameters of StartDialogue in their order: 7, 33, the
    // callback and the flag.
    EXPECT_EQ(*CodeShare::ArgAs<uint32_t>(chat->lastArg->mArg0), 7u);
    EXPECT_EQ(*CodeShare::ArgAs<uint32_t>(chat->lastArg->mArg1), 33u);
    (*CodeShare::ArgAs<std::function<void()>>(chat->lastArg->mArg2))();
    // The callback was handed on rather than run: `done` goes from 1 to 2 only through the call
    // made here by hand.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(*CodeShare::ArgAs<bool>(chat->lastArg->mArg3));
}

} // namespace
} // namespace uitest
