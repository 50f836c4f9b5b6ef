#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/MPEventManager.h"
#include "platform/Log.h"

namespace {

// Records what one subscriber saw, as "type" or "type/uid".
struct Recorder {
    std::vector<std::string> seen;
    MPEventManager::Handler Handler() {
        return [this](const MPEventArgs& e) {
            std::string text = std::to_string(static_cast<int>(e.Type));
            if (e.UID != 0) text += "/" + std::to_string(e.UID);
            seen.push_back(text);
        };
    }
};

using Seen = std::vector<std::string>;

class EventBusTest : public ::testing::Test {
protected:
    MPEventManager bus;
    Recorder rec;
    void Subscribe() { bus.AddEventHandlerOfObj(&rec, rec.Handler()); }
};

TEST(EventBusInstance, NewestManagerIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(MPEventManager::Instance(), nullptr);
    {
        MPEventManager first;
        EXPECT_EQ(MPEventManager::Instance(), &first);
        {
            MPEventManager second;
            EXPECT_EQ(MPEventManager::Instance(), &second);
        }
        EXPECT_EQ(MPEventManager::Instance(), nullptr);
    }
    EXPECT_EQ(MPEventManager::Instance(), nullptr);
}

TEST_F(EventBusTest, TypeOnlyEventsMergeUntilTheNextPassButFullEventsDoNot) {
    Subscribe();
    bus.AddNewEvent(MPETypes::RES_UPDATE);
    bus.AddNewEvent(MPETypes::RES_UPDATE);
    bus.AddNewEvent(MPETypes::RED_DOT_UPDATE);
    bus.AddNewEvent(MPEventArgs(MPETypes::RES_UPDATE, 7));
    bus.AddNewEvent(MPEventArgs(MPETypes::RES_UPDATE, 7));
    bus.AddNewEvent(MPETypes::RES_UPDATE, 8, {});
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"329", "662", "329/7", "329/7", "329/8"}));

    rec.seen.clear();
    bus.AddNewEvent(MPETypes::RES_UPDATE);  // a new pass may carry it again
    bus.Update();
    EXPECT_EQ(rec.seen, Seen{"329"});
}

TEST_F(EventBusTest, PassDeliversThreadSafeQueueThenMainQueueThenActions) {
    Subscribe();
    bus.AddNewEvent([&] { rec.seen.push_back("action"); });
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.AddNewEventSafe(MPEventArgs(MPETypes::ITEM_REMOVE));
    bus.AddNewEvent(MPEventArgs(MPETypes::ITEM_UPDATE));
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"131", "130", "134", "action"}));
}

TEST_F(EventBusTest, ParamsAndUidReachTheHandlerWithThePostersTypes) {
    uint64_t uid = 0;
    uint32_t mapId = 0;
    bool shown = false;
    bus.AddEventHandlerOfObj(&rec, [&](const MPEventArgs& e) {
        uid = e.UID;
        mapId = e.Param<uint32_t>(0);
        shown = e.Param<bool>(1);
        EXPECT_THROW(e.Param<int32_t>(0), std::bad_any_cast);
        EXPECT_THROW(e.Param<bool>(2), std::out_of_range);
    });
    bus.AddNewEvent(MPETypes::LOAD_SCENE_COMPLETE, 0x0001000A00000005ull, {uint32_t{42}, true});
    bus.Update();
    EXPECT_EQ(uid, 0x0001000A00000005ull);
    EXPECT_EQ(mapId, 42u);
    EXPECT_TRUE(shown);
}

TEST_F(EventBusTest, AtMostOneHandlerPerOwner) {
    Recorder other;
    bus.AddEventHandlerOfObj(&rec, rec.Handler());
    bus.AddEventHandlerOfObj(&rec, other.Handler());  // same owner: ignored
    EXPECT_TRUE(bus.HasHandlerOfObj(&rec));
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.Update();
    EXPECT_EQ(rec.seen, Seen{"130"});
    EXPECT_TRUE(other.seen.empty());

    bus.RemoveAllMPEventHandlerOfObj(&rec);
    bus.RemoveAllMPEventHandlerOfObj(&rec);  // nothing left: no effect
    EXPECT_FALSE(bus.HasHandlerOfObj(&rec));
    bus.AddEventHandlerOfObj(&rec, other.Handler());
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.Update();
    EXPECT_EQ(rec.seen, Seen{"130"});
    EXPECT_EQ(other.seen, Seen{"130"});
}

TEST_F(EventBusTest, WhatAPassRaisesGoesOutInTheNextPass) {
    int actionRuns = 0;
    bus.AddEventHandlerOfObj(&rec, [&](const MPEventArgs& e) {
        rec.seen.push_back(std::to_string(static_cast<int>(e.Type)));
        if (e.Type == MPETypes::ITEM_ADD) {
            bus.AddNewEvent(MPETypes::ITEM_ADD);  // same type as the one delivered
            bus.AddNewEvent(MPETypes::ITEM_ADD);  // merged with the line above
            bus.AddNewEvent(MPEventArgs(MPETypes::ITEM_UPDATE));
            bus.AddNewEvent([&] { actionRuns += 10; });
        }
    });
    bus.AddNewEvent([&] {
        ++actionRuns;
        bus.AddNewEvent([&] { ++actionRuns; });
    });
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.Update();
    EXPECT_EQ(rec.seen, Seen{"130"});
    EXPECT_EQ(actionRuns, 1);

    rec.seen.clear();
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"130", "134"}));
    EXPECT_EQ(actionRuns, 12);
}

