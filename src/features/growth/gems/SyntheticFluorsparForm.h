// The fluorspar synthesis window: a suit item and an excellent item from the bag go into two
// slots (the first taken as it is, the second only when it complements the first) and the
// server is asked to make fluorspar of them, at the fixed cost and rate of global values 14
// to 16.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/RowList.h"
#include "features/growth/gems/GemFormBase.h"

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

class SyntheticFluorsparForm : public GemFormBase {
public:
    plaf::Ref<CodeShare::UIItemGrid> equipGrid;
    plaf::Ref<qir_ItemDataSlot> itemSlot_1, itemSlot_2;
    plaf::Ref<plaf::Label> ForgingRquLbl;

    std::shared_ptr<Item> currItem, item1, item2;
    // Slot markers: -1 until the slot is filled.
    int32_t Item_1Index = -1, Item_2Index = -1;
    uint32_t rate = 0;
    uint32_t suitItemSlot = 0, exItemSlot = 0;
    // Global values 15 and 16 (the table's own lists; empty without the rows).
    const RowList<uint32_t>* needItemIdList = nullptr;
    const RowList<uint32_t>* needItemCountList = nullptr;

    SyntheticFluorsparForm() : GemFormBase(GemOperationText::kFluorspar) {}

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SYNTHETIC_FLUORSPAR; }
    // The item event (4) recomputes the costs; the extension bag's closing redraws.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void GetItemData() override;
    void InitComponent();
    void SetItemSlot();
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    // The tips' put button: the pairing rule, then the costs and the rate.
    void itemPut();
    void CheckItemSlot();
    void GetNeedItemData();
    void GetItemSlotId();
    void NetWorkResp(uint8_t code) override;

    void OnClickSynthetic();
    void OnClickCutItemOne();
    void OnClickCutItemTwo();
    void OnClickTipsOne();
    void OnClickTipsTwo();
    void onDragFinished();

protected:
    void Awake() override;
    const plaf::Ref<plaf::Label>& HintLabel() const override { return ForgingRquLbl; }
    // A slot marker is set.
    bool IsFilled() const override { return Item_1Index != -1 || Item_2Index != -1; }

private:
    void CutSlot(std::shared_ptr<Item>& item, int32_t& marker);
};
