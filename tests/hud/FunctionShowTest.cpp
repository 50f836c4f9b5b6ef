// The function-unlock show with its built-in window: an unlock closes itself after 10 s and
// ignores an early tap; a preview closes on the first tap.
#include <any>

#include "hud/HudModule.h"
#include "hud/guides/tazo_ShowFunctionUnlock.h"
#include "ui/UiTestSupport.h"

namespace {

using Show = tazo_ShowFunctionUnlock;

class FunctionShowTest : public uitest::UiTest {
protected:
    FunctionShowTest() { HudModule::Install(); }
    ~FunctionShowTest() override { HudModule::Uninstall(); }
    Show* Open(Show::E_SHOW_TYPE type) {
        auto arg = std::make_shared<CodeShare::FormParamter>(std::any(uint32_t{12}), std::any(static_cast<int32_t>(type)));
        return dynamic_cast<Show*>(Push("tazo_ShowFunctionUnlock", arg));
    }
};

TEST_F(FunctionShowTest, AnUnlockIgnoresAnEarlyTapAndClosesItselfAfterTenSeconds) {
    Show* show = Open(Show::E_SHOW_TYPE::E_UNLOCK);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->_nFunctionFlag, 12u);
    EXPECT_EQ(show->GetFormType(), CodeShare::FormType::FORM_TYPE_WUPA_UNLOCK_NEW_FUNCTION);
    StepSeconds(1);
    show->OnClickClose();
    Step();
    EXPECT_FALSE(show->IsClosed()) << "the content is still fading in";
    EXPECT_LT(show->pContent->alpha, 0.8f);
    StepSeconds(8.9);
    EXPECT_FALSE(show->IsClosed()) << "at 9.9 s";
    StepSeconds(0.7);
    EXPECT_TRUE(show->IsClosed()) << "by 10.6 s";
}

TEST_F(FunctionShowTest, APreviewClosesOnATapAndAnUnlockOnceTheContentShows) {
    Show* show = Open(Show::E_SHOW_TYPE::E_SHOW);
    ASSERT_NE(show, nullptr);
    Step();
    show->OnClickClose();
    Step();
    EXPECT_TRUE(show->IsClosed());

    show = Open(Show::E_SHOW_TYPE::E_UNLOCK);
    ASSERT_NE(show, nullptr);
    StepSeconds(3);
    EXPECT_GT(show->pContent->alpha, 0.8f) << "faded in after 2.15 + 0.5 s";
    show->OnClickClose();
    Step();
    EXPECT_TRUE(show->IsClosed());
}

} // namespace
