// The pet bag "PetBagWindow" (kind 1054, hides the window below): the cells of the two pet
// slots and the list of the other pets, padded with empty cells to global value 72's value.
// It draws from the storage at once on opening and again when the list it asks for arrives;
// EVENT_REFRESH_PET_DATA asks again.
#pragma once

#include <string_view>

#include "features/pets/PetItemDataSlot.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

namespace CodeShare {
class UIItemGrid;
}

class PetBagForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<PetItemDataSlot> m_EquipPet, m_HelpPet;
    plaf::Ref<CodeShare::UIItemGrid> m_PetBagGrid;

    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_PET_BAG; }
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }

    // Sends the list request; its reply redraws.
    void RequestPets();
    // The slots and the list from the storage as it stands.
    void DrawPets();
    void OnClickClose() { SafeClose(); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
