// The regenerate tab "EquipRegenerateView" of the equipment forge hub: the hero's equipment
// (no wings, rings or necklaces), the chosen item's regenerated attribute, the material and
// money of one regeneration, the rate once a need cell says the material is held (874), and
// the regenerate request (677).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class EquipRegenerate;
class Item;
class qir_ItemDataSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipRegenerateView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid, needItemGrid;
    plaf::Ref<qir_ItemDataSlot> currItemSlot;
    plaf::Ref<plaf::Label> regenerateAttLbl, successRateLbl, needMoneyLbl, ruleDes, forgingEquLbl;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::GameObject> consumeTemp, sfxGo;

    std::shared_ptr<Item> currItem;
    bool isShowRule = false;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    int32_t currentPageIndex = 0, maxPage = 0;
    CodeShare::UIItemDataList itemList, needItemList;
    int32_t equipItemindex = -1;
    plaf::Ref<CodeShare::UIItemSlot> tempSlot, tempSlotT;
    std::shared_ptr<const EquipRegenerate> regenerateT;  // a copy of the table row of the item put in

    void InitComponent();
    void OnReset() override;
    void GetEquipItemData();
    void onDragFinished();
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    void itemPut();
    // The cell's item becomes the one put in; false without one.
    bool SetItemSlot(CodeShare::UIItemSlot* slot);
    void GetRegenerateData();
    void GetNeedItemData(const EquipRegenerate& row);
    void GetNeedMoneyData(const EquipRegenerate& row);
    void OnClickRegenerate();
    bool CheckNeedItemCount() const;
    bool CheckNeedMoneyCount() const;
    void NetWorkResp(uint8_t errCode);
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickShowRule();
    void OnClickRefresh();
    void OnClickChance();
    void OnClickOpenTips();
    void SetConsumeTempState(bool isActive);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
