/*
 * Describes the window, page and row classes of the operating activities to the component factory:
 * a name for each class, and for its widget references a name paired with a member pointer.
 * Register is the way in and hands one factory to five helpers, split by kind of screen. Each
 * class has its own block, which first adds the fields of its form or slot base and then those of
 * its own. Views and rows with a common base go through three templates, so that a shared widget
 * is listed once.
 */
#include "features/commerce/operating/OperatingClasses.h"

#include "features/commerce/operating/zov_ChooseOneItemView.h"
#include "features/commerce/operating/zov_CumulativeChargeView.h"
#include "features/commerce/operating/zov_DailyPreferentialView.h"
#include "features/commerce/operating/zov_ExchangeItemView.h"
#include "features/commerce/operating/zov_FinancialProductView.h"
#include "features/commerce/operating/zov_FinishConditionView.h"
#include "features/commerce/operating/zov_FirstChargeForm.h"
#include "features/commerce/operating/zov_GiftBagSetMealForm.h"
#include "features/commerce/operating/zov_RankingListView.h"
#include "features/commerce/operating/zov_RebateCostView.h"
#include "features/commerce/operating/zov_SuperValueGiftBagView.h"
#include "features/commerce/operating/zov_WonderfulActivitieForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "resources/web/UIItemTexture.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace OperatingClasses {

