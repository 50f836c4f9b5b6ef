// The small shows: the promote panel's fold-out, the lucky-draw award window's cells and
// prompts, the kill banner, and the message manager's shortcuts into the combat-tip, revive
// and buy windows.
#include <memory>
#include <string>
#include <vector>

#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/ports/ItemPort.h"
#include "hud/HudModule.h"
#include "hud/PromptBoxMgr.h"
#include "hud/guides/AllSeeResultTip.h"
#include "hud/guides/AwardWindowSprite.h"
#include "hud/guides/PromotePanel.h"
#include "ui/MessageManager.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UiTestSupport.h"

// The shortcuts only pass the unit through; the HUD's tests do not link the world, so a bare
// class of that name stands for it here.
class UnitController {};
// Drives four small HUD pieces in the test scene and checks what they leave behind: active flags,
// sizes, cells, queued prompts and recorded hook calls. The promote panel and the kill banner are
// built by hand from objects and components, then stepped through their animations. The award
// window is opened through the form manager with prize rows loaded into a test database. The
// message manager's shortcuts are watched through replaced hooks that write down the window they
// were given. Prompt queue, item port, hooks and message manager are shared between tests, so they
// are reset around them.
enum class BattleTipType : int32_t { Normal = 0 };

namespace {

using nlohmann::json;

// The least an item needs for a prize prompt: its type and a name. It has no prototype, and slot
// and quality read as zero, so code that needs those cannot be tested with it.
class NamedItem : public LookupItem {
public:
    NamedItem(uint32_t id, std::string n) : typeId(id), name(std::move(n)) {}
    uint32_t GetItemTypeID() const override { return typeId; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    std::string ItemName() const override { return name; }
    uint32_t GetItemSlot() const override { return 0; }
    uint32_t GetItemSlotType() const override { return 0; }
    uint32_t GetQuality() const override { return 0; }
    uint32_t typeId;
    std::string name;
};

class HudShowsTest : public uitest::UiTest {
protected:
    HudShowsTest() {
        HudModule::Install();
        // The prompt queue is static, so prompts left by an earlier test would otherwise be
        // counted in this one.
        PromptBoxMgr::Reset();
    }
    ~HudShowsTest() override {
        // Cleared in the base fixture although only the award fixture sets it; for the other tests
        // this changes nothing.
        ItemPort::Get().FakeFromItemTypeID = nullptr;
        HudModule::Uninstall();
    }
};

TEST_F(HudShowsTest, ThePromoteToggleTappedTwiceQuicklyFoldsOutOnly) {
    plaf::GameObject* root = plaf::GameObject::Create("promote", uiRoot);
    plaf::GameObject* content = plaf::GameObject::Create("content", root);
    plaf::GameObject* gridObject = plaf::GameObject::Create("grid", content);
    auto* grid = gridObject->AddComponent<CodeShare::UIItemGrid>();
    grid->cellHeight = 80;
    plaf::GameObject* cell = plaf::GameObject::Create("cell", gridObject);
    cell->AddComponent<yurk_PromoteItemSlot>();
    // The cell is only the pattern the grid copies from, so it is kept inactive and does not show
    // as an entry itself.
    cell->SetActive(false);
    grid->m_template = plaf::Ref<plaf::GameObject>(cell);
    auto* bg = plaf::GameObject::Create("bg", content)->AddComponent<plaf::Sprite>();
    auto* panel = root->AddComponent<PromotePanel>();
    panel->gbContent = plaf::Ref<plaf::GameObject>(content);
    panel->gridMethodList = plaf::Ref<CodeShare::UIItemGrid>(grid);
    panel->sprBg = plaf::Ref<plaf::Widget>(bg);
    // The panel's references are set before the first frame, because the panel folds its content
    // and sizes its background during these steps.
    Step(2);
    EXPECT_FALSE(content->ActiveSelf()) << "folded before the first frame";
    EXPECT_EQ(bg->height, 22) << "no records: the border only";
    // Choosing a method folds the list in. With the list already folded there is no animation to
    // wait for, and a busy flag left set here would make the toggle below ignore its tap.
    panel->OnSelectMethod(nullptr);
    EXPECT_FALSE(panel->isAnimating) << "folding a folded list in does not block the toggle";

    panel->OnClickShowContent();
    StepSeconds(0.1);
    panel->OnClickShowContent();  // ignored: the fold-out still runs
    // 0.1 s and 0.2 s make 0.3 s since the first tap, by which time the fold-out has ended. Had
    // the second tap counted, the content would not be active at full scale here.
    StepSeconds(0.2);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(panel->isAnimating);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().x, 1);

