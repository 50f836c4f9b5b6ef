/*
 * Registers the store's forms, views and cells with the component factory under their class names
 * and ties template field names to members. Each class first gets the fields of its base through a
 * shared helper, where it has one, and then its own. Register has to run before the factory is
 * asked for any of these names. A field name is a plain string, so the compiler does not notice
 * when it stops matching the name used in a template.
 */
#include "features/trade/store/StoreForms.h"

#include "features/trade/store/ConsignmentSlots.h"
#include "features/trade/store/NpcShopFrom.h"
#include "features/trade/store/NpcShopItemSlot.h"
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
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIShopCountInput.h"

namespace {

// The template fields both goods cells share.
template <class T> void GoodsCellFields(plaf::ComponentFactory::Builder<T>& b) {
    // The base slot fields are added here, so a goods cell's block calls only this helper and not
    // ItemSlotFields as well.
    CodeShare::ItemSlotFields(b);
    // These pointers belong to GoodsCell while the builder is for T, so the field type is spelled
    // out to let each pointer convert to a member of T. That conversion needs GoodsCell to be an
    // accessible, unambiguous and non-virtual base of T. The template keyword is required because
    // the type of b depends on T.
    b.template Field<plaf::Ref<plaf::Label>>("m_itemName", &GoodsCell::m_itemName)
        .template Field<plaf::Ref<plaf::Label>>("m_originalCost", &GoodsCell::m_originalCost)
        .template Field<plaf::Ref<plaf::Label>>("m_nowCost", &GoodsCell::m_nowCost)
        .template Field<plaf::Ref<plaf::Label>>("m_leftCountDes", &GoodsCell::m_leftCountDes)
        .template Field<plaf::Ref<plaf::Label>>("m_leftCount", &GoodsCell::m_leftCount)
        .template Field<plaf::Ref<plaf::Label>>("m_lvReq", &GoodsCell::m_lvReq)
        .template Field<plaf::Ref<plaf::Label>>("m_lblSellOut", &GoodsCell::m_lblSellOut)
        .template Field<plaf::Ref<plaf::GameObject>>("m_onSellObj", &GoodsCell::m_onSellObj)
        .template Field<plaf::Ref<plaf::Sprite>>("moneyIcon1", &GoodsCell::moneyIcon1)
        .template Field<plaf::Ref<plaf::Sprite>>("moneyIcon2", &GoodsCell::moneyIcon2)
        .template Field<plaf::Ref<plaf::Sprite>>("mlock", &GoodsCell::mlock);
}

} // namespace

