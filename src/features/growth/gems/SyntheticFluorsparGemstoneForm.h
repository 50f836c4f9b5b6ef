// The gem synthesis window: one fluorspar material from the bag is chosen and the server is
// asked to make a gem of it, at the fixed cost and rate of global values 19 and 20. The list
// shows display copies of the bag's materials, the chosen one counted one less.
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

class SyntheticFluorsparGemstoneForm : public GemFormBase {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<qir_ItemDataSlot> currItemSlot;
    plaf::Ref<plaf::Label> forgingEquLbl;

    uint32_t rate = 0;
    // The chosen material's display copy, or none.
    std::shared_ptr<Item> currItem;
    // Global value 19's and 20's lists (the table's own; empty without the rows).
    const RowList<uint32_t>* needItemIdList = nullptr;
    const RowList<uint32_t>* needItemCountList = nullptr;

    SyntheticFluorsparGemstoneForm() : GemFormBase(GemOperationText::kGemSynthesis) {}

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SYNTHETIC_FLUORSPAR_GEMSTONE; }
    // The extension bag's closing redraws.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void GetItemData() override;
    void RefreshBagCutItem(const Item& item);
    void RefreshBagAddItem(const std::shared_ptr<Item>& item);
    void InitComponent();
    void SetItemSlot();
    // The material counts as chosen from the select on, put button pressed or not.
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void itemPut();
    void GetNeedItemData();
    void NetWorkResp(uint8_t code) override;

    void OnClickSynthetic();
    void OnClickCutItem();
    void onDragFinished();

protected:
    void Awake() override;
    const plaf::Ref<plaf::Label>& HintLabel() const override { return forgingEquLbl; }
    // A material is chosen.
    bool IsFilled() const override { return currItem != nullptr; }
};
