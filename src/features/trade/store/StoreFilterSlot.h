// The store's list records and the sub-type filter cell: a sub type (or pseudo sub type) of a
// store type with its name and icon (the currency tab is the guild records' `StoreTypeData`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}

class wupa_StoreFilterSlotData : public CodeShare::UIItemData {
public:
    wupa_StoreFilterSlotData(uint32_t sellType, uint32_t subType);

    uint32_t m_sellType = 0;
    uint32_t m_subType = 0;
    std::string m_name;
    uint32_t m_iconId = 0;
};

class wupa_StoreFilterSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_icon;
    std::vector<plaf::Ref<plaf::Label>> m_name;

    void OnReset() override;
    // Selects only a cell that is not selected yet.
    void OnClickItem() override;
};
