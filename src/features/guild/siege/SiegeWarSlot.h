// A signed-up guild in the siege war's sign-up list: name, logo items handed in, stage and
// place; the own guild's cell is marked.
#pragma once

#include <cstdint>
#include <memory>

#include "features/guild/siege/SiegeRecords.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Label;
}

class SiegeWarSlot : public CodeShare::UIItemSlot {
public:
    uint32_t guild = 0;
    plaf::Ref<plaf::Label> cName, count, state, ranking;
    plaf::Ref<plaf::GameObject> selected;
    std::shared_ptr<SiegeWarJoinFormSlotData> data;

    void OnReset() override;

    static void Register(plaf::ComponentFactory& factory);
};
