#include "features/items/records/inst_item_prop.h"

#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"

namespace {
constexpr uint32_t kItemClassEquip = 1;
}

void inst_item_prop::Load(NetBuffer& packet) {
    auto& reader = ItemRecordHooks::Get().LoadItemProp;
    if (!reader) throw ItemRecordReadError("no reader of the item record inst_item_prop");
    reader(*this, packet);
}

uint32_t inst_item_prop::GetQuality() const {
    const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(itemTypeID);
    if (!proto) return 0;
    if (proto->itemClass != kItemClassEquip) return proto->itemQuality;
    uint32_t grade = 0;
    if (GetSuitId() != 0) grade = 6;
    else if (!itemEquipExcellentAttrIdxs.empty()) grade = 5;
    else if (!itemEquipInlayGems.empty()) grade = 2;
    else if (!itemEquipLuckyAttrIdxs.empty()) grade = 1;
    return std::max<uint32_t>(proto->itemQuality, grade);
}

uint32_t inst_item_prop::GetSuitId() const {
    for (const ItemEquipSuit& suit : DBMgr::Instance().tblItemEquipSuit->GetPlainTable()) {
        const auto& types = suit.itemTypeID;
        if (std::find(types.begin(), types.end(), itemTypeID) != types.end()) return suit.pieceSetID;
    }
    return 0;
}
