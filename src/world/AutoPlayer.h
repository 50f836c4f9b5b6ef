// A player the server drives (an automatic player): a Player of the automatic-player object
// type with nothing of its own. The automatic-player controller makes one for identifiers
// of object types 11 and 12 alike.
#pragma once

#include "world/Player.h"

class AutoPlayer : public Player {
public:
    AutoPlayer() : Player(ObjectDef::OBJECT_TYPE::TYPE_AUTOPLAYER) {}
};
