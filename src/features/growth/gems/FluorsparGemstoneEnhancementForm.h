// The gem enhancement window: two gems of one item level from the bag go into two slots and
// the server is asked to enhance them. The list shows the bag's gems with counts of their
// own, one taken off for each gem put into a slot; the costs and the rate come from the
// enhancement row of the first gem's type.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/growth/gems/GemFormBase.h"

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

// The cost of the first gem (`costs`); its money type and amount are needMoneyType/needMoneyCount.
class FluorsparGemstoneEnhancementForm : public GemFormBase {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<qir_ItemDataInfoSlot> itemSlot_1, itemSlot_2;
    plaf::Ref<plaf::Label> forgingEquLbl;

    std::shared_ptr<ItemDataInfo> itemData1, itemData2;
    plaf::Ref<CodeShare::UIItemSlot> slotT;

    FluorsparGemstoneEnhancementForm() : GemFormBase(GemOperationText::kEnhancement) {}

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FLUORSPAR_GEMSTONE_ENHANCEMENT; }
    // Item changes (4, 130 to 135) rebuild the list; the extension bag's closing redraws.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void InitComponent();
    void SetItemSlot();
    void GetItemData() override;
    void RefreshBagCutItem(const ItemDataInfo& record);
    void RefreshBagAddItem(const std::shared_ptr<ItemDataInfo>& record);
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    // The tips' put button: the chosen gem into the first empty slot.
    void itemPut();
    void GetNeedItemData();
    void NetWorkResp(uint8_t code) override;

    void OnClickEnhancement();
    void OnClickCutItemOne();
    void OnClickCutItemTwo();
    void onDragFinished();

protected:
    void Awake() override;
    const plaf::Ref<plaf::Label>& HintLabel() const override { return forgingEquLbl; }
    // A slot holds a gem.
    bool IsFilled() const override { return itemData1 || itemData2; }
};
