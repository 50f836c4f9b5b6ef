/*
 * Turns an activity's type number into a filled parameter record: a switch picks the record class,
 * and one shared template creates it and loads it from the caller's buffer.
 */
#include "data/rows/OperatingRows.h"

namespace {

// Record must be default-constructible and convert to ISerializable, since the return hands the
// caller sole ownership through a base pointer.
template <class Record> std::unique_ptr<BinaryHelper::ISerializable> Read(NetBuffer& buffer) {
    auto record = std::make_unique<Record>();
    record->LoadFromBuffer(buffer);
    return record;
}

} // namespace

std::unique_ptr<BinaryHelper::ISerializable> OperatingParams::Create(uint32_t nType, NetBuffer& buffer) {
    // The enum's underlying type is fixed as uint32_t, so casting an undeclared number is well
    // defined; 10, for example, simply reaches default.
    switch (static_cast<OperatingActivityType>(nType)) {
        case OperatingActivityType::FirstCharge: return Read<OperatingFirstCharge>(buffer);
        case OperatingActivityType::RebateCharge: return Read<OperatingRebateCharge>(buffer);
        case OperatingActivityType::RebateCost: return Read<OperatingRebateCost>(buffer);
        case OperatingActivityType::DailyPreferential: return Read<OperatingDailyPreferential>(buffer);
        case OperatingActivityType::SuperValueGiftBag: return Read<OperatingSuperValueGiftBag>(buffer);
        case OperatingActivityType::FinancialProduct: return Read<OperatingFinancialProduct>(buffer);
        case OperatingActivityType::ExchangeItem: return Read<OperatingExchangeItem>(buffer);
        case OperatingActivityType::FinishCondition: return Read<OperatingFinishCondition>(buffer);
        case OperatingActivityType::RankingList: return Read<OperatingRankingList>(buffer);
        // None (0) also ends here, so callers must test for null before using the result.
        default: return nullptr;
    }
}
