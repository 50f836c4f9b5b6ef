// One operating (promotional) activity as the server lists it: its key, its red dot, the
// prototype read from the list answer, and what its detail answer adds (description,
// parameter record, the player's join flag and saved values). The activity windows read
// these; until they are built the completion flag stays false.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/OrderedDir.h"
#include "data/rows/OperatingRows.h"
#include "hud/mainview/OperatingEntry.h"

class NetBuffer;

class OperatingData : public OperatingEntry {
public:
    OperatingData() { m_pProto = &m_proto; }
    OperatingData(const OperatingData&) = delete;
    OperatingData& operator=(const OperatingData&) = delete;

    OperatingActivityType Type() const { return static_cast<OperatingActivityType>(m_proto.nType); }
    const OperatingActivity& Proto() const { return m_proto; }

    // The list record: u64 uniqueKey, bool hasShortHot, u32 nType, u32 nUIType, u32 nGroup,
    // string strName, u32 nPlayReqVipLevel, u32 nPlayReqLevel, i64 nShowStartTime,
    // i64 nShowEndTime, i64 nPlayStartTime, i64 nPlayEndTime, i32 nDailyStartTime,
    // i32 nDailyEndTime, string strClientParams. Then asks for the detail of first-charge and
    // rebate activities, and for the red dot of exchange and goal activities that have one.
    void BasePacketTo(NetBuffer& packet);
    // bool hasShortHot, string strDesc, the type's parameter record, then bool isJoin and,
    // when joined, u16 n, n i64 saved values and string userData.
    void DetailPacketTo(NetBuffer& packet);
    // bool hasShortHot.
    void ShortHotPacketTo(NetBuffer& packet);

    uint64_t uniqueKey = 0;
    bool isJoin = false;
    std::vector<int64_t> saveData;
    std::string userData;
    // The parameter record of the type (null until a detail arrives).
    std::unique_ptr<BinaryHelper::ISerializable> m_actvtParams;

private:
    void GetDetail() const;
    void GetShortHot() const;

    OperatingActivity m_proto;
};

// The listed activities by key, in the order of the list answer.
using OperatingActivityDic = OrderedDir<uint64_t, std::shared_ptr<OperatingData>>;

// One row of a queried ranking.
struct OperatingRankItem {
    uint32_t playerId = 0;
    std::string playerName;
    uint64_t rankData = 0;
};
