/*
 * Registers the market's windows, views and cells with the component factory, tying quoted names
 * to C++ classes and members. Each registration first adds the fields of the class's base through
 * a shared helper and then its own. Register runs the five groups, one for the main form, one for
 * each of the three views with its item cell, and one for the filter cells.
 */
#include "features/trade/auction/AuctionForms.h"

#include "features/trade/auction/AuctionFilters.h"
#include "features/trade/auction/TradeBackBuyView.h"
#include "features/trade/auction/TradeBackForm.h"
#include "features/trade/auction/TradeBackRecordView.h"
#include "features/trade/auction/TradeBackSellView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemTable.h"

namespace {

// The main form has no cell class of its own, so a single builder is enough here.
void RegisterForm() {
    auto b = plaf::ComponentFactory::Instance().Register<TradeBackForm>("TradeBackForm");
    // The helper adds the fields that come from the table form base; without this call only the
    // six fields below would be known for this class.
    CodeShare::TableFormFields(b);
    // Each string is the name a template uses for the member beside it. A renamed member must keep
    // its string, or the templates have to change with it.
    b.Field("goldCountLbl", &TradeBackForm::goldCountLbl)
        .Field("soulGemCountLbl", &TradeBackForm::soulGemCountLbl)
        .Field("blessGemCountLbl", &TradeBackForm::blessGemCountLbl)
        .Field("goldIcon", &TradeBackForm::goldIcon)
        .Field("soulGemIcon", &TradeBackForm::soulGemIcon)
        .Field("blessGemIcon", &TradeBackForm::blessGemIcon);
}

// Registers the buying view and the cell of its offer grid. Each block has its own builder, so the
// name b can be used again without mixing up the two classes.
void RegisterBuyView() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<TradeBackBuyView>("TradeBackBuyView");
        // The view is itself a table form, so it takes the same base fields as the main form.
        CodeShare::TableFormFields(b);
        using V = TradeBackBuyView;
        // TradeBackBuyView::Awake wires and fills most of these grids. The code tests the
        // references before use, so a grid or background left out here would stay empty without an
        // error. The five filter panels, from itemTypePanel to itemPriceTypePanel, are the ones
        // its ReceiveUiMessage opens and closes.
        b.Field("itemTypeTable", &V::itemTypeTable)
            .Field("itemQualityGrid", &V::itemQualityGrid)
            .Field("itemPhaseGrid", &V::itemPhaseGrid)
            .Field("itemSellTypeGrid", &V::itemSellTypeGrid)
            .Field("itemPriceTypeGrid", &V::itemPriceTypeGrid)
            .Field("itemDisplayGrid", &V::itemDisplayGrid)
            .Field("searchGrid", &V::searchGrid)
            .Field("buyItemGrid", &V::buyItemGrid)
            .Field("itemTypePanel", &V::itemTypePanel)
            .Field("itemQualityPanel", &V::itemQualityPanel)
            .Field("itemPhasePanel", &V::itemPhasePanel)
            .Field("itemSellTypePanel", &V::itemSellTypePanel)
            .Field("itemPriceTypePanel", &V::itemPriceTypePanel)
            .Field("buyItemPanel", &V::buyItemPanel)
            .Field("searchPanel", &V::searchPanel)
            .Field("itemPhaseBg", &V::itemPhaseBg)
            .Field("itemSellTypeBg", &V::itemSellTypeBg)
            .Field("itemPriceTypeBg", &V::itemPriceTypeBg)
            .Field("itemQualityLbl", &V::itemQualityLbl)
            .Field("itemPhaseLbl", &V::itemPhaseLbl)
            .Field("itemSellTypeLbl", &V::itemSellTypeLbl)
            .Field("itemPriceTypeLbl", &V::itemPriceTypeLbl)
            .Field("pageNumLbl", &V::pageNumLbl)
            .Field("buyGoldLbl", &V::buyGoldLbl)
            .Field("buySoulGemLbl", &V::buySoulGemLbl)
            .Field("buyBlessGemLbl", &V::buyBlessGemLbl)
            .Field("searchInput", &V::searchInput);
    }
    {
        // The class name must be registered as well as the view's, since the cell is a component
        // of its own.
        auto b = factory.Register<TradeBackBuyItemSlot>("TradeBackBuyItemSlot");
        // Item cells take the slot base fields instead of the table form ones.
        CodeShare::ItemSlotFields(b);
        using S = TradeBackBuyItemSlot;
        // Both itemIcon and mIcon3DModel are needed: the cell's OnReset shows an item through one
        // or the other. The members data and item are not listed, because OnReset sets them from
        // the bound record.
        b.Field("itemQuality", &S::itemQuality)
            .Field("itemIcon", &S::itemIcon)
            .Field("mIcon3DModel", &S::mIcon3DModel)
            .Field("itemNum", &S::itemNum)
            .Field("itemName", &S::itemName)
            .Field("itemPhase", &S::itemPhase)
            .Field("itemSellType", &S::itemSellType)
            .Field("itemGold", &S::itemGold)
            .Field("itemSoulGem", &S::itemSoulGem)
            .Field("itemBlessGem", &S::itemBlessGem);
    }
}

