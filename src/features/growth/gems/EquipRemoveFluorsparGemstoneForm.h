// The gem removal window: a piece of the hero's equipment that carries a gem and one of its
// holes with a gem are chosen, and the server is asked to take that gem out. The extract
// button stays covered until a hole with a gem is chosen. The cost and rate are global values
// 23 and 24.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/growth/gems/GemCosts.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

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

class EquipRemoveFluorsparGemstoneForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<qir_ItemDataSlot> currItemSlot;
    plaf::Ref<CodeShare::UIItemGrid> holeGrid;
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::Label> successRateLbl;
    plaf::Ref<plaf::Sprite> holeBtn;
    plaf::Ref<plaf::GameObject> holeInfo;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::GameObject> holeinfolabel;
    plaf::Ref<plaf::GameObject> btnmask;
    plaf::Ref<plaf::GameObject> ExtractBrn;
    plaf::Ref<plaf::GameObject> ConsumeTemp;
    plaf::Ref<plaf::GameObject> ruleDes;
    plaf::Ref<plaf::Label> forgingEquLbl;

    plaf::Ref<CodeShare::UIItemSlot> currSlot;
    uint32_t rate = 0;
    int32_t currentPageIndex = 0, maxPage = 0;
    int32_t holeIdx = -1;
    bool isShowrule = true;
    std::shared_ptr<Item> currItem;
    bool showHoleInfo = false;
    // Global values 23 and 24's own lists (none without the rows).
    const std::vector<uint32_t>* needItemIdList = nullptr;
    const std::vector<uint32_t>* needItemCountList = nullptr;
    CodeShare::UIItemDataList itemList, holeItemList;
    // The money cost and the cost records (needItemList) with their checks.
    GemCosts costs{GemOperationText::kRemoval};

    void OnReset() override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_EQUIP_REMOVE_FLUORSPAR_GEMSTONE;
    }
    // The extension-bag window closing redraws in the next frame.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }

    void InitComponent();
    void SetItemSlot();
    void GetItemData();
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    void itemPut();
    void GetHoleItemData();
    void OnSelectHoleItem(CodeShare::UIItemSlot* slot);
    void GetNeedItemData();
    void OnClickExtract();
    void NetWorkResp(uint8_t code);
    void onDragFinished();

    void OnClickShowHoleInfo();
    void OnClickRefresh();
    void OnClickShowExpandBag();
    void OnClickClose();
    void OnClickCutItem();
    void OnClickShowRule();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void CoverExtract(bool covered);
};
