// One operating (promotional) activity as the server lists it: its key, its red dot, the
// prototype read from the list answer, and what its detail answer adds (description,
// parameter record, the player's join flag and saved values), with the completion flag the
// client derives from them after each detail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/OrderedDir.h"
#include "data/rows/OperatingRows.h"
#include "hud/mainview/OperatingEntry.h"
#include "ui/UIItemData.h"

class NetBuffer;

// A reward row's state in the operating windows.
enum class OpratingRewardState : uint32_t { None = 0, Available = 1, Received = 2 };

class OperatingData : public OperatingEntry {
public:
    OperatingData() { m_pProto = &m_proto; }
    OperatingData(const OperatingData&) = delete;
    OperatingData& operator=(const OperatingData&) = delete;

    OperatingActivityType Type() const { return static_cast<OperatingActivityType>(m_proto.nType); }
    const OperatingActivity& Proto() const { return m_proto; }
    // The fixed entries of the gift-bag hub set their type, name and client parameters.
    OperatingActivity& MutableProto() { return m_proto; }

    // The list record: u64 uniqueKey, bool hasShortHot, u32 nType, u32 nUIType, u32 nGroup,
    // string strName, u32 nPlayReqVipLevel, u32 nPlayReqLevel, i64 nShowStartTime,
    // i64 nShowEndTime, i64 nPlayStartTime, i64 nPlayEndTime, i32 nDailyStartTime,
    // i32 nDailyEndTime, string strClientParams. Then asks for the detail of first-charge and
    // rebate activities, and for the red dot of exchange and goal activities that have one.
    void BasePacketTo(NetBuffer& packet);
    // bool hasShortHot, string strDesc, the type's parameter record, the join data; then
    // isComplete = ActivityIsComplete().
    void DetailPacketTo(NetBuffer& packet);
    // bool hasShortHot.
    void ShortHotPacketTo(NetBuffer& packet);
    // The parameter record of types 1 to 9 (row codec); any other type reads nothing and
    // keeps the record it had.
    void ActivityParamsPacketTo(NetBuffer& packet);
    // bool isJoin; when set, u16 n, n i64 saved values (replacing the old ones) and string
    // userData. When clear, the saved values and userData stay.
    void ActivityDataPacketTo(NetBuffer& packet);

    // Whether the activity is done for the player, by its type.
    bool ActivityIsComplete() const;
    bool FirstChargeIsComplete() const;
    bool RebateChargeIsComplete() const;
    bool RebateCostIsComplete() const { return false; }
    bool DailyPreferentialIsComplete() const { return false; }
    bool SuperValueGiftBagIsComplete() const { return false; }
    bool FinancialProductIsComplete() const { return false; }
    bool ExchangeItemIsComplete() const { return false; }
    bool FinishConditionIsComplete() const { return false; }
    bool RankingListIsComplete() const { return false; }

    // Saved value `i`; a position the server did not send reads 0.
    int64_t SaveDataAt(size_t i) const { return i < saveData.size() ? saveData[i] : 0; }
    // Bit `bit` (0 to 63) of saved value `i`.
    bool SaveDataBit(size_t i, uint32_t bit) const {
        return bit < 64 && ((static_cast<uint64_t>(SaveDataAt(i)) >> bit) & 1u) != 0;
    }
    // The parameter record when it is of class T, else null.
    template <class T> const T* Params() const { return dynamic_cast<const T*>(m_actvtParams.get()); }

    uint64_t uniqueKey = 0;
    bool isJoin = false;
    std::vector<int64_t> saveData;
    std::string userData;
    // The parameter record of the type (null until a detail arrives).
    std::unique_ptr<BinaryHelper::ISerializable> m_actvtParams;

private:
    void GetDetail() const;
    void GetShortHot() const;
    // Every reward position of `count` has its bit set in saved value `at` (true for none).
    bool AllClaimed(size_t count, size_t at) const;

    OperatingActivity m_proto;
};

// The listed activities by key, in the order of the list answer.
using OperatingActivityDic = OrderedDir<uint64_t, std::shared_ptr<OperatingData>>;

// One row of a queried ranking: the answer fills the first three fields, the ranking view
// the rest.
class OperatingRankItem : public CodeShare::UIItemData {
public:
    OperatingRankItem() = default;
    OperatingRankItem(uint32_t id, std::string name, uint64_t data)
        : playerId(id), rankData(data), playerName(std::move(name)) {}

    uint32_t playerId = 0;
    uint64_t rankData = 0;
    std::string playerName;
    uint8_t rankingType = 0;
    uint32_t rankingParam = 0;
    uint32_t isHideValue = 0;
};
