/*
 * Binds the four item cell classes to the component factory, each under its own class name as a
 * string. Every block in Register follows the same path: open a builder for the type, add the
 * fields of the base slot, then pair each field name with the member it fills. The two reward
 * cells share one helper for their common fields, while the prize and shown-item cells list their
 * own.
 */
#include "features/items/rewards/RewardCells.h"

#include "features/items/rewards/ShowItemSlot.h"
#include "features/items/rewards/yurk_ItemBoxPrizeItemSlot.h"
#include "features/items/rewards/yurk_RewardItemSlot.h"
#include "platform/ComponentFactory.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace RewardCells {

namespace {

// T has to be yurk_RewardItemSlot or a class derived from it, because every member pointer here
// names that class. A field added here reaches both the reward and the plus cell.
template <class T> void RewardFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::ItemSlotFields(b);
    b.Field("sprIcon", &yurk_RewardItemSlot::sprIcon)
        .Field("sprQuality", &yurk_RewardItemSlot::sprQuality)
        .Field("sprQualityBg", &yurk_RewardItemSlot::sprQualityBg)
        .Field("lblNum", &yurk_RewardItemSlot::lblNum)
        .Field("gbFragment", &yurk_RewardItemSlot::gbFragment)
        .Field("gbValuable", &yurk_RewardItemSlot::gbValuable)
        .Field("lblPhase", &yurk_RewardItemSlot::lblPhase)
        .Field("lblName", &yurk_RewardItemSlot::lblName)
        .Field("bHiddenNumAtOne", &yurk_RewardItemSlot::bHiddenNumAtOne)
        .Field("bShortMoneyNum", &yurk_RewardItemSlot::bShortMoneyNum);
}

} // namespace

// Each block scopes its own builder, so one is destroyed before the next type is registered.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<yurk_RewardItemSlot>("yurk_RewardItemSlot");
        RewardFields(b);
    }
    {
        auto b = factory.Register<yurk_PlusItemSlot>("yurk_PlusItemSlot");
        RewardFields(b);
        b.Field("PlusSprite", &yurk_PlusItemSlot::PlusSprite);
    }
    {
        // This cell derives straight from UIItemSlot, so RewardFields does not fit it, although
        // many field names are the same.
        auto b = factory.Register<yurk_ItemBoxPrizeItemSlot>("yurk_ItemBoxPrizeItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("sprIcon", &yurk_ItemBoxPrizeItemSlot::sprIcon)
            .Field("sprQuality", &yurk_ItemBoxPrizeItemSlot::sprQuality)
            .Field("lblNum", &yurk_ItemBoxPrizeItemSlot::lblNum)
            .Field("gbFragment", &yurk_ItemBoxPrizeItemSlot::gbFragment)
            .Field("gbValuable", &yurk_ItemBoxPrizeItemSlot::gbValuable)
            .Field("gridStarList", &yurk_ItemBoxPrizeItemSlot::gridStarList)
            .Field("lblName", &yurk_ItemBoxPrizeItemSlot::lblName)
            .Field("lblPhase", &yurk_ItemBoxPrizeItemSlot::lblPhase);
    }
    {
        auto b = factory.Register<ShowItemSlot>("ShowItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("itemIcon", &ShowItemSlot::itemIcon)
            .Field("itemQualitySpr", &ShowItemSlot::itemQualitySpr)
            .Field("lblStrenth", &ShowItemSlot::lblStrenth)
            .Field("lblCount", &ShowItemSlot::lblCount);
    }
}

} // namespace RewardCells
