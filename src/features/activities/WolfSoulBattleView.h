// The Wolf Spirit Fortress battle panel as the instance messages use it: while one exists it
// is the instance, with the signer of each altar and the effect playing at each signed
// altar. The activities code replaces this stand-in with the panel window. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "app/ObjGUID.h"

// The boss of the fortress battle as the panel shows it. While one exists it is the instance;
// the target frame reads it when it is made.
class WolfSoulBossInfo {
public:
    WolfSoulBossInfo();
    ~WolfSoulBossInfo();
    WolfSoulBossInfo(const WolfSoulBossInfo&) = delete;
    WolfSoulBossInfo& operator=(const WolfSoulBossInfo&) = delete;

    static WolfSoulBossInfo* instance();
};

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
    // The boss the panel follows; while it is set the target frame keeps its target.
    std::shared_ptr<WolfSoulBossInfo> bossInfo;
};
