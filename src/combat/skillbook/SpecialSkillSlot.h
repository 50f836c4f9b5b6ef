// One cell of the special-skill tab's list: a siege-war spell's icon, name and texts, the
// chosen mark, and the mark of a slotted spell or of the chosen eagle action.
#pragma once

#include <memory>
#include <string>

#include "combat/model/SkillGroupSlotData.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}
class SpecialSkillForm;
class SpellPrototype;

class SpecialSkillSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<SpecialSkillForm> parent;
    std::shared_ptr<SkillGroupSlotData> slotData;
    plaf::Ref<plaf::GameObject> selected, selectedLab, m_unSelected;
    plaf::Ref<plaf::Label> skillName;
    plaf::Ref<plaf::Sprite> skillIcon;
    std::string skillDes, skillAttrDes;
    const SpellPrototype* sellPro = nullptr;

    uint32_t SpellId() const { return slotData ? slotData->spellId : 0; }
    std::string NameText() const;

    void OnReset() override;

private:
    SpecialSkillForm* Parent();
};
