// One cell of a spell list (the skill bar of the main screen, the skill book's lists): draws
// the bound SkillGroupSlotData with its icon, name, element, equipped mark and cooldown
// cover, and casts the spell while it is held.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "combat/model/SkillGroupSlotData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"

class SpellPrototype;
class wupa_SkillView;

class SkillGroupSlot : public CodeShare::UIItemSlot {
public:
    // "Common_CoolDown": a held spell is still cooling down.
    static constexpr uint32_t kCoolDownText = 830;

    plaf::Ref<wupa_SkillView> parent;       // the skill book view owning the cell, if any
    plaf::Ref<plaf::Label> mLblName;        // optional
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::GameObject> equip;      // optional: equipped spell or chosen eagle action
    plaf::Ref<plaf::GameObject> mGrey;      // optional: veil of a spell that cannot be cast
    plaf::Ref<plaf::Sprite> spellType;      // optional: element mark
    plaf::Ref<plaf::Sprite> Cover;          // optional: radial cooldown fill
    plaf::Ref<plaf::Sprite> mask;           // optional: mask of a spell that cannot be cast
    uint32_t mSpellId = 0;
    bool isTouchSpell = false;              // the cell is held
    std::shared_ptr<SkillGroupSlotData> slotDataT;

    // The prototype of the bound spell (looked up afresh: the spell model may be reloaded
    // while the cell lives); null for an empty slot.
    const SpellPrototype* SpellProto() const;

    // The touch handlers the template binds: start of a press, its end, and a click.
    void OnPressedSpell();
    void OnReleaseSpell();
    void CastSpell();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
    void OnFrame() override;
    // A cell hidden while held lets go, so the hero is not left unable to move.
    void OnDisabled() override;

private:
    void RepeatWhileHeld(const SpellPrototype& proto);
    void DrawCover(const SpellPrototype* proto);
};
