/*
 * Collects the attribute display rows of one page and career from the sorted table.
 */
#include "features/pets/attributes/AttrDisplayRows.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/AttributeRows.h"

namespace AttrDisplayRows {

std::vector<const AttrDisplay*> Rows(uint32_t page, uint32_t career) {
    std::vector<const AttrDisplay*> found;
    const auto& rows = DBMgr::Instance().tblAttrDisplay->GetSortTable();
    // Page 2 and career 3 start at key 2030000; their rows lie together, so the first row of
    // another group ends the scan.
    for (size_t pos = rows.LowerBound(uint64_t{page} * 1000000 + uint64_t{career} * 10000); pos < rows.size(); ++pos) {
        const AttrDisplay& row = rows.At(pos);
        if (row.Career != career || row.type != page) break;
        found.push_back(&row);
    }
    return found;
}

} // namespace AttrDisplayRows
