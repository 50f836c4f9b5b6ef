// One entry of the character select list: the character's preview record as the list reply
// carried it and the character's id derived from it. An entry whose characterGuid is the
// null id is an empty place (the create placeholder).
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"
#include "data/rows/CharacterRows.h"
#include "ui/UIItemData.h"

class GC_CharacterItem : public CodeShare::UIItemDataT<InstPlayerPreviewInfo> {
public:
    void LoadFromInstPlayerPreviewInfo(const InstPlayerPreviewInfo& info);
    bool IsEmptyPlace() const { return characterGuid == ObjGUID(); }

    ObjGUID characterGuid;  // a player id (type 10) whose low 32 bits are the character's ipcInstID

    // Appearance fields of the list record; the model is built from ipcCareer and
    // ipcEffectItems instead, so nothing fills them.
    uint32_t face = 0, faceColor = 0, hair = 0, hairColor = 0, body = 0, bodyColor = 0;
    uint32_t headwear = 0, headwearColor = 0, weapon = 0, weaponEffectId = 0, weaponEffectLevel = 0;
    uint32_t activationEffect = 0, fashionBody = 0, fashionColor = 0, fashionSfx = 0, wingId = 0;
};
