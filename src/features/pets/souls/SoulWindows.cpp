/*
 * Connects the soul windows, their cells and their tips to the component factory, pairing each
 * class and its widget members with string names. Register runs one helper per group of classes;
 * each helper registers a class, adds the fields of its base through a CodeShare function, then
 * adds the class's own. Unregister goes by the names in kClasses instead, so a class added to a
 * helper must be added there too. The names are plain strings that the compiler does not compare
 * with the members beside them.
 */
#include "features/pets/souls/SoulWindows.h"

#include "features/pets/souls/AmuletTips.h"
#include "features/pets/souls/EleEvolutionWindow.h"
#include "features/pets/souls/EleIntensifyWindow.h"
#include "features/pets/souls/ElementSlot.h"
#include "features/pets/souls/ErtlTips.h"
#include "features/pets/souls/EvolutionExchangeView.h"
#include "features/pets/souls/SoulBookForm.h"
#include "features/pets/souls/SoulForm.h"
#include "features/pets/souls/SoulHoleCells.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Table.h"
#include "ui/UiClassFields.h"

namespace SoulWindows {

namespace {

// Holds the same fourteen names that the helpers pass to Register, in the same order. The two
// sides are tied only by spelling: a name left out here would stay in the factory after
// Unregister, and one spelled differently would not match its registration.
constexpr const char* kClasses[] = {"ElementSlot", "elementIntensifySlot", "EleIntensifyWindow", "EvolutionSlot", "EleEvolutionWindow",
                                  "EvlutionStoneExchangeSlot", "EvolutionExchangeView", "ElementSelect", "SoulBookSlot",
                                  "SoulForm", "SoulBookForm", "ertlTips", "ertlTips1", "amuletTips"};

// Each class sits in its own block so that the short names C and b can be used again for the next
// one.
void RegisterCells(plaf::ComponentFactory& factory) {
    {
        using C = ElementSlot;
        auto b = factory.Register<C>("ElementSlot");
        // Adds the fields shared by item slots; the calls after it list only what this cell
        // declares for itself.
        CodeShare::ItemSlotFields(b);
        b.Field("m_itemQuality", &C::m_itemQuality)
            .Field("itemIcon", &C::itemIcon)
            .Field("specialIcon", &C::specialIcon)
            .Field("itemNum", &C::itemNum)
            .Field("itemPhase", &C::itemPhase)
            .Field("level", &C::level)
            .Field("itemShow", &C::itemShow)
            .Field("m_forgeSFX", &C::m_forgeSFX);
    }
    {
        using C = elementIntensifySlot;
        auto b = factory.Register<C>("elementIntensifySlot");
        CodeShare::ItemSlotFields(b);
        b.Field("img_Icon", &C::img_Icon).Field("lbl_num", &C::lbl_num);
    }
}

void RegisterEnhancement(plaf::ComponentFactory& factory) {
    using W = EleIntensifyWindow;
    auto b = factory.Register<W>("EleIntensifyWindow");
    CodeShare::TableFormFields(b);
    // The window has two parallel sets of picture fields, the second mostly marked by a final T,
    // as in img_Icon and img_IconT. The stack labels break the pattern with curNum and cur1Num, so
    // a change to one set should be matched by hand in the other.
    b.Field("itemGrid", &W::itemGrid)
        .Field("phaseGrid", &W::phaseGrid)
        .Field("fzGrid", &W::fzGrid)
        .Field("needGrid", &W::needGrid)
        .Field("cur", &W::cur)
        .Field("img_Icon", &W::img_Icon)
        .Field("img_quality", &W::img_quality)
        .Field("specialIcon", &W::specialIcon)
        .Field("curNum", &W::curNum)
        .Field("lbl_Level", &W::lbl_Level)
        .Field("lbl_jie", &W::lbl_jie)
        .Field("m_forgeSFX", &W::m_forgeSFX)
        .Field("img_IconT", &W::img_IconT)
        .Field("img_qualityT", &W::img_qualityT)
        .Field("specialIconT", &W::specialIconT)
        .Field("cur1Num", &W::cur1Num)
        .Field("lbl_LevelT", &W::lbl_LevelT)
        .Field("lbl_jieT", &W::lbl_jieT)
        .Field("m_forgeSFXT", &W::m_forgeSFXT)
        .Field("NextObj", &W::NextObj)
        .Field("selectBtn", &W::selectBtn)
        .Field("butPanel", &W::butPanel)
        .Field("jiantou", &W::jiantou)
        .Field("phasebg", &W::phasebg)
        .Field("phaseLbl", &W::phaseLbl)
        .Field("chanceLbl", &W::chanceLbl)
        .Field("needMoney", &W::needMoney)
        .Field("xuSpr", &W::xuSpr)
        .Field("bhSpr", &W::bhSpr)
        .Field("hechengBtn", &W::hechengBtn)
        .Field("consumeTemp", &W::consumeTemp)
        .Field("ruleDes", &W::ruleDes)
        .Field("strengthenLbl", &W::strengthenLbl);
}

void RegisterEvolution(plaf::ComponentFactory& factory) {
    {
        using C = EvolutionSlot;
        auto b = factory.Register<C>("EvolutionSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("img_Icon", &C::img_Icon)
            .Field("specialIcon", &C::specialIcon)
            .Field("lbl_Num", &C::lbl_Num)
            .Field("level", &C::level)
            .Field("phase", &C::phase)
            .Field("itemShow", &C::itemShow)
            .Field("m_forgeSFX", &C::m_forgeSFX);
    }
    {
        using W = EleEvolutionWindow;
        auto b = factory.Register<W>("EleEvolutionWindow");
        CodeShare::TableFormFields(b);
        // Here the two sides are marked O and T, as in img_iconO and img_iconT, but specialIcon
        // and m_forgeSFX carry no O although their partners end in T.
        b.Field("bagGrid", &W::bagGrid)
            .Field("oneShow", &W::oneShow)
            .Field("twoShow", &W::twoShow)
            .Field("img_iconO", &W::img_iconO)
            .Field("img_iconT", &W::img_iconT)
            .Field("img_qualityO", &W::img_qualityO)
            .Field("img_qualityT", &W::img_qualityT)
            .Field("specialIcon", &W::specialIcon)
            .Field("specialIconT", &W::specialIconT)
            .Field("lbl_numO", &W::lbl_numO)
            .Field("lbl_numT", &W::lbl_numT)
            .Field("levelO", &W::levelO)
            .Field("levelT", &W::levelT)
            .Field("jieO", &W::jieO)
            .Field("jieT", &W::jieT)
            .Field("m_forgeSFX", &W::m_forgeSFX)
            .Field("m_forgeSFXT", &W::m_forgeSFXT)
            .Field("consumeTemp", &W::consumeTemp)
            .Field("ruleDes", &W::ruleDes)
            .Field("strengthenLbl", &W::strengthenLbl);
    }
}

void RegisterExchange(plaf::ComponentFactory& factory) {
    {
        using C = EvlutionStoneExchangeSlot;
        // The name is spelled "Evlution" in the type, in this string and in kClasses; correcting
        // it in one string alone would break the match between them.
        auto b = factory.Register<C>("EvlutionStoneExchangeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_needItem", &C::m_needItem).Field("m_getItem", &C::m_getItem);
    }
    {
        using W = EvolutionExchangeView;
        auto b = factory.Register<W>("EvolutionExchangeView");
        // This view takes FormFields, while the other windows and the tips in this group of
        // classes take TableFormFields.
        CodeShare::FormFields(b);
        b.Field("m_lblTitle", &W::m_lblTitle).Field("m_exchangeGrid", &W::m_exchangeGrid);
    }
}

void RegisterHoles(plaf::ComponentFactory& factory) {
    {
        using C = ElementSelect;
        auto b = factory.Register<C>("ElementSelect");
        CodeShare::ItemSlotFields(b);
        // phaseShow is a list of sprites where the others are single references, and its length
        // limits how many stage marks the cell can light. The member _ertSlot is left out because
        // OnReset fills it from the cell's record.
        b.Field("phaseShow", &C::phaseShow)
            .Field("icon", &C::icon)
            .Field("disable", &C::disable)
            .Field("itemShow", &C::itemShow)
            .Field("_select", &C::_select);
    }
    {
        using C = SoulBookSlot;
        auto b = factory.Register<C>("SoulBookSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("numLbl", &C::numLbl).Field("icon", &C::icon).Field("quality", &C::quality).Field("mAdd", &C::mAdd);
    }
    {
        using W = SoulForm;
        auto b = factory.Register<W>("SoulForm");
        CodeShare::TableFormFields(b);
        // Lists the widget references only. The chosen amulet, hole and soul are state the window
        // keeps while running, so they have no field name. A new widget member needs a line here
        // as well as its declaration, otherwise nothing in this registration ties it to a name.
        b.Field("elementGrid", &W::elementGrid)
            .Field("artlGrid", &W::artlGrid)
            .Field("img_icon", &W::img_icon)
            .Field("img_quality", &W::img_quality)
            .Field("hole1", &W::hole1)
            .Field("hole2", &W::hole2)
            .Field("hole3", &W::hole3)
            .Field("hole4", &W::hole4)
            .Field("hole5", &W::hole5)
            .Field("inlayBtn", &W::inlayBtn)
            .Field("removeBtn", &W::removeBtn)
            .Field("openBookBtn", &W::openBookBtn)
            .Field("bookTips", &W::bookTips)
            .Field("select", &W::select)
            .Field("need", &W::need)
            .Field("SuccProb", &W::SuccProb)
            .Field("kuozhanBtn", &W::kuozhanBtn)
            .Field("consumeTemp", &W::consumeTemp)
            .Field("ruleDes", &W::ruleDes)
            .Field("strengthenLbl", &W::strengthenLbl);
    }
    {
        using W = SoulBookForm;
        auto b = factory.Register<W>("SoulBookForm");
        CodeShare::TableFormFields(b);
        b.Field("bookGrid", &W::bookGrid).Field("needItem", &W::needItem);
    }
}

// One body serves both soul tips, since ertlTips and ertlTips1 have members of the same names; a
// type lacking one of the five fails to compile. The class name comes in as an argument because
// the template cannot derive the string from W.
template <class W> void RegisterTips(plaf::ComponentFactory& factory, const char* name) {
    auto b = factory.Register<W>(name);
    CodeShare::TableFormFields(b);
    b.Field("lbl_Name", &W::lbl_Name)
        .Field("lbl_Type", &W::lbl_Type)
        .Field("lbl_Att", &W::lbl_Att)
        .Field("callBackBtn", &W::callBackBtn)
        .Field("DecBtn", &W::DecBtn);
}

// Kept apart from RegisterTips because the fields differ: the type label is lbl_type with a small
// t, and lbl_Att and DecBtn are not among them.
void RegisterAmuletTips(plaf::ComponentFactory& factory) {
    using W = amuletTips;
    auto b = factory.Register<W>("amuletTips");
    CodeShare::TableFormFields(b);
    b.Field("lbl_Name", &W::lbl_Name)
        .Field("lbl_type", &W::lbl_type)
        .Field("lbl_hole", &W::lbl_hole)
        .Field("lbl_jiaoyi", &W::lbl_jiaoyi)
        .Field("lbl_level", &W::lbl_level)
        .Field("lbl_shuxing", &W::lbl_shuxing)
        .Field("lbl_ertlHole", &W::lbl_ertlHole)
        .Field("lbl_bookCount", &W::lbl_bookCount)
        .Field("sellBtn", &W::sellBtn)
        .Field("equipBtn", &W::equipBtn)
        .Field("unloadBtn", &W::unloadBtn)
        .Field("forgeBtn", &W::forgeBtn)
        .Field("upTradeBackBtn", &W::upTradeBackBtn)
        .Field("tradePutBtn", &W::tradePutBtn)
        .Field("tradeOutBtn", &W::tradeOutBtn)
        .Field("callBackBtn", &W::callBackBtn)
        .Field("btnGrid", &W::btnGrid)
        .Field("table", &W::table);
}

} // namespace

// Puts all fourteen classes into the one shared factory. A new helper has to be called from here
// to take effect.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterCells(factory);
    RegisterEnhancement(factory);
    RegisterEvolution(factory);
    RegisterExchange(factory);
    RegisterHoles(factory);
    RegisterTips<ertlTips>(factory, "ertlTips");
    RegisterTips<ertlTips1>(factory, "ertlTips1");
    RegisterAmuletTips(factory);
}

// Undoes Register by name alone, so it needs neither the class types nor the field lists.
void Unregister() {
    auto& factory = plaf::ComponentFactory::Instance();
    for (const char* name : kClasses) factory.Unregister(name);
}

} // namespace SoulWindows
