#include "net/GameSession.h"
#include "net/ItemMessages.h"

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
