// The red-dot tree: marks, the refresh that walks only dirty paths and raises one event,
// refusals, markers named after nodes, attribute-driven marks and the frame slot.
#include <gmock/gmock.h>

#include "app/FrameHooks.h"
#include "data/DataModule.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "ui/UiModule.h"
#include "ui/UiTestSupport.h"
#include "ui/lists/RedDotManager.h"
#include "ui/ports/PetPort.h"
#include "ui/ports/WelfareVipPort.h"

namespace uitest {
namespace {

// B's number matters later: the marker test uses the text "2006" as a node name written in digits.
constexpr uint32_t A = 1011, B = 2006, C = 2007;

// The manager is a single shared instance, so the fixture drops it before and after each test;
// otherwise nodes and values would carry over from one test to the next.
class RedDotTest : public UiTest {
protected:
    RedDotTest() {
        RedDotManager::ResetInstance();
        // Counts deliveries, not calls that raise the event, so a test sees nothing until the bus
        // has run. The bus is looked up by owner, here the fixture itself.
        bus->AddEventHandlerOfObj(this, MPETypes::RED_DOT_UPDATE, [this](const MPEventArgs&) { ++updates; });
    }
    ~RedDotTest() override {
        RedDotManager::ResetInstance();
        UiModule::Uninstall();
        DataModule::Uninstall();
    }
    RedDotManager& Dots() { return RedDotManager::Instance(); }
    // The refresh, then one delivery pass; the events it raised.
    int Refresh() {
        Dots().Update();
        // Read after the manager's Update and before the bus runs, so the difference holds only
        // what this one delivery pass brought.
        int before = updates;
        bus->Update();
        return updates - before;
    }
    // Both arguments are captured by reference: a test can flip the value between refreshes and
    // read the number of calls, but the variables must live as long as the node may be refreshed.
    RedDotManager::RedDotCondition Counting(bool& value, int& calls) {
        return [&value, &calls] {
            ++calls;
            return value;
        };
    }
    int updates = 0;
};

TEST_F(RedDotTest, AMarkedLeafLightsItsPathAndTheRefreshAnnouncesItOnce) {
    bool b = true;
    int bCalls = 0;
    // A's own condition is always false, so whenever A is lit the light can only have come from B.
    Dots().AddNode(RedDotManager::NODE_ROOT, A, [] { return false; });
    Dots().AddNode(A, B, Counting(b, bCalls));
    EXPECT_FALSE(Dots().CheckNode(B)) << "values wait for a refresh";

    Dots().DirtyNode(B);
    // B, A and the root all change in this refresh, yet one event is raised for the whole pass and
    // not one per node.
    EXPECT_EQ(Refresh(), 1);
    EXPECT_TRUE(Dots().CheckNode(B));
    EXPECT_TRUE(Dots().CheckNode(A));
    EXPECT_TRUE(Dots().CheckNode(RedDotManager::NODE_ROOT));
    EXPECT_EQ(Refresh(), 0) << "nothing marked: nothing changes, nothing is raised";
    EXPECT_EQ(bCalls, 1);

    b = false;
    Dots().DirtyNode(B);
    EXPECT_EQ(Refresh(), 1);
    EXPECT_FALSE(Dots().CheckNode(B));
    EXPECT_FALSE(Dots().CheckNode(A));
    // Asking for an unknown id is allowed and answers false.
    EXPECT_FALSE(Dots().CheckNode(C)) << "not registered";
}

TEST_F(RedDotTest, ACleanSiblingKeepsLightingTheParentWithoutBeingAsked) {
    bool s1 = true, s2 = false, parent = false;
    int s1Calls = 0, s2Calls = 0, parentCalls = 0;
    Dots().AddNode(RedDotManager::NODE_ROOT, A, Counting(parent, parentCalls));
    Dots().AddNode(A, B, Counting(s1, s1Calls));
    Dots().AddNode(A, C, Counting(s2, s2Calls));
    // Marking a node reaches downward as well: one mark on A makes the refresh ask A, B and C once
    // each.
    Dots().DirtyNode(A);  // the whole subtree
    EXPECT_EQ(Refresh(), 1);
    EXPECT_EQ((std::vector<int>{parentCalls, s1Calls, s2Calls}), (std::vector<int>{1, 1, 1}));

    s1 = false;  // B is not marked: its old value stands
    s2 = true;
    // Marking C also puts A on the dirty path, so A's condition is asked again along with C's,
    // while B's is not: the counts go from 1, 1, 1 to 2, 1, 2.
    Dots().DirtyNode(C);
    EXPECT_EQ(Refresh(), 1);
    EXPECT_EQ((std::vector<int>{parentCalls, s1Calls, s2Calls}), (std::vector<int>{2, 1, 2}));
    EXPECT_TRUE(Dots().CheckNode(B));
    EXPECT_TRUE(Dots().CheckNode(C));
    // C goes dark, but B still holds the true stored by the first refresh, even though s1 is false
    // by now. A combines its own condition with its children's stored values, so it stays lit.
    s2 = false;
    Dots().DirtyNode(C);
    EXPECT_EQ(Refresh(), 1);
    EXPECT_TRUE(Dots().CheckNode(A)) << "the clean sibling still lights the parent";
    EXPECT_EQ(s1Calls, 1);
}

TEST_F(RedDotTest, AMarkStopsAtANodeAlreadyMarkedWhole) {
    Dots().AddNode(RedDotManager::NODE_ROOT, A, nullptr);
    Dots().AddNode(A, B, nullptr);
    Dots().DirtyNode(B);
    // Two flags with different meanings: dirty says the refresh must pass through this node,
    // dirtyRoot says the node was itself marked together with everything below it. Marking B sets
    // only the first on A.
    auto a = Dots().dicNodes.at(A);
    EXPECT_TRUE(a->dirty);
    EXPECT_FALSE(a->dirtyRoot);
    EXPECT_TRUE(Dots().dicNodes.at(B)->bDirtyRoot());
    // Cleared by hand as a probe: if the second mark walked up again, it would set the flag once
    // more.
    a->dirty = false;
    Dots().DirtyNode(B);
    EXPECT_FALSE(a->dirty) << "B was already marked whole: the walk up does not run again";
    EXPECT_EQ(Refresh(), 0) << "no condition: every value stays off";
}

TEST_F(RedDotTest, AChildOfAnUnregisteredParentIsRefusedWithTheParentsKindName) {
    // Neither parent is registered, so both nodes are refused. The log names the first parent by
    // its form type, 508 being FORM_TYPE_MAINVIEW, and the second by its plain number.
    Dots().AddNode(508, A, [] { return true; });
    Dots().AddNode(RedDotManager::NODE_MAIN_MENU, B, [] { return true; });
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error,
                                  "error : Please add node after adding the parent node.FORM_TYPE_MAINVIEW"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "error : Please add node after adding the parent node.10001"), 1u);
    EXPECT_EQ(Dots().dicNodes.count(A) + Dots().dicNodes.count(B), 0u);
    // Marking a refused id does nothing, so callers need not check whether a node was accepted.
    Dots().DirtyNode(A);
    EXPECT_EQ(Refresh(), 0);
    EXPECT_FALSE(Dots().CheckNode(A));
    EXPECT_EQ(Dots().dicNodes.count(RedDotManager::NODE_ROOT), 1u) << "the root is registered by Init";
}

