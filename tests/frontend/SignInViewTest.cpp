// The registration window from the gui bundle's template, driven by UI scripts against the
// account-service peer: the typed boxes' filters and placeholders, the date and e-mail
// checks, necessary boxes, the register button (account first, then password) behind the
// sign-in flow's waiting box, the agreement panel, and the way back.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "frontend/LoginRequestManager.h"
#include "frontend/LoginTestSupport.h"
#include "frontend/SignInView.h"
#include "hud/HudModule.h"
#include "hud/WaitingBox.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"

namespace logintest {
namespace {

using Box = SignInView::SignInBoxType;

// The login window's stand-in: it keeps the argument it was opened with.
class StandInLoginForm : public CodeShare::Form {
public:
    // Stays null until the window is opened with an argument, so a test asserts on it before
    // reading mArg0.
    CodeShare::FormParamterPtr arg;
    void SetupArg(const CodeShare::FormParamterPtr& p) override { arg = p; }
};

// Each test starts with the registration window already open on top of the login fixture. Tests
// act through UI scripts, as a player would, and reach into the view's own members only to read or
// set what a script cannot.
class SignInViewTest : public LoginTest {
protected:
    void SetUp() override {
        HudModule::Install();  // before the fixture's prompt recorder takes the prompt slot
        LoginTest::SetUp();
        LoadTables();
        plaf::ComponentFactory::Instance().Register<StandInLoginForm>("StandInLoginForm");
        box = MakeWaitingBoxTemplate();
        gui = uitest::GuiBundle();
        peer->SetScenario(BaseScenario());
        view = dynamic_cast<SignInView*>(CodeShare::UIMainLayer::Instance()->PushForm("SignInView", nullptr));
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use view
        // without a null check. TearDown still runs.
        ASSERT_NE(view, nullptr);
        Step();
    }
    // The request manager is reset first, while the fixture it works with still stands. The HUD
    // module went in before the base fixture, so it comes out after it.
    void TearDown() override {
        LoginRequestManager::Instance().Reset();
        gui.reset();
        LoginTest::TearDown();
        HudModule::Uninstall();
    }
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        if (name == "WaitingBox") return CodeShare::FormTemplate{nullptr, box};
        if (name == "LoginForm") {
            plaf::GameObject* login = plaf::GameObject::Create("LoginForm");
            login->SetActive(false);
            login->AddComponent<plaf::Panel>();
            login->AddComponent<StandInLoginForm>();
            return CodeShare::FormTemplate{nullptr, login};
        }
        // The check for gui covers the time after TearDown has dropped the bundle; the name then
        // goes to the base fixture. An asset that is not a prefab would come out of the cast as
        // null.
        if (gui && gui->Contains(name))
            return CodeShare::FormTemplate{std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(name)), nullptr};
        return LoginTest::LoadTemplate(name);
    }

    // Runs on a stepped clock of its own. A failing script is reported here with its error text,
    // and the result is returned as well so that a caller can stop the test with ASSERT_TRUE.
    bool Script(const std::string& text) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        // Dumps are appended, not replaced, so a test that dumps more than once searches all of
        // the text so far.
        script.output = [this](const std::string& dump) { dumps += dump; };
        const bool ok = script.RunText(text);
        EXPECT_TRUE(ok) << script.Error();
        return ok;
    }
    // Types `text` into a box through the script.
    void Type(const std::string& boxName, const std::string& text) {
        // The text goes between the quotes as it stands, so it must not hold a double quote of its
        // own.
        Script("type SignInView/Boxes/" + boxName + " \"" + text + "\"\n");
    }
    // The enum value is the index into the view's list, so the list must hold one entry for each
    // box type in enum order. The first test pins its size at ten.
    SignInInput& Input(Box type) { return view->m_signInInputs[static_cast<size_t>(type)]; }
    // Gives "(none)" both when no waiting box is open and when the form on top is of another type,
    // so a comparison with an expected tip fails with readable text instead of a null access.
    std::string BoxText() const {
        auto* waiting = WaitingBoxOpen() ? dynamic_cast<WaitingBox*>(CodeShare::UIMainLayer::Instance()->TopForm()) : nullptr;
        return waiting ? waiting->tipsLabel->Text() : "(none)";
    }
    // The form in which the prompt recorder's entries are compared: the letter c and the numeric
    // text id, so 57 would read "c57".
    static std::string Id(Text4UI id) { return "c" + std::to_string(static_cast<uint32_t>(id)); }

    plaf::GameObject* box = nullptr;
    std::shared_ptr<plaf::AssetBundle> gui;
    // Refers to the window opened by SetUp. A test that closes that window must assign the new one
    // before using view or Input again.
    SignInView* view = nullptr;
    std::string dumps;
};

