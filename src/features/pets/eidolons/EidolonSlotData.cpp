/*
 * Prepares the texts of the attribute and item records while they are constructed.
 */
#include "features/pets/eidolons/EidolonSlotData.h"

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"

PetAttrSlotData::PetAttrSlotData(uint32_t id, double val, double tempVal, TextColorType setTextColorType,
                                 bool isOtherPlayer)
    : textColor(setTextColorType), type(id), attrVal(val), attrTempVal(tempVal), bIsOtherPlayer(isOtherPlayer) {
    InitBaseData();
}

// Reads type and attrVal, so both must be set first, and a later change to either needs another
// call to renew typeName. A value of 0 or less gives the name alone.
void PetAttrSlotData::InitBaseData() {
    bIsActivate = attrVal > 0;
    typeName = DBMgr::GetText(DataManager::GetLocationStringIdWithPlayerAttr(type), STRING_TEXT_TYPE::BASE_TEXT);
    if (bIsActivate) typeName += DataManager::GetAttrValueStr(type, attrVal);
}

PetItemSlotData::PetItemSlotData(uint32_t id, uint32_t count, uint32_t haveCount, bool del)
    : itemId(id), slot(-1), showDel(del) {
    if (count == 0) return;
    // Equal counts are enough: 5 of 5 is green, 3 of 5 is red.
    costStr = haveCount < count ? "[c][FF2D2D]" : "[c][59E159]";
    costStr += std::to_string(haveCount) + "[-][/c]/" + std::to_string(count);
}
