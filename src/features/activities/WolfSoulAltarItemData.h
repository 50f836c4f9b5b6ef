// One altar of the Wolf Spirit Fortress as the status message carries it, with the side
// panel's mark of an altar whose health changed since the last message.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"
#include "ui/UIItemData.h"

class NetBuffer;

class WolfSoulAltarItemData : public CodeShare::UIItemData {
public:
    // u32 altar id, u32 left count, ObjGUID signer, u32 current HP, u32 maximum HP.
    void ReadFromPck(NetBuffer& packet);

    uint32_t m_altarID = 0;
    uint32_t m_altarLeftCount = 0;
    ObjGUID m_altarSignGuid;
    uint32_t m_altarCurHp = 0;
    uint32_t m_altarMaxHp = 0;
    bool attacked = false;
};
