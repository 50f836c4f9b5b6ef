/*
 * Binds window and cell classes to the names their templates use, and their widget members to
 * field names. Register() takes the one ComponentFactory and hands it to three helpers, which add
 * to it and keep nothing themselves. A block registers a class, lets a shared helper add the
 * fields of its base (TableFormFields for windows, ItemSlotFields for cells), then chains the
 * fields the class adds. The bindings are plain data, so no window or cell is created here.
 */
#include "features/growth/special/SpecialWindows.h"

#include "features/growth/special/ElementStageCells.h"
#include "features/growth/special/InlaidTreasureEquipForm.h"
#include "features/growth/special/InlayEssenceForm.h"
#include "features/growth/special/RefineStoneCells.h"
#include "features/growth/special/RefineStoneFrom.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/windows/BagItemDataSlot.h"
#include "platform/ComponentFactory.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIItemCountInput.h"

namespace SpecialWindows {

namespace {

// The inner braces give each class its own scope, so the builder b and the alias W or C can be
// declared again in the next block.
void RegisterRefine(plaf::ComponentFactory& factory) {
    {
        using W = RefineStoneFrom;
        auto b = factory.Register<W>("RefineStoneFrom");
        CodeShare::TableFormFields(b);
        // A field pairs a text name with a member pointer. The compiler checks the pointer but not
        // the text, so a misspelt name still builds; when a member is renamed, the text has to
        // stay as the template has it.
        b.Field("bagItemGrid", &W::bagItemGrid)
            .Field("leftTopIconGrid", &W::leftTopIconGrid)
            .Field("leftDownIconGrid", &W::leftDownIconGrid)
            .Field("tooltip", &W::tooltip)
            .Field("leftDown", &W::leftDown)
            .Field("helpTooltip", &W::helpTooltip)
            .Field("nedGoldCount", &W::nedGoldCount)
            .Field("sucrateText", &W::sucrateText)
            .Field("m_countInputPanel", &W::m_countInputPanel)
            .Field("m_inputItemName", &W::m_inputItemName)
            .Field("m_countInput", &W::m_countInput);
    }
    {
        using C = RefineStoneItemDataSlot;
        auto b = factory.Register<C>("RefineStoneItemDataSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("itemObj", &C::itemObj)
            .Field("itemQuality", &C::itemQuality)
            .Field("itemIcon", &C::itemIcon)
            .Field("itemNum", &C::itemNum)
            .Field("careerLimitObj", &C::careerLimitObj)
            .Field("attLimitObj", &C::attLimitObj)
            .Field("bindObj", &C::bindObj)
            .Field("sfxObj", &C::sfxObj);
    }
    {
        using C = ReStoneItemSolt;
        // The registered name keeps the spelling "Solt", like the class. It is matched as text, so
        // changing it here alone would break the link with templates that use it.
        auto b = factory.Register<C>("ReStoneItemSolt");
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &C::mIcon).Field("mQuality", &C::mQuality).Field("nameLbl", &C::nameLbl);
    }
}

void RegisterEssenceAndTreasure(plaf::ComponentFactory& factory) {
    {
        using W = InlayEssenceForm;
        auto b = factory.Register<W>("InlayEssenceForm");
        CodeShare::TableFormFields(b);
        b.Field("m_leftTopItem", &W::m_leftTopItem)
            .Field("m_NeedItemGrid", &W::m_NeedItemGrid)
            .Field("m_BagItemGrid", &W::m_BagItemGrid)
            .Field("m_moneyIcon", &W::m_moneyIcon)
            .Field("m_moneyLabel", &W::m_moneyLabel)
            .Field("m_sfxGo", &W::m_sfxGo)
            .Field("m_downPanel", &W::m_downPanel)
            .Field("m_consumeTemp", &W::m_consumeTemp)
            .Field("m_forgingEquLbl", &W::m_forgingEquLbl)
            .Field("ruleDes", &W::ruleDes)
            .Field("m_NeedMoney", &W::m_NeedMoney)
            .Field("m_show", &W::m_show);
    }
    {
        using W = InlaidTreasureEquipForm;
        auto b = factory.Register<W>("InlaidTreasureEquipForm");
        CodeShare::TableFormFields(b);
        // The names needMoenyIcon and ConsumeTemp are spelt and capitalised exactly as the members
        // are; other windows use similar names with different case, so lines can't be copied
        // between blocks unchecked.
        b.Field("itemGrid", &W::itemGrid)
            .Field("currItemSlot", &W::currItemSlot)
            .Field("needItemGrid", &W::needItemGrid)
            .Field("needMoenyIcon", &W::needMoenyIcon)
            .Field("needMoneyLbl", &W::needMoneyLbl)
            .Field("successRateLbl", &W::successRateLbl)
            .Field("sfxGo", &W::sfxGo)
            .Field("ConsumeTemp", &W::ConsumeTemp)
            .Field("ruleDes", &W::ruleDes)
            .Field("forgingEquLbl", &W::forgingEquLbl)
            .Field("rate", &W::rate);
    }
}

void RegisterElementCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<phaseBtnSlot>("phaseBtnSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("phaseLbl", &phaseBtnSlot::phaseLbl);
    }
    {
        auto b = factory.Register<needItem>("needItem");
        CodeShare::ItemSlotFields(b);
        b.Field("img_icon", &needItem::img_icon)
            .Field("img_quality", &needItem::img_quality)
            .Field("lbl_num", &needItem::lbl_num)
            .Field("mAdd", &needItem::mAdd);
    }
}

} // namespace

// The helpers register different names and none reads what another added, so their order is free.
// A new class needs a block in one of them.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterRefine(factory);
    RegisterEssenceAndTreasure(factory);
    RegisterElementCells(factory);
}

} // namespace SpecialWindows
