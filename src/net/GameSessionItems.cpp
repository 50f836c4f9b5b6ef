#include <cmath>
#include <limits>
#include <string>

#include "app/AppUiHooks.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "net/GameSession.h"
#include "net/GameSessionHooks.h"
#include "net/ItemMessages.h"
#include "net/MapEntryMessages.h"
#include "net/RequestMessages.h"

namespace gamesessionitems {

// UI text `FixItemView_Success`.
constexpr uint32_t kFixSuccessText = 14508;

// A repair's reply whose result is 0.
void OnFixed(NetBuffer&, bool) { RunHook(AppUiHooks::Get().ShowBubblingPrompt, TextHooks::ClientText(kFixSuccessText)); }

// A value the server sent as a double, as the item's whole number keeps it: truncated, and
// held to 0 .. the largest u32 (a value out of range or not a number is the server's error).
double ItemValueOf(double value) {
    if (!(value > 0)) return 0;
    return std::trunc(std::min(value, static_cast<double>(std::numeric_limits<uint32_t>::max())));
}

} // namespace gamesessionitems

void GameSession::SendUseItem(uint32_t slot, uint32_t num, const std::string& udata) {
    CMsgUseItem request;
    request.slot = slot;
    request.count = num;
    if (!udata.empty()) request.udata = udata;
    SendMessage(request);
}

void GameSession::SendMeltItem(const std::map<uint32_t, uint32_t>& slotCounts) {
    CMsgItemMelting request;
    for (const auto& [slot, count] : slotCounts) {
        CMsgItemMelting::Entry entry;
        entry.slot = slot;
        entry.count = count;
        request.entries.push_back(entry);
    }
    SendMessage(request);
}

void GameSession::SendResolveItem(uint32_t slotType, uint32_t slot) {
    CMsgEquipDecompose request;
    request.slotType = slotType;
    request.slot = slot;
    SendMessage(request);
}

void GameSession::SendArrangeItems(int32_t type) {
    CMsgArrangeItems request;
    request.type = type;
    SendMessage(request);
}

void GameSession::SendSwapItem(int32_t type, uint32_t slot, int32_t tgtType, uint32_t tgtSlot) {
    CMsgSwapItem request;
    request.type = type;
    request.slot = slot;
    request.tgtType = tgtType;
    request.tgtSlot = tgtSlot;
    SendMessage(request);
}

void GameSession::SendSplitItem(int32_t type, uint32_t slot, uint32_t num) {
    CMsgSplitItem request;
    request.type = type;
    request.slot = slot;
    request.num = num;
    SendMessage(request);
}

void GameSession::SendEquipItem(uint32_t slot, uint32_t tgtSlot) {
    CMsgEquipItem request;
    request.slot = slot;
    request.tgtSlot = tgtSlot;
    SendMessage(request);
}

void GameSession::SendUnequipItem(uint32_t slot, uint32_t tgtSlot) {
    CMsgUnequipItem request;
    request.slot = slot;
    request.tgtSlot = tgtSlot;
    SendMessage(request);
}

void GameSession::SendFixSingleItem(uint32_t slotType, uint32_t slot, ObjGUID npc) {
    CMsgFixItem request;
    request.slotType = slotType;
    request.slot = slot;
    request.npc = npc;
    AsyncRPCInvokeAndCheck(PackMessage(request), &gamesessionitems::OnFixed);
}

void GameSession::SendFixAllItem(ObjGUID npc) {
    CMsgFixAllItem request;
    request.npc = npc;
    AsyncRPCInvokeAndCheck(PackMessage(request), &gamesessionitems::OnFixed);
}

void GameSession::SendDiscardItem(int8_t type, uint32_t slot) {
    CMsgItemDiscard request;
    request.type = type;
    request.slot = slot;
    SendMessage(request);
}

void GameSession::SendGetEquipRichOrUseNum(int32_t type, uint32_t slotType, uint32_t itemSlot,
                                           std::function<void()> continuation) {
    CMsgItemDelayProperty request;
    request.slotType = static_cast<uint8_t>(slotType);
    request.itemId = itemSlot;
    request.queryKind = static_cast<uint8_t>(type);
    auto onReply = [type, slotType, itemSlot, continuation = std::move(continuation)](NetBuffer& body, bool) {
        if (type == CMsgItemDelayProperty::kQueryRich || type == CMsgItemDelayProperty::kQueryNextLevelRich) {
            const double value = gamesessionitems::ItemValueOf(body.Read<double>());
            RunHook(GameSessionHooks::Get().StoreItemRichValue, slotType, itemSlot, type, value);
        } else if (type == CMsgItemDelayProperty::kQueryUseNum) {
            body.Read<uint32_t>();  // the use count is not kept
        }
        if (continuation) continuation();
    };
    AsyncRPCInvoke(PackMessage(request), std::function<void(NetBuffer&, bool)>(std::move(onReply)));
}

void GameSession::SendSaveOrGetMoney(int32_t MoneyType, uint64_t value, bool isToBank,
                                     std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReply) {
    CMsgBankCurrency request;
    request.moneyType = MoneyType;
    request.value = value;
    request.isToBank = isToBank;
    AsyncRPCInvoke(PackMessage(request), std::move(onReply));
}

void GameSession::SendRedFortressJoin() { SendMessage(CMsgRedFortressJoin{}); }

void GameSession::SendQuickUseSave(std::span<const int32_t> slots) {
    CMsgSaveClientData request;
    request.key = 0;
    std::string text;
    for (int32_t slot : slots) text += std::to_string(slot) + ",";
    request.data = std::move(text);
    SendMessage(request);
}
