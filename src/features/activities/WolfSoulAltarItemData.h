// One altar of the Wolf Spirit Fortress as the status message carries it.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"

class NetBuffer;

class WolfSoulAltarItemData {
public:
    // u32 altar id, u32 left count, ObjGUID signer, u32 current HP, u32 maximum HP.
    void ReadFromPck(NetBuffer& packet);

    uint32_t m_altarID = 0;
    uint32_t m_altarLeftCount = 0;
    ObjGUID m_altarSignGuid;
    uint32_t m_altarCurHp = 0;
    uint32_t m_altarMaxHp = 0;
};
