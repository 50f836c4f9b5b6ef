// The skill unlock shows from their built-in templates: the spell shown is the first of the
// list with a prototype; a tap before the content has faded in is ignored, after it (or at
// the auto-close) the show closes once; the hero model replays the spell every go time + 2 s;
// the lighter show closes on its button and releases the model view and its render texture;
// the short one closes itself.
#include <gtest/gtest.h>

#include <any>
#include <map>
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
#include "platform/LegacyAnimation.h"
#include "platform/RenderTexture.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/WindowModels.h"
#include "presentation/window_models/yurk_DrawPlayerRT.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"

namespace skillunlocktest {

namespace {

using nlohmann::json;
using uitest::TextRow;

// Upper half of the text table's 64-bit key; the lower half is the spell id. The description of
// 5001 is therefore filed under (23 << 32) | 5001.
constexpr uint64_t kSpellDescKind = 23;

using Tables = skillbooktest::SpellTables;

// Every test gets its own instance, so module, tables and models start afresh each time. The
// helpers split in two: Open only pushes a window, while OpenWithModel also puts a countable clip
// player into its preview.
class SkillUnlockTest : public uitest::UiTest {
protected:
    // The rows form a chain: spell 5001 leads through its level row to cast 77, whose goTime is
    // 1500 ms, so its replay period is 1.5 + 2 = 3.5 s. Spell 5002 leads to cast 78 with goTime 0,
    // a period of 2 s. Changing a goTime here shifts the times in the replay test.
    SkillUnlockTest() {
        CombatModule::Install();
        WindowModels::Register();
        // 5001 casts "whirl" for 1.5 s, 5002 "guard" at once; 5999 has no prototype.
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", json::array({TextRow((kSpellDescKind << 32) | 5001, "whirl"),
                                              TextRow((kSpellDescKind << 32) | 5002, "guard")})},
            {"SpellInfo", json::array({{{"spellID", 5001}}, {{"spellID", 5002}}})},
            {"SpellLevelInfo", json::array({{{"spellLevelID", 1}, {"spellID", 5001}, {"spellCastID", 77}},
                                            {{"spellLevelID", 2}, {"spellID", 5002}, {"spellCastID", 78}}})},
            {"Spell_Cast", json::array({{{"id", 77}, {"animIdGo", "whirl"}, {"goTime", 1500}},
                                        {{"id", 78}, {"animIdGo", "guard-1|x"}, {"goTime", 0}}})}});
    }
    // Members are destroyed after this body, so the module is uninstalled while the tables still
    // exist.
    ~SkillUnlockTest() override { CombatModule::Uninstall(); }

    // The list must travel in the std::any as exactly std::vector<uint32_t>, because an any gives
    // its value back only for the same type. The result is null when the push fails or the window
    // is of another type, so callers check it before use.
    template <class T> T* Open(const std::string& name, std::vector<uint32_t> spells) {
        auto* form = dynamic_cast<T*>(Push(name, std::make_shared<CodeShare::FormParamter>(std::any(std::move(spells)))));
        return form;
    }
    static float ContentAlpha(const tazo_SkillUnlockView& view) { return view.pContent->alpha; }

    // The preview's model once the view has built its scene: a clip player with the idle
    // clip and both cast clips, below the preview's player as the model assembly puts it.
    plaf::Animation* GiveModel(CodeShare::yurk_DrawPlayerRT& rt) {
        // The view builds its scene during a frame, so m_player can be read only after this step.
        // It also means that a test using a model starts one frame after the opening.
        Step();
        plaf::GameObject* player = rt.m_player.Get();
        if (!player) return nullptr;
        auto* clips = plaf::GameObject::Create("body", player)->AddComponent<plaf::Animation>();
        // The cast clips' names are built from animIdGo: "whirl" plays as spell_whirl_go, and
        // "guard-1|x" as spell_guard_go, without the part from the dash on. A clip missing here
        // would leave its spell's plays uncounted.
        for (const char* clip : {"idle_1000", "spell_whirl_go", "spell_guard_go"})
            clips->AddClip(plaf::AnimationClip(clip, 0.5f), clip);
        // The view must play on the same clip player that Plays reads; if only one of the two
        // assignments were made, the counts would stay at 0.
        rt.m_animation = clips;
        models[&rt] = clips;
        return clips;
    }
    // The spell previews played on the view's model so far.
    int Plays(const CodeShare::yurk_DrawPlayerRT& rt) const {
        // A view that was never given a model, or whose model is gone, counts as 0 plays instead
        // of failing. The idle clip is left out of the sum, so idling does not look like a replay.
        auto found = models.find(&rt);
        if (found == models.end() || !found->second) return 0;
        const plaf::Animation* clips = found->second.Get();
        return clips->PlayCount("spell_whirl_go") + clips->PlayCount("spell_guard_go");
    }
    // A non-fatal EXPECT is used because gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns a pointer. The form comes back even without a model, and
    // the play counts then stay at 0.
    template <class T> T* OpenWithModel(const std::string& name, std::vector<uint32_t> spells) {
        T* form = Open<T>(name, std::move(spells));
        if (form) {
            EXPECT_NE(GiveModel(*form->playerRT.Get()), nullptr) << "the view builds its scene";
        }
        return form;
    }

    // The view pointer serves only as a key and is not dereferenced through the map. If a later
    // view gets the same address, GiveModel overwrites the old entry.
    std::map<const CodeShare::yurk_DrawPlayerRT*, plaf::Ref<plaf::Animation>> models;

    std::unique_ptr<Tables> tables;
};

