// Stand-in for the character-list row of the character select window until that window lands:
// the preview record as the list reply carried it, and the character's id derived from it.
#pragma once

#include "app/ObjGUID.h"
#include "data/rows/CharacterRows.h"

class GC_CharacterItem {
public:
    void LoadFromInstPlayerPreviewInfo(const InstPlayerPreviewInfo& info);

    InstPlayerPreviewInfo preview;
    ObjGUID guid;  // a player id (type 10) whose unique id is the character's ipcInstID
};
