/*
 * Decodes the server's answers about one activity in stages and derives the completion flag from
 * them. The list record fills the prototype and then triggers follow-up requests for the types
 * that need them; the detail answer adds the description, the parameter record and the player's
 * join data. The type from the list record selects both the parameter record and the completion
 * test, so that record has to come first. The reads must keep the wire order, since they all
 * advance the same packet.
 */
#include "features/commerce/operating/OperatingData.h"

#include "buffer/NetBuffer.h"
#include "net/GameSession.h"

void OperatingData::BasePacketTo(NetBuffer& packet) {
    uniqueKey = packet.Read<uint64_t>();
    ShortHotPacketTo(packet);
    m_proto.nType = packet.Read<uint32_t>();
    m_proto.nUIType = packet.Read<uint32_t>();
    m_proto.nGroup = packet.Read<uint32_t>();
    m_proto.strName = packet.Read<std::string>();
    m_proto.nPlayReqVipLevel = packet.Read<uint32_t>();
    m_proto.nPlayReqLevel = packet.Read<uint32_t>();
    m_proto.nShowStartTime = packet.Read<int64_t>();
    m_proto.nShowEndTime = packet.Read<int64_t>();
    m_proto.nPlayStartTime = packet.Read<int64_t>();
    m_proto.nPlayEndTime = packet.Read<int64_t>();
    m_proto.nDailyStartTime = packet.Read<int32_t>();
    m_proto.nDailyEndTime = packet.Read<int32_t>();
    m_proto.strClientParams = packet.Read<std::string>();
    // Both requests wait until the record is read, because they are chosen by nType and carry
    // uniqueKey.
    GetDetail();
    if (hasShortHot) GetShortHot();
}

void OperatingData::DetailPacketTo(NetBuffer& packet) {
    ShortHotPacketTo(packet);
    m_proto.strDesc = packet.Read<std::string>();
    ActivityParamsPacketTo(packet);
    ActivityDataPacketTo(packet);
    // Comes last because the tests read the parameter record, isJoin and the saved values set by
    // the two calls above.
    isComplete = ActivityIsComplete();
}

void OperatingData::ActivityParamsPacketTo(NetBuffer& packet) {
    // A new record frees the old one, so a pointer taken from Params() before a detail must not be
    // used after it.
    if (auto params = OperatingParams::Create(m_proto.nType, packet)) m_actvtParams = std::move(params);
}

void OperatingData::ActivityDataPacketTo(NetBuffer& packet) {
    isJoin = packet.Read<bool>();
    // The completion tests check isJoin before the saved values, so values left from an earlier
    // joined answer do not count.
    if (!isJoin) return;
    const uint16_t n = packet.Read<uint16_t>();
    // Decoded into locals first, so the two members are replaced together after both reads.
    std::vector<int64_t> values;
    for (uint16_t i = 0; i < n; ++i) values.push_back(packet.Read<int64_t>());
    std::string text = packet.Read<std::string>();
    saveData = std::move(values);
    userData = std::move(text);
}

bool OperatingData::ActivityIsComplete() const {
    switch (Type()) {
    case OperatingActivityType::FirstCharge: return FirstChargeIsComplete();
    case OperatingActivityType::RebateCharge: return RebateChargeIsComplete();
    case OperatingActivityType::RebateCost: return RebateCostIsComplete();
    case OperatingActivityType::DailyPreferential: return DailyPreferentialIsComplete();
    case OperatingActivityType::SuperValueGiftBag: return SuperValueGiftBagIsComplete();
    case OperatingActivityType::FinancialProduct: return FinancialProductIsComplete();
    case OperatingActivityType::ExchangeItem: return ExchangeItemIsComplete();
    case OperatingActivityType::FinishCondition: return FinishConditionIsComplete();
    case OperatingActivityType::RankingList: return RankingListIsComplete();
    // Type() is an unchecked cast of the server's number, so a type this client does not know ends
    // here and is never complete.
    default: return false;
    }
}

// With count 3 the low three bits must all be set: 7 passes, 5 stops at bit 1.
bool OperatingData::AllClaimed(size_t count, size_t at) const {
    for (size_t i = 0; i < count; ++i)
        if (!SaveDataBit(at, static_cast<uint32_t>(i))) return false;
    return true;
}

// Every day reward claimed: bit i of saved value 2.
bool OperatingData::FirstChargeIsComplete() const {
    const auto* params = Params<OperatingFirstCharge>();
    // Params gives null before the first detail or for a record of another class, and the activity
    // then counts as not complete.
    return isJoin && params && AllClaimed(params->rewardDataList.size(), 2);
}

// Every tier claimed: bit i of saved value 1.
bool OperatingData::RebateChargeIsComplete() const {
    const auto* params = Params<OperatingRebateCharge>();
    return isJoin && params && AllClaimed(params->rewardDataList.size(), 1);
}

void OperatingData::ShortHotPacketTo(NetBuffer& packet) { hasShortHot = packet.Read<bool>(); }

void OperatingData::GetDetail() const {
    const auto type = Type();
    // These are the two types whose completion test can return true, and that test needs the tiers
    // and saved values of the detail.
    if (type != OperatingActivityType::FirstCharge && type != OperatingActivityType::RebateCharge) return;
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(uniqueKey);
}

void OperatingData::GetShortHot() const {
    const auto type = Type();
    if (type != OperatingActivityType::ExchangeItem && type != OperatingActivityType::FinishCondition) return;
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetQueryShort(uniqueKey);
}