TEST_F(SkillUnlockTest, TheSpellShownIsTheFirstWithAPrototype) {
    struct Case {
        std::vector<uint32_t> spells;
        uint32_t shown;
        std::string desc;
    } cases[] = {{{5999, 5002, 5001}, 5002, "guard"}, {{5001}, 5001, "whirl"}, {{5999}, 0, ""}, {{}, 0, ""}};
    // For {5999, 5002, 5001} the show skips 5999 and settles on 5002, yet _nSkillIdxs keeps all
    // three ids in their order. With {5999} or an empty list it stays open with spell 0 and an
    // empty description.
    for (const Case& c : cases) {
        tazo_SkillUnlockView* view = OpenWithModel<tazo_SkillUnlockView>("tazo_SkillUnlockView", c.spells);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_SKILL_UNLOCK_VIEW);
        EXPECT_EQ(view->_nSkillIdxs, c.spells);
        EXPECT_EQ(view->ShownSpellId(), c.shown);
        EXPECT_EQ(view->lblDesc->Text(), c.desc);
        const int played = Plays(*view->playerRT.Get());
        // Four seconds outlast the 2.15 s start clip, so a shown spell must have played by then.
        // With no spell the count must not move at all, which is why the play result is compared
        // with c.shown != 0.
        StepSeconds(4);
        EXPECT_EQ(Plays(*view->playerRT.Get()) > played, c.shown != 0) << c.shown;
        if (c.shown != 0) {
            EXPECT_EQ(view->playerRT->m_lastPlayedSpell, c.shown);
        }
        // Each case closes its window and steps a frame, so the next one does not open on top of
        // it.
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
        // Times count from the opening, so the loop steps only the differences: 0.5, 1.7 and 0.8
        // s. At 2.2 s the fade is just 0.05 s old and the tap is dropped; at 3.0 s it has been
        // complete since 2.65 s.
        double after;  // seconds since opening
        bool closes;
    } taps[] = {{0.5, false}, {2.2, false}, {3.0, true}};
    double now = 0;
    for (const Tap& t : taps) {
        StepSeconds(t.after - now);
        now = t.after;
        view->ReceiveUiMessage("OnClickClose", nullptr);
        // bClosing must stay false after a dropped tap; if it were set, the later valid tap would
        // be taken for a second one and do nothing.
        EXPECT_EQ(view->bClosing, t.closes) << t.after;
        EXPECT_EQ(view->IsClosed(), t.closes) << t.after;
    }
    EXPECT_FALSE(view->Sprbg->GetGameObject()->ActiveSelf()) << "closing hides the background";
    EXPECT_NE(view->playerRT->m_scene.Get(), nullptr) << "this show keeps the model view";
}

TEST_F(SkillUnlockTest, UnderAnotherWindowClosingWaitsForTheStackAndASecondTapDoesNothing) {
    tazo_SkillUnlockView* view = Open<tazo_SkillUnlockView>("tazo_SkillUnlockView", {5001});
    ASSERT_NE(view, nullptr);
    // Past the 2.65 s at which the fade ends, so the tap below is refused neither by the start
    // clip nor by the fade.
    StepSeconds(3);
    AddTestTemplate("Above", 42);
    ASSERT_NE(Push("Above"), nullptr);
    view->OnClickClose();
    EXPECT_TRUE(view->bClosing);
    EXPECT_FALSE(view->IsClosed()) << "not the top: marked for its stack";
    // The first tap has hidden the background. Switching it on by hand makes a repeated run of the
    // closing code visible, as that would hide it again.
    view->Sprbg->GetGameObject()->SetActive(true);
    view->OnClickClose();
    EXPECT_TRUE(view->Sprbg->GetGameObject()->ActiveSelf()) << "a second tap does nothing";
    // Popping the upper window puts the marked show on top, and the stack closes it within the
    // next step without another tap.
    Main().PopForm();
    Step();
    EXPECT_TRUE(view->IsClosed());
}

