// The list record of one transmit destination (a row of "auto_map_transmit"), and the level
// rule of the teleport list.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/UIItemData.h"

class MapTransmit;

class MapTransmitData : public CodeShare::UIItemDataT<const MapTransmit*> {
public:
    using UIItemDataT::UIItemDataT;
};

// The level that `row` asks of a hero of `career`: the entry of `levelReq` at the career's
// position in `vocation`; none when the career is not listed there or has no level beside it.
std::optional<uint32_t> TeleportLevelFor(const MapTransmit& row, uint32_t career);
