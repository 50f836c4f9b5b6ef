// An effect the game server places in the world (object type 3): after the Locatable part
// of its create block, `effectArgs` (a string) says which effect plays there:
// "<unused>|<effect name>[|NoRotation]". Main thread only.
#pragma once

#include <string>

#include "world/Locatable.h"

class EffectObject : public Locatable {
public:
    EffectObject();
    ~EffectObject() override;

    // The Locatable part, then `effectArgs`.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    std::string effectArgs;
};