TEST_F(EventBusTest, ActionsRunEvenWithoutSubscribersWhileEventsAreDropped) {
    int runs = 0;
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.AddNewEvent([&] { ++runs; });
    bus.Update();
    EXPECT_EQ(runs, 1);

    Subscribe();
    bus.Update();
    EXPECT_TRUE(rec.seen.empty());  // the event of the earlier pass is gone
    EXPECT_EQ(runs, 1);
}

TEST_F(EventBusTest, SubscriptionChangesDuringDeliveryAreSafe) {
    Recorder removed, late, self;
    int a = 0, b = 0, c = 0, d = 0;  // owners
    bus.AddEventHandlerOfObj(&a, [&](const MPEventArgs& e) {
        rec.seen.push_back("a" + std::to_string(static_cast<int>(e.Type)));
        if (e.Type == MPETypes::ITEM_ADD) {
            bus.RemoveAllMPEventHandlerOfObj(&b);
            bus.AddEventHandlerOfObj(&d, late.Handler());
        }
    });
    bus.AddEventHandlerOfObj(&b, removed.Handler());
    bus.AddEventHandlerOfObj(&c, [&](const MPEventArgs& e) {
        self.seen.push_back(std::to_string(static_cast<int>(e.Type)));
        bus.RemoveAllMPEventHandlerOfObj(&c);  // removes itself while called
    });
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.AddNewEvent(MPETypes::ITEM_REMOVE);
    bus.Update();

    EXPECT_EQ(rec.seen, (Seen{"a130", "a131"}));
    EXPECT_TRUE(removed.seen.empty());      // removed before its turn
    EXPECT_EQ(self.seen, Seen{"130"});      // nothing after removing itself
    EXPECT_EQ(late.seen, Seen{"131"});      // added during 130: gets the next event
}

TEST_F(EventBusTest, ThrowingHandlerOrActionIsLoggedAndThePassGoesOn) {
    plaf::LogCapture log;
    int x = 0;
    bus.AddEventHandlerOfObj(&x, [](const MPEventArgs& e) {
        if (e.Type == MPETypes::ITEM_ADD) throw std::runtime_error("bad item");
    });
    Subscribe();
    bus.AddNewEvent([] { throw std::runtime_error("bad action"); });
    bus.AddNewEvent([&] { rec.seen.push_back("action"); });
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.AddNewEvent(MPETypes::ITEM_REMOVE);
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"130", "131", "action"}));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "event[130] exception occurred, bad item"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "bad action"), 1u);
}

TEST_F(EventBusTest, EventsFromOtherThreadsAreDeliveredOnTheMainThread) {
    std::vector<std::thread::id> threads;
    bus.AddEventHandlerOfObj(&rec, [&](const MPEventArgs&) { threads.push_back(std::this_thread::get_id()); });
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < 250; ++i) bus.AddNewEventSafe(MPEventArgs(MPETypes::OnNetDamage));
        });
    }
    for (auto& p : posters) p.join();
    bus.Update();
    ASSERT_EQ(threads.size(), 1000u);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// Subscribers of one kind, "K<owner>", and of every kind, "A<owner>", record "<who>:<type>".
class KindSubscriptionTest : public EventBusTest {
protected:
    int owners[8] = {};
    void Kind(int owner, MPETypes type, std::function<void(const MPEventArgs&)> extra = {}) {
        bus.AddEventHandlerOfObj(&owners[owner], type, Note("K" + std::to_string(owner), std::move(extra)));
    }
    void All(int owner, std::function<void(const MPEventArgs&)> extra = {}) {
        bus.AddEventHandlerOfObj(&owners[owner], Note("A" + std::to_string(owner), std::move(extra)));
    }
    MPEventManager::Handler Note(std::string who, std::function<void(const MPEventArgs&)> extra) {
        return [this, who, extra](const MPEventArgs& e) {
            rec.seen.push_back(who + ":" + std::to_string(static_cast<int>(e.Type)));
            if (extra) extra(e);
        };
    }
};

