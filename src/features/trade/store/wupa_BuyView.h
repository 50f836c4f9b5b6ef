// The store's buying view "qir_StoreView": three grids one under the other choose a store type
// (by its currency), one of its sub types and a goods entry; the chosen goods' detail text, a
// count entry and the buy button complete it. Its openers may ask for a selection: cell
// indices of the first two grids, an item type, or a list of item types.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/trade/store/GoodsDetailText.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class stShopItem;
class wupa_StoreFilterSlotData;
namespace CodeShare {
class UIShopCountInput;
}
namespace plaf {
class InputField;
class Label;
}

class wupa_BuyView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    static constexpr int kCellsPerBlock = 16;
    static constexpr float kBlockHeight = 666.0f, kBlockTop = 59.0f;

    plaf::Ref<CodeShare::UIItemGrid> m_sellCostGroupGrid, m_subGroupGrid, m_sellItemGrid;
    plaf::Ref<plaf::GameObject> scrollView;
    plaf::Ref<plaf::InputField> m_NumLbl;
    plaf::Ref<plaf::Label> mDetailsDes;
    plaf::Ref<CodeShare::UIShopCountInput> m_countInput;
    plaf::Ref<plaf::GameObject> m_timeObj;
    plaf::Ref<plaf::Label> m_leftRefreshTime;

    uint32_t m_selectSellType = kNone;
    uint32_t m_selectSubType = kNone;
    // The requested selection.
    uint32_t mSelectSellType = 0;
    uint32_t mSelectSubType = 0;
    uint32_t mSelectItemId = 0;
    std::vector<uint32_t> m_mSelectItemIdList;
    int32_t indx = 0;
    std::shared_ptr<stShopItem> mCurShopItemData;
    GoodsDetailText mDetail{GoodsDetailText::Window::BuyView};

    void InitSelectSellIndex();
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_STORE; }

    void RefreshCostGroupGrid();
    void RefreshSubGroupGrid();
    void RefreshSellItemGrid();
    // Ordinary sub types ascending, then the new goods, then the recommended goods.
    static bool SortByNewGoods(const wupa_StoreFilterSlotData& a, const wupa_StoreFilterSlotData& b);
    void RefreshCostGold();
    void ShowItemDetails(const std::shared_ptr<stShopItem>& entry);
    void OnBuy();
    void OnClickedTreasureBox() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void OnSelectSellType(CodeShare::UIItemSlot* cell);
    void OnSelectSubType(CodeShare::UIItemSlot* cell);
    void OnSelectGoods(CodeShare::UIItemSlot* cell);
    // The cell index of the goods the request names among `shown` (0 when none); a single
    // requested item type is used up by its match.
    int32_t MatchRequest(const std::vector<std::shared_ptr<stShopItem>>& shown);
    void ScrollToBlock(int32_t cell);

    CodeShare::UIItemDataList mCostTypes, mSubTypes, mGoods;
};