TEST_F(SkillUnlockTest, WithoutAClipPlayerTheShowWaitsButStillAutoClosesAfterTenSeconds) {
    AddTemplate("NoClipShow", [] {
        plaf::GameObject* root = plaf::GameObject::Create("NoClipShow");
        // The root is inactive before the view is added, so the view's references are filled in
        // before the object can become active.
        root->SetActive(false);
        root->AddComponent<plaf::Panel>();
        auto* view = root->AddComponent<tazo_SkillUnlockView>();
        plaf::GameObject* content = plaf::GameObject::Create("content", root);
        view->pContent = plaf::Ref<plaf::Panel>(content->AddComponent<plaf::Panel>());
        // This start object carries no clip player, so the wait for the start clip never ends and
        // the fade never begins.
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
    // Brings the total to 10.7 s, past the ten-second limit. The auto-close does not depend on the
    // fade, otherwise this show would stay open for good.
    StepSeconds(1.2);
    EXPECT_TRUE(view->bClosing);
    EXPECT_TRUE(view->IsClosed());
}

TEST_F(SkillUnlockTest, TheModelReplaysTheSpellEveryGoTimePlusTwoSeconds) {
    struct Case {
        uint32_t spell;
        double seconds;  // after the start clip and the first play
        // Total plays, the first included. With 5001's period of 3.5 s, 3.4 s is still play 1, 3.6
        // s is play 2 and 7.1 s, just over two periods, is play 3. Spell 5002 repeats after 2 s,
        // so 2.1 s gives 2.
        size_t plays;
    } cases[] = {{5001, 3.4, 1}, {5001, 3.6, 2}, {5001, 7.1, 3}, {5002, 2.1, 2}};
    for (const Case& c : cases) {
        tazo_SkillUnlockView* view = OpenWithModel<tazo_SkillUnlockView>("tazo_SkillUnlockView", {c.spell});
        ASSERT_NE(view, nullptr);
        const int before = Plays(*view->playerRT.Get());
        // Stops just before the start clip's end at 2.15 s; the thirtieth of a second allows for
        // the frame already stepped by GiveModel. The following 0.1 s then crosses that end and
        // must bring exactly one play.
        StepSeconds(2.1 - 1.0 / 30);
        EXPECT_EQ(Plays(*view->playerRT.Get()), before) << "not during the start clip";
        StepSeconds(0.1);
        ASSERT_EQ(Plays(*view->playerRT.Get()) - before, 1) << c.spell;
        StepSeconds(c.seconds);
        EXPECT_EQ(Plays(*view->playerRT.Get()) - before, static_cast<int>(c.plays)) << c.spell << " after " << c.seconds;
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
        tazo_SkillUnlock* show = OpenWithModel<tazo_SkillUnlock>("tazo_SkillUnlock", {5001});
        ASSERT_NE(show, nullptr);
        // Holding a shared pointer keeps the texture object alive after the show lets go of it, so
        // IsCreated can still be asked.
        const std::shared_ptr<plaf::RenderTexture> texture = show->playerRT->m_rt;
        ASSERT_NE(texture, nullptr);
        // Taken while the show's own texture exists, so a closed show must lower the count by
        // exactly one and an open one must leave it alone.
        const int live = plaf::RenderTexture::LiveCount();
        StepSeconds(c.seconds);
        // This show does not wait for a fade: a tap after 0.1 s already closes it, where
        // tazo_SkillUnlockView would ignore one.
        if (c.tap) show->ReceiveUiMessage("OnClickClose", nullptr);
        EXPECT_EQ(show->IsClosed(), c.closed) << c.seconds;
        EXPECT_EQ(show->playerRT->m_scene.Get() == nullptr, c.closed) << "closing releases the model view";
        EXPECT_EQ(texture->IsCreated(), !c.closed) << "and its render texture";
        EXPECT_EQ(plaf::RenderTexture::LiveCount(), live - (c.closed ? 1 : 0));
        if (!c.closed) {
            EXPECT_GT(Plays(*show->playerRT.Get()), 0) << "the icon has faded in and the model plays";
            show->SafeClose();
        }
        Step();
    }
}

TEST_F(SkillUnlockTest, TheShortShowClosesItselfAfterHalfASecond) {
    yurk_SkillUnlockView* show = Open<yurk_SkillUnlockView>("yurk_SkillUnlockView", {5001, 5002});
    ASSERT_NE(show, nullptr);
    // tazo_SkillUnlockView reports this same form type, so the type alone does not tell the two
    // windows apart.
    EXPECT_EQ(show->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_SKILL_UNLOCK_VIEW);
    StepSeconds(0.4);
    EXPECT_FALSE(show->IsClosed());
    // The total is now 0.6 s; together with the check at 0.4 s this brackets the half second,
    // without a tap or a model.
    StepSeconds(0.2);
    EXPECT_TRUE(show->IsClosed());
}

} // namespace

} // namespace skillunlocktest