TEST_F(KindSubscriptionTest, AnEventReachesItsKindAndEveryKindInSubscriptionOrder) {
    Kind(0, MPETypes::ITEM_ADD);
    All(1);
    Kind(2, MPETypes::ITEM_REMOVE);
    Kind(3, MPETypes::ITEM_ADD);
    Kind(3, MPETypes::ITEM_REMOVE);  // one owner, two kinds
    Kind(3, MPETypes::ITEM_ADD, [](const MPEventArgs&) { ADD_FAILURE() << "second handler of a kind"; });
    bus.AddNewEvent(MPETypes::ITEM_ADD);
    bus.AddNewEvent(MPETypes::ITEM_UPDATE);
    bus.AddNewEvent(MPETypes::ITEM_REMOVE);
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"K0:130", "A1:130", "K3:130", "A1:134", "A1:131", "K2:131", "K3:131"}));

    rec.seen.clear();
    bus.RemoveAllMPEventHandlerOfObj(&owners[3]);
    EXPECT_FALSE(bus.HasHandlerOfObj(&owners[3]));
    EXPECT_TRUE(bus.HasHandlerOfObj(&owners[2]));
    bus.AddNewEvent(MPETypes::ITEM_REMOVE);
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"A1:131", "K2:131"}));
}

TEST_F(KindSubscriptionTest, SubscriptionChangesDuringDeliveryAreSafe) {
    Kind(0, MPETypes::ITEM_ADD, [&](const MPEventArgs&) {
        bus.RemoveAllMPEventHandlerOfObj(&owners[1]);  // not reached yet: gets nothing
        Kind(4, MPETypes::ITEM_ADD);                    // gets the next ITEM_ADD
        All(5);                                         // gets the next event
        bus.RemoveAllMPEventHandlerOfObj(&owners[0]);  // itself: nothing more
    });
    Kind(1, MPETypes::ITEM_ADD);
    All(2);
    Kind(3, MPETypes::ITEM_ADD, [&](const MPEventArgs&) {
        bus.RemoveAllMPEventHandlerOfObj(&owners[3]);
        Kind(3, MPETypes::ITEM_ADD);  // again, at the end of the order
    });
    bus.AddNewEvent(MPEventArgs(MPETypes::ITEM_ADD, 1));
    bus.AddNewEvent(MPEventArgs(MPETypes::ITEM_REMOVE, 2));
    bus.AddNewEvent(MPEventArgs(MPETypes::ITEM_ADD, 3));
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"K0:130", "A2:130", "K3:130", "A2:131", "A5:131", "A2:130", "K4:130", "A5:130",
                              "K3:130"}));
}

struct LeaderChanged {
    static constexpr MPETypes kType = MPETypes::TEAM_CHANGE_LEADER;
    uint64_t leader = 0;
    std::string name;
};
struct LeaderChangedToo {
    static constexpr MPETypes kType = MPETypes::TEAM_CHANGE_LEADER;
    int value = 0;
};
struct TeamDisbanded {
    static constexpr MPETypes kType = MPETypes::TEAM_DISBAND;
};

TEST_F(EventBusTest, TypedPayloadRoundTripsAndAWrongReadIsRefused) {
    plaf::LogCapture log;
    std::vector<std::string> names;
    bus.AddEventHandlerOfObj(&rec, MPETypes::TEAM_CHANGE_LEADER, [&](const MPEventArgs& e) {
        const auto& payload = e.Payload<LeaderChanged>();
        names.push_back(payload.name + "/" + std::to_string(payload.leader) + "/" + std::to_string(e.UID));
        EXPECT_THROW(e.Payload<TeamDisbanded>(), std::logic_error);     // another kind
        EXPECT_THROW(e.Payload<LeaderChangedToo>(), std::logic_error);  // same kind, another type
        EXPECT_TRUE(e.m_Params.empty());
    });
    int x = 0;
    bus.AddEventHandlerOfObj(&x, MPETypes::TEAM_DISBAND, [](const MPEventArgs& e) { e.Payload<TeamDisbanded>(); });
    bus.AddNewEvent(MPEventArgs(LeaderChanged{42, "Lan"}, 7));
    bus.AddNewEvent(MPEventArgs(MPETypes::TEAM_DISBAND));  // posted without its payload
    bus.Update();
    EXPECT_EQ(names, Seen{"Lan/42/7"});
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "event[883] exception occurred"), 1u);
}

#ifdef NDEBUG
TEST_F(EventBusTest, ReleaseRoutesMainThreadPostsFromOtherThreadsThroughTheSafeQueue) {
    Subscribe();
    int runs = 0;
    std::thread([&] {
        bus.AddNewEvent(MPETypes::ITEM_ADD);
        bus.AddNewEvent(MPETypes::ITEM_ADD);  // not merged off the main thread
        bus.AddNewEvent(MPETypes::ITEM_UPDATE, 5, {});
        bus.AddNewEvent([&] { ++runs; });
    }).join();
    bus.AddNewEvent(MPETypes::ITEM_REMOVE);
    bus.Update();
    EXPECT_EQ(rec.seen, (Seen{"130", "130", "134/5", "131"}));
    EXPECT_EQ(runs, 1);
}
#else
TEST_F(EventBusTest, DebugAssertsOnMainThreadPostsFromOtherThreads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([&] { bus.AddNewEvent(MPETypes::ITEM_ADD); }).join(), "main thread");
}
#endif

} // namespace
