// The fluorspar synthesis window: a suit item and an excellent item from the bag go into two
// slots (the first taken as it is, the second only when it complements the first) and the
// server is asked to make fluorspar of them, at the fixed cost and rate of global values 14
// to 16.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/growth/gems/GemCosts.h"
#include "platform/ObjectRef.h"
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

class SyntheticFluorsparForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> equipGrid;
    plaf::Ref<qir_ItemDataSlot> itemSlot_1, itemSlot_2;
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::Label> successRateLbl;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::GameObject> ConsumeTemp;
    plaf::Ref<plaf::Label> ForgingRquLbl;
    plaf::Ref<plaf::GameObject> ruleDes;

    std::shared_ptr<Item> currItem, item1, item2;
    int32_t currentPageIndex = 0, maxPage = 0;
    // Slot markers: -1 until the slot is filled.
    int32_t Item_1Index = -1, Item_2Index = -1;
    bool isShowrule = true;
    uint32_t rate = 0;
    uint32_t suitItemSlot = 0, exItemSlot = 0;
    // Global values 15 and 16 (the table's own lists; empty without the rows).
    const std::vector<uint32_t>* needItemIdList = nullptr;
    const std::vector<uint32_t>* needItemCountList = nullptr;
    CodeShare::UIItemDataList itemList;
    GemCosts costs{GemOperationText::kFluorspar};

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SYNTHETIC_FLUORSPAR; }
    // The item event (4) recomputes the costs; the extension bag's closing redraws.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void GetItemData();
    void InitComponent();
    void SetItemSlot();
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    // The tips' put button: the pairing rule, then the costs and the rate.
    void itemPut();
    void CheckItemSlot();
    void GetNeedItemData();
    void GetItemSlotId();
    void NetWorkResp(uint8_t code);

    void OnClickSynthetic();
    void OnClickCutItemOne();
    void OnClickCutItemTwo();
    void OnClickTipsOne();
    void OnClickTipsTwo();
    void OnClickShowRule();
    void onDragFinished();
    void OnClickRefresh();
    void OnClickShowExpandBag();
    void OnClickClose();

protected:
    void Awake() override;

private:
    void CutSlot(std::shared_ptr<Item>& item, int32_t& marker);
};
