/*
 * Decodes the server's paid-service messages into the manager's maps and lists, and answers
 * questions about gift boxes, cards and service counters from them. The status message leads to up
 * to three block readers that share one packet and read forward through it, so each must consume
 * exactly its own bytes. The buy-count and card readers post an event after storing, so listeners
 * see the new state.
 */
#include "features/commerce/vip/VipManager.h"

#include <algorithm>

#include "app/AppTime.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "world/Hero.h"

void VipManager::VipStatusUnPack(NetBuffer& packet) {
    const int32_t flags = packet.Read<int32_t>();
    // The order of these tests is the order of the blocks in the packet. Flags 5 (1 + 4) read the
    // buy counts and then the cards, with no gift block between them.
    if (flags & VSS_BuyCount) BuyCountUnPack(packet);
    if (flags & VSS_GiftBag) GiftBagUnPack(packet);
    if (flags & VSS_Card) CardUnPack(packet);
}

// A repeated id within a block: the later entry wins.
void VipManager::BuyCountUnPack(NetBuffer& packet) {
    m_PayCounts.clear();
    const uint16_t n = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < n; ++i) {
        // The id is read in its own statement: in m[Read()] = Read() the right side is evaluated
        // first, which would swap id and count.
        const uint32_t id = packet.Read<uint32_t>();
        m_PayCounts[id] = packet.Read<uint32_t>();
    }
    MPEventManager::Post(MPETypes::PAY_SUCCESS);
}

void VipManager::GiftBagUnPack(NetBuffer& packet) {
    m_HasGetGifts.clear();
    const uint16_t n = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < n; ++i) m_HasGetGifts.push_back(packet.Read<uint32_t>());
}

void VipManager::CardUnPack(NetBuffer& packet) {
    m_MonthCards.clear();
    // Both card maps are emptied before reading, so a card missing from the message is no longer
    // owned.
    m_BuyCards.clear();
    const uint16_t n = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < n; ++i) {
        const uint32_t id = packet.Read<uint32_t>();
        m_MonthCards[id] = packet.Read<int64_t>();
    }
    const uint16_t m = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < m; ++i) {
        const uint32_t id = packet.Read<uint32_t>();
        // The value merely repeats the id; IsCardUnclaimed tests the key alone.
        m_BuyCards[id] = id;
    }
    MPEventManager::Post(MPETypes::VIP_CARD_REFRESH);
}

void VipManager::PrivilegeUnPack(NetBuffer& packet) {
    alreadyBuyVipPrivilegeList.clear();
    const uint16_t n = packet.Read<uint16_t>();
    // The ids are read to move the packet past them; none is stored.
    for (uint16_t i = 0; i < n; ++i) packet.Read<uint32_t>();
    MPEventManager::Post(MPETypes::VIP_CARD_REFRESH);
}

void VipManager::Clear() {
    m_vipLevel = 0;
    m_vipExperienceExpired = 0;
}

uint32_t VipManager::MAX_VIP_LEVEL() { return DataRules::GetGlobalValueValue(global_value_Id::MaxVipLv); }

bool VipManager::HasGetVipGiftBox(uint32_t level) const {
    if (level == 0) return false;
    const int32_t vipLevel = Hero::Instance().m_vipLv();
    // The sign is tested before the cast, since -1 would become 4294967295 and pass for every
    // level. At VIP 3, boxes 1 to 3 qualify unless already bought.
    return vipLevel >= 0 && static_cast<uint32_t>(vipLevel) >= level && !HasBuyVipGiftBox(level);
}

bool VipManager::HasBuyVipGiftBox(uint32_t level) const {
    return std::find(m_HasGetGifts.begin(), m_HasGetGifts.end(), level) != m_HasGetGifts.end();
}

bool VipManager::IsInExperience() const {
    return static_cast<int64_t>(m_vipExperienceExpired) >= AppTime::RealServerTime();
}

bool VipManager::IsCardUnclaimed(uint32_t key, bool buyCard) const {
    // Ownership is the presence of the key. The expiry stored in m_MonthCards is not compared with
    // the clock here.
    const bool owned = buyCard ? m_BuyCards.count(key) > 0 : m_MonthCards.count(key) > 0;
    return owned && alreadyBuyVipPrivilegeList.count(key) == 0;
}

bool VipManager::HasUnclaimedCardBenefit() const {
    const std::vector<uint32_t> ids = DataRules::GetGlobalValueU32Vals(global_value_Id::CardsID);
    // The three ids are used by position, two monthly cards and then the lifelong one, so a
    // shorter list cannot be indexed.
    if (ids.size() < 3) return false;
    return IsCardUnclaimed(ids[0], false) || IsCardUnclaimed(ids[1], false) || IsCardUnclaimed(ids[2], true);
}

uint32_t VipManager::GetServiceExt(uint32_t type) const {
    auto it = vipSpecialUse.find(type);
    return it == vipSpecialUse.end() ? 0 : it->second;
}

void VipManager::GetServiceBuyInfo(uint32_t type, uint32_t& max, uint32_t& now) const {
    auto limit = vipMapBuyMaxCount.find(type);
    if (limit == vipMapBuyMaxCount.end()) {
        max = 0;
        return;
    }
    max = limit->second;
    auto bought = vipNowBuyCount.find(type);
    // A type with a maximum but no purchases yet reports 0, so `now` is set whenever a maximum
    // exists.
    now = bought == vipNowBuyCount.end() ? 0 : bought->second;
}

void VipManager::AddServiceType(uint32_t type, uint32_t n) {
    // The first use of a known type creates its counter at 0 and then adds n. After CalcVip has
    // emptied vipMapService, no type counts as known.
    if (vipMapService.count(type)) vipNowCount[type] += n;
}

void VipManager::LoadPlayerVipPacket(NetBuffer&) {}

void VipManager::GetServiceType(uint32_t, uint32_t&, uint32_t&) const {}

void VipManager::SetServiceType(uint32_t, uint32_t, uint32_t, uint32_t) {}

void VipManager::CheckVipExperience() {}
