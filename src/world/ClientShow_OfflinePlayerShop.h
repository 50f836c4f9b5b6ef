// An offline player shop shown in the world: its name, its owner's name and where it stands.
// The player shop manager owns the shops; the head plates hold them by shared pointer.
#pragma once

#include <string>

#include "platform/Math.h"

struct ClientShow_OfflinePlayerShop {
    std::string shopName;
    std::string OfflinePlayerName;
    plaf::Vector3 Pos{};  // world position
};
