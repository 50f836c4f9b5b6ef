/*
 * Turns the item actions of the bag, the equipment and the bank into messages for the server. Most
 * are sent one-way through SendMessage, and no item is changed here when they leave. The repairs,
 * the property query and the bank transfer wait for a reply instead. A successful repair shows a
 * prompt, a queried value is brought into range and stored through GameSessionHooks before the
 * caller's continuation runs, and the bank's reply goes to the caller unread.
 */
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
    // Written as a negation so that NaN, which fails every comparison, also gives 0; value <= 0
    // would let it through. Examples: -3 gives 0, 12.9 gives 12, and 5e9 gives 4294967295, which a
    // double holds exactly.
    if (!(value > 0)) return 0;
    return std::trunc(std::min(value, static_cast<double>(std::numeric_limits<uint32_t>::max())));
}

} // namespace gamesessionitems

void GameSession::SendUseItem(uint32_t slot, uint32_t num, const std::string& udata) {
    CMsgUseItem request;
    request.slot = slot;
    request.count = num;
    // An empty udata leaves the field as the message's constructor set it, instead of assigning an
    // empty string.
    if (!udata.empty()) request.udata = udata;
    SendMessage(request);
}

void GameSession::SendMeltItem(const std::map<uint32_t, uint32_t>& slotCounts) {
    CMsgItemMelting request;
    // The map gives unique slots in ascending order, so {7: 2, 3: 1} goes out as (3, 1), (7, 2).
    for (const auto& [slot, count] : slotCounts) {
        CMsgItemMelting::Entry entry;
        entry.slot = slot;
        entry.count = count;
        request.entries.push_back(entry);
    }
    SendMessage(request);
}

void GameSession::SendResolveItem(uint32_t slotType, uint32_t slot) {
    SendMessage(netmsg::Make<CMsgEquipDecompose>(slotType, slot));
}

void GameSession::SendArrangeItems(int32_t type) {
    SendMessage(netmsg::Make<CMsgArrangeItems>(type));
}

void GameSession::SendSwapItem(int32_t type, uint32_t slot, int32_t tgtType, uint32_t tgtSlot) {
    SendMessage(netmsg::Make<CMsgSwapItem>(type, slot, tgtType, tgtSlot));
}

void GameSession::SendSplitItem(int32_t type, uint32_t slot, uint32_t num) {
    SendMessage(netmsg::Make<CMsgSplitItem>(type, slot, num));
}

void GameSession::SendEquipItem(uint32_t slot, uint32_t tgtSlot) {
    SendMessage(netmsg::Make<CMsgEquipItem>(slot, tgtSlot));
}

void GameSession::SendUnequipItem(uint32_t slot, uint32_t tgtSlot) {
    SendMessage(netmsg::Make<CMsgUnequipItem>(slot, tgtSlot));
}

void GameSession::SendFixSingleItem(uint32_t slotType, uint32_t slot, ObjGUID npc) {
    AsyncRPCInvokeAndCheck(PackMessage(netmsg::Make<CMsgFixItem>(slotType, slot, npc)), &gamesessionitems::OnFixed);
}

void GameSession::SendFixAllItem(ObjGUID npc) {
    AsyncRPCInvokeAndCheck(PackMessage(netmsg::Make<CMsgFixAllItem>(npc)), &gamesessionitems::OnFixed);
}

void GameSession::SendDiscardItem(int8_t type, uint32_t slot) {
    SendMessage(netmsg::Make<CMsgItemDiscard>(type, slot));
}

void GameSession::SendGetEquipRichOrUseNum(int32_t type, uint32_t slotType, uint32_t itemSlot,
                                           std::function<void()> continuation) {
    // The reply does not say which item or query it belongs to, so the lambda keeps all three
    // values. The continuation runs last, when a queried value has already been handed to the
    // store slot, and it runs for the use count and for other types too.
    auto onReply = [type, slotType, itemSlot, continuation = std::move(continuation)](NetBuffer& body, bool) {
        if (type == CMsgItemDelayProperty::kQueryRich || type == CMsgItemDelayProperty::kQueryNextLevelRich) {
            const double value = gamesessionitems::ItemValueOf(body.Read<double>());
            RunHook(GameSessionHooks::Get().StoreItemRichValue, slotType, itemSlot, type, value);
        } else if (type == CMsgItemDelayProperty::kQueryUseNum) {
            body.Read<uint32_t>();  // the use count is not kept
        }
        if (continuation) continuation();
    };
    // The message carries slotType and type as single bytes, while the lambda above keeps them at
    // full width for the slot.
    const auto request =
        netmsg::Make<CMsgItemDelayProperty>(static_cast<uint8_t>(slotType), itemSlot, static_cast<uint8_t>(type));
    // Naming the std::function type settles which AsyncRPCInvoke overload is meant: the one whose
    // callback has no err.
    AsyncRPCInvoke(PackMessage(request), std::function<void(NetBuffer&, bool)>(std::move(onReply)));
}

// One message serves both directions, told apart by isToBank. onReply receives err beside the body
// and must look at it before it reads.
void GameSession::SendSaveOrGetMoney(int32_t MoneyType, uint64_t value, bool isToBank,
                                     std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReply) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgBankCurrency>(MoneyType, value, isToBank)), std::move(onReply));
}

void GameSession::SendRedFortressJoin() { SendMessage(CMsgRedFortressJoin{}); }

void GameSession::SendQuickUseSave(std::span<const int32_t> slots) {
    CMsgSaveClientData request;
    request.key = 0;
    std::string text;
    // A comma follows every number, the last one included: slots 3, -1, 7 become "3,-1,7,". No
    // slots give an empty text, which is still sent.
    for (int32_t slot : slots) text += std::to_string(slot) + ",";
    request.data = std::move(text);
    SendMessage(request);
}
