// A cell of the auto-combat skill lists: one of the four spells auto combat casts, drawn with
// its icon, name and slot number, or the empty-slot marker.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class AutoSkillItemData : public CodeShare::UIItemData {
public:
    AutoSkillItemData() = default;
    // The icon comes from the spell's prototype (0 without one).
    explicit AutoSkillItemData(uint32_t spellID);

    uint32_t m_spellID = 0;
    uint32_t m_spellIconID = 0;
};

class AutoSkillSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kSlotNumberText = 13520;  // {0}: the slot number from 1

    plaf::Ref<plaf::Sprite> m_skillIcon;
    plaf::Ref<plaf::Label> m_skillName;
    plaf::Ref<plaf::Label> m_skillDes;
    plaf::Ref<plaf::GameObject> m_skillAdd;  // the empty-slot marker

    void OnReset() override;
};
