// The skill unlock shows from their built-in templates: the spell shown is the first of the
// list with a prototype; a tap before the content has faded in is ignored, after it (or at
// the auto-close) the show closes once; the hero model replays the spell every go time + 2 s;
// the lighter show closes on its button and releases the model; the short one closes itself.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatModule.h"
#include "combat/model/SpellMgr.h"
#include "combat/skillbook/tazo_SkillUnlock.h"
#include "combat/skillbook/tazo_SkillUnlockView.h"
#include "combat/skillbook/yurk_SkillUnlockView.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/MoreRowChecks.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"

namespace skillunlocktest {

namespace {

using nlohmann::json;
using uitest::TextRow;

constexpr uint64_t kSpellDescKind = 23;

using Tables = skillbooktest::SpellTables;

class SkillUnlockTest : public uitest::UiTest {
protected:
    SkillUnlockTest() {
        CombatModule::Install();
        // 5001 casts for 1.5 s, 5002 has no cast row; 5999 has no prototype.
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", json::array({TextRow((kSpellDescKind << 32) | 5001, "whirl"),
                                              TextRow((kSpellDescKind << 32) | 5002, "guard")})},
            {"SpellInfo", json::array({{{"spellID", 5001}}, {{"spellID", 5002}}})},
            {"SpellLevelInfo", json::array({{{"spellLevelID", 1}, {"spellID", 5001}, {"spellCastID", 77}},
                                            {{"spellLevelID", 2}, {"spellID", 5002}}})},
            {"Spell_Cast", json::array({{{"id", 77}, {"goTime", 1500}}})}});
    }
    ~SkillUnlockTest() override { CombatModule::Uninstall(); }

    template <class T> T* Open(const std::string& name, std::vector<uint32_t> spells) {
        auto* form = dynamic_cast<T*>(Push(name, std::make_shared<CodeShare::FormParamter>(std::any(std::move(spells)))));
        return form;
    }
    static float ContentAlpha(const tazo_SkillUnlockView& view) { return view.pContent->alpha; }

    std::unique_ptr<Tables> tables;
};

TEST_F(SkillUnlockTest, TheSpellShownIsTheFirstWithAPrototype) {
    struct Case {
        std::vector<uint32_t> spells;
        uint32_t shown;
        std::string desc;
    } cases[] = {{{5999, 5002, 5001}, 5002, "guard"}, {{5001}, 5001, "whirl"}, {{5999}, 0, ""}, {{}, 0, ""}};
    for (const Case& c : cases) {
        tazo_SkillUnlockView* view = Open<tazo_SkillUnlockView>("tazo_SkillUnlockView", c.spells);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_SKILL_UNLOCK_VIEW);
        EXPECT_EQ(view->_nSkillIdxs, c.spells);
        EXPECT_EQ(view->ShownSpellId(), c.shown);
        EXPECT_EQ(view->lblDesc->Text(), c.desc);
        const size_t played = view->playerRT->PlayedSpells().size();
        StepSeconds(4);
        const std::vector<uint32_t>& plays = view->playerRT->PlayedSpells();
        EXPECT_EQ(plays.size() > played, c.shown != 0) << c.shown;
        if (plays.size() > played) {
            EXPECT_EQ(plays.back(), c.shown);
        }
        view->SafeClose();
        Step();
    }
    // An argument that is not a list of u32 leaves the list empty.
    auto* view = dynamic_cast<tazo_SkillUnlockView*>(
        Push("tazo_SkillUnlockView", std::make_shared<CodeShare::FormParamter>(std::any(5001u))));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_nSkillIdxs.empty());
}

TEST_F(SkillUnlockTest, ATapBeforeTheFadeIsIgnoredAndClosingHappensOnce) {
    tazo_SkillUnlockView* view = Open<tazo_SkillUnlockView>("tazo_SkillUnlockView", {5001});
    ASSERT_NE(view, nullptr);
    EXPECT_LE(ContentAlpha(*view), 0.01f);
    // The start clip plays for 2.15 s, then the content fades in over 0.5 s.
    struct Tap {
        double after;  // seconds since opening
        bool closes;
    } taps[] = {{0.5, false}, {2.2, false}, {3.0, true}};
    double now = 0;
    for (const Tap& t : taps) {
        StepSeconds(t.after - now);
        now = t.after;
        view->ReceiveUiMessage("OnClickClose", nullptr);
        EXPECT_EQ(view->bClosing, t.closes) << t.after;
        EXPECT_EQ(view->IsClosed(), t.closes) << t.after;
    }
    EXPECT_FALSE(view->Sprbg->GetGameObject()->ActiveSelf()) << "closing hides the background";
    EXPECT_EQ(view->playerRT->Closes(), 0) << "this show keeps the model view";
}

