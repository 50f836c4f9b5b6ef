// The spell upgrade window: the hero's first four active spells on the left, and on the
// right the quality panel or the star panel for the selected one, switched by two toggles.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class Toggle;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
class yurk_SpellUpgradeTemplate;

class yurk_SpellUpgradeView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class FORM_ARG : int32_t { SHOW_QUALITY = 0, SHOW_STAR = 1, SHOW_COUNT = 2 };
    // The spells listed: elements 1 to 4 of the hero's combat spells.
    static constexpr size_t kListedSpells = 4;

    std::vector<plaf::Ref<plaf::Toggle>> m_toggle;  // indexed by m_arg
    plaf::Ref<CodeShare::UIItemGrid> m_spellGrid;
    std::vector<plaf::Ref<yurk_SpellUpgradeTemplate>> m_template;  // 0 quality, 1 stars
    FORM_ARG m_arg = FORM_ARG::SHOW_QUALITY;
    int32_t m_slot = 0;

    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    // The buttons bound in the template.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnSelectSpell(CodeShare::UIItemSlot* slot);
    void OnClickQuality();
    void OnClickStar();

    // Hooks for the red dot and the upgrade rules; nothing fills them yet.
    bool CheckRedDot() { return false; }
    bool CanUpgradeStar(int32_t /*slot*/) { return false; }
    bool CanUpgradeQuality(int32_t /*slot*/) { return false; }

    const CodeShare::UIItemDataList& Spells() const { return mSpells; }

protected:
    void Awake() override;
    void OnReset() override;

private:
    void SwitchPanels();

    CodeShare::UIItemDataList mSpells;
};