TEST_F(RedDotTest, ClearTurnsEveryNodeOffAndTheNextMarkRecomputesIt) {
    Dots().AddNode(RedDotManager::NODE_ROOT, A, nullptr);
    Dots().AddNode(A, B, [] { return true; });
    Dots().DirtyNode(B);
    Refresh();
    // Clear switches off the stored values but keeps the nodes and their conditions, and it marks
    // nothing. The refresh after it is therefore silent, and a new mark on B is enough to light
    // the path again.
    Dots().Clear();
    EXPECT_FALSE(Dots().CheckNode(A));
    EXPECT_FALSE(Dots().CheckNode(B));
    EXPECT_EQ(Refresh(), 0);
    Dots().DirtyNode(B);
    EXPECT_EQ(Refresh(), 1);
    EXPECT_TRUE(Dots().CheckNode(A));
}

TEST_F(RedDotTest, AReplacedNodesFormerChildrenStayHarmless) {
    Dots().AddNode(RedDotManager::NODE_ROOT, A, nullptr);
    Dots().AddNode(A, B, [] { return true; });
    // Registering A again puts a new node without children in the old one's place. B's condition
    // would be true, but a refresh that starts at the root no longer gets to it.
    Dots().AddNode(RedDotManager::NODE_ROOT, A, nullptr);  // A again: B is no longer below the root
    Dots().DirtyNode(B);
    EXPECT_EQ(Refresh(), 0);
    EXPECT_FALSE(Dots().CheckNode(A));
    // One child, not two: the new A replaced the old one in the root's list and was not added
    // beside it.
    ASSERT_EQ(Dots().root->childs.size(), 1u);
}

