/*
 * Makes the VIP, recharge and card views known to the component factory by name and gives other
 * code a few functions that open such windows. Register goes through the classes block by block:
 * it registers the class, adds the fields of its base through a shared helper, then ties field
 * names to C++ members. Widgets inside a nested group, such as one card's panel, take GroupField
 * instead of Field. The factory can build these classes by name only once Register has run.
 */
#include "features/commerce/vip/VipWindows.h"

#include <cstdint>
#include <memory>
#include <string>

#include "features/commerce/vip/PayShopView.h"
#include "features/commerce/vip/VipChildViews.h"
#include "features/commerce/vip/PurchaseView.h"
#include "features/commerce/vip/WeekMonthCardView.h"
#include "features/commerce/vip/yurk_VipTableForm.h"
#include "features/commerce/vip/zov_MonthlyCardView.h"
#include "features/commerce/vip/zov_RechargeNewView.h"
#include "features/commerce/vip/zov_RechargeView.h"
#include "data/DataManager.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"

namespace VipWindows {

namespace {

constexpr uint32_t kRechargeTab = 1003;
constexpr uint32_t kTextConfirm = 802, kTextCancel = 800;

// A template field of a widget group held by the window: `group`'s `member` under `name`.
template <class T, class G, class V>
void GroupField(plaf::ComponentFactory::Builder<T>& b, G T::*group, V G::*member, std::string name) {
    // C++ has no pointer to a member of a member, so the nested field is reached in two steps,
    // first the group and then the widget in it. Both lambdas capture the two member pointers by
    // value, because the builder may call them after this function has returned.
    b.template Property<V>(
        std::move(name), [group, member](const T& t) { return (t.*group).*member; },
        [group, member](T& t, V value) { (t.*group).*member = std::move(value); });
}

// Both panels of the view share one struct type, so the caller picks the panel by member pointer
// and the suffix keeps the names apart. With `left` and "Left", the member `validity` becomes the
// field "validityLeft". A widget added to the panel struct needs a line here to be filled for both
// sides.
void CardPanelFields(plaf::ComponentFactory::Builder<WeekMonthCardView>& b, WeekMonthCardPanel WeekMonthCardView::*panel,
                     const std::string& side) {
    using P = WeekMonthCardPanel;
    GroupField(b, panel, &P::validity, "validity" + side);
    GroupField(b, panel, &P::buyLbl, "buyLbl" + side);
    GroupField(b, panel, &P::currency, "currency" + side);
    GroupField(b, panel, &P::itemGrid, "itemGrid" + side);
    GroupField(b, panel, &P::buyBtn, "buyBtn" + side);
    GroupField(b, panel, &P::rebateLbl, "rebateLbl" + side);
    GroupField(b, panel, &P::receiveLbl, "receiveLbl" + side);
    GroupField(b, panel, &P::buyBtnPrice, "buyBtnPrice" + side);
    GroupField(b, panel, &P::buyBtnSpr, "buyBtnSpr" + side);
}

// Works like CardPanelFields, but the card's name comes first and an underscore joins it to the
// member: `monthlyCard1` with "monthlyCard1" gives "monthlyCard1_itemGrid".
void CardItemFields(plaf::ComponentFactory::Builder<zov_MonthlyCardView>& b,
                    zov_MonthlyCardView::CardItemData zov_MonthlyCardView::*card, const std::string& name) {
    using C = zov_MonthlyCardView::CardItemData;
    GroupField(b, card, &C::itemGrid, name + "_itemGrid");
    GroupField(b, card, &C::price, name + "_price");
    GroupField(b, card, &C::moneyIcon, name + "_moneyIcon");
    GroupField(b, card, &C::moneyCount, name + "_moneyCount");
    GroupField(b, card, &C::itemDes1, name + "_itemDes1");
    GroupField(b, card, &C::itemDes2, name + "_itemDes2");
    GroupField(b, card, &C::buyBtn, name + "_buyBtn");
    GroupField(b, card, &C::getBtn, name + "_getBtn");
    GroupField(b, card, &C::got, name + "_got");
}

} // namespace

void OpenVipWindow() { CodeShare::PushMainForm("Zov_VipTableForm", nullptr); }

void OpenPurchaseView() { CodeShare::PushMainForm("PurchaseView", nullptr); }

// The tab number travels in `mArg0` of the form's parameter object, which is how the hub learns
// what to show; the other two openers pass no parameter.
void OpenRechargeTab() {
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mArg0 = kRechargeTab;
    CodeShare::PushMainForm("zov_GiftBagSetMealForm", arg);
}

// The callback is moved into the box's closure and runs later, after this function has returned.
// Whatever it captures must therefore still be valid at that time, which is why callers that refer
// to a view capture a plaf::Ref and test it. Cancel has no callback, so a caller isn't told about
// it.
void Confirm(const std::string& text, std::function<void()> onConfirm) {
    MessageManager::Instance().PopMsgBox(
        text, DataManager::GetText4UI(kTextConfirm),
        [onConfirm = std::move(onConfirm)](MessageBox*) {
            // Calling an empty std::function throws, so a caller may pass none and the button then
            // has no further effect.
            if (onConfirm) onConfirm();
        },
        DataManager::GetText4UI(kTextCancel), nullptr);
}

// The strings are the names that templates use, and they are separate from the C++ identifiers:
// renaming a class or member here changes nothing for a template, while changing a string breaks
// the link to it. Each block has its own scope so that the builder can be called `b` every time.
void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<PurchaseView>("PurchaseView");
        // The helper has to fit the base of the class, since it adds the inherited fields. Forms
        // here use AnimationFormFields, FormFields or TableFormFields, and grid cells use
        // ItemSlotFields.
        CodeShare::AnimationFormFields(b);
        b.Field("m_curMoneyIcon", &PurchaseView::m_curMoneyIcon)
            .Field("m_curMoneyLbl", &PurchaseView::m_curMoneyLbl)
            .Field("m_grid", &PurchaseView::m_grid);
    }
    {
        auto b = factory.Register<PurchaseSlot>("PurchaseSlot");
        // Cells are registered as classes of their own, apart from the view whose grid shows them.
        CodeShare::ItemSlotFields(b);
        b.Field("m_getGoldIcon", &PurchaseSlot::m_getGoldIcon)
            .Field("m_getGoldLbl", &PurchaseSlot::m_getGoldLbl)
            .Field("m_icon", &PurchaseSlot::m_icon)
            .Field("m_price", &PurchaseSlot::m_price);
    }
    {
        auto b = factory.Register<zov_RechargeNewView>("zov_RechargeNewView");
        CodeShare::FormFields(b);
        // The last field, `privilegeSpr`, has no `m_` prefix, and its string follows the member
        // exactly; the names can't be derived from a common pattern.
        b.Field("m_ShopDataGrid", &zov_RechargeNewView::m_ShopDataGrid)
            .Field("m_vipLv", &zov_RechargeNewView::m_vipLv)
            .Field("m_VipExpSlider", &zov_RechargeNewView::m_VipExpSlider)
            .Field("m_RechargeNum", &zov_RechargeNewView::m_RechargeNum)
            .Field("privilegeSpr", &zov_RechargeNewView::privilegeSpr);
    }
    {
        auto b = factory.Register<zov_RechargeNewItemSlot>("zov_RechargeNewItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lblMoney", &zov_RechargeNewItemSlot::lblMoney)
            .Field("lblPrice", &zov_RechargeNewItemSlot::lblPrice)
            .Field("giveObj", &zov_RechargeNewItemSlot::giveObj)
            .Field("giveMoney", &zov_RechargeNewItemSlot::giveMoney)
            .Field("mark", &zov_RechargeNewItemSlot::mark);
    }
    {
        auto b = factory.Register<zov_RechargeView>("zov_RechargeView");
        CodeShare::FormFields(b);
        b.Field("m_ShopDataGrid", &zov_RechargeView::m_ShopDataGrid)
            .Field("m_VipLvSpr", &zov_RechargeView::m_VipLvSpr)
            .Field("m_VipExpProgress", &zov_RechargeView::m_VipExpProgress)
            .Field("m_RechargeNum", &zov_RechargeView::m_RechargeNum);
    }
    {
        auto b = factory.Register<WeekMonthCardView>("WeekMonthCardView");
        CodeShare::TableFormFields(b);
        // Two calls give the view both sets of panel fields, "…Left" for the week card and
        // "…Right" for the month card. The fields that follow belong to the view itself and so go
        // through Field.
        CardPanelFields(b, &WeekMonthCardView::left, "Left");
        CardPanelFields(b, &WeekMonthCardView::right, "Right");
        b.Field("gbTextureObj_1", &WeekMonthCardView::gbTextureObj_1)
            .Field("gbTextureObj_2", &WeekMonthCardView::gbTextureObj_2)
            .Field("m_ItemTexture_1", &WeekMonthCardView::m_ItemTexture_1)
            .Field("m_ItemTexture_2", &WeekMonthCardView::m_ItemTexture_2);
    }
    {
        auto b = factory.Register<WeekMonthCardSolt>("WeekMonthCardSolt");
        CodeShare::ItemSlotFields(b);
        b.Field("m_exclusiveLbl", &WeekMonthCardSolt::m_exclusiveLbl).Field("m_currencySpr", &WeekMonthCardSolt::m_currencySpr);
    }
    {
        using F = yurk_VipTableForm;
        auto b = factory.Register<F>("yurk_VipTableForm");
        CodeShare::TableFormFields(b);
        // The members are listed through the alias `F`, which ends with this block; the registered
        // name is still the full class name.
        b.Field("sprVipLevel", &F::sprVipLevel)
            .Field("viplevel_bak", &F::viplevel_bak)
            .Field("sprVipNextLevel", &F::sprVipNextLevel)
            .Field("viplevel_bak2", &F::viplevel_bak2)
            .Field("vipMenuGrid", &F::vipMenuGrid)
            .Field("vipBenefitPackGrid", &F::vipBenefitPackGrid)
            .Field("buyBenefitGrid", &F::buyBenefitGrid)
            .Field("benefitDataGrid", &F::benefitDataGrid)
            .Field("bG", &F::bG)
            .Field("buyBg", &F::buyBg)
            .Field("vipBenefitlbl", &F::vipBenefitlbl)
            .Field("vipBenefitPacklbl", &F::vipBenefitPacklbl)
            .Field("vipRechargeNum", &F::vipRechargeNum)
            .Field("packOriginalPrice", &F::packOriginalPrice)
            .Field("packDiscountPrice", &F::packDiscountPrice)
            .Field("packConcessionPrice", &F::packConcessionPrice)
            .Field("packDiscountDes", &F::packDiscountDes)
            .Field("vipExp", &F::vipExp)
            .Field("vipExpSld", &F::vipExpSld)
            .Field("nextLvObj", &F::nextLvObj)
            .Field("benefitView", &F::benefitView)
            .Field("buyBenefitView", &F::buyBenefitView)
            .Field("btnBuy", &F::btnBuy)
            .Field("toggle", &F::toggle);
    }
    {
        auto b = factory.Register<yurk_VipGiftBoxView>("yurk_VipGiftBoxView");
        CodeShare::TableFormFields(b);
        b.Field("giftGrid", &yurk_VipGiftBoxView::giftGrid).Field("gbBuyForm", &yurk_VipGiftBoxView::gbBuyForm);
    }
    {
        using S = yurk_VipGiftBoxItemSlot;
        auto b = factory.Register<S>("yurk_VipGiftBoxItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lblName", &S::lblName)
            .Field("lblVipLimit", &S::lblVipLimit)
            .Field("icon", &S::icon)
            .Field("qualitybg", &S::qualitybg)
            .Field("gbHasGet", &S::gbHasGet)
            .Field("gbLock", &S::gbLock)
            .Field("gbRedPoint", &S::gbRedPoint)
            .Field("m_sfx", &S::m_sfx);
    }
    {
        auto b = factory.Register<yurk_VipPrivilegeView>("yurk_VipPrivilegeView");
        // This view has no fields of its own to tie, so the inherited ones are all it gets.
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<wupa_VipView>("wupa_VipView");
        CodeShare::TableFormFields(b);
        b.Field("m_lbl_viplevel", &wupa_VipView::m_lbl_viplevel)
            .Field("m_lblVip", &wupa_VipView::m_lblVip)
            .Field("m_left", &wupa_VipView::m_left)
            .Field("m_right", &wupa_VipView::m_right)
            .Field("m_grid", &wupa_VipView::m_grid);
    }
    {
        auto b = factory.Register<PayShopView>("PayShopView");
        CodeShare::FormFields(b);
        b.Field("lblGold", &PayShopView::lblGold)
            .Field("lblBindGold", &PayShopView::lblBindGold)
            .Field("ShopGrid", &PayShopView::ShopGrid)
            .Field("GBWait", &PayShopView::GBWait)
            .Field("BuyNUM", &PayShopView::BuyNUM)
            .Field("m_btn_plus", &PayShopView::m_btn_plus)
            .Field("m_btn_minus", &PayShopView::m_btn_minus)
            .Field("BuyForm", &PayShopView::BuyForm);
    }
    {
        auto b = factory.Register<PayShopItem>("PayShopItem");
        CodeShare::ItemSlotFields(b);
        b.Field("lbl_name", &PayShopItem::lbl_name)
            .Field("des", &PayShopItem::des)
            .Field("price", &PayShopItem::price)
            .Field("icon", &PayShopItem::icon);
    }
    {
        auto b = factory.Register<zov_MonthlyCardView>("zov_MonthlyCardView");
        CodeShare::FormFields(b);
        // Four cards share one struct type and differ just by the prefix. A fifth card would need
        // its member in the view and one more call here, with a prefix that matches the template's
        // names.
        CardItemFields(b, &zov_MonthlyCardView::monthlyCard1, "monthlyCard1");
        CardItemFields(b, &zov_MonthlyCardView::monthlyCard2, "monthlyCard2");
        CardItemFields(b, &zov_MonthlyCardView::lifelongCard, "lifelongCard");
        CardItemFields(b, &zov_MonthlyCardView::privilegeCard, "privilegeCard");
    }
}

} // namespace VipWindows
