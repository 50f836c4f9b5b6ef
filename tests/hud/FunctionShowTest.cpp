// The function-unlock show with its built-in window: an unlock closes itself after 10 s and
// ignores an early tap; a preview closes on the first tap.
#include <any>

#include "hud/HudModule.h"
#include "hud/guides/tazo_ShowFunction.h"
#include "hud/guides/tazo_ShowFunctionUnlock.h"
#include "hud/guides/wupa_ShowFunctionUnlock.h"
#include "platform/Animator.h"
#include "platform/Renderer.h"
#include "ui/UiTestSupport.h"

namespace {

using Show = tazo_ShowFunctionUnlock;

// Opens the unlock window through the normal push with function flag 12 and a show type, then
// drives it by stepped time and direct calls of its close handler.
class FunctionShowTest : public uitest::UiTest {
protected:
    FunctionShowTest() { HudModule::Install(); }
    ~FunctionShowTest() override { HudModule::Uninstall(); }
    Show* Open(Show::E_SHOW_TYPE type) {
        // std::any keeps the exact type it was given, so an any_cast to another type fails. The
        // flag is therefore spelled uint32_t and the enum is turned into int32_t.
        auto arg = std::make_shared<CodeShare::FormParamter>(std::any(uint32_t{12}), std::any(static_cast<int32_t>(type)));
        // Null when the push fails or yields a window of another class, hence the ASSERT_NE after
        // each opening.
        return dynamic_cast<Show*>(Push("tazo_ShowFunctionUnlock", arg));
    }
};

TEST_F(FunctionShowTest, AnUnlockIgnoresAnEarlyTapAndClosesItselfAfterTenSeconds) {
    Show* show = Open(Show::E_SHOW_TYPE::E_UNLOCK);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->_nFunctionFlag, 12u);
    EXPECT_EQ(show->GetFormType(), CodeShare::FormType::FORM_TYPE_WUPA_UNLOCK_NEW_FUNCTION);
    StepSeconds(1);
    // About 1 s after opening, well before the fade-in ends at 2.65 s, so the content's alpha is
    // below 0.8 and the tap has no effect.
    show->OnClickClose();
    Step();
    EXPECT_FALSE(show->IsClosed()) << "the content is still fading in";
    EXPECT_LT(show->pContent->alpha, 0.8f);
    // 1 s + 8.9 s gives 9.9 s, and the next 0.7 s gives 10.6 s, on either side of the 10 s limit.
    // It also shows that the ignored tap did not restart the countdown.
    StepSeconds(8.9);
    EXPECT_FALSE(show->IsClosed()) << "at 9.9 s";
    StepSeconds(0.7);
    EXPECT_TRUE(show->IsClosed()) << "by 10.6 s";
}

TEST_F(FunctionShowTest, APreviewClosesOnATapAndAnUnlockOnceTheContentShows) {
    Show* show = Open(Show::E_SHOW_TYPE::E_SHOW);
    ASSERT_NE(show, nullptr);
    Step();
    // A preview needs no faded-in content: the tap after a single frame is enough.
    show->OnClickClose();
    Step();
    EXPECT_TRUE(show->IsClosed());

    show = Open(Show::E_SHOW_TYPE::E_UNLOCK);
    ASSERT_NE(show, nullptr);
    // 3 s is past the end of the fade at 2.65 s but far from 10 s, so the close below can only
    // come from the tap.
    StepSeconds(3);
    EXPECT_GT(show->pContent->alpha, 0.8f) << "faded in after 2.15 + 0.5 s";
    show->OnClickClose();
    Step();
    EXPECT_TRUE(show->IsClosed());
}

} // namespace

