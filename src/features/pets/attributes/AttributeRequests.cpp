/*
 * Packs the hero's attribute requests and sends them through the game session. The query of spent
 * points handles its own reply and writes the hero, while distribution and rebirth hand theirs to
 * the caller's callback. A successful distribution reply leads back into that query, so the hero's
 * point totals come from the server's answer, not from local arithmetic on the amounts sent.
 */
#include "features/pets/attributes/AttributeRequests.h"

#include <string>

#include "app/MPEventManager.h"
#include "app/MPETypes.h"
#include "buffer/NetBuffer.h"
#include "features/pets/attributes/AttributeMessages.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "ui/UIGameItemData.h"
#include "world/Hero.h"

namespace AttributeRequests {

void SendGetUsedPotenial() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->AsyncRPCInvoke<PotentialPointUsedReply>(
        GameSession::PackMessage(CMsgPotentialPointUsed{}), [](const PotentialPointUsedReply& reply, bool) {
            const uint32_t used = reply.spent0 + reply.spent1 + reply.spent2 + reply.spent3 + reply.spent4 + reply.spent5;
            Hero& hero = Hero::Instance();
            hero.m_UsedPotenial = used;
            // Totals of 30 and 12 with 25 spent leave 17. Both fields are written before the event
            // is raised, so its handlers read the new values.
            hero.m_lastPotenial = reply.firstTotal + reply.secondTotal - used;
            if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshPotenialPoint);
        });
}

void SendAddPotenial(const std::array<uint32_t, 5>& value, ReplyCallback onReceive) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgDistributePotential request;
    // The amounts 0, 5, 0, 0, 2 become the entries (2, 5) and (5, 2).
    for (size_t i = 0; i < value.size(); ++i)
        if (value[i] != 0) request.entries.push_back({{}, static_cast<uint8_t>(i + 1), value[i]});
    session->AsyncRPCInvoke(GameSession::PackMessage(request), std::move(onReceive));
}

void OnAddPotenialReply(NetBuffer& reply, int32_t err) {
    if (err != 0) return;
    DistributePotentialReply body;
    // An unreadable body is logged and dropped, with no event and no follow-up request.
    try {
        body.Read(reply);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("potential distribution reply: ") + e.what());
        return;
    }
    if (body.result != 0) return;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::ATT_REFRSH);
    SendGetUsedPotenial();
    if (GameSession* session = GameSession::Instance()) session->SendGetHeroAttributes();
}

void SendReBorn(bool isGem, const std::vector<std::shared_ptr<CodeShare::UIGameItemData>>& itemDatas, ReplyCallback onReceive) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgReborn request;
    request.isGem = isGem;
    // Null items are skipped; the rest keep their order.
    for (const auto& item : itemDatas)
        if (item) request.items.push_back({{}, item->itemTypeID, item->itemDemand});
    session->AsyncRPCInvoke(GameSession::PackMessage(request), std::move(onReceive));
}

} // namespace AttributeRequests