// Registers the small cells that AuctionFilters.cpp fills. Their data members are left out on
// purpose, as each OnReset fetches the record again.
void RegisterFilterCells() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<TradeBackBuySlot>("TradeBackBuySlot");
        // The category row derives from UITableItemGrid and not from UIItemSlot, so it needs this
        // helper where the other filter cells use ItemSlotFields.
        CodeShare::TableItemGridFields(b);
        b.Field("nLblName", &TradeBackBuySlot::nLblName);
    }
    {
        auto b = factory.Register<TradeBackItemSubTypeSlot>("TradeBackItemSubTypeSlot");
        CodeShare::ItemSlotFields(b);
        // One label is enough, since the caption is worked out from the record's two type numbers.
        b.Field("subTypeLbl", &TradeBackItemSubTypeSlot::subTypeLbl);
    }
    {
        auto b = factory.Register<TradeBackItemTypeSlot>("TradeBackItemTypeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("itemTypeLbl", &TradeBackItemTypeSlot::itemTypeLbl);
    }
    {
        auto b = factory.Register<TradeBackSearchItemSlot>("TradeBackSearchItemSlot");
        CodeShare::ItemSlotFields(b);
        // The second field is the mark that OnReset hides and a click toggles; the other filter
        // cells have none.
        b.Field("colorName", &TradeBackSearchItemSlot::colorName).Field("selectObj", &TradeBackSearchItemSlot::selectObj);
    }
    {
        auto b = factory.Register<TradeBackPhaseItemSlot>("TradeBackPhaseItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("phaseLbl", &TradeBackPhaseItemSlot::phaseLbl);
    }
    {
        auto b = factory.Register<TradeBackSellTypeItemSlot>("TradeBackSellTypeItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("sellTypeLbl", &TradeBackSellTypeItemSlot::sellTypeLbl);
    }
    {
        auto b = factory.Register<TradeBackItemPriceTypeItemSlot>("TradeBackItemPriceTypeItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("priceTypeLbl", &TradeBackItemPriceTypeItemSlot::priceTypeLbl);
    }
}

// Registers the selling view and its item cell, in the same two steps as the buying view.
void RegisterSellView() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<TradeBackSellView>("TradeBackSellView");
        CodeShare::TableFormFields(b);
        using V = TradeBackSellView;
        // The names goldCountLbl, soulGemCountLbl and blessGemCountLbl also occur in the main form
        // and the record view. Each registration binds the members of its own class, so the
        // repeated names do not clash.
        b.Field("itemSellPanel", &V::itemSellPanel)
            .Field("sellItemTipsPanel", &V::sellItemTipsPanel)
            .Field("selectItemCountPanel", &V::selectItemCountPanel)
            .Field("show", &V::show)
            .Field("prompt", &V::prompt)
            .Field("sellItemGrid", &V::sellItemGrid)
            .Field("bagItemGrid", &V::bagItemGrid)
            .Field("selectItemGrid", &V::selectItemGrid)
            .Field("upItemGrid", &V::upItemGrid)
            .Field("currSelectItemGrid", &V::currSelectItemGrid)
            .Field("goldLbl", &V::goldLbl)
            .Field("bindGoldLbl", &V::bindGoldLbl)
            .Field("sellTipsLbl", &V::sellTipsLbl)
            .Field("sellTipsLbl2", &V::sellTipsLbl2)
            .Field("sellTipsLbl3", &V::sellTipsLbl3)
            .Field("goldCountLbl", &V::goldCountLbl)
            .Field("soulGemCountLbl", &V::soulGemCountLbl)
            .Field("blessGemCountLbl", &V::blessGemCountLbl)
            .Field("selectItemName", &V::selectItemName)
            .Field("sellItemLbl", &V::sellItemLbl)
            .Field("itemCountInput", &V::itemCountInput)
            .Field("goldInput", &V::goldInput)
            .Field("soulGemInput", &V::soulGemInput)
            .Field("blessGemInput", &V::blessGemInput);
    }
    {
        auto b = factory.Register<TradeBackSellItemSlot>("TradeBackSellItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = TradeBackSellItemSlot;
        // The price labels are called goldNumLbl, soulGemNumLbl and blessGemNumLbl here, while the
        // buying cell has itemGold, itemSoulGem and itemBlessGem. A field list copied from one
        // cell to the other would not fit.
        b.Field("itemObj", &S::itemObj)
            .Field("addObj", &S::addObj)
            .Field("itemQuality", &S::itemQuality)
            .Field("itemIcon", &S::itemIcon)
            .Field("itemNumLbl", &S::itemNumLbl)
            .Field("itemName", &S::itemName)
            .Field("itemSellType", &S::itemSellType)
            .Field("goldNumLbl", &S::goldNumLbl)
            .Field("soulGemNumLbl", &S::soulGemNumLbl)
            .Field("blessGemNumLbl", &S::blessGemNumLbl);
    }
}

// Registers the trade history view and its row cell.
void RegisterRecordView() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<TradeBackRecordView>("TradeBackRecordView");
        CodeShare::TableFormFields(b);
        using V = TradeBackRecordView;
        // Two grids are bound under separate names, itemGrid and selectItemGrid, so a template has
        // to name the one it means.
        b.Field("itemGrid", &V::itemGrid)
            .Field("selectItemGrid", &V::selectItemGrid)
            .Field("itemTipsPanel", &V::itemTipsPanel)
            .Field("goldCountLbl", &V::goldCountLbl)
            .Field("soulGemCountLbl", &V::soulGemCountLbl)
            .Field("blessGemCountLbl", &V::blessGemCountLbl)
            .Field("isItemLbl", &V::isItemLbl);
    }
    {
        auto b = factory.Register<TradeBackRecordItemSlot>("TradeBackRecordItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = TradeBackRecordItemSlot;
        // The sell type field is sellType in this cell but itemSellType in the buying and selling
        // cells; the string follows the member of each class.
        b.Field("tradeTypeLbl", &S::tradeTypeLbl)
            .Field("itemQuality", &S::itemQuality)
            .Field("itemIcon", &S::itemIcon)
            .Field("itemNumLbl", &S::itemNumLbl)
            .Field("sellType", &S::sellType)
            .Field("playerNameLbl", &S::playerNameLbl)
            .Field("tradeTimeLbl", &S::tradeTimeLbl)
            .Field("goldCountLbl", &S::goldCountLbl)
            .Field("blessGemCountLbl", &S::blessGemCountLbl)
            .Field("soulGemCountLbl", &S::soulGemCountLbl);
    }
}

} // namespace

// A new market class has to be added to one of these groups, since TradeModule::Install reaches
// them only through this call.
void AuctionForms::Register() {
    RegisterForm();
    RegisterBuyView();
    RegisterFilterCells();
    RegisterSellView();
    RegisterRecordView();
}
