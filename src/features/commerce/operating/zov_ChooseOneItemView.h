// The window that claims a reward tier giving one entry of several: the player selects an
// entry and confirms; the claim carries the tier and the chosen entry in its index. The same
// window serves an NPC item exchange, whose confirmation sends the exchange reward request.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Item;
namespace CodeShare {
class UIGameItemData;
class UIItemGrid;
}
namespace plaf {
class Label;
class Sprite;
}

class zov_ChooseOneItemView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    CodeShare::UIItemDataList itemList;
    uint64_t uniqueKey = 0;
    int32_t rewardIndex = -1;
    int32_t selectIndex = -1;
    bool isNpcExchange = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_CHOOSE_ONE_VIEW; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void SetNPCExchangeItemArg(int32_t index, const CodeShare::UIItemDataList& list);
    void OnOpen() override;
    void OnClickSelectItem(CodeShare::UIItemSlot* cell);
    void OnClickGetReward();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void ShowList();
};

class zov_ChooseOneItemItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<plaf::Label> itemNum, itemName;
    std::shared_ptr<CodeShare::UIGameItemData> uiGameData;
    std::shared_ptr<Item> mItem;

    void OnReset() override;
    void SetQuality();
    void SetIcon();
    void SetNumLbl();
    void SetNameLbl();
};
