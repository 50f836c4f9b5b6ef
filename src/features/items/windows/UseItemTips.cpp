/*
 * Lets the player pick how many units of one stack to use, then passes the slot and the count to
 * ItemStorage::UseItem and closes. SetupArg has to run before OnOpen, which reads the stack's
 * count from the item. From then on the buttons and the input field all change useNum.
 */
#include "features/items/windows/UseItemTips.h"

#include <string>

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"

void UseItemTips::Awake() {
    TableForm::Awake();
    if (plaf::InputField* input = InputItemNum.Get()) input->onChange.push_back([this](const std::string&) { ChangeUseItemNum(); });
}

void UseItemTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    const std::shared_ptr<Item>* arg = p ? CodeShare::ArgAs<std::shared_ptr<Item>>(p->mArg0) : nullptr;
    // Without an item argument the window holds no item, and OnClickUseItem then only closes it.
    item = arg ? *arg : nullptr;
}

void UseItemTips::OnOpen() {
    SetItem();
    SetUseNum();
}

void UseItemTips::SetItem() {
    if (!item) return;
    itemNum = item->GetOverlap();
    DataManager::GetIconPath(item->GetIconId(), ItemIcon.Get(), true);
    if (plaf::Label* label = ItemNum.Get()) label->SetText(std::to_string(itemNum));
    if (plaf::Sprite* frame = ItemQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    if (plaf::Label* label = ItemName.Get()) {
        label->SetText(DataManager::GetItemName(item.get()));
        label->color = item->GetItemQualityColor();
    }
}

void UseItemTips::SetUseNum() {
    if (plaf::Label* label = UseNum.Get()) label->SetText(std::to_string(useNum));
}

void UseItemTips::OnClickAdd() {
    if (useNum >= itemNum) return;
    ++useNum;
    SetUseNum();
}

void UseItemTips::OnClickDel() {
    if (useNum <= 1) return;
    --useNum;
    SetUseNum();
}

// Text that does not parse, or 0, counts as 1, and a larger number is held to the stack. With
// itemNum 20, "35" gives 20 and "0" gives 1. The field is rewritten with the result, so it shows
// the count that will be used.
void UseItemTips::ChangeUseItemNum() {
    plaf::InputField* input = InputItemNum.Get();
    if (!input) return;
    const std::optional<uint32_t> typed = CodeShare::ParseDecimal<uint32_t>(input->Value());
    if (!typed || *typed == 0) input->SetValue("1");
    const uint32_t value = typed && *typed != 0 ? *typed : 1;
    useNum = value < itemNum ? value : itemNum;
    input->SetValue(std::to_string(useNum));
    SetUseNum();
}

void UseItemTips::OnClickUseItem() {
    if (item) ItemStorage::UseItem(item->GetItemSlot(), useNum);
    CloseTips();
}

// OnOpen shows useNum as it stands, so the count and the field go back to 1 here; otherwise the
// same window object would open next time with the last count.
void UseItemTips::CloseTips() {
    if (plaf::InputField* input = InputItemNum.Get()) input->SetValue("1");
    useNum = 1;
    SafeClose();
}

bool UseItemTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAdd") OnClickAdd();
    else if (message == "OnClickDel") OnClickDel();
    else if (message == "OnClickUseItem") OnClickUseItem();
    else if (message == "CloseTips") CloseTips();
    else return false;
    return true;
}