// Goes through the script's typing, where the filters apply, then through SetValue, which passes
// them by, and at last closes and reopens the window to see that nothing typed survives.
TEST_F(SignInViewTest, TypedBoxesFilterInputShowPlaceholdersAndMaskThePassword) {
    EXPECT_EQ(SignInView::Instance(), view);
    ASSERT_EQ(view->m_signInInputs.size(), 10u);
    // The phone box keeps digits only, so the letters drop out of "12ab3" and 123 is left.
    Type("PhoneNumber", "12ab3");
    // The underscore and the space are dropped, while letters and digits stay.
    Type("Account", "new_bie 7");
    Type("Password", "se cret!9");
    EXPECT_EQ(view->GetInputStr(Box::PhoneNumber), "123");
    EXPECT_EQ(view->GetInputStr(Box::Account), "newbie7");
    EXPECT_EQ(view->GetInputStr(Box::Password), "secret9");
    // Text set by code is kept as given; the checks judge what the box holds.
    Input(Box::PhoneNumber).m_input.Get()->SetValue("+84 12");
    EXPECT_EQ(view->GetInputStr(Box::PhoneNumber), "+84 12");

    ASSERT_TRUE(Script("dump\n"));
    // The dump must show the mask in place of the password, and the next check makes sure that the
    // plain text appears nowhere else in it.
    EXPECT_NE(dumps.find("[Input \"***\"]"), std::string::npos) << dumps;
    EXPECT_EQ(dumps.find("secret9"), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("placeholder=\"DD/MM/YYYY\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("placeholder=\"name@example.com\""), std::string::npos) << dumps;

    // Opening again empties every box.
    CodeShare::UIMainLayer::Instance()->PopForm();
    // The frame lets the closing finish; only after it is Instance() expected to be null.
    Step();
    EXPECT_EQ(SignInView::Instance(), nullptr);
    view = dynamic_cast<SignInView*>(CodeShare::UIMainLayer::Instance()->PushForm("SignInView", nullptr));
    Step();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetInputStr(Box::Account), "");
    EXPECT_EQ(SignInView::Instance(), view);
}

// Each row is run against the live input object, so the outcome includes the settings of the
// template's box, such as which boxes are necessary.
TEST_F(SignInViewTest, DateEmailAndNecessaryChecks) {
    struct Case {
        Box box;
        const char* text;
        Text4UI result;
    };
    // The dates cover the shape and the calendar: 31/02/1990 has three proper parts but names no
    // real day, while 29/02/2000 exists because 2000 was a leap year. Of the e-mail rows,
    // example.org fails where example.com passes, so a well-formed address is not enough.
    const Case cases[] = {
        {Box::DateOfBirth, "31/12/1990", Text4UI::Common_Success},
        {Box::DateOfBirth, "29/02/2000", Text4UI::Common_Success},
        {Box::DateOfBirth, "1990-12-31", Text4UI::LoginForm_DateFormatNotCorrect},
        {Box::DateOfBirth, "31/12", Text4UI::LoginForm_DateFormatNotCorrect},
        {Box::DateOfBirth, "31/02/1990", Text4UI::LoginForm_DateFormatNotCorrect},
        {Box::DateOfBirth, "1/2/3/4", Text4UI::LoginForm_DateFormatNotCorrect},
        {Box::DateOfBirth, "", Text4UI::LoginForm_DateFormatNotCorrect},  // the type check comes first
        {Box::Email, "ann@example.org", Text4UI::LoginForm_EmailFormatNotCorrect},
        {Box::Email, "ann.example.com", Text4UI::LoginForm_EmailFormatNotCorrect},
        {Box::Email, "", Text4UI::LoginForm_EmailFormatNotCorrect},
        {Box::Email, "ann@example.com", Text4UI::Common_Success},
        {Box::Account, "", Text4UI::LoginForm_MustInputNecessary},
        {Box::FullName, "", Text4UI::Common_Success},  // not necessary
    };
    for (const Case& c : cases) {
        // The names are the boxes' object names in the template, listed in enum order because the
        // enum value picks one. A new box type needs its name at the same position.
        const auto name = std::vector<std::string>{"Account", "Password", "RetypePassword", "PhoneNumber",
                                                   "IdentityNumber", "Email", "FullName", "DateOfBirth", "Date",
                                                   "Address"}[static_cast<size_t>(c.box)];
        // Several rows share a box, so the text of the row before is removed first. An empty row
        // then types nothing and checks the cleared box.
        Input(c.box).m_input.Get()->SetValue("");
        if (*c.text) Type(name, c.text);
        EXPECT_EQ(Input(c.box).CheckCanPass(), c.result) << name << " " << c.text;
    }
    Type("DateOfBirth", "31/12/1990");
    ASSERT_EQ(Input(Box::DateOfBirth).CheckCanPass(), Text4UI::Common_Success);
    // The check leaves its parsed value behind as a parameter of the box, so CheckCanPass has to
    // run before this read. The date is typed day first but stored as year, month, day.
    const std::any* date = view->GetInputParams(Box::DateOfBirth, 0);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(std::any_cast<SignInInput::Date>(*date), (SignInInput::Date{1990, 12, 31}));
    // A date box gives a single parameter, and an index past it answers null.
    EXPECT_EQ(view->GetInputParams(Box::DateOfBirth, 1), nullptr);
    Input(Box::DateOfBirth).m_input.Get()->SetValue("31/12");
    // Called for its effect on the stored parameters; the result was covered by the table above.
    Input(Box::DateOfBirth).CheckCanPass();
    EXPECT_EQ(view->GetInputParams(Box::DateOfBirth, 0), nullptr) << "a failed check drops the old date";
}

