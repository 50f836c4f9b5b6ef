// The experience lines: the amount texts, the bonus, the queue's wait rule and the rate that
// counts only kill gains in automatic combat.
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"
#include "hud/prompts/ExpPromptHooks.h"
#include "hud/prompts/ExpPromptMgr.h"
#include "platform/Transform.h"
#include "ui/UiTestSupport.h"

namespace {

using nlohmann::json;

// Builds the prompt screen in code: one line box as template, one speed label and a table with
// just the three texts the manager formats with. Tests then feed gains to `mgr` and read its
// queue, lines and rate entries.
class ExpPromptTest : public uitest::UiTest {
protected:
    ExpPromptTest() {
        auto text = [](uint32_t id, const std::string& t) {
            // The same text goes into each language column, so the expected strings do not depend
            // on the language in use.
            return json{{"stringID", id}, {"stringEN", t}, {"stringCN", t}, {"stringVN", t}};
        };
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(*db, {"system_tables.layout"},
                                {{"string_text_list", json::array({text(ExpPromptMgr::kTenThousandsText, "{0}w"),
                                                                   text(ExpPromptMgr::kGainText, "EXP+{0}"),
                                                                   text(ExpPromptMgr::kRateText, "{0}/min")})}});
        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(0, 10, 7); };
        // Reads the member at each call, so a test can switch combat on and off midway. The lambda
        // holds the fixture's pointer, which is why the destructor clears the hooks.
        ExpPromptHooks::Get().IsHeroInCombat = [this] { return inCombat; };
        screen = plaf::GameObject::Create("ExpPrompt");
        plaf::GameObject* line = plaf::GameObject::Create("line", screen);
        auto* box = line->AddComponent<ExpPromptBox>();
        box->lblText = plaf::Ref<plaf::Label>(line->AddComponent<plaf::Label>());
        box->lblText->SetAlpha(0);
        plaf::GameObject* speed = plaf::GameObject::Create("speed", screen);
        mgr = screen->AddComponent<ExpPromptMgr>();
        mgr->mBoxTemplate = plaf::Ref<ExpPromptBox>(box);
        mgr->lblSpeed = plaf::Ref<plaf::Label>(speed->AddComponent<plaf::Label>());
        // The first frame runs only after the template and the speed label are bound.
        Step();
    }
    ~ExpPromptTest() override {
        AppWorldHooks::Get().HeroGuid = nullptr;
        ExpPromptHooks::Get().Clear();
    }

    std::unique_ptr<DBMgr> db;
    AppGame* app = nullptr;
    plaf::GameObject* screen = nullptr;
    ExpPromptMgr* mgr = nullptr;
    bool inCombat = false;
};

TEST_F(ExpPromptTest, AmountsAndTheBonusAsTheLinesWriteThem) {
    struct Case {
        int64_t exp;
        int32_t bonus;
        const char* text;
    };
    // 100000 is the last amount written in full and 100001 the first one shortened. 123456 / 10000
    // = 12.3456 is cut to 12.3, while 10.0001 and 12 show no decimals. The bonus part appears only
    // when it is not zero.
    const std::vector<Case> cases = {{100000, 0, "EXP+100000"}, {100001, 0, "EXP+10w"}, {123456, 0, "EXP+12.3w"},
                                     {120000, 0, "EXP+12w"},    {50, 15, "EXP+50(+15%)"}};
    screen->SetActive(false);
    // A gain that arrives while the screen is inactive is dropped, not kept for later: the
    // comparison at the end finds only the five texts of the cases.
    mgr->InsertPrompt(3, 1, 0);
    EXPECT_TRUE(mgr->PendingTexts().empty()) << "an inactive screen shows no line";
    screen->SetActive(true);
    for (const Case& c : cases) mgr->InsertPrompt(3, c.exp, c.bonus);
    // Read without a frame in between, so no text has moved from the queue to a line yet.
    std::vector<std::string> texts(mgr->PendingTexts().begin(), mgr->PendingTexts().end());
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.text);
    EXPECT_EQ(texts, expected);
}

TEST_F(ExpPromptTest, LinesWaitForTheLastOneToRise) {
    // Of the four texts, one frame moves a single one into a box; three stay queued behind it.
    for (int i = 0; i < 4; ++i) mgr->InsertPromtp("line " + std::to_string(i));
    Step();
    ASSERT_EQ(mgr->PendingTexts().size(), 3u);
    ASSERT_EQ(mgr->Lines().size(), 1u);
    ExpPromptBox* first = mgr->Lines()[0];
    EXPECT_TRUE(first->bIsShowing());
    EXPECT_EQ(first->lblText->Text(), "[i][b]line 0[/b][/i]");
    // UpdatePrompt is called by hand instead of stepping, so no frame passes that could move the
    // line from the height set here. 100 / 3 is 33.3, so the limit is 26, and 25 and 27 lie on
    // either side of it.
    first->GetGameObject()->GetTransform().SetLocalPosition({0, 25, 0});  // below min(100 / 3, 26)
    mgr->UpdatePrompt();
    EXPECT_EQ(mgr->PendingTexts().size(), 3u);
    first->GetGameObject()->GetTransform().SetLocalPosition({0, 27, 0});
    mgr->UpdatePrompt();
    EXPECT_EQ(mgr->PendingTexts().size(), 2u);
    EXPECT_EQ(mgr->Lines().size(), 2u) << "a second line beside the first";
    StepSeconds(5);
    EXPECT_TRUE(mgr->PendingTexts().empty());
    // Finished boxes may stay in Lines(), so the check is that none is showing, not that the list
    // is empty.
    for (ExpPromptBox* line : mgr->Lines()) EXPECT_FALSE(line->bIsShowing());
}

TEST_F(ExpPromptTest, OnlyKillGainsInAutomaticCombatCountTowardsTheRate) {
    // Neither automatic control nor combat is set yet, so the gain is not collected.
    mgr->InsertPrompt(ExpPromptMgr::EXP_KILL_CREATURE, 6000, 0);
    EXPECT_TRUE(mgr->RateEntries().empty()) << "not in automatic combat";
    app->SetIsAutoControl(true);
    inCombat = true;
    mgr->InsertPrompt(ExpPromptMgr::EXP_KILL_CREATURE, 6000, 0);
    mgr->InsertPrompt(ExpPromptMgr::EXP_KILL_EXP_CREATURE, 4000, 0);
    EXPECT_EQ(mgr->RateEntries().size(), 2u);
    mgr->InsertPrompt(5, 100, 0);  // another kind of gain drops what was collected
    EXPECT_TRUE(mgr->RateEntries().empty());

    // Starts a fresh collection at 0 s; the second gain follows at 10 s. At 21 s the first is 21 s
    // old and drops out, the second is 11 s old and stays. The 6000 in the rate text therefore
    // comes from the 2000 gain alone and not from this amount.
    mgr->InsertPrompt(ExpPromptMgr::EXP_KILL_CREATURE, 6000, 0);
    StepSeconds(10);
    mgr->InsertPrompt(ExpPromptMgr::EXP_KILL_CREATURE, 2000, 0);
    StepSeconds(11);  // the first entry is older than 20 s: the rest becomes the rate
    EXPECT_TRUE(mgr->lblSpeed->GetGameObject()->ActiveSelf());
    EXPECT_EQ(mgr->lblSpeed->Text(), "6000/min");  // 2000 / 20 x 60
    // Leaving combat hides the rate within one frame, although automatic control is still on.
    inCombat = false;
    Step();
    EXPECT_FALSE(mgr->lblSpeed->GetGameObject()->ActiveSelf());
}

} // namespace
