#include "frontend/GC_CharacterItem.h"

void GC_CharacterItem::LoadFromInstPlayerPreviewInfo(const InstPlayerPreviewInfo& info) {
    preview = info;
    guid = ObjGUID::GetGuidFromLowGuid4Player(info.ipcInstID);
}
