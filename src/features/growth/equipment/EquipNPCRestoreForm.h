// The NPC restore window "EquipNPCRestoreForm" (1021; hides the window below): the hero's
// forged equipment with a regenerated attribute, rings and necklaces too, bag first; one
// choice puts an item in; the material, money and rate of one restore by the item's forge
// level; the restore request (680).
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

class EquipNPCRestoreForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid, needItemGrid;
    plaf::Ref<qir_ItemDataSlot> currItemSlot;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl, successRateLbl, strengthenLbl, ruleDes;
    plaf::Ref<plaf::GameObject> consumeTemp, sfxGo;

    plaf::Ref<CodeShare::UIItemSlot> currSlot;
    std::shared_ptr<Item> currItem;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    bool isShowRule = false;
    int32_t currentPageIndex = 0, maxPage = 0;
    int32_t equipItemIndex = -1;
    CodeShare::UIItemDataList itemList, needItemList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EQUIP_NPC_RESTORE; }
    bool IsNeedSetLayer() override { return true; }

    void InitComponent();
    void OnReset() override;
    void GetEquipItemData();
    void onDragFinished();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void SetItemSlot();
    void GetNeedItemData();
    void GetNeedMoneyData(const EquipRegenerate& row);
    void OnClickRestore();
    bool CheckNeedMoneyCount() const;
    bool CheckNeedItemCount() const;
    void NetWorkResp(uint8_t errCode);
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickShowRule();
    void OnClickChance();
    void OnClickRefresh();
    void OnClickShowExpandBag();
    void SetConsumeTempState(bool isActive);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
