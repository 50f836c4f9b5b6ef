/*
 * Shows the hero's two slotted pets in their own cells and the others in a grid. DrawPets works
 * only from PetStorage, while RequestPets fetches the list and calls DrawPets once the reply has
 * been read without error.
 */
#include "features/pets/PetBagForm.h"

#include "app/MPEventArgs.h"
#include "buffer/NetBuffer.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "features/pets/PetStorage.h"
#include "ui/UIItemGrid.h"

void PetBagForm::Awake() {
    TableForm::Awake();
    for (PetItemDataSlot* cell : {m_EquipPet.Get(), m_HelpPet.Get()})
        if (cell) cell->nIndex = 0;
}

void PetBagForm::OnOpen() {
    RequestPets();
    DrawPets();
    TableForm::OnOpen();
}

void PetBagForm::RequestPets() {
    PetStorage* storage = PetStorage::OfHero();
    if (!storage) return;
    // The window can be gone when the reply arrives, so the callback holds a Ref in place of a
    // bare pointer. The reply is read before the Ref is checked, so that step does not depend on
    // the window.
    storage->SendGetAllPetsData([ref = plaf::Ref<PetBagForm>(this)](NetBuffer& reply, int32_t err, bool) {
        if (!PetStorage::ReadListReply(reply, err)) return;
        if (PetBagForm* bag = ref.Get()) bag->DrawPets();
    });
}

void PetBagForm::DrawPets() {
    PetStorage* storage = PetStorage::OfHero();
    if (!storage) return;
    PetPropPtr equip = storage->GetPetProp(storage->GetEquipPet(PetEquipSlotType::Equip));
    PetPropPtr help = storage->GetPetProp(storage->GetEquipPet(PetEquipSlotType::Help));
    if (PetItemDataSlot* cell = m_EquipPet.Get()) cell->SetPet(equip);
    if (PetItemDataSlot* cell = m_HelpPet.Get()) cell->SetPet(help);
    CodeShare::UIItemGrid* grid = m_PetBagGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    // Slotted pets are left out by comparing record pointers, so a pet is not drawn both in a slot
    // and in the list.
    for (const auto& [guid, pet] : storage->AllPets())
        if (pet != equip && pet != help) list.push_back(pet);
    // This is a minimum, not a limit: with a value of 20, 12 pets get 8 empty cells, while 25 pets
    // get none and all stay.
    const uint32_t cells = DataRules::GetGlobalValueValue(global_value_Id::PetUpgradeMaterialLevel);
    while (list.size() < cells) list.push_back(nullptr);
    grid->DataProvider(&list);
    grid->ResetScrollViewPosition();
}

void PetBagForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EVENT_REFRESH_PET_DATA) RequestPets();
}

bool PetBagForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
