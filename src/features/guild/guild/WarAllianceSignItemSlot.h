// One cell of a guild flag: the sprite "none" in white for an unpainted cell, else the sprite
// "white" tinted with the cell's colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/UiTypes.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}

class WarAllianceSignItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> bgSpr;

    void OnReset() override;
    // Six or eight characters: the first three hexadecimal bytes over 255, alpha 1; any other
    // length (and a digit that is not hexadecimal): (0, 0, 0, 0).
    static plaf::UiColor TransformHexToRGB(const std::string& s);
    // The flag's records (one per byte) into `records`, bound to `grid`.
    static void ShowFlag(const std::vector<uint8_t>& flag, CodeShare::UIItemDataList& records, CodeShare::UIItemGrid* grid);

    static void Register(plaf::ComponentFactory& factory);
};
