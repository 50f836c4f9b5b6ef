/*
 * Binds each welfare component class to plaf::ComponentFactory, giving it a type name and a list
 * that ties name strings to members. Register hands the one factory instance to RegisterWheel and
 * then to RegisterHall. Except for RotaryCell, each entry first runs a helper that binds the
 * fields of its form or slot base, then adds its own fields if it has some. The strings are
 * separate from the members beside them, so renaming a member leaves its string unchanged. Several
 * type names double as the page names that WelfareForm and wupa_BenefitView switch to.
 */
#include "features/commerce/welfare/WelfareClasses.h"

#include "features/commerce/welfare/BenefitPages.h"
#include "features/commerce/welfare/BuyActivityView.h"
#include "features/commerce/welfare/PointsExchangeViews.h"
#include "features/commerce/welfare/RotaryCells.h"
#include "features/commerce/welfare/RotaryTableView.h"
#include "features/commerce/welfare/WelfareForm.h"
#include "features/commerce/welfare/wupa_ActivationCodeView.h"
#include "features/commerce/welfare/wupa_BenefitView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace WelfareClasses {

namespace {

// The fields of the points-exchange views (the second derives the first).
template <class T> void PointsViewFields(plaf::ComponentFactory::Builder<T>& b) {
    // The form fields are bound here for both views, so a caller must not run TableFormFields
    // again on the same builder.
    CodeShare::TableFormFields(b);
    // The members are named through wupa_SiJiFaCaiView even when T is the derived view: a pointer
    // to a base member converts to a pointer to a member of the derived class. The field type is
    // spelled out so that it need not be deduced from a pointer whose class differs from T. The
    // word template is required because the type of b depends on T.
    b.template Field<plaf::Ref<CodeShare::UIItemGrid>>("RewardList", &wupa_SiJiFaCaiView::RewardList)
        .template Field<plaf::Ref<plaf::Label>>("LeftTime", &wupa_SiJiFaCaiView::LeftTime)
        .template Field<plaf::Ref<plaf::Label>>("Points", &wupa_SiJiFaCaiView::Points);
}

// Serves LotterySlot and RankAwardSlot, which add no fields of their own, so a field added here
// reaches both. T must be RotaryItemSlot or derive from it, or the member pointers would not
// convert.
template <class T> void RotaryItemSlotFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::ItemSlotFields(b);
    b.template Field<plaf::Ref<plaf::Sprite>>("icon", &RotaryItemSlot::icon)
        .template Field<plaf::Ref<plaf::Sprite>>("quality", &RotaryItemSlot::quality)
        .template Field<plaf::Ref<plaf::Label>>("itemName", &RotaryItemSlot::itemName)
        .template Field<plaf::Ref<plaf::Label>>("itemNum", &RotaryItemSlot::itemNum)
        .template Field<plaf::Ref<Icon3DModel>>("model", &RotaryItemSlot::model);
}