namespace {

// Opens the other show windows by name with function flag 7. Leaving out `type` passes an empty
// std::any, which stands for an opening without a show type.
class OtherShowsTest : public uitest::UiTest {
protected:
    OtherShowsTest() { HudModule::Install(); }
    ~OtherShowsTest() override { HudModule::Uninstall(); }
    template <class T> T* Open(const std::string& name, std::any type = {}) {
        auto arg = std::make_shared<CodeShare::FormParamter>(std::any(uint32_t{7}), std::move(type));
        return dynamic_cast<T*>(Push(name, arg));
    }
};

TEST_F(OtherShowsTest, ThePreviewRestartsItsIdleEffectAndClosesOnATap) {
    auto* show = Open<tazo_ShowFunction>("tazo_ShowFunction", std::any(int32_t{0}));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetFormType(), CodeShare::FormType::FORM_TYPE_WUPA_UNLOCK_NEW_FUNCTION);
    Step();
    ASSERT_TRUE(show->mStartAnim);
    EXPECT_EQ(show->mStartAnim->CurrentState(), "start");
    plaf::Animator* glow = show->gbIdleSfx->GetComponentInChildren<plaf::Animator>(true);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(show->gbIdleSfx->ActiveSelf());
    // A lower bound, because only the fact of a restart matters here, not how often it happened.
    EXPECT_GE(glow->Restarts(), 1);
    show->OnClickClose();
    Step();
    EXPECT_TRUE(show->IsClosed()) << "a tap closes it at once";
}

TEST_F(OtherShowsTest, AnUnlockPreviewClosesItselfAndAnOpeningWithoutTypeKeepsTheLastOne) {
    // Type 1 is E_UNLOCK, as the last check of this test confirms; such an opening closes itself
    // between 9.8 s and 10.5 s.
    auto* show = Open<tazo_ShowFunction>("tazo_ShowFunction", std::any(int32_t{1}));
    ASSERT_NE(show, nullptr);
    StepSeconds(9.8);
    EXPECT_FALSE(show->IsClosed());
    StepSeconds(0.7);
    EXPECT_TRUE(show->IsClosed()) << "by 10.5 s";
    // The first window has closed, so this push gets it back from the pool. No type is passed, so
    // E_UNLOCK can only be left over from the first opening.
    show = Open<tazo_ShowFunction>("tazo_ShowFunction");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->_mShowType, tazo_ShowFunction::E_SHOW_TYPE::E_UNLOCK) << "the pooled window keeps its type";
}

TEST_F(OtherShowsTest, TheUnlockBannerShowsItsEffectAfterAMomentAndRestartsItsParticles) {
    auto* banner = Open<wupa_ShowFunctionUnlock>("wupa_ShowFunctionUnlock", std::any(int32_t{1}));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->FunctionFlag, 7u);
    EXPECT_EQ(banner->m_showtype, wupa_ShowFunctionUnlock::show_type::unlock);
    // The particle system is added under the effect object after opening, and the effect is then
    // switched off. Being seen active later thus proves that the banner itself turned it on.
    auto* particles = plaf::GameObject::Create("spark", banner->m_VfxEffect.Get())->AddComponent<plaf::ParticleSystem>();
    banner->m_VfxEffect->SetActive(false);
    StepSeconds(0.5);
    EXPECT_FALSE(banner->m_VfxEffect->ActiveSelf());
    // 0.5 s + 0.2 s = 0.7 s, just past the 0.6 s at which the effect appears.
    StepSeconds(0.2);
    EXPECT_TRUE(banner->m_VfxEffect->ActiveSelf()) << "shown 0.6 s after opening";
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_GE(particles->Starts(), 2) << "started when shown, then stopped and started again";
    EXPECT_FLOAT_EQ(banner->m_leftCloud->GetTransform().LocalPosition().x, -250) << "the clouds have moved in";
    EXPECT_NEAR(banner->m_rightEdge->GetTransform().LocalEulerAngles().z, 0, 1e-3);
    banner->ClickConfimBtn();
    StepSeconds(1);
    EXPECT_TRUE(banner->IsClosed());
}

} // namespace
