#include "features/activities/views/CareerBands.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/SystemRows.h"
#include "features/activities/LevelBands.h"
#include "world/Hero.h"

namespace CareerBands {

std::optional<std::vector<std::shared_ptr<DemonSquareGroupData>>> Of(uint32_t countKey, uint32_t bandKey) {
    const GlobalValue* countRow = DBMgr::Instance().tblGlobalValue->GetEntry(countKey);
    const GlobalValue* bandRow = DBMgr::Instance().tblGlobalValue->GetEntry(bandKey);
    if (!bandRow) return std::nullopt;
    // As the rule reads: a first-career hero sees entries 0 to count - 1, and with one band
    // per career a second-career hero sees entries 0 and 1.
    return LevelBands::OfCareer(bandRow->u32Vals, static_cast<int64_t>(Hero::Instance().Career()),
                                countRow ? countRow->value : 0);
}

} // namespace CareerBands