TEST_F(SkillUnlockTest, UnderAnotherWindowClosingWaitsForTheStackAndASecondTapDoesNothing) {
    tazo_SkillUnlockView* view = Open<tazo_SkillUnlockView>("tazo_SkillUnlockView", {5001});
    ASSERT_NE(view, nullptr);
    StepSeconds(3);
    AddTestTemplate("Above", 42);
    ASSERT_NE(Push("Above"), nullptr);
    view->OnClickClose();
    EXPECT_TRUE(view->bClosing);
    EXPECT_FALSE(view->IsClosed()) << "not the top: marked for its stack";
    view->Sprbg->GetGameObject()->SetActive(true);
    view->OnClickClose();
    EXPECT_TRUE(view->Sprbg->GetGameObject()->ActiveSelf()) << "a second tap does nothing";
    Main().PopForm();
    Step();
    EXPECT_TRUE(view->IsClosed());
}

TEST_F(SkillUnlockTest, WithoutAClipPlayerTheShowWaitsButStillAutoClosesAfterTenSeconds) {
    AddTemplate("NoClipShow", [] {
        plaf::GameObject* root = plaf::GameObject::Create("NoClipShow");
        root->SetActive(false);
        root->AddComponent<plaf::Panel>();
        auto* view = root->AddComponent<tazo_SkillUnlockView>();
        plaf::GameObject* content = plaf::GameObject::Create("content", root);
        view->pContent = plaf::Ref<plaf::Panel>(content->AddComponent<plaf::Panel>());
        view->gbStartSfx = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("start", root));
        return root;
    }());
    auto* view = dynamic_cast<tazo_SkillUnlockView*>(Push("NoClipShow", std::make_shared<CodeShare::FormParamter>(
                                                                             std::any(std::vector<uint32_t>{5001}))));
    ASSERT_NE(view, nullptr);
    StepSeconds(9.5);
    view->OnClickClose();
    EXPECT_FALSE(view->IsClosed()) << "still waiting for a clip player, content hidden";
    EXPECT_LE(ContentAlpha(*view), 0.01f);
    StepSeconds(1.2);
    EXPECT_TRUE(view->bClosing);
    EXPECT_TRUE(view->IsClosed());
}

TEST_F(SkillUnlockTest, TheModelReplaysTheSpellEveryGoTimePlusTwoSeconds) {
    struct Case {
        uint32_t spell;
        double seconds;  // after the start clip and the first play
        size_t plays;
    } cases[] = {{5001, 3.4, 1}, {5001, 3.6, 2}, {5001, 7.1, 3}, {5002, 2.1, 2}};
    for (const Case& c : cases) {
        tazo_SkillUnlockView* view = Open<tazo_SkillUnlockView>("tazo_SkillUnlockView", {c.spell});
        ASSERT_NE(view, nullptr);
        const size_t before = view->playerRT->PlayedSpells().size();
        StepSeconds(2.1);
        EXPECT_EQ(view->playerRT->PlayedSpells().size(), before) << "not during the start clip";
        StepSeconds(0.1);
        ASSERT_EQ(view->playerRT->PlayedSpells().size() - before, 1u) << c.spell;
        StepSeconds(c.seconds);
        EXPECT_EQ(view->playerRT->PlayedSpells().size() - before, c.plays) << c.spell << " after " << c.seconds;
        view->SafeClose();
        Step();
    }
}

TEST_F(SkillUnlockTest, TheLighterShowClosesOnItsButtonOrMarksItselfAtTheAutoClose) {
    struct Case {
        bool tap;
        double seconds;
        bool closed;
    } cases[] = {{true, 0.1, true}, {false, 9.5, false}, {false, 10.6, true}};
    for (const Case& c : cases) {
        tazo_SkillUnlock* show = Open<tazo_SkillUnlock>("tazo_SkillUnlock", {5001});
        ASSERT_NE(show, nullptr);
        const int closes = show->playerRT->Closes();
        StepSeconds(c.seconds);
        if (c.tap) show->ReceiveUiMessage("OnClickClose", nullptr);
        EXPECT_EQ(show->IsClosed(), c.closed) << c.seconds;
        EXPECT_EQ(show->playerRT->Closes() - closes, c.closed ? 1 : 0) << "closing releases the model view";
        if (!c.closed) {
            EXPECT_FALSE(show->playerRT->PlayedSpells().empty()) << "the icon has faded in and the model plays";
            show->SafeClose();
        }
        Step();
    }
}

TEST_F(SkillUnlockTest, TheShortShowClosesItselfAfterHalfASecond) {
    yurk_SkillUnlockView* show = Open<yurk_SkillUnlockView>("yurk_SkillUnlockView", {5001, 5002});
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_SKILL_UNLOCK_VIEW);
    StepSeconds(0.4);
    EXPECT_FALSE(show->IsClosed());
    StepSeconds(0.2);
    EXPECT_TRUE(show->IsClosed());
}

} // namespace

} // namespace skillunlocktest
