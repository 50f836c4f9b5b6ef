// The main view's buttons with the player control's answers faked through its slots: the
// run-state refusals in their order, the ride refusal, the lock of the mount and skill
// buttons, the sit button, the leave-instance box by map type with 130 on confirm, and the
// item flying into the bag one at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hud/HostingPanelStandIns.h"
#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "resources/SfxUILoader.h"
#include "ui/text/TextClasses.h"
#include "platform/Transform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"
#include "ui/MessageBox.h"
#include "ui/UiTestSupport.h"
#include "hud/ActivityRemindStandIn.h"
#include "hud/NpcBubbleFormStandIn.h"

namespace mainviewactionstest {

namespace {

using nlohmann::json;

json Text(uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// The view looks up an item's prototype before flying it, so an id without such a row counts as
// unknown.
json Item(uint32_t id) { return {{"itemTypeID", id}, {"itemQuality", 2}, {"itemIconId", 0}}; }

class MainViewActionsTest : public uitest::UiTest {
protected:
    MainViewActionsTest() {
        HudModule::Install();
        // The view's template names these classes, so they have to be registered before the view
        // is pushed at the end of the constructor.
        hudtest::RegisterActivityRemindStandIn();
        hudtest::RegisterHostingPanelStandIns();  // the main view's hosting and special-map tables
        hudtest::RegisterNpcBubbleFormStandIn();
        SfxUILoader::RegisterClass();
        CodeShare::RegisterTextClasses();
        db = std::make_unique<DBMgr>();
        json texts = json::array();
        for (uint32_t id : {800u, 802u, 855u, 1237u, 3650u, 3653u, 3654u, 3655u, 6563u, 6674u, 6678u})
            texts.push_back(Text(id, "t" + std::to_string(id)));
        // Kept out of the loop above because this text needs a place for the level number.
        texts.push_back(Text(824, "from level {0}"));
        morerows::LoadGenerated(*db, {"system_tables.layout", "items.layout"},
                                {{"string_text_list", texts}, {"ItemPrototype", json::array({Item(11), Item(13)})}});
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        auto& hooks = MainViewHooks::Get();
        // Returns a copy of the member at each call, so a test can change the hero between two
        // clicks without setting the hook again.
        hooks.HeroActionState = [this] { return hero; };
        hooks.CastRunStateSpell = [this] { ++runStateCasts; };
        // Counts the call and reports success, as the count is above zero once raised.
        hooks.CastSitSpell = [this] { return ++sitCasts > 0; };
        hooks.InstanceMapType = [this] { return mapType; };
        // Plays the hero's side of the queue: the front item is done, and the next is offered to
        // the view at once. The view can call back in here from that offer. When 11 lands with 12
        // and 13 waiting, 11 is removed and 12 offered; 12 has no prototype, so it is removed in
        // turn and 13 takes off.
        hooks.DeleteFlyItemID = [this] {
            if (queue.empty()) return;
            queue.erase(queue.begin());
            if (!queue.empty() && MainView::Instance()) MainView::Instance()->ItemFlyToBackPack(queue.front());
        };
        hooks.ClearFlyItems = [this] { queue.clear(); };
        HudHooks::Get().HeroLevel = [this] { return level; };
        view = dynamic_cast<MainView*>(Push("MainView"));
        Step();
    }
    ~MainViewActionsTest() override {
        // The prompt handler holds this fixture, so it is taken out of the shared port before the
        // fixture goes away.
        PromptPort::Get().Clear();
        HudModule::Uninstall();
    }
    // Queues an item as the hero does: the view is told of the first one.
    void AddFlyItem(uint32_t id) {
        queue.push_back(id);
        // Offers the front of the queue, not the new id. While 11 flies, adding 13 offers 11
        // again, and the view must not start a second flight for it.
        view->ItemFlyToBackPack(queue.front());
    }
    MessageBox* TopBox() { return dynamic_cast<MessageBox*>(Main().TopForm()); }

    RegistryScope registry;
    std::unique_ptr<DBMgr> db;
    MainView* view = nullptr;
    MainViewHeroState hero;
    std::vector<std::string> prompts;
    std::vector<uint32_t> queue;
    int runStateCasts = 0, sitCasts = 0;
    uint32_t mapType = 0;
    // High enough to keep the level locks out of the way; the lock test lowers it itself.
    int32_t level = 30;
};

// Most cases set two obstacles at once, so the prompt shows which is checked first. Read in order
// they give: map ban, casting, duel, auto control, PK mode, combat. Moving a check in the handler
// changes which prompt the player sees, even though the spell is refused either way.
TEST_F(MainViewActionsTest, TheRunStateRefusalsGoInTheirOrderAndOnlyAClearStateCasts) {
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* name;
        MainViewHeroState state;
        const char* prompt;  // null: the spell is cast
    };
    MainViewHeroState clear;
    clear.allowRunState = clear.peaceMode = true;
    // Each change works on a fresh copy of the clear state, so a case holds only the obstacles it
    // names.
    auto with = [&](auto change) {
        MainViewHeroState s = clear;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"forbidden by the map, even while casting", with([](auto& s) { s.allowRunState = false, s.casting = true; }), "t3650"},
        {"casting before duelling", with([](auto& s) { s.casting = s.dueling = true; }), "t3655"},
        {"duelling in peace mode", with([](auto& s) { s.dueling = true; }), "t6563"},
        {"auto control before the PK mode", with([](auto& s) { s.autoControl = true, s.peaceMode = false; }), "t3655"},
        {"not in peace mode, before combat", with([](auto& s) { s.peaceMode = false, s.inCombat = true; }), "t3653"},
        {"in combat", with([](auto& s) { s.inCombat = true; }), "t3654"},
        {"nothing in the way", clear, nullptr},
    };
    for (const Case& c : cases) {
        prompts.clear();
        runStateCasts = 0;
        // The hook reads this member at the click, so it must be set before the handler is called.
        hero = c.state;
        view->OnClickRunState();
        if (c.prompt) {
            EXPECT_EQ(prompts, std::vector<std::string>{c.prompt}) << c.name;
            EXPECT_EQ(runStateCasts, 0) << c.name;
        } else {
            EXPECT_TRUE(prompts.empty()) << c.name;
            EXPECT_EQ(runStateCasts, 1) << c.name;
        }
    }
}

// The hero is casting throughout, and the other two flags decide the outcome. Only a map that
// allows riding together with a spell that cannot be cast mounted gives the prompt; the first two
// clicks stay silent.
TEST_F(MainViewActionsTest, RideRefusesOnlyWhereAllowedAndForASpellNotCastMounted) {
    ASSERT_NE(view, nullptr);
    hero.casting = true;
    view->OnClickRide();
    EXPECT_TRUE(prompts.empty()) << "the map forbids riding: nothing";
    hero.allowRide = true;
    hero.spellMountCastable = true;
    view->OnClickRide();
    EXPECT_TRUE(prompts.empty()) << "a spell castable when mounted: nothing";
    hero.spellMountCastable = false;
    view->OnClickRide();
    EXPECT_EQ(prompts, std::vector<std::string>{"t3655"});
}

TEST_F(MainViewActionsTest, TheMountAndSkillButtonsAreLockedUpToLevelNineAndSitCasts) {
    ASSERT_NE(view, nullptr);
    // Nine is the last locked level and ten the first open one. The prompt names the level needed,
    // so a hero of level 9 reads "from level 10" once for each button.
    level = 9;
    view->OnClickMount();
    view->OnClickOpenSkill();
    EXPECT_EQ(prompts, (std::vector<std::string>{"from level 10", "from level 10"}));
    level = 10;
    prompts.clear();
    view->OnClickMount();
    view->OnClickOpenSkill();
    EXPECT_TRUE(prompts.empty());

    ASSERT_TRUE(view->m_btnSit);
    // A click through the input layer tests the binding in the template too; calling the handler
    // directly would pass even if the button were not connected.
    plaf::UiInput::Click(view->m_btnSit.Get());
    EXPECT_EQ(sitCasts, 1) << "the sit button of the template is bound to its action";
}

// The box must carry the text for the map type current at the click. Types 21, 22 and 23 share one
// text, and a type without a text of its own, here 1, still opens a box with an empty description.
TEST_F(MainViewActionsTest, TheLeaveBoxTextFollowsTheMapTypeAndItsConfirmSendsAnEmpty130) {
    ASSERT_NE(view, nullptr);
    const std::pair<uint32_t, std::string> texts[] = {{14, "t1237"}, {21, "t855"}, {22, "t855"}, {23, "t855"},
                                                      {26, "t6678"}, {28, "t6674"}, {1, ""}};
    for (const auto& [type, text] : texts) {
        mapType = type;
        view->OnClickLeaveDungeon();
        MessageBox* box = TopBox();
        ASSERT_NE(box, nullptr) << type;
        EXPECT_EQ(box->m_Args->des, text) << "map type " << type;
        EXPECT_EQ(box->m_Args->b1str, "t802");
        EXPECT_EQ(box->m_Args->b2str, "t800");
        EXPECT_FALSE(box->m_Args->data);
        EXPECT_FALSE(box->m_Args->cdData);
        EXPECT_TRUE(box->m_Args->canClose);
    }

    // The login may come first or not at all (no event bus in this fixture).
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 130, "ignore": [1, 9], "checks": {"payload_len": 0}}, {"step": "wait_close"}]})");
    // Created only after the boxes are open, so the confirm handler has to find the session when
    // it is pressed, not when its box was made.
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
    session.ConnectServer("127.0.0.1", peer.Port());
    // The connection runs in real time and advances only when updated, so it is polled every 2 ms
    // with a 10 s limit. A peer that never answers then fails the assertion below and does not
    // hang the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!session.IsRunning() && std::chrono::steady_clock::now() < deadline) {
        session.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(session.IsRunning()) << peer.Output();
    // This is the box from the last pass, map type 1; confirming it sends the packet although its
    // description is empty.
    MessageBox* box = TopBox();
    ASSERT_TRUE(box && box->m_Args->b1listener);
    box->m_Args->b1listener(box);
    // At least 100 ms of updates, so the queued packet leaves before the session is shut down.
    for (int i = 0; i < 50; ++i) {
        session.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The peer's script ends by waiting for the close, so the shutdown has to come before its
    // result is asked for.
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// The view flies one item at a time and reports each landing through the delete hook, which offers
// the next. An unknown item has to report itself as well, or the queue would stop at it for good.
TEST_F(MainViewActionsTest, ItemsFlyOneAtATimeAndAnUnknownOneLetsTheNextFly) {
    ASSERT_NE(view, nullptr);
    plaf::GameObject* fly = plaf::GameObject::Create("ItemGetFly");
    // The view's own sprite is replaced so that the test can watch the object's position and
    // active flag.
    view->ItemGetFly = fly->AddComponent<plaf::Sprite>();
    AddFlyItem(11);
    EXPECT_TRUE(view->ItemIsFlying);
    EXPECT_TRUE(fly->ActiveSelf());
    EXPECT_EQ(fly->GetTransform().LocalPosition(), MainView::kFlyFrom);
    AddFlyItem(12);  // no prototype: it may not block the queue
    AddFlyItem(13);
    EXPECT_EQ(queue, (std::vector<uint32_t>{11, 12, 13})) << "the others wait for the first";
    // 1.6 s covers one flight but not two: 11 has landed and 13, which took off right after it, is
    // still in the air.
    StepSeconds(1.6);
    EXPECT_EQ(queue, (std::vector<uint32_t>{13})) << "11 landed, 12 was dropped, 13 flies";
    EXPECT_TRUE(view->ItemIsFlying);
    StepSeconds(1.6);
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(view->ItemIsFlying);
    EXPECT_FALSE(fly->ActiveSelf());
    EXPECT_EQ(fly->GetTransform().LocalPosition(), MainView::kFlyTo);

    AddFlyItem(11);
    AddFlyItem(13);
    // Called with 11 in the air and 13 waiting. Both have to go, and the flying flag with them, or
    // the view would refuse the next item as if one were still on its way.
    view->HideDisplayFlyItems();
    EXPECT_TRUE(queue.empty()) << "closing the view empties the queue";
    EXPECT_FALSE(view->ItemIsFlying);
}

} // namespace

} // namespace mainviewactionstest
