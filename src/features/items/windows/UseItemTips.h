// The batch-use window "UseItemTips": how many items of a stack to use at once (1 .. the
// stack's count when the window opened); confirming uses them through ItemStorage::UseItem.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class Item;
namespace plaf {
class InputField;
class Label;
class Sprite;
}

class UseItemTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> TopTips, ItemName, ItemNum, UseNum;
    plaf::Ref<plaf::Sprite> ItemIcon, AddBtn, DelBtn, CloseBtn, ItemQuality;
    plaf::Ref<plaf::InputField> InputItemNum;
    std::shared_ptr<Item> item;
    uint32_t itemNum = 0;
    uint32_t useNum = 1;
    uint32_t num = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void SetItem();
    void SetUseNum();
    void CloseTips();
    void OnClickAdd();
    void OnClickDel();
    void OnClickUseItem();
    void ChangeUseItemNum();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
