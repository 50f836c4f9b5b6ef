/*
 * Registers component classes with the shared component factory, each under a string name, and
 * binds field names to member pointers. Register runs four helpers, which pass nothing to one
 * another and meet only in the factory singleton. For some classes a CodeShare helper first adds a
 * common field set to the same builder, and the class's own fields follow. The names are plain
 * strings, so renaming a member in C++ does not rename what the window templates refer to.
 */
#include "combat/CombatClasses.h"

#include "combat/buffs/BuffInfoNode.h"
#include "combat/buffs/BuffSlot.h"
#include "combat/buffs/HeroBuffTips.h"
#include "combat/input/RotateSkill.h"
#include "combat/input/SpellDirForm.h"
#include "combat/model/Castbar.h"
#include "combat/presentation/WarningSector.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemSlotTable.h"

namespace CombatClasses {

namespace {

// The builder is held in a variable because two sources add to it: the shared form set, then the
// cast bar's own fields.
void RegisterCastbar() {
    auto b = plaf::ComponentFactory::Instance().Register<Castbar>("Castbar");
    CodeShare::FormFields(b);
    // The compiler checks the member pointer but not the string beside it, so a mistyped name
    // still builds. Underscores and case are part of the name.
    b.Field("_ProgressBar", &Castbar::_ProgressBar)
        .Field("_Icon", &Castbar::_Icon)
        .Field("_QuestSpell", &Castbar::_QuestSpell)
        .Field("_InvertSpell", &Castbar::_InvertSpell)
        .Field("_InvertSlider", &Castbar::_InvertSlider)
        .Field("lblState", &Castbar::lblState)
        .Field("_CircleProgressBar", &Castbar::_CircleProgressBar)
        .Field("_CircleIcon", &Castbar::_CircleIcon)
        .Field("Immovable", &Castbar::Immovable);
}

void RegisterSpellPresentation() {
    auto& factory = plaf::ComponentFactory::Instance();
    factory.Register<WarningSector>("WarningSector")
        .Field("radius", &WarningSector::radius)
        .Field("angle", &WarningSector::angle)
        .Field("update", &WarningSector::update);
    // Registered by name alone, with no field bound.
    factory.Register<SpellAnimDispatcher>("SpellAnimDispatcher");
}

// Each block limits its builder `b` to one class, so the name can be reused and a field cannot
// land on the previous class. The five slot classes take the shared item slot set before their own
// fields.
void RegisterBuffCells() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<BuffSlot>("BuffSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &BuffSlot::mIcon)
            .Field("mCover", &BuffSlot::mCover)
            .Field("mReverseCover", &BuffSlot::mReverseCover)
            .Field("mName", &BuffSlot::mName)
            .Field("mDesc", &BuffSlot::mDesc)
            .Field("mTime", &BuffSlot::mTime)
            .Field("mCount", &BuffSlot::mCount);
    }
    {
        auto b = factory.Register<HeroBuffItemSlot>("HeroBuffItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("buffIcon", &HeroBuffItemSlot::buffIcon)
            .Field("markGo", &HeroBuffItemSlot::markGo)
            .Field("tweenAlpha", &HeroBuffItemSlot::tweenAlpha);
    }
    {
        auto b = factory.Register<HeroBuffTipsSlot>("HeroBuffTipsSlot");
        CodeShare::ItemSlotFields(b);
        // markGo is bound in HeroBuffItemSlot as well; each registration points at its own class's
        // member, so the two do not clash.
        b.Field("buffName", &HeroBuffTipsSlot::buffName)
            .Field("des", &HeroBuffTipsSlot::des)
            .Field("headicon", &HeroBuffTipsSlot::headicon)
            .Field("markGo", &HeroBuffTipsSlot::markGo)
            .Field("buffTime", &HeroBuffTipsSlot::buffTime);
    }
    {
        auto b = factory.Register<PlayerBuffItemSlot>("PlayerBuffItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("buffIcon", &PlayerBuffItemSlot::buffIcon);
    }
    {
        auto b = factory.Register<CommonBuffSlot>("CommonBuffSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_Icon", &CommonBuffSlot::m_Icon).Field("m_Bg", &CommonBuffSlot::m_Bg);
    }
    // No shared set is added here, so one chained expression does without a named builder.
    factory.Register<BuffInfoNode>("BuffInfoNode")
        .Field("mBuffPanel", &BuffInfoNode::mBuffPanel)
        .Field("mGridPanel", &BuffInfoNode::mGridPanel)
        .Field("mBuffGrid", &BuffInfoNode::mBuffGrid)
        .Field("mBuffGrid1", &BuffInfoNode::mBuffGrid1)
        .Field("mBuffGrid2", &BuffInfoNode::mBuffGrid2)
        .Field("mBuffViewGrid", &BuffInfoNode::mBuffViewGrid)
        .Field("obj", &BuffInfoNode::obj)
        .Field("self", &BuffInfoNode::self);
    {
        auto b = factory.Register<HeroBuffTips>("HeroBuffTips");
        // Takes the table form set, not the item slot set that the slot classes above use.
        CodeShare::TableFormFields(b);
        b.Field("buffName", &HeroBuffTips::buffName).Field("des", &HeroBuffTips::des);
    }
}

// Neither class draws on a CodeShare set, so all the fields bound for them are spelled out here.
void RegisterDirectionalCast() {
    auto& factory = plaf::ComponentFactory::Instance();
    factory.Register<SpellDirForm>("SpellDirForm")
        .Field("m_bg", &SpellDirForm::m_bg)
        .Field("m_dirGo", &SpellDirForm::m_dirGo)
        .Field("m_goCancel", &SpellDirForm::m_goCancel)
        .Field("m_sprCancel", &SpellDirForm::m_sprCancel)
        .Field("m_CorrectBgInitPosition", &SpellDirForm::m_CorrectBgInitPosition)
        .Field("radius", &SpellDirForm::radius);
    factory.Register<RotateSkill>("RotateSkill")
        .Field("m_Parent", &RotateSkill::m_Parent)
        .Field("Top", &RotateSkill::Top)
        .Field("Bottom", &RotateSkill::Bottom)
        .Field("Left", &RotateSkill::Left)
        .Field("Right", &RotateSkill::Right);
}

} // namespace

// The order of these calls is free, as no helper uses a class that another registered.
// CombatModule::Install runs this before it fills its slots.
void Register() {
    RegisterCastbar();
    RegisterDirectionalCast();
    RegisterBuffCells();
    RegisterSpellPresentation();
}

} // namespace CombatClasses