TEST_F(RedDotTest, MarkersNamedAfterNodesGetTheirIds) {
    plaf::GameObject* holder = plaf::GameObject::Create("markers");
    auto pairNamed = [&](const char* name) {
        auto pair = std::make_shared<CodeShare::Form::RedDotPair>();
        pair->gbRedDot = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create(name, holder));
        return pair;
    };
    // Eight entries go in and six come out, since the pair without a marker and the null pointer
    // are removed from the list itself. The rest keep their order, and a name that fits nothing
    // leaves its pair with no ids.
    RedDotManager::RedDotPairList list = {pairNamed("FORM_TYPE_LOGIN"), pairNamed("SHOW_RECENT"),
                                          std::make_shared<CodeShare::Form::RedDotPair>(), pairNamed("NODE_MAIN_MENU"),
                                          nullptr, pairNamed("2006"), pairNamed("nothing"), pairNamed("FORM_TYPE_CHAT")};
    // Set before loading, so that the marker's valid name meets ids that already exist; the given
    // 55 wins.
    list.back()->nIds = {55};
    RedDotManager::RDListLoad4Enum(list);
    std::vector<std::vector<uint32_t>> ids;
    for (const auto& p : list) ids.push_back(p->nIds);
    EXPECT_EQ(ids, (std::vector<std::vector<uint32_t>>{{1}, {2421}, {10001}, {2006}, {}, {55}}))
        << "pairs without markers are dropped, pairs with ids keep them";

    // Starts at 7 to show that a failed parse writes 0 and does not leave the caller's old value
    // standing.
    uint32_t en = 7;
    EXPECT_FALSE(RedDotManager::ENTryPrase4Str("-3", en));
    EXPECT_EQ(en, 0u);
    EXPECT_FALSE(RedDotManager::ENTryPrase4Str("form_type_login", en)) << "names are exact";
    EXPECT_TRUE(RedDotManager::ENTryPrase4Str("RD_LIFESKILL_SUB_END", en));
    EXPECT_EQ(en, 11200u);
    EXPECT_TRUE(RedDotManager::ENTryPrase4Str("FORARG_FRIEND_END", en));
    EXPECT_EQ(en, 2424u);

    CodeShare::Form::RedDotPair none, one, two, three;
    one.nIds = {5};
    two.nIds = {3, 9};
    three.nIds = {5, 1, 1};
    // A pair without ids sorts before one that has some. When both have ids only the first is
    // compared: 5 against 3 gives 1, and 5 against 5 gives 0 although the lists differ in length.
    EXPECT_EQ(RedDotManager::RDPairSort4nids(none, two), -2);
    EXPECT_EQ(RedDotManager::RDPairSort4nids(two, none), 2);
    EXPECT_EQ(RedDotManager::RDPairSort4nids(one, two), 1);
    EXPECT_EQ(RedDotManager::RDPairSort4nids(two, one), -1);
    EXPECT_EQ(RedDotManager::RDPairSort4nids(one, three), 0);
}

