// The NPC shop "NpcShopFrom": the goods an NPC sells (one sub type of the NPC shop goods, those
// the hero's class may use) with a detail panel and buying; the hero's bag as pages, from
// which items are sold one at a time through their tips or several at once in batch mode,
// precious items only after a confirmation.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/trade/store/GoodsDetailText.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
class stShopItem;
class xiuliData;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
class UIShopCountInput;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
}

class NpcShopFrom : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_itemGrid;
    plaf::Ref<plaf::InputField> m_input;
    plaf::Ref<CodeShare::UIShopCountInput> m_shopCount;
    plaf::Ref<plaf::GameObject> m_TextUIView;
    plaf::Ref<plaf::Label> m_itemDes;
    plaf::Ref<plaf::GameObject> m_buyView;
    plaf::Ref<CodeShare::UIItemGrid> bagItemGrid, selectItemGrid;
    plaf::Ref<plaf::GameObject> m_sellSpr, m_batchSellSpr, m_batchSellBtn, m_batchSellBtnT;
    plaf::Ref<plaf::Label> m_buyItemName;

    std::shared_ptr<stShopItem> mCurShopItemData;
    CodeShare::UIItemDataList bagItemList;
    // The batch sale: bag slot -> count (the whole stack).
    std::map<uint32_t, uint32_t> m_itemGroup;
    std::vector<std::string> m_args;
    GoodsDetailText mDetail{GoodsDetailText::Window::NpcShop};
    std::shared_ptr<xiuliData> m_bagItem;
    int32_t currentPageIndex = 0;
    int32_t maxPage = 0;
    bool isSellItem = false;
    bool isBatchSellItem = false;
    bool IsRarityProp = false;
    // From which forge level an item is precious: [0] equipment, [1] wings.
    std::vector<uint32_t> m_equipSellPromptLevel;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NPCSHOPFROM; }

    void RefreshItemGrid();
    // Whether the goods is listed: it makes an item, and equipment needs the hero's class in
    // its class list (when it has one).
    static bool GetCreate(const stShopItem& entry, const std::vector<uint32_t>& careers);
    void GetItemData();
    void ResfreshItemData();
    void InitBagItemSellBtn();
    void RefreshCostGold();
    void ShowItemDetails(const std::shared_ptr<stShopItem>& entry);
    void OnBuy();
    void OnClickCloseBuyView();
    void OnClickSellBtn() {}
    void OnClickBatchSellBtn();
    void OnClickItemGrid(CodeShare::UIItemSlot* cell);
    // The precious test of a newly chosen item; the flag only rises until the next reset.
    void GetItemClass(const Item& item);
    bool EquipIsRarityProp(const Item& item) const;
    bool WingIsRarityProp(const Item& item) const;
    static bool ItemIsRarityProp(const Item& item);
    void OnClickBatchSellBtnT();
    void ItemPopMsgBox();
    void SendItem();
    void ClearSelectedStatus();
    void OnBagGridSelectChange(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect);
    void onDragFinished();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void OnSelectGoods(CodeShare::UIItemSlot* cell);
    // The bag pages from the bag; `keepPage` keeps the scroll position and the page.
    void FillBag(bool keepPage);
    void SelectionChanged();

    CodeShare::UIItemDataList mGoods;
    bool mBinding = false;  // the bag grid is being rebound: its selections are not clicks
};
