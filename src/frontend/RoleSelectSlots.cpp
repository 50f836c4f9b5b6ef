/*
 * Fills three kinds of character cell from the entries of the character list. Each reset runs the
 * base class first and then asks RecordOf for the character's record, where null stands for an
 * empty place. The first two kinds also keep the character's id from that record, and the delete
 * button of the first passes it to the selection window.
 */
#include "frontend/RoleSelectSlots.h"

#include "data/DataManager.h"
#include "frontend/RoleSelectorForm.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"

namespace {

// Folds a missing item and an empty place into one null, so callers need a single test before they
// read the record.
const InstPlayerPreviewInfo* RecordOf(const GC_CharacterItem* item) {
    return item && !item->IsEmptyPlace() ? &item->BaseData() : nullptr;
}

} // namespace

void RoleSelectItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    auto item = GetItemData<GC_CharacterItem>();
    if (!item) return;
    const InstPlayerPreviewInfo* record = RecordOf(item.get());
    // An empty place shows only the create part; a taken one shows the information and the close
    // part instead.
    plaf::SetActive(createObj, record == nullptr);
    plaf::SetActive(infoObj, record != nullptr);
    plaf::SetActive(closeObj, record != nullptr);
    if (!record) return;
    plaf::SetText(careerLabel, DataManager::GetCareerTypeName(record->ipcTransferNum, record->ipcCareer));
    plaf::SetText(nameLabel, record->ipcNickName);
    plaf::SetText(levelLabel, std::to_string(record->ipcLevel));
    // Set only for a taken place; an empty one returns above and leaves the earlier id.
    PlayerId = record->ipcInstID;
}

void RoleSelectItemSlot::OnClickDeleteRole() { RoleSelectorForm::ConfirmDelete(PlayerId, nullptr); }

bool RoleSelectItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickDeleteRole") {
        OnClickDeleteRole();
        return true;
    }
    // Other messages go on to the base class, so its own handling still works.
    return CodeShare::UIItemSlot::ReceiveUiMessage(message, sender);
}

void RoleSelectListSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    const InstPlayerPreviewInfo* record = RecordOf(itemData.get());
    if (!record) return;
    plaf::SetText(nameLabel, record->ipcNickName);
    // Career and level share one label here: a level 35 character gives the career name, a space
    // and "35".
    plaf::SetText(levelLabel, DataManager::GetCareerTypeName(record->ipcTransferNum, record->ipcCareer) + " " +
                             std::to_string(record->ipcLevel));
    PlayerId = record->ipcInstID;
}

void RoleUIItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    auto item = GetItemData<GC_CharacterItem>();
    if (!item) return;
    const InstPlayerPreviewInfo* record = RecordOf(item.get());
    plaf::SetActive(createObj, record == nullptr);
    plaf::SetActive(uncheckedObj, record != nullptr);
    if (!record) return;
    if (plaf::Sprite* sprite = careerSprite.Get()) {
        sprite->spriteName = GetLoginMenPaiIconStr(record->ipcCareer, record->ipcGender);
        // Comes after the sprite name, so that the size is taken from the new picture.
        sprite->MakePixelPerfect();
    }
    plaf::SetText(nameLabel, record->ipcNickName);
    plaf::SetText(levelLabel, std::to_string(record->ipcLevel) + DataManager::GetText4UI(Text4UI::Common_Level));
}

std::string RoleUIItemSlot::GetLoginMenPaiIconCheckStr(uint32_t) { return "icon_jianlu"; }

// Career 0 has a picture of its own; 1, 2 and all others share the second.
std::string RoleUIItemSlot::GetLoginCareerDescIcon(uint32_t career) {
    return career == 0 ? "login_desc_jianxia" : "login_desc_longqiang";
}

std::string RoleUIItemSlot::GetLoginMenPaiIconStr(uint32_t, uint32_t) { return ""; }

std::string RoleUIItemSlot::GetLoginCareerNameIcon1(uint32_t) { return ""; }
