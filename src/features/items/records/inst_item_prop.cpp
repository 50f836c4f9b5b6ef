/*
 * Answers questions about one item record, mostly by looking up its itemTypeID in the game tables.
 * GetQuality joins the table's quality with what this piece carries, using GetSuitId for the suit
 * part. Sorting the excellent attribute indexes works on the record alone and changes it in place.
 */
#include "features/items/records/inst_item_prop.h"

#include <algorithm>
#include <utility>

#include "app/StringBuilderManager.h"
#include "app/Utils.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/RowList.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/WingRows.h"
#include "platform/Log.h"

namespace {
constexpr uint32_t kItemClassEquip = 1;
// Quality grades on the same scale as itemQuality, so that GetQuality can compare the two.
constexpr uint32_t kSuitGrade = 6, kExcellentGrade = 5, kGemsGrade = 2, kLuckyGrade = 1;
} // namespace

bool inst_item_prop::HasStatus(Status bit) const { return Utils::BIT_ISSET(itemStatus, static_cast<int32_t>(bit)); }

uint32_t inst_item_prop::GetQuality() const {
    const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(itemTypeID);
    if (!proto) {
        plaf::Log::Warning(StringBuilderManager::Format("inst_item_prop::GetQuality: item type {0} has no ItemPrototype row",
                                                        itemTypeID));
        return 0;
    }
    if (proto->itemClass != kItemClassEquip) return proto->itemQuality;
    uint32_t grade = 0;
    // Tested from the highest grade down, so the first match is the best: a suit piece with gems
    // gets 6, not 2.
    if (GetSuitId() != 0) grade = kSuitGrade;
    else if (HasAny(itemEquipExcellentAttrIdxs)) grade = kExcellentGrade;
    else if (HasAny(itemEquipInlayGems)) grade = kGemsGrade;
    else if (IsBlueEquip()) grade = kLuckyGrade;
    // The grade can raise the table's quality but not lower it: quality 4 with gems stays 4, with
    // an excellent attribute it becomes 5.
    return std::max<uint32_t>(proto->itemQuality, grade);
}

uint32_t inst_item_prop::GetSuitId() const {
    // Walks the suit table on each call; the first suit listing the type wins, and 0 means none.
    for (const ItemEquipSuit& suit : DBMgr::Instance().tblItemEquipSuit->GetPlainTable()) {
        const auto& types = suit.itemTypeID;
        if (std::find(types.begin(), types.end(), itemTypeID) != types.end()) return suit.pieceSetID;
    }
    return 0;
}

const SharedList<uint8_t>& inst_item_prop::GetOrderItemEquipExcellentAttrIdxs() {
    if (!itemEquipExcellentAttrIdxs) return itemEquipExcellentAttrIdxs;
    std::vector<uint8_t>& idxs = *itemEquipExcellentAttrIdxs;
    // Exchange sort of neighbours: equal values keep their order.
    const size_t count = idxs.size();
    // Each pass moves the largest remaining value to the end: 3, 1, 2 becomes 1, 2, 3. Writing
    // pass + 1 < count avoids an unsigned wrap on an empty list.
    for (size_t pass = 0; pass + 1 < count; ++pass)
        for (size_t j = 1; j < count - pass; ++j)
            if (idxs[j - 1] > idxs[j]) std::swap(idxs[j - 1], idxs[j]);
    return itemEquipExcellentAttrIdxs;
}

const RowList<uint32_t>* inst_item_prop::GetItemexcellentAttKeys() const {
    const ItemWingPrototype* wing = DBMgr::Instance().tblItemWingPrototype->GetEntry(itemTypeID);
    // No wing row and an empty list both give null. Otherwise the pointer leads into the table
    // row, which the caller does not own.
    if (!wing || wing->excellentAttKeys2.empty()) return nullptr;
    return &wing->excellentAttKeys2;
}