void StoreForms::Register() {
    // Each class gets its own block, so every builder can be called b although its type differs,
    // and none outlives its block.
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // This form binds nothing beyond the inherited table form fields.
        auto b = factory.Register<wupa_StoreTableForm>("wupa_StoreTableForm");
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<wupa_CashStoreView>("wupa_CashStoreView");
        CodeShare::TableFormFields(b);
        // The leading underscores are part of the names, in the string as well as in the member.
        b.Field("_openSelectThis", &wupa_CashStoreView::_openSelectThis).Field("_storeGrid", &wupa_CashStoreView::_storeGrid);
    }
    {
        auto b = factory.Register<wupa_BuyView>("wupa_BuyView");
        CodeShare::TableFormFields(b);
        // The view's widgets are bound in one chain, which works because Field hands back the
        // builder; a new field can go anywhere in it.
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
        // The buy form takes the animation form's base fields, not the table form's as the views
        // above do.
        CodeShare::AnimationFormFields(b);
        b.Field("m_countInput", &wupa_StoreBuyForm::m_countInput)
            .Field("m_itemIcon", &wupa_StoreBuyForm::m_itemIcon)
            .Field("m_itemName", &wupa_StoreBuyForm::m_itemName)
            .Field("m_itemQuality", &wupa_StoreBuyForm::m_itemQuality);
    }
    {
        auto b = factory.Register<StoreItemDetails>("StoreItemDetails");
        // No base helper is called for the details panel: the fields listed here are the only ones
        // this block binds.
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
        GoodsCellFields(b);
        // Only m_showItem is specific to this cell; name, costs, money icons and sale marks come
        // through GoodsCellFields.
        b.Field("m_showItem", &wupa_StoreItemSlot::m_showItem);
    }
    {
        auto b = factory.Register<NpcShopItemSlot>("NpcShopItemSlot");
        GoodsCellFields(b);
        // These are the widgets NpcShopItemSlot declares itself. Its OnReset fills them through
        // null-tolerant calls, so a template may leave some of them out.
        b.Field("m_prizeCount", &NpcShopItemSlot::m_prizeCount)
            .Field("m_numGroup", &NpcShopItemSlot::m_numGroup)
            .Field("m_disableBg", &NpcShopItemSlot::m_disableBg)
            .Field("m_prizeIcon", &NpcShopItemSlot::m_prizeIcon)
            .Field("m_quality", &NpcShopItemSlot::m_quality)
            .Field("mIcon3DModel", &NpcShopItemSlot::mIcon3DModel);
    }
    {
        auto b = factory.Register<NpcShopFrom>("NpcShopFrom");
        CodeShare::TableFormFields(b);
        // Only widget references are bound. The bag list, the batch sale map, the page numbers and
        // the sell flags are run-time state of the form and stay out of this list; a new widget
        // member has to be added here to be filled from the template.
        b.Field("m_itemGrid", &NpcShopFrom::m_itemGrid)
            .Field("m_input", &NpcShopFrom::m_input)
            .Field("m_shopCount", &NpcShopFrom::m_shopCount)
            .Field("m_TextUIView", &NpcShopFrom::m_TextUIView)
            .Field("m_itemDes", &NpcShopFrom::m_itemDes)
            .Field("m_buyView", &NpcShopFrom::m_buyView)
            .Field("bagItemGrid", &NpcShopFrom::bagItemGrid)
            .Field("selectItemGrid", &NpcShopFrom::selectItemGrid)
            .Field("m_sellSpr", &NpcShopFrom::m_sellSpr)
            .Field("m_batchSellSpr", &NpcShopFrom::m_batchSellSpr)
            .Field("m_batchSellBtn", &NpcShopFrom::m_batchSellBtn)
            .Field("m_batchSellBtnT", &NpcShopFrom::m_batchSellBtnT)
            .Field("m_buyItemName", &NpcShopFrom::m_buyItemName);
    }
    {
        auto b = factory.Register<wupa_PracticePrizeSlot>("wupa_PracticePrizeSlot");
        CodeShare::ItemSlotFields(b);
        // The prize cell derives from the slot class directly and not from GoodsCell, so
        // m_itemName is bound here on its own. m_data is left out because OnReset sets it from the
        // bound item data.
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
        // Here m_name is a vector of labels, so one cell can show the same name in several places;
        // the slots below use the same field name in classes of their own.
        b.Field("m_icon", &wupa_StoreFilterSlot::m_icon).Field("m_name", &wupa_StoreFilterSlot::m_name);
    }
    {
        auto b = factory.Register<wupa_AuctionItemSortShow>("wupa_AuctionItemSortShow");
        // The sort marker is bound without any slot or form helper. The key dwon follows the
        // member's spelling; changing one of them alone would make the two differ.
        b.Field("_auctionSortType", &wupa_AuctionItemSortShow::_auctionSortType)
            .Field("up", &wupa_AuctionItemSortShow::up)
            .Field("dwon", &wupa_AuctionItemSortShow::dwon);
    }
    {
        auto b = factory.Register<zov_ConsignmentSlot>("zov_ConsignmentSlot");
        CodeShare::ItemSlotFields(b);
        // Besides the common slot fields this cell binds a single one.
        b.Field("m_name", &zov_ConsignmentSlot::m_name);
    }
    {
        auto b = factory.Register<zov_ConsignmentTableSlot>("zov_ConsignmentTableSlot");
        // This slot takes its base fields from the table item grid helper, unlike the consignment
        // slot above, so the two blocks are not interchangeable although both add only m_name.
        CodeShare::TableItemGridFields(b);
        b.Field("m_name", &zov_ConsignmentTableSlot::m_name);
    }
}
