// The cell of one school spell: its icon and name, its level once unlocked or the level that
// unlocks it, its function type, whether the hero has learned it, and the ready-to-add mark.
// The drag tool copies the cell only while its spell is unlocked.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"
#include "ui/widgets/SkillDragSource.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}
class SpellInfo;
class schoolSkillItemData;

class wupa_schoolSkillItemSlot : public CodeShare::UIItemSlot, public CodeShare::SkillDragSource {
public:
    plaf::Ref<plaf::Sprite> m_Icon;
    plaf::Ref<plaf::Label> m_name;
    plaf::Ref<plaf::Label> m_Level;
    plaf::Ref<plaf::Label> m_unlockLevel;  // optional
    plaf::Ref<plaf::Label> m_type;         // optional
    plaf::Ref<plaf::GameObject> m_objSecret;
    plaf::Ref<plaf::GameObject> m_objReadyToAdd;
    plaf::Ref<plaf::GameObject> m_alreadyEquip;
    std::shared_ptr<schoolSkillItemData> m_itemData;  // the record drawn
    const SpellInfo* siInfo = nullptr;
    bool m_bReadyToAdd = false;

    void OnReset() override;
    void OnClickSkill() { OnClickItem(); }
    void OnReadyToAddSkill();
    // Not wired to anything yet: what ends the ready state and what shows another player's
    // spell tip has no owner so far.
    void OnOverAddSkill() {}
    void OnClickShowOtherPlayerSkillTips() {}
    // The record drawn last (null before the first draw or without a record).
    const std::shared_ptr<schoolSkillItemData>& GetData() const { return m_itemData; }

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // What the drag tool asks.
    bool IsSchoolSkillSlot() const override;
    bool IsSkillUnlocked() const override;
    plaf::Label* NameLabel() const override { return m_name.Get(); }
    plaf::Label* LevelLabel() const override { return m_Level.Get(); }
    std::vector<plaf::GameObject*> MarkerObjects() const override;
};
