#include "features/items/records/inst_item_prop.h"

#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "buffer/NetBuffer.h"

namespace {
constexpr uint32_t kItemClassEquip = 1;

// u8 n, then n values; grows as the values arrive (nothing reserved by the count).
template <class T> std::vector<T> ReadList(NetBuffer& packet) {
    const auto count = packet.Read<uint8_t>();
    std::vector<T> values;
    for (uint8_t i = 0; i < count; ++i) values.push_back(packet.Read<T>());
    return values;
}
} // namespace

void LoadItemPropInOrder(inst_item_prop& record, NetBuffer& packet) {
    inst_item_prop read;
    packet.Read(read.itemTypeID);
    packet.Read(read.itemCount);
    packet.Read(read.itemEquipForgeLevel);
    read.itemEquipSpellIdxs = ReadList<uint8_t>(packet);
    packet.Read(read.itemEquipAdditionLevel);
    read.itemEquipLuckyAttrIdxs = ReadList<uint8_t>(packet);
    read.itemEquipInlayGems = ReadList<uint32_t>(packet);
    read.itemEquipExcellentAttrIdxs = ReadList<uint8_t>(packet);
    record = std::move(read);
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
