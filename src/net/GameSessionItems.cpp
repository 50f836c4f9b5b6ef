#include <string>

#include "net/GameSession.h"
#include "net/ItemMessages.h"
#include "net/MapEntryMessages.h"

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

void GameSession::SendQuickUseSave(std::span<const int32_t> slots) {
    CMsgSaveClientData request;
    request.key = 0;
    std::string text;
    for (int32_t slot : slots) text += std::to_string(slot) + ",";
    request.data = std::move(text);
    SendMessage(request);
}