namespace {

// Each block is a scope of its own, so the builder can be called b every time and the aliases S
// and V can stand for a different class in each. A new class needs a new block: a field added to a
// neighbour's b would be described for the neighbour's class.
void RegisterHubs(plaf::ComponentFactory& factory) {
    {
        // The class is given twice, as a type and as text. The compiler checks the type but not
        // the text, so a rename of the class leaves the old string behind without an error. This
        // form has no fields beyond those of the table form.
        auto b = factory.Register<zov_WonderfulActivitieForm>("zov_WonderfulActivitieForm");
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<zov_WonderfulActivitieMainView>("zov_WonderfulActivitieMainView");
        CodeShare::TableFormFields(b);
        b.Field("nGrid", &zov_WonderfulActivitieMainView::nGrid);
    }
    {
        auto b = factory.Register<zov_WonderfulActivitieMainItemSlot>("zov_WonderfulActivitieMainItemSlot");
        CodeShare::ItemSlotFields(b);
        // A member pointer names a member without needing an object, so the fields can be
        // described before any slot exists. The compiler checks that the member is there, but not
        // that the string beside it belongs to it.
        b.Field("iconTex", &zov_WonderfulActivitieMainItemSlot::iconTex)
            .Field("markIcon", &zov_WonderfulActivitieMainItemSlot::markIcon)
            .Field("stateLbl", &zov_WonderfulActivitieMainItemSlot::stateLbl)
            .Field("redDot", &zov_WonderfulActivitieMainItemSlot::redDot)
            .Field("nameLbl", &zov_WonderfulActivitieMainItemSlot::nameLbl);
    }
    {
        auto b = factory.Register<zov_GiftBagSetMealForm>("zov_GiftBagSetMealForm");
        CodeShare::TableFormFields(b);
        b.Field("nGrid", &zov_GiftBagSetMealForm::nGrid);
    }
    {
        auto b = factory.Register<zov_GiftBagSetMealItemSlot>("zov_GiftBagSetMealItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("icon", &zov_GiftBagSetMealItemSlot::icon)
            .Field("iconFont", &zov_GiftBagSetMealItemSlot::iconFont)
            .Field("nameLbl", &zov_GiftBagSetMealItemSlot::nameLbl)
            .Field("redDot", &zov_GiftBagSetMealItemSlot::redDot);
    }
    {
        auto b = factory.Register<zov_OperateActivityItemSlot>("zov_OperateActivityItemSlot");
        CodeShare::ItemSlotFields(b);
        // The strings here carry the same n prefix as the members, unlike redDot and nameLbl in
        // the two slots above. A line copied from those blocks with only the pointer changed would
        // compile and register the widget under a different name.
        b.Field("nIcon", &zov_OperateActivityItemSlot::nIcon)
            .Field("nFontIcon", &zov_OperateActivityItemSlot::nFontIcon)
            .Field("nRedDot", &zov_OperateActivityItemSlot::nRedDot)
            .Field("nNameLbl", &zov_OperateActivityItemSlot::nNameLbl)
            .Field("sfxLoader", &zov_OperateActivityItemSlot::sfxLoader);
    }
}

// Covers two pages, each followed by its row classes: two for zov_SuperValueGiftBagView and one
// for zov_DailyPreferentialView.
void RegisterGiftBagPages(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<zov_SuperValueGiftBagView>("zov_SuperValueGiftBagView");
        CodeShare::TableFormFields(b);
        // The page has two grids, nTypeGrid and nGrid. If two members have the same type,
        // exchanging their pointers still compiles, so compare string and member in each pair when
        // editing.
        b.Field("bgTex", &zov_SuperValueGiftBagView::bgTex)
            .Field("nTypeGrid", &zov_SuperValueGiftBagView::nTypeGrid)
            .Field("nGrid", &zov_SuperValueGiftBagView::nGrid)
            .Field("rewardIcon", &zov_SuperValueGiftBagView::rewardIcon)
            .Field("rewardTween", &zov_SuperValueGiftBagView::rewardTween)
            .Field("rewardRedDot", &zov_SuperValueGiftBagView::rewardRedDot);
    }
    {
        auto b = factory.Register<zov_SuperValueGiftBagItemSlot>("zov_SuperValueGiftBagItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = zov_SuperValueGiftBagItemSlot;
        // The row's nGrid is separate from the page's member of the same name. Names are tied to
        // the class that b was made for, so the two do not clash.
        b.Field("buyBtn", &S::buyBtn).Field("getBtn", &S::getBtn).Field("got", &S::got).Field("extraGrid", &S::extraGrid)
            .Field("nGrid", &S::nGrid).Field("rewardDes", &S::rewardDes).Field("moneyIcon", &S::moneyIcon)
            .Field("moneyLbl", &S::moneyLbl).Field("rmbLbl", &S::rmbLbl).Field("countDown", &S::countDown)
            .Field("times", &S::times).Field("bgTex", &S::bgTex).Field("titleName", &S::titleName);
    }
    {
        auto b = factory.Register<zov_SuperValueGiftBagTypeItemSlot>("zov_SuperValueGiftBagTypeItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("nameLbl", &zov_SuperValueGiftBagTypeItemSlot::nameLbl).Field("redDot", &zov_SuperValueGiftBagTypeItemSlot::redDot);
    }
    {
        auto b = factory.Register<zov_DailyPreferentialView>("zov_DailyPreferentialView");
        CodeShare::TableFormFields(b);
        using V = zov_DailyPreferentialView;
        // The members getBtn and gotSpr exist on this page as well as on its rows, and each owner
        // describes its own. Likewise des and itemdes are two members, not two spellings of one.
        b.Field("bgTex", &V::bgTex).Field("titleTex", &V::titleTex).Field("roleTex", &V::roleTex)
            .Field("discountIcon", &V::discountIcon).Field("btnDes", &V::btnDes).Field("des", &V::des)
            .Field("nGrid", &V::nGrid).Field("extraGrid", &V::extraGrid).Field("getBtn", &V::getBtn)
            .Field("itemdes", &V::itemdes).Field("gotSpr", &V::gotSpr);
    }
    {
        auto b = factory.Register<zov_DailyPreferentialItemSlot>("zov_DailyPreferentialItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = zov_DailyPreferentialItemSlot;
        // The member is gotSpr here but got in zov_SuperValueGiftBagItemSlot, so the field list of
        // one row cannot be pasted into the other, although many names agree.
        b.Field("bgTex", &S::bgTex).Field("titleIcon", &S::titleIcon).Field("nGrid", &S::nGrid)
            .Field("moneyIcon", &S::moneyIcon).Field("moneyLbl", &S::moneyLbl).Field("rmbLbl", &S::rmbLbl)
            .Field("buyBtn", &S::buyBtn).Field("getBtn", &S::getBtn).Field("gotSpr", &S::gotSpr);
    }
}

// Each of the three classes has a grid of its own: nGrid on the view, rewardGrid on the product
// row and again nGrid on the reward row.
void RegisterFinancialProducts(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<zov_FinancialProductView>("zov_FinancialProductView");
        CodeShare::TableFormFields(b);
        using V = zov_FinancialProductView;
        b.Field("bgTex", &V::bgTex).Field("titleTex", &V::titleTex).Field("nGrid", &V::nGrid)
            .Field("detailsView", &V::detailsView);
    }
    {
        auto b = factory.Register<zov_FinancialProductItemSlot>("zov_FinancialProductItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = zov_FinancialProductItemSlot;
        // Both this row and the view above have a detailsView. They are different members, and
        // renaming one leaves the other's entry valid.
        b.Field("bgTex", &S::bgTex).Field("nameIcon", &S::nameIcon).Field("icon", &S::icon)
            .Field("multipleIcon", &S::multipleIcon).Field("titleLbl", &S::titleLbl).Field("buyBtn", &S::buyBtn)
            .Field("mark", &S::mark).Field("redDot", &S::redDot).Field("investmentLbl", &S::investmentLbl)
            .Field("surplusLbl", &S::surplusLbl).Field("detailsView", &S::detailsView).Field("rewardGrid", &S::rewardGrid);
    }
    {
        auto b = factory.Register<zov_FinancialProductRewardItemSlot>("zov_FinancialProductRewardItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = zov_FinancialProductRewardItemSlot;
        b.Field("des", &S::des).Field("nGrid", &S::nGrid).Field("getBtn", &S::getBtn).Field("got", &S::got);
    }
}

// The header and list of the event hub's activity views.
template <class B> void EventViewFields(B& b) {
    // The form's fields come in through this call, so a view that uses EventViewFields does not
    // call TableFormFields itself. B is left open because the builder's type may differ with the
    // class being registered. The pointers below name OperatingEventView, so that class has to be
    // a base of the view.
    CodeShare::TableFormFields(b);
    b.Field("banneTex", &OperatingEventView::banneTex)
        .Field("actDes", &OperatingEventView::actDes)
        .Field("actTime", &OperatingEventView::actTime)
        .Field("limitLbl", &OperatingEventView::limitLbl)
        .Field("nGrid", &OperatingEventView::nGrid);
}

// The widgets of a reward tier row.
template <class B> void TierSlotFields(B& b) {
    // Three rows share this list: cumulative charge, finish condition and rebate cost. A field
    // added here reaches all three, so one that a single row needs belongs in that row's block,
    // after the call.
    CodeShare::ItemSlotFields(b);
    b.Field("conditionLbl", &OperatingTierSlot::conditionLbl)
        .Field("progressLbl", &OperatingTierSlot::progressLbl)
        .Field("allGrid", &OperatingTierSlot::allGrid)
        .Field("oneGrid", &OperatingTierSlot::oneGrid)
        .Field("markGrid", &OperatingTierSlot::markGrid)
        .Field("tempObj", &OperatingTierSlot::tempObj)
        .Field("getBtn", &OperatingTierSlot::getBtn)
        .Field("got", &OperatingTierSlot::got);
}

// The widgets of an exchange or discount offer row.
template <class B> void OfferSlotFields(B& b) {
    // Only what the exchange and discount rows have in common stands here. On top of these four,
    // the exchange row adds one field, which makes five, and the discount row adds five, which
    // makes nine.
    CodeShare::ItemSlotFields(b);
    b.Field("rewardGrid", &OperatingOfferSlot::rewardGrid)
        .Field("limit", &OperatingOfferSlot::limit)
        .Field("vipLimit", &OperatingOfferSlot::vipLimit)
        .Field("getBtn", &OperatingOfferSlot::getBtn);
}

// The four classes here list their widgets in full and use none of the templates above, so a
// change to a template does not reach them.
void RegisterChargeWindows(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<zov_FirstChargeForm>("zov_FirstChargeForm");
        CodeShare::TableFormFields(b);
        using V = zov_FirstChargeForm;
        // Here the members are getBtnObj and gotObj, while other classes have getBtn and got; the
        // strings keep the Obj ending too.
        b.Field("typeGrid", &V::typeGrid).Field("nGrid", &V::nGrid).Field("getBtnObj", &V::getBtnObj)
            .Field("goBtnObj", &V::goBtnObj).Field("gotObj", &V::gotObj).Field("countDown", &V::countDown)
            .Field("titleSpr", &V::titleSpr).Field("desSpr", &V::desSpr);
    }
    {
        auto b = factory.Register<zov_FirstChargeTypeItemSlot>("zov_FirstChargeTypeItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = zov_FirstChargeTypeItemSlot;
        b.Field("nameLbl", &S::nameLbl).Field("got", &S::got).Field("redDot", &S::redDot);
    }
    {
        auto b = factory.Register<zov_RebateChargeForm>("zov_RebateChargeForm");
        CodeShare::TableFormFields(b);
        using V = zov_RebateChargeForm;
        b.Field("nGrid", &V::nGrid).Field("rechargeNum", &V::rechargeNum).Field("bgTex", &V::bgTex)
            .Field("desTex", &V::desTex).Field("roleTex", &V::roleTex).Field("titleIcon", &V::titleIcon)
            .Field("closeBtnIcon", &V::closeBtnIcon);
    }
    {
        auto b = factory.Register<zov_RebateChargeItemSlot>("zov_RebateChargeItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = zov_RebateChargeItemSlot;
        // Five names, allGrid, oneGrid, markGrid, tempObj and getBtn, also occur in
        // TierSlotFields, but these pointers are taken from this class. It also has des1, des2 and
        // gotObj, which that list does not know, so the two lists are kept up separately.
        b.Field("des1", &S::des1).Field("des2", &S::des2).Field("allGrid", &S::allGrid).Field("oneGrid", &S::oneGrid)
            .Field("markGrid", &S::markGrid).Field("tempObj", &S::tempObj).Field("goBtn", &S::goBtn)
            .Field("getBtn", &S::getBtn).Field("gotObj", &S::gotObj).Field("bgTex", &S::bgTex);
    }
}

void RegisterEventViews(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<zov_ChooseOneItemView>("zov_ChooseOneItemView");
        CodeShare::TableFormFields(b);
        // This view takes the plain form fields, not EventViewFields. No banner, description or
        // time field is described for it, and its list is called itemGrid instead of nGrid.
        b.Field("itemGrid", &zov_ChooseOneItemView::itemGrid);
    }
    {
        auto b = factory.Register<zov_ChooseOneItemItemSlot>("zov_ChooseOneItemItemSlot");
        CodeShare::ItemSlotFields(b);
        using S = zov_ChooseOneItemItemSlot;
        b.Field("itemQuality", &S::itemQuality).Field("itemIcon", &S::itemIcon).Field("itemNum", &S::itemNum)
            .Field("itemName", &S::itemName);
    }
    {
        auto b = factory.Register<zov_CumulativeChargeView>("zov_CumulativeChargeView");
        // Adds the form's fields and the five of the event view, and nothing else. The builder has
        // to be a named variable, because the helper takes a non-const reference, which cannot
        // bind to a temporary.
        EventViewFields(b);
    }
    {
        auto b = factory.Register<zov_CumulativeChargeItemSlot>("zov_CumulativeChargeItemSlot");
        TierSlotFields(b);
    }
    {
        auto b = factory.Register<zov_ExchangeItemView>("zov_ExchangeItemView");
        EventViewFields(b);
    }
    {
        auto b = factory.Register<zov_ExchangeItemItemSlot>("zov_ExchangeItemItemSlot");
        OfferSlotFields(b);
        b.Field("sourceGrid", &zov_ExchangeItemItemSlot::sourceGrid);
    }
    {
        auto b = factory.Register<zov_DiscountBuyView>("zov_DiscountBuyView");
        EventViewFields(b);
    }
    {
        auto b = factory.Register<zov_DiscountBuyItemSlot>("zov_DiscountBuyItemSlot");
        OfferSlotFields(b);
        using S = zov_DiscountBuyItemSlot;
        b.Field("discount", &S::discount).Field("oldPrice", &S::oldPrice).Field("buyPrice", &S::buyPrice)
            .Field("moneyIcon1", &S::moneyIcon1).Field("moneyIcon2", &S::moneyIcon2);
    }
    {
        auto b = factory.Register<zov_FinishConditionView>("zov_FinishConditionView");
        EventViewFields(b);
    }
    {
        auto b = factory.Register<zov_FinishConditionItemSlot>("zov_FinishConditionItemSlot");
        TierSlotFields(b);
    }
    {
        auto b = factory.Register<zov_RebateCostView>("zov_RebateCostView");
        EventViewFields(b);
    }
    {
        auto b = factory.Register<zov_RebateCostItemSlot>("zov_RebateCostItemSlot");
        TierSlotFields(b);
    }
    {
        auto b = factory.Register<zov_RankingListView>("zov_RankingListView");
        EventViewFields(b);
        using V = zov_RankingListView;
        // These eight come on top of the five from EventViewFields, thirteen beyond the form's
        // own. myRank and myRankNum are separate members, and so are myVaule and myRankVaule.
        // Search for the last two under exactly that spelling, which string and member share.
        b.Field("countDown", &V::countDown).Field("myRank", &V::myRank).Field("myVaule", &V::myVaule)
            .Field("valueDes", &V::valueDes).Field("myRankNum", &V::myRankNum).Field("myRankVaule", &V::myRankVaule)
            .Field("rankView", &V::rankView).Field("rankGrid", &V::rankGrid);
    }
    {
        auto b = factory.Register<zov_RankingListItemSlot>("zov_RankingListItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("des", &zov_RankingListItemSlot::des).Field("nGrid", &zov_RankingListItemSlot::nGrid);
    }
    {
        // This class ends in SlotItem, while the other row classes end in ItemSlot, and the string
        // follows the class.
        auto b = factory.Register<zov_RankingListRankSlotItem>("zov_RankingListRankSlotItem");
        CodeShare::ItemSlotFields(b);
        using S = zov_RankingListRankSlotItem;
        b.Field("rankIcon", &S::rankIcon).Field("rankNum", &S::rankNum).Field("playerName", &S::playerName)
            .Field("rankValue", &S::rankValue);
    }
}

} // namespace

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    // The helpers share nothing but the factory, and no class name occurs in two of them, so none
    // relies on a block in another. A new helper has to be called here as well: without the call
    // its classes compile but the factory never hears of them.
    RegisterHubs(factory);
    RegisterGiftBagPages(factory);
    RegisterFinancialProducts(factory);
    RegisterEventViews(factory);
    RegisterChargeWindows(factory);
}

} // namespace OperatingClasses
