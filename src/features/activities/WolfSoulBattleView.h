// The Wolf Spirit Fortress battle panel as the instance messages use it: while one exists it
// is the instance, with the signer of each altar and the effect playing at each signed
// altar. The activities code replaces this stand-in with the panel window. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "app/ObjGUID.h"

class WolfSoulBattleView {
public:
    WolfSoulBattleView();
    ~WolfSoulBattleView();
    WolfSoulBattleView(const WolfSoulBattleView&) = delete;
    WolfSoulBattleView& operator=(const WolfSoulBattleView&) = delete;

    // The open panel, or null.
    static WolfSoulBattleView* Instance();

    std::map<uint32_t, ObjGUID> qianyue;              // altar id to the signing player
    std::map<uint32_t, int64_t> m_altarEffectHandler;  // altar id to the effect's handle
};
