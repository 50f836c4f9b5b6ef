/*
 * Fills and colours the cells of the character create window. Each override runs the base class's
 * handler first, and a reset without item data or without a bound label sets no text.
 */
#include "frontend/RoleCreateSlots.h"

#include "app/NumberText.h"
#include "data/DataManager.h"
#include "frontend/HeroCreateData.h"
#include "ui/text/AttrToStringTools.h"
#include "ui/text/ColorTools.h"

void RoleCreateItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    auto data = GetItemData<HeroCreateData>();
    if (!data) return;
    // The first argument is 0 here, where the character lists pass an existing character's
    // transfer number to the same lookup.
    if (plaf::Label* label = nameLabel.Get()) label->SetText(DataManager::GetCareerTypeName(0, data->BaseData().Career));
}

void RoleCreateItemSlot::OnSelected() {
    CodeShare::UIItemSlot::OnSelected();
    ColorTools::SetLabelColorByColorType(nameLabel.Get(), CommonColorType::Text_Orange);
}

void RoleCreateItemSlot::UnSelected() {
    CodeShare::UIItemSlot::UnSelected();
    ColorTools::SetLabelColorByColorType(nameLabel.Get(), CommonColorType::Text_White);
}

void RoleCreateAttItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    auto data = GetItemData<RoleAttItemData>();
    if (!data) return;
    if (plaf::Label* label = nameLabel.Get()) label->SetText(AttrToStringTools::GetAttrTypeNameById(data->attId));
    if (plaf::Label* label = valueLabel.Get()) label->SetText(NumberText::General(data->attValue));
}
