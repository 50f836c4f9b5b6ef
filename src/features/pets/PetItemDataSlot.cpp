/*
 * Draws one pet cell from its record and answers the taps on it. SetPet stores the record and
 * calls OnReset, which has SetPetData turn it into m_Pet and m_Item and then shows or hides the
 * widgets. SetPetData is virtual, so a derived cell can take its pet from another kind of record
 * and keep the drawing.
 */
#include "features/pets/PetItemDataSlot.h"

#include <string>

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/PetRows.h"
#include "features/items/Item.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetTables.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"

// Both conditions are needed for "Max": a pet at top level 5 that is not evolved still reads
// "Lv.5".
std::string PetItemDataSlot::LevelText(const PetProp& pet) {
    if (!CanLevelUp(pet) && pet.isEvolved) return "Max";
    return "Lv." + std::to_string(pet.level);
}

bool PetItemDataSlot::CanLevelUp(const PetProp& pet) {
    const PetUpgrade* row = PetTables::Upgrade(pet);
    return row && row->upgradeNum != 0;
}

void PetItemDataSlot::MakeItem(uint32_t itemTypeID) { m_Item = Item::FakeFromItemTypeID(itemTypeID, 0, 0); }

bool PetItemDataSlot::SetPetData() {
    m_Pet = GetItemData<PetProp>();
    // Cleared before any early return, so a reused cell cannot keep the previous pet's item. A pet
    // without a prototype row also returns false, but m_Pet stays set.
    m_Item.reset();
    if (!m_Pet) return false;
    const PetPrototype* proto = PetTables::Prototype(*m_Pet);
    if (!proto) return false;
    MakeItem(proto->ItemID);
    return true;
}

// The slot mark is left out because it depends on the pet's slot as well, so OnReset sets it
// separately.
void PetItemDataSlot::ShowParts(bool show) {
    plaf::SetActive(mIcon, show);
    plaf::SetActive(mQuality, show);
    plaf::SetActive(mDeleteItem, show);
    if (plaf::Label* label = petLv.Get()) label->GetGameObject()->SetActive(show);
}

void PetItemDataSlot::OnReset() {
    UIItemSlot::OnReset();
    if (!SetPetData()) {
        ShowParts(false);
        plaf::SetActive(mIsEquip, false);
        return;
    }
    ShowParts(true);
    if (plaf::Sprite* icon = mIcon.Get(); icon && m_Item) DataManager::GetIconPath(m_Item->GetIconId(), icon, true);
    PetStorage* storage = PetStorage::OfHero();
    // m_Pet is tested again because an overriding SetPetData may return true without a pet.
    plaf::SetActive(mIsEquip, m_Pet && storage && storage->IsInSlot(m_Pet->guid));
    if (plaf::Label* label = petLv.Get()) label->SetText(m_Pet ? LevelText(*m_Pet) : std::string());
}

void PetItemDataSlot::SetPet(const PetPropPtr& pet) {
    SetItemData(pet);
    OnReset();
}

void PetItemDataSlot::ShowTips(PET_TIPS_TYPE mode) {
    if (!m_Pet) return;
    CodeShare::PushMainForm("PetTips", std::make_shared<CodeShare::FormParamter>(m_Pet, mode));
}

void PetItemDataSlot::OnClickDeleteItem() {
    SetItemData(nullptr);
    OnReset();
    // Raised last, because the grow windows read m_Pet back from their cell on this event and must
    // find it already empty.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::DELETE_SELECT_ITEM);
}

bool PetItemDataSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "ShowTipsNorm") ShowTipsNorm();
    else if (message == "ShowTipsEuip") ShowTipsEuip();
    else if (message == "ShowTipsHelp") ShowTipsHelp();
    else if (message == "ShowTipsNoBtn") ShowTipsNoBtn();
    else if (message == "OnClickDeleteItem") OnClickDeleteItem();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
