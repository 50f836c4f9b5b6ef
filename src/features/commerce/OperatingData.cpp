/*
 * Unpacks one activity's list record, its later detail record and its red dot flag. The fields
 * carry no tags in the stream, so the order of the reads is the format, and moving one shifts all
 * that follow. The list record comes first, because the detail record is parsed by the type it
 * stored.
 */
#include "features/commerce/OperatingData.h"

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
    // The requests come after the reads because both look at nType and send uniqueKey.
    GetDetail();
    if (hasShortHot) GetShortHot();
}

void OperatingData::DetailPacketTo(NetBuffer& packet) {
    ShortHotPacketTo(packet);
    m_proto.strDesc = packet.Read<std::string>();
    // When Create returns null, the parameter record from an earlier detail stays in place.
    if (auto params = OperatingParams::Create(m_proto.nType, packet)) m_actvtParams = std::move(params);
    isJoin = packet.Read<bool>();
    if (isJoin) {
        // The count, values and string are in the packet only for a joined player.
        const uint16_t n = packet.Read<uint16_t>();
        saveData.clear();
        for (uint16_t i = 0; i < n; ++i) saveData.push_back(packet.Read<int64_t>());
        userData = packet.Read<std::string>();
    }
}

void OperatingData::ShortHotPacketTo(NetBuffer& packet) { hasShortHot = packet.Read<bool>(); }

void OperatingData::GetDetail() const {
    const auto type = Type();
    if (type != OperatingActivityType::FirstCharge && type != OperatingActivityType::RebateCharge) return;
    // Without a session the request is dropped, not queued.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(uniqueKey);
}

void OperatingData::GetShortHot() const {
    const auto type = Type();
    if (type != OperatingActivityType::ExchangeItem && type != OperatingActivityType::FinishCondition) return;
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetQueryShort(uniqueKey);
}