// Walks one window through two refused clicks, a successful registration, the agreement panel and
// the return to login. The prompts are cleared between clicks so that each comparison sees only
// its own click.
TEST_F(SignInViewTest, RegisterChecksTheAccountThenThePasswordAndSendsBehindTheWaitingBox) {
    // Both empty: only the account's failure is shown.
    ASSERT_TRUE(Script("click SignInView/btnSignIn\n"));
    EXPECT_EQ(prompts, (std::vector<std::string>{Id(Text4UI::LoginForm_MustInputNecessary)}));
    EXPECT_FALSE(WaitingBoxOpen());

    prompts.clear();
    Type("Account", "newbie");
    ASSERT_TRUE(Script("click SignInView/btnSignIn\n"));
    // The text is the same as before but now comes from the password, since the account is filled
    // in. The empty request list shows that neither refused click reached the server.
    EXPECT_EQ(prompts, (std::vector<std::string>{Id(Text4UI::LoginForm_MustInputNecessary)}));
    EXPECT_TRUE(peer->Requests().empty());

    // The other boxes, the retyped password and the agreement are not checked.
    prompts.clear();
    Type("Password", "abc123");
    Type("Email", "not-an-address");
    ASSERT_TRUE(Script("click SignInView/btnSignIn\n"));
    EXPECT_EQ(BoxText(), "Creating Account...");
    // Two waits are needed: the peer answers in real time, and the box closes only in frames that
    // run after the answer. Checking the requests earlier would race with the reply.
    ASSERT_TRUE(WaitReal([] { return !LoginRequestManager::Instance().IsRequestRunning(); }));
    ASSERT_TRUE(StepUntil([this] { return !WaitingBoxOpen(); }));
    Step();
    ASSERT_EQ(peer->Requests().size(), 1u);
    EXPECT_EQ(peer->Requests()[0].path, "/RegisterAccount.html");
    EXPECT_EQ(Raised(MPETypes::RegisterSuccess).size(), 1u);
    EXPECT_FALSE(log.Contains("abc123")) << "the password never reaches a log";
    EXPECT_EQ(SignInView::Instance(), view) << "the window stays open after a registration";

    // The agreement panel, and the way back to the login window with the argument false.
    ASSERT_TRUE(Script("click SignInView/btnAgreement\n"));
    EXPECT_TRUE(view->m_AgreementObj.Get()->ActiveSelf());
    ASSERT_TRUE(Script("click SignInView/Agreement/btnClose\n"));
    EXPECT_FALSE(view->m_AgreementObj.Get()->ActiveSelf());
    ASSERT_TRUE(Script("click SignInView/btnGoback\nwait-window LoginForm 2\n"));
    auto* login = dynamic_cast<StandInLoginForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->arg, nullptr);
    // any_cast throws if the argument holds another type, so this checks that a bool was passed as
    // well as its value.
    EXPECT_FALSE(std::any_cast<bool>(login->arg->mArg0));
    EXPECT_EQ(SignInView::Instance(), nullptr);
}

} // namespace
} // namespace logintest
