// One upgrade panel of the spell upgrade window: quality, or stars when m_star is set. It
// remembers the spell position it shows; the upgrade itself is not requested from here yet.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"

namespace plaf {
class GameObject;
class Label;
}
namespace CodeShare {
class UIItemSlot;
}

class yurk_SpellUpgradeTemplate : public DirtyNode, public plaf::UiMessageReceiver {
public:
    // The floating prompt for an upgrade of a position without a spell.
    static constexpr uint32_t kNoSpellText = 400001095;

    plaf::Ref<plaf::Label> m_spellName, m_spellCurEffect, m_spellNextEffect;
    plaf::Ref<CodeShare::UIItemSlot> m_slot;  // the cost item cell
    plaf::Ref<plaf::Label> m_needLevel, m_needMoney;
    plaf::Ref<plaf::GameObject> m_notMax, m_max;
    bool m_star = false;
    uint32_t m_spellSlot = 0;

    void Open(int32_t slot);
    void OnClickUpgrade();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFirstFrame() override;
};
