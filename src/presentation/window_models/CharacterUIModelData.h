// The appearance of another character for the window models, as last heard; a record is
// good for 60 seconds after it was filled.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"

struct CharacterUIModelData {
    static constexpr float kLifeSeconds = 60;

    ObjGUID guid;
    std::string name;
    uint32_t cls = 0;
    uint32_t level = 0;
    uint64_t fighting = 0;
    uint32_t fashionId = 0, fashionColor = 0, sfxId = 0, weapon = 0, weaponEffectId = 0, weaponEffectLevel = 0,
             wingId = 0, titleid = 0;
    float _time = 0;  // the real time since start-up at which it was filled

    // True once `_time` + 60 seconds lies before the current real time since start-up.
    bool Expire() const;
};
