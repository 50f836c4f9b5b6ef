// The hosting request builders. A `Reply` callback runs once on the main thread with err 0
// and the reply, or with the error (1 time-out, 2 disconnected); the shop purchase's runs on
// result 0 only. Without a session nothing is sent and nothing runs.
#pragma once

#include <cstdint>
#include <functional>

class NetBuffer;

namespace HostingRequests {

using Reply = std::function<void(NetBuffer& reply, int32_t err, bool eof)>;

// false when there is no session (nothing is sent).
bool SendGetHostingTimeInfo(Reply cb);    // 576
void SendHostingOnlineStart(Reply cb);    // 578
void SendHostingOnlineStop();             // 579, one-way
void SendHostingOfflineReward(Reply cb);  // 583
// 292 {u32 goods id, u32 count} with the result check: `onBought` runs only on result 0.
void SendBuyFixedShopItem(uint32_t goodsId, uint32_t count, std::function<void()> onBought);

} // namespace HostingRequests
