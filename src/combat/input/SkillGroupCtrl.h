// The skill bar of the main screen: the ten spells of the hero's slots 1 to 10 as
// SkillGroupSlot cells, each marked castable or not by the hero's weapon.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
class SkillGroupSlot;

class SkillGroupCtrl : public plaf::Component {
public:
    // "MAIN_SKILL_CANT": a cell of a spell that cannot be cast now was chosen.
    static constexpr uint32_t kCantCastText = 13047;
    static constexpr size_t kBarSlots = 10;

    plaf::Ref<SkillGroupSlot> mBaseSkill;  // the cells' template, not driven
    plaf::Ref<CodeShare::UIItemGrid> mGrid;

    // Refills the bar from the hero's slots (`isFive` changes nothing), then the auto-combat
    // spell lists.
    void SetSkillGroup(bool isFive);
    // The grid's selection: a cell that cannot be cast says so.
    void OnSelectSlot(CodeShare::UIItemSlot* selected);

    // Whether the bar may cast the spell: one without a weapon limit always, one with a
    // limit when the worn weapon meets it and worn equipment grants it; any spell in the
    // hero's combat spell list.
    static bool CanCastOnBar(uint32_t spellId);

    const CodeShare::UIItemDataList& Records() const { return mRecords; }

protected:
    void OnEnabled() override;

private:
    void ConnectGrid();

    CodeShare::UIItemDataList mRecords;
    bool mConnected = false;
};
