/*
 * Tells the component factory which classes stand behind the activity templates and which named
 * fields belong to them. Register goes through the classes one by one: each gets a builder, the
 * shared helper for its base adds the inherited fields where there is one, and the class's own
 * fields follow. The names are plain strings that the compiler does not check against the members,
 * so renaming a member leaves its bound name as it was.
 */
#include "features/activities/views/ActivityViewClasses.h"

#include "features/activities/views/AchievementView.h"
#include "features/activities/views/ActivityEntryBtnItemSlot.h"
#include "features/activities/views/ActivityRemindRoot.h"
#include "features/activities/views/ActivityTipsSlot.h"
#include "features/activities/views/DemonSquareGroupItemSlot.h"
#include "features/activities/views/RedFortressGroupItemSlot.h"
#include "features/activities/views/SoulSquareForm.h"
#include "features/activities/views/SupersededJoinForms.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace ActivityViewClasses {

namespace {

// The fields of the join window, shared by the older join windows built on it.
template <class T> void JoinWindowFields(plaf::ComponentFactory::Builder<T> b) {
    CodeShare::TableFormFields(b);
    // The members are named through SoulSquareForm, so T must be that class or derive from it; a
    // pointer to a base member also fits the derived class.
    b.Field("npcName", &SoulSquareForm::npcName)
        .Field("contentLbl", &SoulSquareForm::contentLbl)
        .Field("timeLbl", &SoulSquareForm::timeLbl)
        .Field("itemGrid", &SoulSquareForm::itemGrid);
}

} // namespace

// ActivityViewsModule::Install calls this before it registers its other groups of classes.
void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    JoinWindowFields(factory.Register<SoulSquareForm>("SoulSquareForm"));
    JoinWindowFields(factory.Register<DemonSquareForm>("DemonSquareForm"));
    JoinWindowFields(factory.Register<BloodyCastleForm>("BloodyCastleForm"));
    JoinWindowFields(factory.Register<RedFortressForm>("RedFortressForm"));
    JoinWindowFields(factory.Register<PhantomTempleForm>("PhantomTempleForm"));
    {
        // Each block keeps its builder in a scope of its own, so the name b can be used again for
        // the next class.
        auto b = factory.Register<RedFortressGroupItemSlot>("RedFortressGroupItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("idLbl", &RedFortressGroupItemSlot::idLbl)
            .Field("lvLimitLbl", &RedFortressGroupItemSlot::lvLimitLbl)
            .Field("needMoneyLbl", &RedFortressGroupItemSlot::needMoneyLbl)
            .Field("selectSpr", &RedFortressGroupItemSlot::selectSpr);
    }
    {
        auto b = factory.Register<DemonSquareGroupItemSlot>("DemonSquareGroupItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("groupName", &DemonSquareGroupItemSlot::groupName).Field("selectSpr", &DemonSquareGroupItemSlot::selectSpr);
    }
    {
        auto b = factory.Register<ActivityTipsSlot>("ActivityTipsSlot");
        CodeShare::ItemSlotFields(b);
        // m_data is left out because it is no template field: the slot's OnReset takes it from the
        // item.
        b.Field("m_mapName", &ActivityTipsSlot::m_mapName)
            .Field("m_time", &ActivityTipsSlot::m_time)
            .Field("m_activityCloseView", &ActivityTipsSlot::m_activityCloseView)
            .Field("m_notHint", &ActivityTipsSlot::m_notHint);
    }
    // Only the widget references are bound. The activity row, the stamp, the timer and the mode
    // are working state that ActivityRemindRoot sets itself.
    factory.Register<ActivityRemindRoot>("ActivityRemindRoot")
        .Field("gbContent", &ActivityRemindRoot::gbContent)
        .Field("sprNameIcon", &ActivityRemindRoot::sprNameIcon)
        .Field("lbName", &ActivityRemindRoot::lbName)
        .Field("lblRemainTimeTitle", &ActivityRemindRoot::lblRemainTimeTitle)
        .Field("lblRemainTime", &ActivityRemindRoot::lblRemainTime);
    // The main view's reached-achievement popup, the achievement window and its cells.
    AchievementClasses::Register();
    {
        auto b = factory.Register<ActivityEntryBtnItemSlot>("ActivityEntryBtnItemSlot");
        CodeShare::ItemSlotFields(b);
        // lblRemainTime is also a field name of ActivityRemindRoot, but each builder binds names
        // for its own class, so the two do not meet.
        b.Field("sprIcon", &ActivityEntryBtnItemSlot::sprIcon)
            .Field("sprName", &ActivityEntryBtnItemSlot::sprName)
            .Field("lblState", &ActivityEntryBtnItemSlot::lblState)
            .Field("lblRemainTime", &ActivityEntryBtnItemSlot::lblRemainTime);
    }
}

} // namespace ActivityViewClasses
