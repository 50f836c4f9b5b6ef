#include "features/trade/store/StoreForms.h"

#include "features/trade/store/ConsignmentSlots.h"
#include "features/trade/store/PracticePrizeSlot.h"
#include "features/trade/store/StoreFilterSlot.h"
#include "features/trade/store/StoreItemDetails.h"
#include "features/trade/store/StoreItemSlot.h"
#include "features/trade/store/wupa_AuctionItemSortShow.h"
#include "features/trade/store/wupa_BuyView.h"
#include "features/trade/store/wupa_CashStoreView.h"
#include "features/trade/store/wupa_StoreBuyForm.h"
#include "features/trade/store/wupa_StoreTableForm.h"
#include "platform/ComponentFactory.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIShopCountInput.h"

void StoreForms::Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<wupa_StoreTableForm>("wupa_StoreTableForm");
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<wupa_CashStoreView>("wupa_CashStoreView");
        CodeShare::TableFormFields(b);
        b.Field("_openSelectThis", &wupa_CashStoreView::_openSelectThis).Field("_storeGrid", &wupa_CashStoreView::_storeGrid);
    }
    {
        auto b = factory.Register<wupa_BuyView>("wupa_BuyView");
        CodeShare::TableFormFields(b);
        b.Field("m_sellCostGroupGrid", &wupa_BuyView::m_sellCostGroupGrid)
            .Field("m_subGroupGrid", &wupa_BuyView::m_subGroupGrid)
            .Field("m_sellItemGrid", &wupa_BuyView::m_sellItemGrid)
            .Field("scrollView", &wupa_BuyView::scrollView)
            .Field("m_NumLbl", &wupa_BuyView::m_NumLbl)
            .Field("mDetailsDes", &wupa_BuyView::mDetailsDes)
            .Field("m_countInput", &wupa_BuyView::m_countInput)
            .Field("m_timeObj", &wupa_BuyView::m_timeObj)
            .Field("m_leftRefreshTime", &wupa_BuyView::m_leftRefreshTime);
    }
    {
        auto b = factory.Register<wupa_StoreBuyForm>("wupa_StoreBuyForm");
        CodeShare::AnimationFormFields(b);
        b.Field("m_countInput", &wupa_StoreBuyForm::m_countInput)
            .Field("m_itemIcon", &wupa_StoreBuyForm::m_itemIcon)
            .Field("m_itemName", &wupa_StoreBuyForm::m_itemName)
            .Field("m_itemQuality", &wupa_StoreBuyForm::m_itemQuality);
    }
    {
        auto b = factory.Register<StoreItemDetails>("StoreItemDetails");
        b.Field("m_name", &StoreItemDetails::m_name)
            .Field("m_desc", &StoreItemDetails::m_desc)
            .Field("m_lblSize", &StoreItemDetails::m_lblSize)
            .Field("m_lblSpend", &StoreItemDetails::m_lblSpend)
            .Field("m_lblItemClass", &StoreItemDetails::m_lblItemClass)
            .Field("m_lblCount", &StoreItemDetails::m_lblCount)
            .Field("m_frame1", &StoreItemDetails::m_frame1)
            .Field("m_frame2", &StoreItemDetails::m_frame2)
            .Field("m_goDetail", &StoreItemDetails::m_goDetail)
            .Field("m_noDetail", &StoreItemDetails::m_noDetail);
    }
    {
        auto b = factory.Register<wupa_StoreItemSlot>("wupa_StoreItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_itemName", &wupa_StoreItemSlot::m_itemName)
            .Field("m_originalCost", &wupa_StoreItemSlot::m_originalCost)
            .Field("m_nowCost", &wupa_StoreItemSlot::m_nowCost)
            .Field("m_leftCountDes", &wupa_StoreItemSlot::m_leftCountDes)
            .Field("m_leftCount", &wupa_StoreItemSlot::m_leftCount)
            .Field("m_lvReq", &wupa_StoreItemSlot::m_lvReq)
            .Field("m_lblSellOut", &wupa_StoreItemSlot::m_lblSellOut)
            .Field("m_onSellObj", &wupa_StoreItemSlot::m_onSellObj)
            .Field("moneyIcon1", &wupa_StoreItemSlot::moneyIcon1)
            .Field("moneyIcon2", &wupa_StoreItemSlot::moneyIcon2)
            .Field("mlock", &wupa_StoreItemSlot::mlock)
            .Field("m_showItem", &wupa_StoreItemSlot::m_showItem);
    }
    {
        auto b = factory.Register<wupa_PracticePrizeSlot>("wupa_PracticePrizeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_prizeCount", &wupa_PracticePrizeSlot::m_prizeCount)
            .Field("m_itemName", &wupa_PracticePrizeSlot::m_itemName)
            .Field("m_content", &wupa_PracticePrizeSlot::m_content)
            .Field("m_time", &wupa_PracticePrizeSlot::m_time)
            .Field("m_timeout", &wupa_PracticePrizeSlot::m_timeout)
            .Field("m_prizeIcon", &wupa_PracticePrizeSlot::m_prizeIcon)
            .Field("m_LockIcon", &wupa_PracticePrizeSlot::m_LockIcon)
            .Field("m_quality", &wupa_PracticePrizeSlot::m_quality)
            .Field("m_disableBg", &wupa_PracticePrizeSlot::m_disableBg)
            .Field("m_selected", &wupa_PracticePrizeSlot::m_selected)
            .Field("mIcon3DModel", &wupa_PracticePrizeSlot::mIcon3DModel);
    }
    {
        auto b = factory.Register<wupa_StoreFilterSlot>("wupa_StoreFilterSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_icon", &wupa_StoreFilterSlot::m_icon).Field("m_name", &wupa_StoreFilterSlot::m_name);
    }
    {
        auto b = factory.Register<wupa_AuctionItemSortShow>("wupa_AuctionItemSortShow");
        b.Field("_auctionSortType", &wupa_AuctionItemSortShow::_auctionSortType)
            .Field("up", &wupa_AuctionItemSortShow::up)
            .Field("dwon", &wupa_AuctionItemSortShow::dwon);
    }
    {
        auto b = factory.Register<zov_ConsignmentSlot>("zov_ConsignmentSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_name", &zov_ConsignmentSlot::m_name);
    }
    {
        auto b = factory.Register<zov_ConsignmentTableSlot>("zov_ConsignmentTableSlot");
        CodeShare::TableItemGridFields(b);
        b.Field("m_name", &zov_ConsignmentTableSlot::m_name);
    }
}