    panel->OnClickShowContent();
    StepSeconds(0.3);
    EXPECT_FALSE(content->ActiveSelf()) << "a later tap folds it in";
}

// Adds prize rows, one prompt text and an item source to the HUD fixture. Prizes 1 and 4 are both
// two of item 501, so they differ in id but give the same prompt text.
class AwardWindowTest : public HudShowsTest {
protected:
    AwardWindowTest() {
        db = std::make_unique<DBMgr>();
        const auto prize = [](uint32_t id, uint32_t item, uint32_t count) {
            return json{{"Id", id}, {"itemTypeID", item}, {"itemNum", count}};
        };
        // The text key holds 1 in its upper 32 bits and the text id 16945 in its lower ones. The
        // shift has to be done on a 64-bit value, as shifting a 32-bit one by 32 is undefined.
        morerows::LoadGenerated(*db, {"system_tables.layout", "item_sources.layout"},
                                {{"LotteryProps", json::array({prize(1, 501, 2), prize(2, 502, 1), prize(3, 503, 5),
                                                               prize(4, 501, 2)})},
                                 {"string_text_list",
                                  json::array({json{{"stringID", (uint64_t{1} << 32) | 16945},
                                                    {"stringEN", "won {0} x{1}"},
                                                    {"stringCN", "won {0} x{1}"},
                                                    {"stringVN", "won {0} x{1}"}}})}});
        ItemPort::Get().FakeFromItemTypeID = [](uint32_t type, uint32_t, uint32_t) -> std::shared_ptr<LookupItem> {
            return std::make_shared<NamedItem>(type, "item" + std::to_string(type));
        };
    }
    // The argument travels in a std::any, which can only be read back as exactly the type put in,
    // so the ids must stay a vector of uint32_t.
    AwardWindowSprite* Open(std::vector<uint32_t> prizes) {
        auto arg = std::make_shared<CodeShare::FormParamter>(std::any(std::move(prizes)));
        return dynamic_cast<AwardWindowSprite*>(Push("AwardWindow", arg));
    }
    size_t Cells(AwardWindowSprite& window) const { return window.AwardGrid->DataProvider()->size(); }

    // Declared before the database so that it is destroyed after it; members go in reverse order.
    RegistryScope registry;
    std::unique_ptr<DBMgr> db;
};

// Id 99 has no row, so four ids give three cells and three prompts. Prize 1 becomes "won item501
// x2" at index 0 and prize 3 lands at index 2.
TEST_F(AwardWindowTest, EachPrizeGivesACellAndAPromptInOrder) {
    AwardWindowSprite* window = Open({1, 2, 3, 99});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Cells(*window), 3u) << "a prize without a row is skipped";
    const auto& queue = PromptBoxMgr::BubblingQueue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_NE(queue[0].find("item501"), std::string::npos);
    EXPECT_NE(queue[0].find("x2"), std::string::npos);
    EXPECT_NE(queue[2].find("item503"), std::string::npos);
}

// Both prizes read "won item501 x2". The cells are made per prize, but the queue does not take a
// text equal to one still waiting, hence two cells and one prompt.
TEST_F(AwardWindowTest, TwoEqualPrizesGiveTwoCellsButOnePromptWhileTheQueueIsBusy) {
    AwardWindowSprite* window = Open({1, 4});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Cells(*window), 2u);
    EXPECT_EQ(PromptBoxMgr::BubblingQueue().size(), 1u);
}

