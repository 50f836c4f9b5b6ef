/*
 * Applies the server's partial VIP updates to the hero's storage. The flags select the blocks, and
 * each block present replaces its container as a whole instead of merging into it. Flags of 5, for
 * example, renew purchase counts and cards and leave the gift list alone.
 */
#include "features/commerce/VipManager.h"

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"

namespace {
void Post(MPETypes type) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(type);
}
} // namespace

void VipManager::VipStatusUnPack(NetBuffer& packet) {
    const int32_t flags = packet.Read<int32_t>();
    if (flags & VSS_BuyCount) {
        m_PayCounts.clear();
        const uint16_t n = packet.Read<uint16_t>();
        for (uint16_t i = 0; i < n; ++i) {
            // Read in its own statement, because C++17 evaluates the right side of an assignment
            // first and would take the count before the id.
            const uint32_t id = packet.Read<uint32_t>();
            m_PayCounts[id] = packet.Read<uint32_t>();
        }
        Post(MPETypes::PAY_SUCCESS);
    }
    if (flags & VSS_GiftBag) {
        m_HasGetGifts.clear();
        const uint16_t n = packet.Read<uint16_t>();
        for (uint16_t i = 0; i < n; ++i) m_HasGetGifts.push_back(packet.Read<uint32_t>());
    }
    if (flags & VSS_Card) {
        m_MonthCards.clear();
        m_BuyCards.clear();
        const uint16_t n = packet.Read<uint16_t>();
        for (uint16_t i = 0; i < n; ++i) {
            const uint32_t id = packet.Read<uint32_t>();
            m_MonthCards[id] = packet.Read<int64_t>();
        }
        const uint16_t m = packet.Read<uint16_t>();
        for (uint16_t i = 0; i < m; ++i) {
            const uint32_t id = packet.Read<uint32_t>();
            // Stored as id to id, so the map serves as a set.
            m_BuyCards[id] = id;
        }
        Post(MPETypes::VIP_CARD_REFRESH);
    }
}

void VipManager::Clear() {
    // The unpacking above does not touch the level, so it is reset here.
    m_vipLevel = 0;
    m_PayCounts.clear();
    m_HasGetGifts.clear();
    m_MonthCards.clear();
    m_BuyCards.clear();
}
