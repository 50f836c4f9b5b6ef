#include "features/items/windows/ItemWindows.h"

#include "features/items/windows/BagSourceClasses.h"
#include "features/items/windows/FixItemView.h"
#include "features/items/windows/GameSelectItemSlot.h"
#include "features/items/windows/ItemSelect.h"
#include "features/items/windows/ItemTips.h"
#include "features/items/windows/PotionSlot.h"
#include "features/items/windows/SplitView.h"
#include "features/items/windows/UseItemSlot.h"
#include "features/items/windows/UseItemTips.h"
#include "features/items/windows/VossaSlot.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Table.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace ItemWindows {

namespace {

void RegisterWindows(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<splitView>("splitView");
        CodeShare::FormFields(b);
        b.Field("splitItemName", &splitView::splitItemName).Field("splitInput", &splitView::splitInput);
    }
    {
        auto b = factory.Register<UseItemTips>("UseItemTips");
        CodeShare::TableFormFields(b);
        b.Field("TopTips", &UseItemTips::TopTips)
            .Field("ItemName", &UseItemTips::ItemName)
            .Field("ItemNum", &UseItemTips::ItemNum)
            .Field("UseNum", &UseItemTips::UseNum)
            .Field("ItemIcon", &UseItemTips::ItemIcon)
            .Field("AddBtn", &UseItemTips::AddBtn)
            .Field("DelBtn", &UseItemTips::DelBtn)
            .Field("CloseBtn", &UseItemTips::CloseBtn)
            .Field("ItemQuality", &UseItemTips::ItemQuality)
            .Field("InputItemNum", &UseItemTips::InputItemNum);
    }
    {
        auto b = factory.Register<ItemSelect>("ItemSelect");
        CodeShare::TableFormFields(b);
        b.Field("hpGrid", &ItemSelect::hpGrid)
            .Field("mpGrid", &ItemSelect::mpGrid)
            .Field("itemBagT", &ItemSelect::itemBagT)
            .Field("itemBag", &ItemSelect::itemBag)
            .Field("numLbl", &ItemSelect::numLbl)
            .Field("useIcon", &ItemSelect::useIcon)
            .Field("numLblT", &ItemSelect::numLblT)
            .Field("useIconT", &ItemSelect::useIconT)
            .Field("buto", &ItemSelect::buto)
            .Field("butt", &ItemSelect::butt)
            .Field("hpMask", &ItemSelect::hpMask)
            .Field("mpMask", &ItemSelect::mpMask);
    }
    {
        auto b = factory.Register<FixItemView>("FixItemView");
        CodeShare::FormFields(b);
        b.Field("m_costTitle", &FixItemView::m_costTitle)
            .Field("m_costLbl", &FixItemView::m_costLbl)
            .Field("m_curHave", &FixItemView::m_curHave)
            .Field("m_notHint", &FixItemView::m_notHint);
    }
}

// The fields that every item tip window shares.
template <class T> void TipFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::TableFormFields(b);
    b.Field("attTable", &T::attTable)
        .Field("m_scrollView", &T::m_scrollView)
        .Field("btnGrid", &T::btnGrid)
        .Field("itemSourceGrid", &T::itemSourceGrid)
        .Field("m_itemDuration", &T::m_itemDuration);
}

void RegisterTips(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<ItemTips>("ItemTips");
        TipFields(b);
        b.Field("itemName", &ItemTips::itemName)
            .Field("itemType", &ItemTips::itemType)
            .Field("itemLv", &ItemTips::itemLv)
            .Field("itemDes", &ItemTips::itemDes)
            .Field("itemCount", &ItemTips::itemCount)
            .Field("sellMoney", &ItemTips::sellMoney)
            .Field("ordinaryObj", &ItemTips::ordinaryObj)
            .Field("redFortressObj", &ItemTips::redFortressObj)
            .Field("redFortressGrid", &ItemTips::redFortressGrid)
            .Field("notTrade", &ItemTips::notTrade)
            .Field("notUsed", &ItemTips::notUsed)
            .Field("VossaObj", &ItemTips::VossaObj)
            .Field("VossaGrid", &ItemTips::VossaGrid)
            .Field("sellBtn", &ItemTips::sellBtn)
            .Field("useBtn", &ItemTips::useBtn)
            .Field("splitBtn", &ItemTips::splitBtn)
            .Field("upTradeBackBtn", &ItemTips::upTradeBackBtn)
            .Field("tradePutBtn", &ItemTips::tradePutBtn)
            .Field("tradeOutBtn", &ItemTips::tradeOutBtn)
            .Field("m_discardBtn", &ItemTips::m_discardBtn)
            .Field("m_convertBtn", &ItemTips::m_convertBtn)
            .Field("callBackBtn", &ItemTips::callBackBtn)
            .Field("splitView", &ItemTips::splitView)
            .Field("splitItemName", &ItemTips::splitItemName)
            .Field("splitInput", &ItemTips::splitInput);
    }
    {
        auto b = factory.Register<VossaSlot>("VossaSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lvLbl", &VossaSlot::lvLbl).Field("lowLvLbl", &VossaSlot::lowLvLbl).Field("hightLvLbl", &VossaSlot::hightLvLbl);
    }
}

void RegisterCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<UseItemSlot>("UseItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &UseItemSlot::mIcon)
            .Field("mQuality", &UseItemSlot::mQuality)
            .Field("mDisnable", &UseItemSlot::mDisnable)
            .Field("mNum", &UseItemSlot::mNum)
            .Field("Back_set", &UseItemSlot::Back_set)
            .Field("quality_set", &UseItemSlot::quality_set);
    }
    {
        auto b = factory.Register<GameSelectItemSlot>("GameSelectItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblNumber", &GameSelectItemSlot::m_lblNumber)
            .Field("m_imgItem", &GameSelectItemSlot::m_imgItem)
            .Field("m_imgItemQuality", &GameSelectItemSlot::m_imgItemQuality)
            .Field("m_lblName", &GameSelectItemSlot::m_lblName)
            .Field("m_iconSelect", &GameSelectItemSlot::m_iconSelect);
    }
    {
        auto b = factory.Register<potionSlot>("potionSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("icon", &potionSlot::icon).Field("count", &potionSlot::count).Field("quality", &potionSlot::quality);
    }
}

} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterWindows(factory);
    RegisterCells(factory);
    RegisterTips(factory);
    BagSourceClasses::Register();
}

} // namespace ItemWindows