TEST_F(HudShowsTest, TheKillBannerShowsItsCountAndParksAfterSlidingOut) {
    plaf::GameObject* banner = plaf::GameObject::Create("banner", uiRoot);
    auto* tween = banner->AddComponent<plaf::TweenPosition>();
    tween->from = {0, 300, 0};
    tween->to = {0, 0, 0};
    tween->duration = 0.3f;
    // The tween starts disabled so that it does not run before the banner starts it.
    tween->SetEnabled(false);
    auto* tip = banner->AddComponent<AllSeeResultTip>();
    auto* count = plaf::GameObject::Create("count", banner)->AddComponent<plaf::Sprite>();
    tip->_killNum = plaf::Ref<plaf::Sprite>(count);
    bool finished = false;
    tip->_tweenFinished = [&] { finished = true; };
    tip->Initialize("Ann", "Bob", 3, 2);
    // The sprite name is built from the third argument, 3; the fourth, 2, does not show in it.
    EXPECT_EQ(count->spriteName, "Kill_3");
    StepSeconds(1);
    EXPECT_FALSE(finished) << "still showing";
    // Checked at 1 s and again at 2.5 s in total, so the show time and the slide together must end
    // between the two.
    StepSeconds(1.5);
    EXPECT_TRUE(finished) << "slid out after the show time";
    // The resting height of 500 is neither end of the tween, which runs between 300 and 0, so the
    // banner is moved there separately once it has slid out.
    EXPECT_FLOAT_EQ(banner->GetTransform().LocalPosition().y, 500);
}

TEST_F(HudShowsTest, TheShortcutsFindOrOpenTheirWindowsOrDoNothing) {
    std::vector<std::string> calls;
    auto& hooks = MessageManagerHooks::Get();
    hooks.AddBattleTips = [&](CodeShare::Form& form, UnitController&, BattleTipType, const std::string& des, bool) {
        calls.push_back(form.GetGameObject()->Name() + " " + des);
    };
    hooks.AddReliveTip = [&](CodeShare::Form& form, const plaf::Vector3&, int32_t cd, bool, const std::string&) {
        calls.push_back(form.GetGameObject()->Name() + " " + std::to_string(cd));
    };
    MessageManager& messages = MessageManager::Instance();
    UnitController unit;
    // No template has been added yet, so the window can be neither found nor loaded, and the
    // shortcut must return without calling the hook.
    messages.PopReliveCD({}, 5, true, "");
    EXPECT_TRUE(calls.empty()) << "no window to find or open";

    AddTestTemplate("BattleTipForm", 505);
    AddTestTemplate("ReliveCDView", 503);
    messages.PopBattleTip(unit, BattleTipType::Normal, "-12", false);
    messages.PopBattleTip(unit, BattleTipType::Normal, "-3", true);
    messages.PopReliveCD({}, 5, true, "");
    EXPECT_EQ(calls, (std::vector<std::string>{"BattleTipForm -12", "BattleTipForm -3", "ReliveCDView 5"}));
    EXPECT_EQ(Loads("BattleTipForm"), 1) << "the second tip finds the window";
    // The manager remembers the tip window it opened, which is how the second tip could reach it
    // without another load.
    ASSERT_TRUE(messages.ht);
    EXPECT_EQ(messages.ht->GetGameObject()->Name(), "BattleTipForm");

    AddTestTemplate("tazo_StoreBuyForm", 60);
    struct BuyArg {
        uint32_t goodsId = 0;
    };
    messages.PopBuyForm(BuyArg{77});
    auto* buy = dynamic_cast<uitest::TestForm*>(Main().TopForm());
    ASSERT_NE(buy, nullptr);
    // The buy shortcut passes its argument on unchanged, so the cast has to name the same local
    // struct; any other type would throw.
    ASSERT_TRUE(buy->lastArg);
    EXPECT_EQ(std::any_cast<BuyArg>(buy->lastArg->mArg0).goodsId, 77u);
    hooks.AddBattleTips = nullptr;
    hooks.AddReliveTip = nullptr;
    // The manager outlives the test, so its remembered window is dropped here and a later test
    // does not start with it.
    messages.ht = {};
}

} // namespace
