// The resource update window's decisions and displays that need no update site: the table
// database check, the step displays and the retry button.
#include <string>
#include <tuple>
#include <vector>

#include "ui/FormRegister.h"
#include "update/DownLoadManager.h"
#include "update/GlobalRes.h"
#include "update/ResUpdateForm.h"
#include "update/UpdateTestSupport.h"
#include "update/UpdateUi.h"

namespace resupdateformtest {

namespace {

using Step = DownLoadStep;
using State = DownLoadState;

// Fixture with the update window already open and its manager attached. Tests write the manager's
// public fields to put it in a given state, then either call a display method of the form directly
// or run a frame and look at the message box.
class ResUpdateFormTest : public updtest::UpdateTest {
protected:
    // The window is pushed last, when its class, the texts, the site setting and the manager it
    // works with are all in place.
    ResUpdateFormTest() {
        RegisterUpdateUi();
        LoadInitTexts();
        plaf::Settings::Set("ResUpdateSite", "http://127.0.0.1:9");  // nothing answers there
        manager = appRoot->AddComponent<DownLoadManager>();
        form = dynamic_cast<ResUpdateForm*>(CodeShare::UIMainLayer::Instance()->PushForm("ResUpdateForm", nullptr));
    }
    // Returns an empty string both for no box and for a box without a description, so callers can
    // compare the text without a null check.
    std::string ShownText() const {
        MessageBox* box = TopMessageBox();
        return box && box->Description ? box->Description->Text() : std::string();
    }

    DownLoadManager* manager = nullptr;
    ResUpdateForm* form = nullptr;
};

} // namespace

TEST_F(ResUpdateFormTest, OpensFromItsBuiltInTemplate) {
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->ForceDestory());
    EXPECT_EQ(form->GetFormType(), CodeShare::FormType::FORM_TYPE_RES_UPDATE);
    EXPECT_EQ(CodeShare::FormRegister::mapFormNameStr().at("ResUpdateForm"), CodeShare::FormType::FORM_TYPE_RES_UPDATE);
    // These are asserted, not just expected, because the lines below dereference them.
    ASSERT_TRUE(form->m_lblUpdateContent && form->m_lblmainProgress && form->m_MainProgressBar &&
                form->m_lblSubProgress && form->m_SubProgressBar && form->mainPro && form->subPro);
    // Each start-up text begins with its id, so "T1000" shows that text 1000 is the one on
    // display.
    EXPECT_EQ(form->m_lblUpdateContent->Text(), "T1000");
    EXPECT_FALSE(form->mainPro->ActiveSelf());
    EXPECT_FALSE(form->subPro->ActiveSelf());
    EXPECT_EQ(ResUpdateForm::BuildServerResUrl(), "http://127.0.0.1:9/qir_hotfix/Android/");
}

