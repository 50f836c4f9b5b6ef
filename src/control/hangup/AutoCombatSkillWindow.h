// The window for choosing the four spells auto combat casts: the candidate spells, the four
// slots and the selected candidate's name and description. It asks the server for the
// learned spells when it opens and fills its lists only when the spell update arrives; the
// choice is stored with its save button.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"

class AutoCombatSkillWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kSavedText = 13200;

    plaf::Ref<CodeShare::UIItemGrid> skillGrid;   // candidates
    plaf::Ref<CodeShare::UIItemGrid> switchGrid;  // the four slots
    plaf::Ref<plaf::Label> mlblName, mlblDes3;
    CodeShare::UIItemDataList spellList;  // the records of switchGrid
    std::vector<uint32_t> spellId;        // the four chosen ids
    uint32_t mCurSpellId = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_AUTO_SKILL; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    // The candidates (the first one selected).
    void SetSpellGrid();
    // The four slots from the stored list; a spell the hero cannot cast now reads as 0.
    void SetAutoSkill();
    // A candidate picked: its name and description.
    void OnSelectSlot(CodeShare::UIItemSlot* cell);
    // A slot picked: it gets the selected candidate. Nothing before the slots are filled.
    void OnSelectSkill(CodeShare::UIItemSlot* cell);
    // Stores the four slots and shows 13200. Nothing before the slots are filled.
    void OnClickSave();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    bool SlotsFilled() const;

protected:
    void Awake() override;

private:
    void ShowSlots();

    CodeShare::UIItemDataList mCandidates;
};
