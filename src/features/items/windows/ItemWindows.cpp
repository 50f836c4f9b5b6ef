/*
 * Tells the component factory which classes stand behind the component names in the window
 * templates, and which C++ member each template field name fills. Register is the single entry
 * point. It fetches the shared factory, passes it to the local functions for windows, cells and
 * tips, then runs the Register functions of three neighbouring groups. A local function opens one
 * builder per class, lets a shared helper add the fields of the base form or slot, then chains the
 * class's own fields. The strings are the contract with the templates, so renaming a C++ member is
 * harmless while its string stays, but changing a string breaks the match with templates that use
 * it.
 */
#include "features/items/windows/ItemWindows.h"

#include "features/items/rewards/RewardCells.h"
#include "features/items/windows/BagSourceClasses.h"
#include "features/items/windows/EagleTips.h"
#include "features/items/windows/FixItemView.h"
#include "features/items/windows/GameSelectItemSlot.h"
#include "features/items/windows/ItemSelect.h"
#include "features/items/windows/ItemTips.h"
#include "features/items/windows/MountTips.h"
#include "features/items/windows/PetguardTips.h"
#include "features/items/windows/SplitView.h"
#include "features/items/windows/UseItemSlot.h"
#include "features/items/windows/UseItemTips.h"
#include "features/items/windows/WarehouseClasses.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Table.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace ItemWindows {

namespace {

// Each class gets its own braces, so the builder name b can be reused and no field can be chained
// to the previous class's builder by mistake. To add a window, copy a block and change the type,
// the string and the member pointers together.
void RegisterWindows(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<splitView>("splitView");
        // The base helper has to match the base of the class: FormFields here, TableFormFields for
        // the windows with table form fields. The own fields that follow come on top of what the
        // helper adds.
        CodeShare::FormFields(b);
        b.Field("splitItemName", &splitView::splitItemName).Field("splitInput", &splitView::splitInput);
    }
    {
        auto b = factory.Register<UseItemTips>("UseItemTips");
        CodeShare::TableFormFields(b);
        // A field's string and its member pointer are two separate arguments, and the compiler
        // does not check that they agree. A wrong string still builds and shows up only when a
        // template is loaded.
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
        // Several names here differ only by a final T, such as numLbl and numLblT or useIcon and
        // useIconT. Keep each string beside the member of the same spelling, because a swapped
        // pair of the same type would compile and bind each widget to the other's member.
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
        // Members of FixItemView that are not listed here get no value from the template through
        // this block, so a new template reference needs both a member and a Field entry.
        b.Field("m_costTitle", &FixItemView::m_costTitle)
            .Field("m_costLbl", &FixItemView::m_costLbl)
            .Field("m_curHave", &FixItemView::m_curHave)
            .Field("m_notHint", &FixItemView::m_notHint);
    }
}

// The fields that every item tip window shares.
template <class T> void TipFields(plaf::ComponentFactory::Builder<T>& b) {
    // T must offer the five members named below, under exactly these names. A tip whose template
    // uses other field names cannot use this helper and lists its fields itself, as MountTips
    // does. The base's m_sourceTitle is left out because the creation step finds that object by
    // its name.
    CodeShare::TableFormFields(b);
    b.Field("attTable", &T::attTable)
        .Field("m_scrollView", &T::m_scrollView)
        .Field("btnGrid", &T::btnGrid)
        .Field("itemSourceGrid", &T::itemSourceGrid)
        .Field("m_itemDuration", &T::m_itemDuration);
}

// ItemTips takes the shared tip fields from TipFields, while MountTips spells out its own, since
// its template names differ from the members of the base class.
void RegisterTips(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<ItemTips>("ItemTips");
        TipFields(b);
        // The string "splitView" is a field name here and a component name in RegisterWindows. The
        // two uses are separate: this one fills a member of ItemTips, the other registers a class.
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
        auto b = factory.Register<MountTips>("MountTips");
        CodeShare::TableFormFields(b);
        // Three strings differ from the members they fill: "m_attrTable" goes to attTable,
        // "m_scroll" to m_scrollView and "m_btnGrid" to btnGrid. The mount template has its own
        // names for them, while the base class code works on its own members, so neither side can
        // be renamed alone. The base's itemSourceGrid gets no field here, as this tip shows no
        // source list.
        b.Field("m_mountName", &MountTips::m_mountName)
            .Field("m_levelReq", &MountTips::m_levelReq)
            .Field("m_careerReq", &MountTips::m_careerReq)
            .Field("m_skillInfo", &MountTips::m_skillInfo)
            .Field("m_attrDesList", &MountTips::m_attrDesList)
            .Field("m_attrTable", &MountTips::attTable)
            .Field("m_durability", &MountTips::m_durability)
            .Field("m_experience", &MountTips::m_experience)
            .Field("m_scroll", &MountTips::m_scrollView)
            .Field("m_itemDuration", &MountTips::m_itemDuration)
            .Field("m_takeOut", &MountTips::m_takeOut)
            .Field("m_putIn", &MountTips::m_putIn)
            .Field("m_equip", &MountTips::m_equip)
            .Field("m_unequip", &MountTips::m_unequip)
            .Field("m_sell", &MountTips::m_sell)
            .Field("m_cbBtn", &MountTips::m_cbBtn)
            .Field("m_tradeBackBtn", &MountTips::m_tradeBackBtn)
            .Field("m_btnGrid", &MountTips::btnGrid);
    }
}

