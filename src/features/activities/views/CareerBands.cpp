#include "features/activities/views/CareerBands.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/SystemRows.h"
#include "world/Hero.h"

namespace CareerBands {

std::optional<std::vector<std::shared_ptr<DemonSquareGroupData>>> Of(uint32_t countKey, uint32_t bandKey) {
    const GlobalValue* countRow = DBMgr::Instance().tblGlobalValue->GetEntry(countKey);
    const GlobalValue* bandRow = DBMgr::Instance().tblGlobalValue->GetEntry(bandKey);
    const int64_t count = countRow ? countRow->value : 0;
    const int64_t end = static_cast<int64_t>(Hero::Instance().Career()) * count;
    if (!bandRow) return std::nullopt;
    // As the rule reads: a first-career hero sees entries 0 to count - 1, and with one band
    // per career a second-career hero sees entries 0 and 1.
    const int64_t start = end - count - 1 < 1 ? 0 : end - count;
    const auto& v = bandRow->u32Vals;
    std::vector<std::shared_ptr<DemonSquareGroupData>> bands;
    for (int64_t i = start; i < end && i < static_cast<int64_t>(v.size()); ++i) {
        auto band = std::make_shared<DemonSquareGroupData>();
        band->lowLv = v[i];
        band->hightLv = i + 1 < static_cast<int64_t>(v.size()) ? static_cast<int32_t>(v[i + 1]) - 1 : -1;
        bands.push_back(band);
    }
    return bands;
}

} // namespace CareerBands
