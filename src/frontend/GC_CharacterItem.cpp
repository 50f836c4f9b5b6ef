/*
 * Fills a character entry from its preview record, guid included.
 */
#include "frontend/GC_CharacterItem.h"

void GC_CharacterItem::LoadFromInstPlayerPreviewInfo(const InstPlayerPreviewInfo& info) {
    BaseData(info);
    characterGuid = ObjGUID::GetGuidFromLowGuid4Player(info.ipcInstID);
}
