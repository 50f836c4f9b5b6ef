/*
 * Checks the cached team requests and invitations against a fake clock, then the page arithmetic
 * of the server list. Raised events wait in the bus until Update() runs, so a test first acts on
 * the cache and then calls Deliver() to count what that step raised.
 */
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "data/ServerDataCache.h"
#include "platform/Clock.h"

namespace {

struct Events {
    MPEventManager bus;
    int updates = 0;
    Events() {
        // The handler captures this and is registered under the same pointer, which the destructor
        // uses to remove it before the counter goes away.
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::TEAM_JOIN_REQUEST_UPDATE) ++updates;
        });
    }
    ~Events() { bus.RemoveAllMPEventHandlerOfObj(this); }
    int Deliver() {
        // Reset first, so the result counts this delivery alone and not earlier ones.
        updates = 0;
        bus.Update();
        return updates;
    }
};

ObjGUID Guid(uint32_t uid) { return ObjGUID::MakeGuid(1, 10, uid); }

} // namespace

TEST(ServerDataCache, JoinRequestsExpireAfterThirtySecondsOfRealTime) {
    plaf::FakeClockScope clock(1000.0);
    Events events;
    ServerDataCache cache;
    // At clock 1000 the ages are 31, 29 and 30 seconds. Only 29 survives, so an age equal to the
    // limit is already expired.
    cache._teamRequestJoinInfoDic[Guid(1)].lastTime = 1000.0f - 31;
    cache._teamRequestJoinInfoDic[Guid(2)].lastTime = 1000.0f - 29;
    cache._teamRequestJoinInfoDic[Guid(3)].lastTime = 1000.0f - 30;  // exactly the expiry time
    cache.RefreshTeamJoinRequests();
    EXPECT_EQ(cache._teamRequestJoinInfoDic.size(), 1u);
    EXPECT_TRUE(cache._teamRequestJoinInfoDic.count(Guid(2)));
    EXPECT_EQ(events.Deliver(), 1);
    cache.RefreshTeamJoinRequests();  // nothing to remove: raised all the same
    EXPECT_EQ(events.Deliver(), 1);

    // Unlike the refresh, removing an unknown requester raises no event.
    cache.RemoveTeamJoinQuestByRequesterId(Guid(9));
    EXPECT_EQ(events.Deliver(), 0);
    cache.RemoveTeamJoinQuestByRequesterId(Guid(2));
    EXPECT_TRUE(cache._teamRequestJoinInfoDic.empty());
    EXPECT_EQ(events.Deliver(), 1);
}

TEST(ServerDataCache, ApplicationsAndInvitations) {
    plaf::FakeClockScope clock(500.0);
    ServerDataCache cache;
    // The stored values are end times: at clock 500 the records ending at 510 and 500 hold, 499
    // has passed, and an absent team is not valid.
    cache._applyedTeamDic[1] = 510.0f;
    cache._applyedTeamDic[2] = 500.0f;
    cache._applyedTeamDic[3] = 499.0f;
    EXPECT_TRUE(cache.ApplyedTeamRecordValid(1));
    EXPECT_TRUE(cache.ApplyedTeamRecordValid(2));
    EXPECT_FALSE(cache.ApplyedTeamRecordValid(3));
    EXPECT_FALSE(cache.ApplyedTeamRecordValid(4));

    // Indexing alone creates the entry. One removal must clear Guid(1) from both maps and leave
    // the other member's invitation.
    cache.friend_teamInvitation[Guid(1)];
    cache.gang_teamInvitation[Guid(1)];
    cache.local_teamInvitation[Guid(2)];
    cache.RemoveInvitationMemberInfo(Guid(1));
    EXPECT_TRUE(cache.friend_teamInvitation.empty());
    EXPECT_TRUE(cache.gang_teamInvitation.empty());
    EXPECT_EQ(cache.local_teamInvitation.size(), 1u);
}

TEST(ServerListConfig, PagesFollowTheCountsAndIgnoreEqualWrites) {
    ServerListConfig list;
    // Ten servers to a page, rounded up: 25 gives 3, 20 gives exactly 2, and 0 gives no page.
    const std::pair<uint32_t, int32_t> pages[] = {{25, 3}, {20, 2}, {1, 1}, {0, 0}, {10, 1}};
    for (auto [total, expected] : pages) {
        list.TotalServerNum(total);
        EXPECT_EQ(list.pageSize, expected) << total;
        EXPECT_EQ(list.TotalServerNum(), total);
    }
    // The login page counts from zero, as (gs - 1) / 10: 10 is still page 0 and 11 starts page 1.
    // With the largest uint32, adding before dividing would wrap around.
    const std::pair<uint32_t, int32_t> login[] = {{10, 0}, {11, 1}, {20, 1}, {21, 2}, {1, 0}, {4294967295u, 429496729}};
    for (auto [gs, page] : login) {
        list.LastLoginGs(gs);
        EXPECT_EQ(list.loginPage, page) << gs;
    }
    list.LastLoginGs(11);
    list.loginPage = -5;  // an equal write must not recompute it
    list.LastLoginGs(11);
    EXPECT_EQ(list.loginPage, -5);
    list.pageSize = -5;
    list.TotalServerNum(10);  // the last value written above
    EXPECT_EQ(list.pageSize, -5);
    EXPECT_EQ(ServerListConfig::SERVER_PAGE_NUM, 10);
}