// Only a local version below the site's leads to a question. The network then decides which: 6
// against 7 gives text 1025 on Wi-Fi and text 1026 on mobile data.
TEST_F(ResUpdateFormTest, TableDatabaseCheckAsksOnlyWhenBehind) {
    struct Case {
        const char* label;
        int32_t site, local;
        bool wifi;
        const char* prompt;  // start of the box text, "" for none
    };
    const std::vector<Case> cases = {
        {"site offers none", 0, -1, false, ""},
        {"local equal", 7, 7, false, ""},
        {"local newer", 7, 9, false, ""},
        {"behind on Wi-Fi: size only", 7, 6, true, "T1025"},
        {"behind on mobile data: Wi-Fi first", 7, 6, false, "T1026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CodeShare::UIMainLayer::Instance()->CloseMessageBoxFrom();
        // This calls the fixture's frame method, although Step is also an alias of the enum here.
        // Name lookup before "::" ignores functions, so Step::DLS_Initialize still finds the enum.
        // The frame follows the close so that the box of the case before is not taken for this
        // one's.
        Step();
        AppGame::NetWorkWifi = c.wifi;
        manager->GlobalResInfo()._worldDbVersion = c.site;
        manager->SetWorldDbVersion(c.local);
        manager->SetClientVersion(Step::DLS_Initialize, 1);  // nothing to unpack
        manager->SetServerVersion(Step::DLS_EnterDown, -1);  // nothing to fetch
        // Nothing due ends with the window closed and destroyed; each case opens its own.
        plaf::Ref<ResUpdateForm> window(dynamic_cast<ResUpdateForm*>(
            CodeShare::UIMainLayer::Instance()->PushForm("ResUpdateForm", nullptr)));
        ASSERT_TRUE(window);
        window->StartCheckWorldDb();
        Step();
        // The reference reads null once the window has been destroyed, which must happen exactly
        // in the cases without a prompt. A raw pointer would dangle there.
        EXPECT_EQ(window.Get() == nullptr, *c.prompt == '\0');
        // rfind with position 0 matches only at the start, so the text passes whatever size is
        // formatted in after "T1025".
        EXPECT_EQ(ShownText().rfind(c.prompt, 0), 0u) << ShownText();
        if (*c.prompt == '\0') {
            EXPECT_TRUE(manager->IsStep(Step::DLS_Finished));
        }
    }
}

TEST_F(ResUpdateFormTest, UnpackingAndDownloadDisplays) {
    manager->m_nStep = Step::DLS_Initialize;
    manager->m_nState = State::DLS_S_Doing;
    // A total of 0 must give an empty bar and not the result of 0/0. The second row gives 50/200 =
    // 0.25.
    for (auto [done, total, bar] : std::vector<std::tuple<float, float, float>>{{0, 0, 0}, {50, 200, 0.25f}}) {
        manager->m_fCurSizeCount = done;
        manager->m_fTotalSizeCount = total;
        form->UpdateNativeAsset();
        EXPECT_FLOAT_EQ(form->m_MainProgressBar->Value(), bar);
        EXPECT_EQ(form->m_lblmainProgress->Text(), "");
    }
    manager->m_nStep = Step::DLS_EnterDown;
    manager->m_nUnZipTotalCount = 3;
    // The first entry shows the plain text 1003. From the second on, the position is appended, so
    // entry 2 of 3 gives "T1003" followed by "2/3)".
    for (auto [entry, status] : std::vector<std::pair<int, std::string>>{{1, "T1003"}, {2, "T10032/3)"}}) {
        manager->m_nUnZipCurNum = entry;
        form->UpdateDownRes();
        EXPECT_EQ(form->m_lblUpdateContent->Text(), status);
        EXPECT_TRUE(form->mainPro->ActiveSelf());
    }
    manager->bDownLoadError = DownLoadErrorType::DLET_WWWDownError;
    manager->m_strConnectionError = "T1017 4\nHTTP 404";
    // With the entry number back at 0 and an error set, the status line shows the connection error
    // unchanged, including its line break.
    manager->m_nUnZipCurNum = 0;
    form->UpdateDownRes();
    EXPECT_EQ(form->m_lblUpdateContent->Text(), "T1017 4\nHTTP 404");
}

TEST_F(ResUpdateFormTest, RetryPromptByKindOfFailure) {
    for (auto [error, text] : std::vector<std::pair<DownLoadErrorType, std::string>>{
             {DownLoadErrorType::DLET_MD5CheckError, "T1010"}, {DownLoadErrorType::DLET_WWWDownError, "T1012"}}) {
        CodeShare::UIMainLayer::Instance()->CloseMessageBoxFrom();
        Step();
        manager->m_nStep = Step::DLS_NewVersion;
        manager->m_nState = State::DLS_S_Doing;
        manager->bDownLoadError = error;
        // The next frame picks this flag up, opens the box and clears the flag, so one failure
        // asks once.
        manager->m_bNeedRetry = true;
        Step();
        EXPECT_EQ(ShownText(), text);
        EXPECT_FALSE(manager->m_bNeedRetry);
        // Comparing the whole list also proves that retry is the only active button.
        EXPECT_EQ(ButtonCaptions(TopMessageBox()), std::vector<std::string>{"T1011"});
        // The retry does nothing in the new-package step.
        ASSERT_TRUE(ClickBoxButton("T1011"));
        Step();
        // Step and state must be just as they were set before the click.
        EXPECT_TRUE(manager->IsStep(Step::DLS_NewVersion));
        EXPECT_TRUE(manager->IsState(State::DLS_S_Doing));
    }
}

} // namespace resupdateformtest