TEST_F(RedDotTest, MoneyAndLevelChangesMarkTheirLists) {
    std::function<void(uint32_t)> heroHandler;
    const void* heroOwner = nullptr;
    UiHooks::Get().AddHeroAttrHandler = [&](const void* owner, std::function<void(uint32_t)> fn) {
        heroOwner = owner;
        heroHandler = std::move(fn);
    };
    UiHooks::Get().RemoveHeroAttrHandler = [&](const void* owner) {
        // Removal counts only for the owner that registered, so the check near the end proves that
        // the manager passes the same owner both times.
        if (owner == heroOwner) heroHandler = nullptr;
    };
    int resets = 0;
    // The two start-up calls add different amounts, 1 and 10, so the sum of 11 shows that each of
    // them ran once.
    PetPort::Get().PetCultivateRDEbufInit = [&] { ++resets; };
    WelfareVipPort::Get().BenefitRDEbufInit = [&] { resets += 10; };
    bool money = false, level = false;
    Dots().AddNode(RedDotManager::NODE_ROOT, A, [&] { return money; });
    Dots().AddNode(RedDotManager::NODE_ROOT, B, [&] { return level; });
    RedDotManager::dirtyListOfMoney = {A};
    RedDotManager::dirtyListOfLevel = {B};
    Dots().InitMyAttrDataChanged();
    EXPECT_EQ(resets, 11);
    ASSERT_TRUE(heroHandler);

    // The level condition is already true, but property 72 marks neither list, so nothing is asked
    // and the refresh stays silent.
    level = true;
    heroHandler(72);  // silver: not a money mark
    EXPECT_EQ(Refresh(), 0);
    for (uint32_t attr : {69u, 70u, 73u, 76u}) {
        // The value has to flip in every round, because a mark alone raises no event; only a
        // changed result does. B stays dark throughout, as no money property marks it.
        money = !money;
        heroHandler(attr);
        EXPECT_EQ(Refresh(), 1) << attr;
        EXPECT_EQ(Dots().CheckNode(A), money) << attr;
        EXPECT_FALSE(Dots().CheckNode(B));
    }
    heroHandler(4);
    EXPECT_EQ(Refresh(), 1);
    EXPECT_TRUE(Dots().CheckNode(B));
    // Done inside the test because the removal hook works on heroOwner and heroHandler, which are
    // locals and would be gone by the time the fixture's destructor runs.
    RedDotManager::ResetInstance();
    EXPECT_FALSE(heroHandler) << "a destroyed manager leaves the hero";
    UiModule::Uninstall();
}

TEST_F(RedDotTest, TheFrameSlotRefreshesOnlyOnAMap) {
    UiModule::Install();
    ASSERT_TRUE(FrameHooks::Get().RedDotUpdate);
    Dots().AddNode(RedDotManager::NODE_ROOT, A, [] { return true; });
    // Marked only once. The call without a map leaves the mark pending, so the second call can
    // light A without another mark.
    Dots().DirtyNode(A);
    FrameHooks::Get().RedDotUpdate();
    EXPECT_FALSE(Dots().CheckNode(A)) << "no map";
    MapInfo map;
    // An empty map record is enough: the slot's result changes here merely because a map is now
    // reported.
    GameStatePort::Get().CurrentMapInfo = [&map] { return &map; };
    FrameHooks::Get().RedDotUpdate();
    EXPECT_TRUE(Dots().CheckNode(A));
}

} // namespace
} // namespace uitest
