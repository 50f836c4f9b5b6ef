// A cell of the player-kill mode switch: the current mode, or one entry of the mode list.
#pragma once

#include <cstdint>
#include <memory>

#include "features/guild/siege/PKModeData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
}

class zov_pkModeItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> pkModeIcon;
    plaf::Ref<plaf::Label> pkModeText;
    std::shared_ptr<PKModeData> data;

    // Shows the record's mode, the icon resized to its image.
    void OnReset() override;
    // Shows the mode's icon, caption and caption colour.
    void SetPkMode(int32_t mode);

    static void Register(plaf::ComponentFactory& factory);
};
