// The gem removal window: a piece of the hero's equipment that carries a gem and one of its
// holes with a gem are chosen, and the server is asked to take that gem out. The extract
// button stays covered until a hole with a gem is chosen. The cost and rate are global values
// 23 and 24.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/RowList.h"
#include "features/growth/gems/GemFormBase.h"
#include "platform/ui/Button.h"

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

class EquipRemoveFluorsparGemstoneForm : public GemFormBase {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<qir_ItemDataSlot> currItemSlot;
    plaf::Ref<CodeShare::UIItemGrid> holeGrid;
    plaf::Ref<plaf::Sprite> holeBtn;
    plaf::Ref<plaf::GameObject> holeInfo;
    plaf::Ref<plaf::GameObject> holeinfolabel;
    plaf::Ref<plaf::GameObject> btnmask;
    plaf::Ref<plaf::GameObject> ExtractBrn;
    plaf::Ref<plaf::Label> forgingEquLbl;

    plaf::Ref<CodeShare::UIItemSlot> currSlot;
    uint32_t rate = 0;
    int32_t holeIdx = -1;
    std::shared_ptr<Item> currItem;
    bool showHoleInfo = false;
    // Global values 23 and 24's own lists (none without the rows).
    const RowList<uint32_t>* needItemIdList = nullptr;
    const RowList<uint32_t>* needItemCountList = nullptr;
    CodeShare::UIItemDataList holeItemList;

    // `costs`: the money cost and the cost records (needItemList) with their checks.
    EquipRemoveFluorsparGemstoneForm() : GemFormBase(GemOperationText::kRemoval) {}

    void OnReset() override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_EQUIP_REMOVE_FLUORSPAR_GEMSTONE;
    }
    // The extension-bag window closing redraws in the next frame.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void InitComponent();
    void SetItemSlot();
    void GetItemData() override;
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    void itemPut();
    void GetHoleItemData();
    void OnSelectHoleItem(CodeShare::UIItemSlot* slot);
    void GetNeedItemData();
    void OnClickExtract();
    void NetWorkResp(uint8_t code) override;
    void onDragFinished();

    void OnClickShowHoleInfo();
    void OnClickCutItem();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    const plaf::Ref<plaf::Label>& HintLabel() const override { return forgingEquLbl; }
    // The equipment is put in.
    bool IsFilled() const override { return currItem != nullptr; }

private:
    void CoverExtract(bool covered);
};