// Each pair of braces limits its builder and alias to one class, which lets b and V be reused with
// another type in the next block.
void RegisterWheel(plaf::ComponentFactory& factory) {
    {
        using V = RotaryTableView;
        // The same string as WelfareForm::kWheelPage, which the welfare window passes to AddChild
        // and SetNextTable, so the two have to stay equal.
        auto b = factory.Register<V>("RotaryTableView");
        CodeShare::TableFormFields(b);
        b.Field("LotteryGrid", &V::LotteryGrid)
            .Field("Myrecordgrid", &V::Myrecordgrid)
            .Field("Allrecordgrid", &V::Allrecordgrid)
            .Field("OneGrid", &V::OneGrid)
            .Field("TwoGrid", &V::TwoGrid)
            .Field("ThreeGrid", &V::ThreeGrid)
            .Field("RankingGrid", &V::RankingGrid)
            .Field("Myscroll", &V::Myscroll)
            .Field("Allscroll", &V::Allscroll)
            .Field("RankingList", &V::RankingList)
            .Field("JumpObj", &V::JumpObj)
            .Field("Mask", &V::Mask)
            .Field("gbTextureObj", &V::gbTextureObj)
            .Field("MyRankNum", &V::MyRankNum)
            .Field("MyIntegral", &V::MyIntegral)
            .Field("ResidueTokenNum", &V::ResidueTokenNum)
            .Field("ResidueTxt", &V::ResidueTxt)
            .Field("ResidueTime", &V::ResidueTime)
            .Field("rewardImgTran", &V::rewardImgTran)
            .Field("eff_TurnFrame", &V::eff_TurnFrame)
            .Field("eff_SelectFrame", &V::eff_SelectFrame);
    }
    // No base helper is needed here, so both fields chain straight off Register. The spelling
    // seletEff is shared by string and member; changing it in one place alone would leave the two
    // different.
    factory.Register<RotaryCell>("RotaryCell").Field("turnEff", &RotaryCell::turnEff).Field("seletEff", &RotaryCell::seletEff);
    {
        // The builder is kept in a variable because RotaryItemSlotFields takes it by non-const
        // reference and adds to it.
        auto b = factory.Register<LotterySlot>("LotterySlot");
        RotaryItemSlotFields(b);
    }
    {
        // Takes the same field set as LotterySlot but under a type name of its own, so the two
        // slots can be told apart by name.
        auto b = factory.Register<RankAwardSlot>("RankAwardSlot");
        RotaryItemSlotFields(b);
    }
    {
        // Uses ItemSlotFields directly and not RotaryItemSlotFields, because this slot binds a
        // rank, a player name and a score where the prize slots bind an item's icon, quality and
        // model.
        auto b = factory.Register<RightRankSlot>("RightRankSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("RankNum", &RightRankSlot::RankNum)
            .Field("PlayerName", &RightRankSlot::PlayerName)
            .Field("IntegralNum", &RightRankSlot::IntegralNum)
            .Field("NumIcon", &RightRankSlot::NumIcon)
            .Field("_BG", &RightRankSlot::_BG);
    }
    {
        auto b = factory.Register<RotaryLogSlot>("RotaryLogSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("label_Log", &RotaryLogSlot::label_Log);
    }
}

void RegisterHall(plaf::ComponentFactory& factory) {
    {
        // Only the two toggles are bound. The three time fields of WelfareForm are plain numbers
        // that EventCountdown fills each time the window opens.
        auto b = factory.Register<WelfareForm>("WelfareForm");
        CodeShare::TableFormFields(b);
        b.Field("weekMonthCardBtn", &WelfareForm::weekMonthCardBtn).Field("rotaryTableBtn", &WelfareForm::rotaryTableBtn);
    }
    {
        using V = wupa_BenefitView;
        // The five toggles bound here stand for the same five pages that the hall adds in OnOpen.
        // OnClickTab does not use them: it takes the toggle from the sender of the message, so the
        // remaining tabs work without a field in this list.
        auto b = factory.Register<V>("wupa_BenefitView");
        CodeShare::TableFormFields(b);
        b.Field("m_lblGold", &V::m_lblGold)
            .Field("m_lblBindGold", &V::m_lblBindGold)
            .Field("m_lblBindSilver", &V::m_lblBindSilver)
            .Field("SubTitle", &V::SubTitle)
            .Field("Leveltoggle", &V::Leveltoggle)
            .Field("Onlinetoggle", &V::Onlinetoggle)
            .Field("ActivationCode", &V::ActivationCode)
            .Field("FightToggle", &V::FightToggle)
            .Field("SigninToggle", &V::SigninToggle);
    }
    {
        using V = wupa_FirstPayGiftbagView;
        // The name must match the page in the OnClickFirstPayGiftbag entry of kTabs. ItemsGird is
        // spelled alike in string and member.
        auto b = factory.Register<V>("wupa_FirstPayGiftbagView");
        CodeShare::TableFormFields(b);
        b.Field("ItemsGird", &V::ItemsGird)
            .Field("btnFirstPayGet", &V::btnFirstPayGet)
            .Field("lblHasGet", &V::lblHasGet)
            .Field("_benefit_get", &V::_benefit_get);
    }
    {
        // Opened by the OnClickNewPlayerGift entry of kTabs under this exact name.
        auto b = factory.Register<wupa_NewPlayerGiftView>("wupa_NewPlayerGiftView");
        CodeShare::TableFormFields(b);
        b.Field("NewPlayerGiftRewardGird", &wupa_NewPlayerGiftView::NewPlayerGiftRewardGird);
    }
    {
        using S = wupa_SevenDaysItemSlot;
        auto b = factory.Register<S>("wupa_SevenDaysItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &S::mIcon)
            .Field("mQuality", &S::mQuality)
            .Field("mDay", &S::mDay)
            .Field("mItemName", &S::mItemName)
            .Field("mHadGet", &S::mHadGet)
            .Field("mSfx", &S::mSfx);
    }
    {
        using S = wupa_BenefitPointActivitySlot;
        auto b = factory.Register<S>("wupa_BenefitPointActivitySlot");
        CodeShare::ItemSlotFields(b);
        b.Field("icon", &S::icon)
            .Field("iconQuality", &S::iconQuality)
            .Field("_valuable", &S::_valuable)
            .Field("_fragmentLabel", &S::_fragmentLabel)
            .Field("lblName", &S::lblName)
            .Field("lblNum", &S::lblNum)
            .Field("HasExchange", &S::HasExchange)
            .Field("ExchangeBtn", &S::ExchangeBtn);
    }
    {
        // This is the page behind the tab message OnClickActitivy, whose spelling differs from the
        // class name.
        auto b = factory.Register<wupa_BuyActivityView>("wupa_BuyActivityView");
        CodeShare::TableFormFields(b);
        b.Field("ActivityGrid", &wupa_BuyActivityView::ActivityGrid).Field("SubActivityGrid", &wupa_BuyActivityView::SubActivityGrid);
    }
    {
        using S = wupa_BuyActivityItemslot;
        auto b = factory.Register<S>("wupa_BuyActivityItemslot");
        CodeShare::ItemSlotFields(b);
        b.Field("ActivityName", &S::ActivityName).Field("ActivityInfo", &S::ActivityInfo).Field("ActivityDot", &S::ActivityDot);
    }
    {
        using S = wupa_BuyActivityGiftItemslot;
        auto b = factory.Register<S>("wupa_BuyActivityGiftItemslot");
        CodeShare::ItemSlotFields(b);
        b.Field("GiftBagName", &S::GiftBagName)
            .Field("StartTime", &S::StartTime)
            .Field("EndTime", &S::EndTime)
            .Field("OriginalPrice", &S::OriginalPrice)
            .Field("Price", &S::Price)
            .Field("OriginalPriceIcon", &S::OriginalPriceIcon)
            .Field("PriceIcon", &S::PriceIcon)
            .Field("AlreadyGetSprite", &S::AlreadyGetSprite)
            .Field("btnBuy", &S::btnBuy)
            .Field("ItemGrid", &S::ItemGrid);
    }
    {
        // Here T is the base view itself, so the shared helper already covers everything this
        // class binds.
        auto b = factory.Register<wupa_SiJiFaCaiView>("wupa_SiJiFaCaiView");
        PointsViewFields(b);
    }
    {
        using V = wupa_LiuLiuDaShunView;
        // This view derives from wupa_SiJiFaCaiView. The helper binds the inherited reward list,
        // time and points labels, and only the three effect fields below are its own.
        auto b = factory.Register<V>("wupa_LiuLiuDaShunView");
        PointsViewFields(b);
        b.Field("_sfx_parent", &V::_sfx_parent)
            .Field("_dajiang_parent", &V::_dajiang_parent)
            .Field("_sfx_dajiang", &V::_sfx_dajiang);
    }
    {
        // Only the input field is bound. The page's other data member, m_code, is filled from that
        // input while the page runs.
        auto b = factory.Register<wupa_ActivationCodeView>("wupa_ActivationCodeView");
        CodeShare::TableFormFields(b);
        b.Field("m_InputCode", &wupa_ActivationCodeView::m_InputCode);
    }
}

} // namespace

// Works only through its effect on the shared factory and returns nothing. The two calls register
// separate sets of type names, so neither relies on a name from the other.
void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    RegisterWheel(factory);
    RegisterHall(factory);
}

} // namespace WelfareClasses
