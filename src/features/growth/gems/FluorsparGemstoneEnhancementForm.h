// The gem enhancement window: two gems of one item level from the bag go into two slots and
// the server is asked to enhance them. The list shows the bag's gems with counts of their
// own, one taken off for each gem put into a slot; the costs and the rate come from the
// enhancement row of the first gem's type.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/growth/gems/GemCosts.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class ItemDataInfo;
class qir_ItemDataInfoSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class FluorsparGemstoneEnhancementForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<qir_ItemDataInfoSlot> itemSlot_1, itemSlot_2;
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::Label> successRateLbl;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::GameObject> ConsumeTemp;
    plaf::Ref<plaf::GameObject> ruleDes;
    plaf::Ref<plaf::Label> forgingEquLbl;

    std::shared_ptr<ItemDataInfo> itemData1, itemData2;
    int32_t currentPageIndex = 0, maxPage = 0;
    bool isShowrule = true;
    CodeShare::UIItemDataList itemList;
    plaf::Ref<CodeShare::UIItemSlot> slotT;
    // The cost of the first gem; its money type and amount are needMoneyType/needMoneyCount.
    GemCosts costs{GemOperationText::kEnhancement};

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FLUORSPAR_GEMSTONE_ENHANCEMENT; }
    // Item changes (4, 130 to 135) rebuild the list; the extension bag's closing redraws.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void InitComponent();
    void SetItemSlot();
    void GetItemData();
    void RefreshBagCutItem(const ItemDataInfo& record);
    void RefreshBagAddItem(const std::shared_ptr<ItemDataInfo>& record);
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    // The tips' put button: the chosen gem into the first empty slot.
    void itemPut();
    void GetNeedItemData();
    void NetWorkResp(uint8_t code);

    void OnClickEnhancement();
    void OnClickCutItemOne();
    void OnClickCutItemTwo();
    void onDragFinished();
    void OnClickShowRule();
    void OnClickRefresh();
    void OnClickShowExpandBag();
    void OnClickClose();

protected:
    void Awake() override;

private:
    // The cost panel while a slot holds a gem, else the hint; the rule text hidden.
    void ShowPanels();
};
