/*
 * Tells the component factory, under fixed class names, how to build the attribute windows, cells
 * and widgets and which of their fields a template can set. A registration adds the shared field
 * set of its kind of form or cell, if it has one, and then the class's own fields. Labels held in
 * plain structs inside a component are published under dotted names through getter and setter
 * pairs. Register runs three group functions, and Unregister removes the same classes through
 * kClasses, so the two have to change together.
 */
#include "features/pets/attributes/AttributeWindows.h"

#include <string>

#include "features/pets/attributes/AttributeWidgets.h"
#include "features/pets/attributes/ConsumeInfo.h"
#include "features/pets/attributes/OtherPlayerView.h"
#include "features/pets/attributes/PlayerAttrInfoShowPair.h"
#include "features/pets/attributes/RankPackCharacterInfos.h"
#include "features/pets/attributes/RankPlayerAttributeForm.h"
#include "features/pets/attributes/RoleAttrItemSlot.h"
#include "features/pets/attributes/RoleAttributeAdd.h"
#include "features/pets/attributes/RoleAttributeCommonlyView.h"
#include "features/pets/attributes/RoleAttributeForm.h"
#include "features/pets/attributes/TurnBornForm.h"
#include "features/pets/attributes/yurk_ConsumeItemSlot.h"
#include "features/pets/attributes/wupa_AllFashionView.h"
#include "features/pets/attributes/yurk_GradeUpView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIItemCountInput.h"
#include "ui/widgets/UINormal3DModel.h"

