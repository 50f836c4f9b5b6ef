// The gem inlay window: a piece of equipment with a free hole, a gem that fits it and an empty
// hole are chosen, and the server is asked to set the gem into that hole. Bag items are listed
// as display copies (the chosen gem's copy counted down); worn equipment as it is. The cost and
// rate are global values 21 and 22.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/RowList.h"
#include "features/growth/gems/GemFormBase.h"
#include "platform/ui/Button.h"

class Item;
class NetBuffer;
class qir_ItemDataSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class ScrollView;
class Sprite;
}

class EquipInlayFluorsparGemstoneForm : public GemFormBase {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<plaf::ScrollView> m_scrollView;
    plaf::Ref<qir_ItemDataSlot> itemSlot_1, itemSlot_2;
    plaf::Ref<CodeShare::UIItemGrid> holeGrid;
    plaf::Ref<plaf::Sprite> holeBtn;
    plaf::Ref<plaf::GameObject> holeInfo;
    plaf::Ref<plaf::GameObject> holeinfolabel;
    plaf::Ref<plaf::GameObject> itemslot_2label;
    plaf::Ref<plaf::Label> forgingEquLbl;

    std::shared_ptr<Item> currItem;
    std::shared_ptr<Item> targetEquipment;
    std::shared_ptr<Item> targetGem;
    uint32_t rate = 0;
    int32_t holeIdx = -1;
    bool showHoleInfo = false;
    // Global values 21 and 22's own lists (none without the rows).
    const RowList<uint32_t>* needItemIdList = nullptr;
    const RowList<uint32_t>* needItemCountList = nullptr;
    CodeShare::UIItemDataList holeItemList;

    // `costs`: the money cost and the cost records (needItemList) with their checks.
    EquipInlayFluorsparGemstoneForm() : GemFormBase(GemOperationText::kInlay) {}

    uint32_t targetEquipmentGuid() const;

    void OnReset() override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_EQUIP_INLAY_FLUORSPAR_GEMSTONE;
    }
    // The extension-bag window closing redraws in the next frame.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void InitComponent();
    void SetItemSlot();
    void GetItemData() override;
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void itemPut();
    void GetHoleItemData();
    void OnSelectHoleItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    void InitHoleIdx();
    void GetNeedItemData();
    void OnClickInlay();
    void NetWorkResp(uint8_t code) override;
    void onDragFinished();

    void OnClickShowHoleInfo();
    void OnClickCutItemOne();
    void OnClickCutItemTwo();
    void OnClickTipsOne();
    void OnClickTipsTwo();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    const plaf::Ref<plaf::Label>& HintLabel() const override { return forgingEquLbl; }
    // The equipment is put in.
    bool IsFilled() const override { return targetEquipment != nullptr; }
};
