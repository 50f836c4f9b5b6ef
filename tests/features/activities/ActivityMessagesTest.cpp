// The declared activity requests and the service counter record round-trip and refuse their
// truncations; the record raises its event only when asked and resets to zero.
#include <gtest/gtest.h>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "features/activities/ActivityMessages.h"
#include "net/DeclaredMessageTest.h"
#include "net/MessageSamples.h"

namespace activitymessagestest {
DECLARED_MESSAGE_TESTS(Activity, ActivityMessageTypes)
} // namespace activitymessagestest

TEST(ActivityMessageLayout, TheServiceRecordIsTwentyEightBytes) {
    NetBuffer buffer;
    nettest::Sample<VipServiceInfo>().Write(buffer);
    EXPECT_EQ(buffer.ReadableBytes().size(), VipServiceInfo::kSize);
}

TEST(ActivityMessageLayout, TheServiceRecordRaisesItsEventOnlyWhenAskedAndResets) {
    MPEventManager bus;
    int raised = 0;
    bus.AddEventHandlerOfObj(&raised, MPETypes::RefreshActivityData, [&](const MPEventArgs&) { ++raised; });
    NetBuffer buffer;
    const VipServiceInfo sample = nettest::Sample<VipServiceInfo>();
    sample.Write(buffer);
    sample.Write(buffer);
    VipServiceInfo info;
    info.LoadInfo(buffer);
    bus.Update();
    EXPECT_EQ(raised, 0);
    info.LoadInfo(buffer, true);
    bus.Update();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(info, sample);
    info.Reset();
    EXPECT_EQ(info, VipServiceInfo{});
}