namespace AttributeWindows {

namespace {

// A field of a plain object inside the component, named "<outer>.<inner>".
template <class T, class S, class V>
void Nested(plaf::ComponentFactory::Builder<T>& b, const std::string& name, S T::*outer, V S::*inner) {
    // One member pointer can't reach through an enclosing struct, so the getter and setter apply
    // two in turn: "m_roleInfo.clsName" goes to t.m_roleInfo, then to clsName inside it. The
    // pointers are captured by value, so the callbacks don't depend on the caller's locals.
    b.template Property<V>(
        name, [outer, inner](const T& t) { return (t.*outer).*inner; }, [outer, inner](T& t, const V& v) { (t.*outer).*inner = v; });
}

// The two labels of an attribute row held in `S::*row`, inside `outer` when given.
template <class T, class S>
void PairFields(plaf::ComponentFactory::Builder<T>& b, const std::string& name, S T::*outer, PlayerAttrInfoShowPair S::*row) {
    // The row adds a third step to the path. With outer m_potenialList and row m_strength, the
    // property "m_potenialList.m_strength.m_typeName" reads and writes
    // t.m_potenialList.m_strength.m_typeName.
    b.template Property<plaf::Ref<plaf::Label>>(
        name + ".m_typeName", [outer, row](const T& t) { return ((t.*outer).*row).m_typeName; },
        [outer, row](T& t, const plaf::Ref<plaf::Label>& v) { ((t.*outer).*row).m_typeName = v; });
    b.template Property<plaf::Ref<plaf::Label>>(
        name + ".m_typeValue", [outer, row](const T& t) { return ((t.*outer).*row).m_typeValue; },
        [outer, row](T& t, const plaf::Ref<plaf::Label>& v) { ((t.*outer).*row).m_typeValue = v; });
}

// For pages that publish nothing beyond the shared table form fields. A page that gains a field of
// its own needs a full block like the one for RoleAttributeCommonlyView.
template <class P> void RegisterPage(plaf::ComponentFactory& factory, const char* name) {
    auto b = factory.Register<P>(name);
    CodeShare::TableFormFields(b);
}

// Unregister takes its names from this list alone. A class registered below but absent here, or
// spelled differently, would stay in the factory after Unregister. Cells and widgets belong in it
// as much as windows do.
constexpr const char* kClasses[] = {"RoleAttrItemSlot", "RoleAttributeForm", "RoleAttributeCommonlyView", "RoleAttributeAttView",
                                    "RoleAttributeSkillIntensifyView", "RoleAttributeMasterView", "RoleAttributeAdd",
                                    "yurk_ConsumeItemSlot", "ConsumeInfo", "TurnBornForm", "yurk_GradeUpView", "wupa_FightNumslot",
                                    "RankingPlayerAttrItemSlot", "RankPlayerAttributeForm", "OtherPlayerView",
                                    "wupa_AllFashionView", "wupa_FashionColorItemSlot"};

// The two labels of a row of another player's potential list, "m_roleInfo.m_potenialList.<row>".
void OtherPotentialFields(plaf::ComponentFactory::Builder<OtherPlayerView>& b, const std::string& name,
                          PlayerAttrInfoShowPair PotentialRows::*row) {
    using V = OtherPlayerView;
    using L = plaf::Ref<plaf::Label>;
    // Four member steps lead from the view to a label here, one more than PairFields handles, so
    // m_roleInfo and m_potenialList are written out and just the row varies. The row m_control
    // gives the prefix "m_roleInfo.m_potenialList.m_control".
    const std::string prefix = "m_roleInfo.m_potenialList." + name;
    // The row pointer is captured by value because the table it comes from is a local of
    // RegisterOtherPlayerView, while the callbacks are kept for later use.
    b.template Property<L>(
        prefix + ".m_typeName", [row](const V& v) { return (v.m_roleInfo.m_potenialList.*row).m_typeName; },
        [row](V& v, const L& l) { (v.m_roleInfo.m_potenialList.*row).m_typeName = l; });
    b.template Property<L>(
        prefix + ".m_typeValue", [row](const V& v) { return (v.m_roleInfo.m_potenialList.*row).m_typeValue; },
        [row](V& v, const L& l) { (v.m_roleInfo.m_potenialList.*row).m_typeValue = l; });
}

// Publishes the view at three depths: its direct references, the labels inside m_roleInfo, and the
// label pairs of the potential list that itself sits inside m_roleInfo.
void RegisterOtherPlayerView(plaf::ComponentFactory& factory) {
    using V = OtherPlayerView;
    auto b = factory.Register<V>("OtherPlayerView");
    // This view takes FormFields, while RankPlayerAttributeForm takes TableFormFields, so a block
    // copied for a new class needs the helper that fits that class.
    CodeShare::FormFields(b);
    b.Field("m_equipGrid", &V::m_equipGrid)
        .Field("m_baseDataObj", &V::m_baseDataObj)
        .Field("m_attrDataObj", &V::m_attrDataObj)
        .Field("m_attrGrid", &V::m_attrGrid);
    using R = V::RoleInfo;
    // Each entry ties a published name to a member by hand. Renaming a member breaks the build
    // here, but a mistyped string compiles and just publishes the wrong name.
    const std::pair<const char*, plaf::Ref<plaf::Label> R::*> labels[] = {
        {"clsName", &R::clsName},         {"levelLbl", &R::levelLbl},           {"factionName", &R::factionName},
        {"redName", &R::redName},         {"potentialPoint", &R::potentialPoint}, {"fruitUseAddNum", &R::fruitUseAddNum},
        {"fruitCutLbl", &R::fruitCutLbl}};
    for (const auto& [name, label] : labels) Nested(b, std::string("m_roleInfo.") + name, &V::m_roleInfo, label);
    // Each row is a pair of labels, so these five entries produce ten properties.
    const std::pair<const char*, PlayerAttrInfoShowPair PotentialRows::*> rows[] = {
        {"m_strength", &PotentialRows::m_strength}, {"m_dexterity", &PotentialRows::m_dexterity},
        {"m_intelligence", &PotentialRows::m_intelligence}, {"m_constitution", &PotentialRows::m_constitution},
        {"m_control", &PotentialRows::m_control}};
    for (const auto& [name, row] : rows) OtherPotentialFields(b, name, row);
}

void RegisterRankPlayerView(plaf::ComponentFactory& factory) {
    using V = RankPlayerAttributeForm;
    auto b = factory.Register<V>("RankPlayerAttributeForm");
    CodeShare::TableFormFields(b);
    b.Field("m_attrTypeGrid", &V::m_attrTypeGrid)
        .Field("m_equipGrid", &V::m_equipGrid)
        .Field("m_propertyPanel", &V::m_propertyPanel)
        .Field("m_commonlyPanel", &V::m_commonlyPanel)
        .Field("m_controlObj", &V::m_controlObj);
    using R = V::RoleInfo;
    const std::pair<const char*, plaf::Ref<plaf::Label> R::*> labels[] = {
        {"clsName", &R::clsName}, {"levelLbl", &R::levelLbl}, {"factionName", &R::factionName}, {"campName", &R::campName}};
    for (const auto& [name, label] : labels) Nested(b, std::string("m_roleInfo.") + name, &V::m_roleInfo, label);
    using P = V::PotenialList;
    // In this form m_potenialList sits directly in the component and holds a single label per
    // potential type, so Nested is enough.
    const std::pair<const char*, plaf::Ref<plaf::Label> P::*> values[] = {
        {"m_strength", &P::m_strength}, {"m_dexterity", &P::m_dexterity}, {"m_intelligence", &P::m_intelligence},
        {"m_constitution", &P::m_constitution}, {"m_control", &P::m_control}};
    // The published name is "m_potenialList.m_strength", with no ".m_typeName" or ".m_typeValue"
    // after it as in RoleAttributeCommonlyView.
    for (const auto& [name, label] : values) Nested(b, std::string("m_potenialList.") + name, &V::m_potenialList, label);
}

// Covers a view and a cell with different shared field sets, so each has a scope with its own
// builder and alias.
void RegisterWardrobe(plaf::ComponentFactory& factory) {
    {
        using V = wupa_AllFashionView;
        auto b = factory.Register<V>("wupa_AllFashionView");
        CodeShare::TableFormFields(b);
        b.Field("m_sprRideMount", &V::m_sprRideMount)
            .Field("m_sprRideMountDown", &V::m_sprRideMountDown)
            .Field("m_clothes", &V::m_clothes)
            .Field("m_weapon", &V::m_weapon)
            .Field("m_sfx", &V::m_sfx)
            .Field("m_bubble", &V::m_bubble)
            .Field("m_head", &V::m_head)
            .Field("m_gbChatPreview", &V::m_gbChatPreview)
            .Field("m_sprBubble", &V::m_sprBubble)
            .Field("m_lblBubble", &V::m_lblBubble)
            .Field("m_sprHead", &V::m_sprHead);
    }
    {
        using C = wupa_FashionColorItemSlot;
        auto b = factory.Register<C>("wupa_FashionColorItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_sprTex", &C::m_sprTex).Field("m_goLock", &C::m_goLock).Field("m_goEquip", &C::m_goEquip).Field("m_goLook", &C::m_goLook);
    }
}

// Registers the hero's own attribute windows together with the views of other players, the
// wardrobe and two attribute cells.
void RegisterAttributeWindow(plaf::ComponentFactory& factory) {
    // These three calls share nothing but the factory; none uses a result of another.
    RegisterOtherPlayerView(factory);
    RegisterWardrobe(factory);
    RegisterRankPlayerView(factory);
    {
        auto b = factory.Register<RankingPlayerAttrItemSlot>("RankingPlayerAttrItemSlot");
        CodeShare::ItemSlotFields(b);
        // The pair is a direct member of the cell, so Nested reaches its labels with
        // PlayerAttrInfoShowPair as the inner struct. PairFields would need one more struct around
        // the pair.
        Nested(b, "m_pairInfo.m_typeName", &RankingPlayerAttrItemSlot::m_pairInfo, &PlayerAttrInfoShowPair::m_typeName);
        Nested(b, "m_pairInfo.m_typeValue", &RankingPlayerAttrItemSlot::m_pairInfo, &PlayerAttrInfoShowPair::m_typeValue);
    }
    {
        auto b = factory.Register<RoleAttrItemSlot>("RoleAttrItemSlot");
        CodeShare::ItemSlotFields(b);
        // These are the same two names as in RankingPlayerAttrItemSlot, bound to another class. A
        // label added to PlayerAttrInfoShowPair has to be published in both cells, in PairFields
        // and in OtherPotentialFields.
        Nested(b, "m_pairInfo.m_typeName", &RoleAttrItemSlot::m_pairInfo, &PlayerAttrInfoShowPair::m_typeName);
        Nested(b, "m_pairInfo.m_typeValue", &RoleAttrItemSlot::m_pairInfo, &PlayerAttrInfoShowPair::m_typeValue);
    }
    {
        auto b = factory.Register<RoleAttributeForm>("RoleAttributeForm");
        CodeShare::TableFormFields(b);
        b.Field("addTips", &RoleAttributeForm::addTips)
            .Field("commonlyToggle", &RoleAttributeForm::commonlyToggle)
            .Field("attToggle", &RoleAttributeForm::attToggle)
            .Field("skillIntensifyToggle", &RoleAttributeForm::skillIntensifyToggle)
            .Field("masterToggle", &RoleAttributeForm::masterToggle);
    }
    {
        using V = RoleAttributeCommonlyView;
        auto b = factory.Register<V>("RoleAttributeCommonlyView");
        CodeShare::TableFormFields(b);
        // m_roleInfoView is a field in its own right, apart from the m_roleInfo struct whose
        // labels are published below under dotted names.
        b.Field("m_attrTypeGrid", &V::m_attrTypeGrid).Field("m_startToggle", &V::m_startToggle).Field("m_roleInfoView", &V::m_roleInfoView);
        using R = V::RoleInfo;
        const std::pair<const char*, plaf::Ref<plaf::Label> R::*> labels[] = {
            {"clsName", &R::clsName},         {"levelLbl", &R::levelLbl},
            {"factionName", &R::factionName}, {"serverName", &R::serverName},
            {"moveSpeed", &R::moveSpeed},     {"rebornNum", &R::rebornNum},
            {"potentialPoint", &R::potentialPoint}, {"fruitUseCountLbl", &R::fruitUseCountLbl},
            {"fruitUseAddNum", &R::fruitUseAddNum}, {"fruitCutLbl", &R::fruitCutLbl},
            {"fruitCutAddNum", &R::fruitCutAddNum}};
        for (const auto& [name, label] : labels) Nested(b, std::string("m_roleInfo.") + name, &V::m_roleInfo, label);
        using P = V::PotenialList;
        // The rows are label pairs here, unlike the single labels of RankPlayerAttributeForm, so
        // they go through PairFields: m_control yields "m_potenialList.m_control.m_typeName" and
        // "m_potenialList.m_control.m_typeValue".
        const std::pair<const char*, PlayerAttrInfoShowPair P::*> rows[] = {
            {"m_strength", &P::m_strength}, {"m_dexterity", &P::m_dexterity}, {"m_intelligence", &P::m_intelligence},
            {"m_constitution", &P::m_constitution}, {"m_control", &P::m_control}};
        for (const auto& [name, row] : rows) PairFields(b, std::string("m_potenialList.") + name, &V::m_potenialList, row);
    }
    // These pages differ in type but not in the fields they publish, so one helper serves them.
    RegisterPage<RoleAttributeAttView>(factory, "RoleAttributeAttView");
    RegisterPage<RoleAttributeSkillIntensifyView>(factory, "RoleAttributeSkillIntensifyView");
    RegisterPage<RoleAttributeMasterView>(factory, "RoleAttributeMasterView");
    {
        using A = RoleAttributeAdd;
        auto b = factory.Register<A>("RoleAttributeAdd");
        CodeShare::TableFormFields(b);
        // Each of the five potential types has two fields, such as strength and strengthInp, and
        // both must be published for a new type. The published names repeat the members' spelling
        // exactly, including the capital in Control_obj.
        b.Field("potenial", &A::potenial)
            .Field("strength", &A::strength)
            .Field("dexterity", &A::dexterity)
            .Field("intelligence", &A::intelligence)
            .Field("constitution", &A::constitution)
            .Field("control", &A::control)
            .Field("strengthInp", &A::strengthInp)
            .Field("dexterityInp", &A::dexterityInp)
            .Field("intelligenceInp", &A::intelligenceInp)
            .Field("constitutionInp", &A::constitutionInp)
            .Field("controlInp", &A::controlInp)
            .Field("Control_obj", &A::Control_obj);
    }
}

// The panel and the cell belong together: ConsumeInfo looks for yurk_ConsumeItemSlot cells in its
// grid when it plays the effect or shows tips.
void RegisterConsumePieces(plaf::ComponentFactory& factory) {
    {
        using S = yurk_ConsumeItemSlot;
        auto b = factory.Register<S>("yurk_ConsumeItemSlot");
        CodeShare::ItemSlotFields(b);
        // The "Gird" spelling is part of the published names, so changing it here alone would cut
        // the link to a template that uses it.
        b.Field("sprIcon", &S::sprIcon)
            .Field("sprQuality", &S::sprQuality)
            .Field("sprLuck", &S::sprLuck)
            .Field("lblName", &S::lblName)
            .Field("lblNum", &S::lblNum)
            .Field("lblNum1", &S::lblNum1)
            .Field("mLuckItemSelectGird", &S::mLuckItemSelectGird)
            .Field("mGbLuckItemSelectGird", &S::mGbLuckItemSelectGird)
            .Field("gbAdd", &S::gbAdd)
            .Field("gbSfx", &S::gbSfx)
            .Field("redDot", &S::redDot);
    }
    // ConsumeInfo derives straight from plaf::Component, so it takes no shared form or cell
    // fields. Its running state, such as _ResetEd and the price sums, isn't published, because its
    // own methods maintain it.
    factory.Register<ConsumeInfo>("ConsumeInfo")
        .Field("mGridConsumeList", &ConsumeInfo::mGridConsumeList)
        .Field("_LyCheckToggle", &ConsumeInfo::_LyCheckToggle)
        .Field("mBg", &ConsumeInfo::mBg);
}

// The three classes here each take a different shared set: TableFormFields, AnimationFormFields
// and ItemSlotFields.
void RegisterRebirthAndNotice(plaf::ComponentFactory& factory) {
    {
        using T = TurnBornForm;
        auto b = factory.Register<T>("TurnBornForm");
        CodeShare::TableFormFields(b);
        // Several names differ by one word, such as m_CurTurnBornCount and m_TurnBornCount, or
        // m_CurLevel and m_CurTurnBornLevel. They are separate members, so each string has to be
        // checked against its pointer.
        b.Field("m_CurTurnBornCount", &T::m_CurTurnBornCount)
            .Field("m_TurnBornCount", &T::m_TurnBornCount)
            .Field("m_CurTurnBornPoint", &T::m_CurTurnBornPoint)
            .Field("m_CurLevel", &T::m_CurLevel)
            .Field("m_NextTurnBornCount", &T::m_NextTurnBornCount)
            .Field("m_NextTurnBornPoint", &T::m_NextTurnBornPoint)
            .Field("m_NextTurnBornDownLevel", &T::m_NextTurnBornDownLevel)
            .Field("m_CurTurnBornLevel", &T::m_CurTurnBornLevel)
            .Field("m_ItemGird", &T::m_ItemGird)
            .Field("m_CostGird", &T::m_CostGird);
    }
    {
        using G = yurk_GradeUpView;
        auto b = factory.Register<G>("yurk_GradeUpView");
        CodeShare::AnimationFormFields(b);
        b.Field("lblFirstGrade", &G::lblFirstGrade)
            .Field("lblSecondGrade", &G::lblSecondGrade)
            .Field("gridAttrList", &G::gridAttrList)
            .Field("lblLockInfo", &G::lblLockInfo)
            .Field("mUIModel", &G::mUIModel);
    }
    {
        auto b = factory.Register<wupa_FightNumslot>("wupa_FightNumslot");
        CodeShare::ItemSlotFields(b);
        // wupa_FightNumslot::OnReset returns early while this reference is null, so the cell can't
        // show its character until a template sets it.
        b.Field("mNumSprite", &wupa_FightNumslot::mNumSprite);
    }
}

} // namespace

// The groups run one after another on the same factory instance. A new class goes into one of them
// and into kClasses.
void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    RegisterAttributeWindow(factory);
    RegisterConsumePieces(factory);
    RegisterRebirthAndNotice(factory);
}

void Unregister() {
    auto& factory = plaf::ComponentFactory::Instance();
    // Removal works by name, without the component types; the seventeen names registered above are
    // all in the list.
    for (const char* name : kClasses) factory.Unregister(name);
}

} // namespace AttributeWindows
