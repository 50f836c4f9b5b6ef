// The senders of the hero's attribute requests (AttributeMessages.h) and the replies that
// write the hero. Each does nothing without a game session.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class NetBuffer;
namespace CodeShare {
class UIGameItemData;
}

namespace AttributeRequests {

using ReplyCallback = std::function<void(NetBuffer& reply, int32_t err, bool eof)>;

// 429: the points spent; the reply sets Hero::m_UsedPotenial (their sum) and
// Hero::m_lastPotenial (both totals less that sum), then raises RefreshPotenialPoint. A failed
// request changes nothing.
void SendGetUsedPotenial();
// 428: the amounts of the potential types 1 to 5 (element type - 1); zero amounts are left out.
void SendAddPotenial(const std::array<uint32_t, 5>& value, ReplyCallback onReceive);
// The reply of every distribution: on result 0 ATT_REFRSH, then 429 and 323; else nothing.
void OnAddPotenialReply(NetBuffer& reply, int32_t err);
// 674: the diamond mode and the chosen optional items (type and demanded count each).
void SendReBorn(bool isGem, const std::vector<std::shared_ptr<CodeShare::UIGameItemData>>& itemDatas,
                ReplyCallback onReceive);

} // namespace AttributeRequests
