/*
 * Makes the head plate classes known to the component factory under their template names, and
 * their windows known to the form register. Nothing is registered until Register runs; it goes
 * through both managers and the plate class, then maps the window names. Each field name is tied
 * to a member pointer, through which the factory reaches the value. The compiler checks the
 * pointers but not the strings, so renaming a string also means changing the templates that use
 * it.
 */
#include "world/UnitIconClasses.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/FormRegister.h"
#include "ui/UiClassFields.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DManager.h"
#include "world/UnitIcon2DManager2.h"

namespace UnitIconClasses {

namespace {

using plaf::Ref;
using Manager = UnitIcon2DManager;

// A colour field of a manager, written in a template as [r, g, b, a].
template <class M> void Colour(plaf::ComponentFactory::Builder<M>& b, const char* name, plaf::UiColor M::*member) {
    // Getter and setter must keep the same order, x to r through w to a, so that a colour survives
    // a round trip: [1, 0.5, 0, 1] is r 1, g 0.5, b 0, a 1. The member pointer is captured by
    // value because the lambdas may be called after this function has returned. The word template
    // is required since b's type depends on M.
    b.template Property<plaf::Vector4>(
        name, [member](const M& m) { return plaf::Vector4{(m.*member).r, (m.*member).g, (m.*member).b, (m.*member).a}; },
        [member](M& m, const plaf::Vector4& v) { m.*member = plaf::UiColor{v.x, v.y, v.z, v.w}; });
}

void RegisterTextPlates() {
    using M2 = UnitIcon2DManager2;
    auto b = plaf::ComponentFactory::Instance().Register<M2>("UnitIcon2DManager2");
    CodeShare::FormFields(b);
    b.Field("m_Template", &M2::m_Template);
    // The array takes its length from the list, so a new colour needs one more line here and no
    // other change in this function. PlayerColor and PlayerColorYellow are registered for this
    // manager only.
    const std::pair<const char*, plaf::UiColor M2::*> colours[] = {
        {"NpcColor", &M2::NpcColor},
        {"NpcEffectColor", &M2::NpcEffectColor},
        {"PlayerColor", &M2::PlayerColor},
        {"PlayerColorYellow", &M2::PlayerColorYellow},
        {"PlayerColorDarkGreen", &M2::PlayerColorDarkGreen},
        {"PlayerColorGreen", &M2::PlayerColorGreen},
        {"PlayerColorBlue", &M2::PlayerColorBlue},
        {"PlayerColorAggress", &M2::PlayerColorAggress},
        {"PlayerColorBrown", &M2::PlayerColorBrown},
        {"PlayerColorRed", &M2::PlayerColorRed},
        {"PlayerEffectColor", &M2::PlayerEffectColor},
        {"CreatureColor", &M2::CreatureColor},
        {"PassiveCreatureColor", &M2::PassiveCreatureColor},
        {"PassiveEffectCreatureColor", &M2::PassiveEffectCreatureColor},
        {"MineObjectColor", &M2::MineObjectColor},
        {"MineEffectObjectColor", &M2::MineEffectObjectColor},
        {"OtherColor", &M2::OtherColor},
        {"OtherEffectColor", &M2::OtherEffectColor},
    };
    // M is deduced from both the builder and the member pointer, so the table's pointer type must
    // name exactly the class that b was registered for.
    for (const auto& [name, member] : colours) Colour(b, name, member);
}

void RegisterManager() {
    auto b = plaf::ComponentFactory::Instance().Register<Manager>("UnitIcon2DManager");
    CodeShare::FormFields(b);
    b.Field("m_Template", &Manager::m_Template);
    // Apart from the colours shared with the text-plate manager, this table adds Friendly,
    // Neutral, Enemy, CreatureEffectColor and GmColor. The two lists are separate, so a colour
    // meant for both managers has to be added twice.
    const std::pair<const char*, plaf::UiColor Manager::*> colours[] = {
        {"NpcColor", &Manager::NpcColor},
        {"Friendly", &Manager::Friendly},
        {"Neutral", &Manager::Neutral},
        {"Enemy", &Manager::Enemy},
        {"NpcEffectColor", &Manager::NpcEffectColor},
        {"PlayerColorBlue", &Manager::PlayerColorBlue},
        {"PlayerColorDarkGreen", &Manager::PlayerColorDarkGreen},
        {"PlayerColorGreen", &Manager::PlayerColorGreen},
        {"PlayerColorAggress", &Manager::PlayerColorAggress},
        {"PlayerColorBrown", &Manager::PlayerColorBrown},
        {"PlayerColorRed", &Manager::PlayerColorRed},
        {"PlayerEffectColor", &Manager::PlayerEffectColor},
        {"CreatureColor", &Manager::CreatureColor},
        {"CreatureEffectColor", &Manager::CreatureEffectColor},
        {"PassiveCreatureColor", &Manager::PassiveCreatureColor},
        {"PassiveEffectCreatureColor", &Manager::PassiveEffectCreatureColor},
        {"MineObjectColor", &Manager::MineObjectColor},
        {"MineEffectObjectColor", &Manager::MineEffectObjectColor},
        {"OtherColor", &Manager::OtherColor},
        {"OtherEffectColor", &Manager::OtherEffectColor},
        {"GmColor", &Manager::GmColor},
    };
    for (const auto& [name, member] : colours) Colour(b, name, member);
}

void RegisterPlate() {
    auto b = plaf::ComponentFactory::Instance().Register<UnitIcon2D>("UnitIcon2D");
    // These names bind the widget references that the plate's drawing code tests before use. A
    // reference that is not filled in raises no error there: without m_Camp, for example,
    // SetCampIcon picks no sprite, and without hpExt the health step returns at once. Unlike the
    // managers, the plate does not go through FormFields.
    b.Field("OfflinePlayerShop", &UnitIcon2D::OfflinePlayerShop)
        .Field("offlineShopName", &UnitIcon2D::offlineShopName)
        .Field("offlineplayerName", &UnitIcon2D::offlineplayerName)
        .Field("offlineTopbg", &UnitIcon2D::offlineTopbg)
        .Field("m_CreatureGO", &UnitIcon2D::m_CreatureGO)
        .Field("m_monsterName", &UnitIcon2D::m_monsterName)
        .Field("m_monsterLevel", &UnitIcon2D::m_monsterLevel)
        .Field("m_monsterLblHp", &UnitIcon2D::m_monsterLblHp)
        .Field("m_monsterElement", &UnitIcon2D::m_monsterElement)
        .Field("m_monsterTitle", &UnitIcon2D::m_monsterTitle)
        .Field("m_monsterHp", &UnitIcon2D::m_monsterHp)
        .Field("m_PlayerGO", &UnitIcon2D::m_PlayerGO)
        .Field("m_normalObj", &UnitIcon2D::m_normalObj)
        .Field("nameobj", &UnitIcon2D::nameobj)
        .Field("m_lblName", &UnitIcon2D::m_lblName)
        .Field("hpExt", &UnitIcon2D::hpExt)
        .Field("m_Camp", &UnitIcon2D::m_Camp)
        .Field("m_Amulet", &UnitIcon2D::m_Amulet)
        .Field("m_objTitle", &UnitIcon2D::m_objTitle)
        .Field("m_objGang", &UnitIcon2D::m_objGang)
        .Field("m_gangLbl", &UnitIcon2D::m_gangLbl)
        .Field("m_teamLeaderFlag", &UnitIcon2D::m_teamLeaderFlag)
        .Field("m_playerShopTip", &UnitIcon2D::m_playerShopTip)
        .Field("m_playerName", &UnitIcon2D::m_playerName)
        .Field("m_shopName", &UnitIcon2D::m_shopName)
        .Field("shopBg", &UnitIcon2D::shopBg)
        .Field("m_OtherGO", &UnitIcon2D::m_OtherGO)
        .Field("otherHp", &UnitIcon2D::otherHp)
        .Field("m_OtherName", &UnitIcon2D::m_OtherName)
        .Field("m_TextBg", &UnitIcon2D::m_TextBg)
        .Field("m_OtherTitle", &UnitIcon2D::m_OtherTitle)
        .Field("m_OtherDes", &UnitIcon2D::m_OtherDes)
        .Field("m_QuestTip", &UnitIcon2D::m_QuestTip)
        .Field("m_OtherTable", &UnitIcon2D::m_OtherTable)
        .Field("pNameOffset", &UnitIcon2D::pNameOffset);
}

} // namespace

void Register() {
    RegisterManager();
    RegisterPlate();
    // The text-mesh plates: a window of the same kind under its own name.
    RegisterTextPlates();
    // Both window names give the same form type, so the type alone does not tell which of the two
    // was asked for; the name does. Assigning by key replaces an earlier entry of the same name.
    CodeShare::FormRegister::mapFormNameStr()["UnitIcon2DView2"] = CodeShare::FormType::FORM_TYPE_UNIT_ICON_2D_VIEW;
    CodeShare::FormRegister::mapFormNameStr()["UnitIcon2DView"] = CodeShare::FormType::FORM_TYPE_UNIT_ICON_2D_VIEW;
}

} // namespace UnitIconClasses