// The guard pet and eagle tips.
void RegisterPetAndEagleTips(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<PetguardTips>("PetguardTips");
        TipFields(b);
        // "itemDuration" here is a different field from the "m_itemDuration" that TipFields has
        // just added, and each fills its own member. Merging them would leave one of the two
        // members without its label.
        b.Field("itemName", &PetguardTips::itemName)
            .Field("itemType", &PetguardTips::itemType)
            .Field("itemLv", &PetguardTips::itemLv)
            .Field("itemDes", &PetguardTips::itemDes)
            .Field("itemDuration", &PetguardTips::itemDuration)
            .Field("itemDurability", &PetguardTips::itemDurability)
            .Field("itemCount", &PetguardTips::itemCount)
            .Field("sellMoney", &PetguardTips::sellMoney)
            .Field("ordinaryObj", &PetguardTips::ordinaryObj)
            .Field("redFortressObj", &PetguardTips::redFortressObj)
            .Field("redFortressGrid", &PetguardTips::redFortressGrid)
            .Field("notTrade", &PetguardTips::notTrade)
            .Field("notUsed", &PetguardTips::notUsed)
            .Field("useBtn", &PetguardTips::useBtn)
            .Field("tradePutBtn", &PetguardTips::tradePutBtn)
            .Field("tradeOutBtn", &PetguardTips::tradeOutBtn)
            .Field("m_unequipBtn", &PetguardTips::m_unequipBtn)
            .Field("m_tradeBackBtn", &PetguardTips::m_tradeBackBtn)
            .Field("splitView", &PetguardTips::splitView)
            .Field("splitItemName", &PetguardTips::splitItemName)
            .Field("splitInput", &PetguardTips::splitInput);
    }
    {
        auto b = factory.Register<EagleTips>("EagleTips");
        CodeShare::FormFields(b);
        // EagleTips starts from the plain form fields and brings its own m_attTable,
        // m_itemSourceGrid and m_btnGrid, so the TipFields helper, which needs attTable and
        // btnGrid, does not fit it.
        b.Field("m_eagleName", &EagleTips::m_eagleName)
            .Field("m_expAtt", &EagleTips::m_expAtt)
            .Field("m_levelReq", &EagleTips::m_levelReq)
            .Field("m_baseAtt", &EagleTips::m_baseAtt)
            .Field("m_dresspoint", &EagleTips::m_dresspoint)
            .Field("m_careerReq", &EagleTips::m_careerReq)
            .Field("m_takeOut", &EagleTips::m_takeOut)
            .Field("m_putIn", &EagleTips::m_putIn)
            .Field("m_equipBtn", &EagleTips::m_equipBtn)
            .Field("m_unloadBtn", &EagleTips::m_unloadBtn)
            .Field("m_sell", &EagleTips::m_sell)
            .Field("m_cbBtn", &EagleTips::m_cbBtn)
            .Field("m_tradeBackBtn", &EagleTips::m_tradeBackBtn)
            .Field("m_attTable", &EagleTips::m_attTable)
            .Field("m_itemSourceGrid", &EagleTips::m_itemSourceGrid)
            .Field("m_btnGrid", &EagleTips::m_btnGrid);
    }
}

// Cells use ItemSlotFields as their base helper instead of a form helper, because they are slots
// inside a list or grid and not windows.
void RegisterCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<UseItemSlot>("UseItemSlot");
        CodeShare::ItemSlotFields(b);
        // The strings repeat the member spelling letter for letter, "mDisnable" and "Back_set"
        // included. Tidying a spelling here alone would cut the link to the templates that use it.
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
}

} // namespace

// This is the only function here visible outside, as the others sit in the unnamed namespace. It
// has to run before a template naming one of these components is built.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterWindows(factory);
    RegisterCells(factory);
    RegisterTips(factory);
    RegisterPetAndEagleTips(factory);
    // These groups keep their registrations beside their own classes, so a new bag source,
    // warehouse or reward class belongs in its group's Register and not in the functions above.
    BagSourceClasses::Register();
    WarehouseClasses::Register();
    RewardCells::Register();
}

} // namespace ItemWindows
