// The template fields of the framework's base classes, for registering subclasses:
//   auto b = plaf::ComponentFactory::Instance().Register<MyWindow>("MyWindow");
//   CodeShare::AnimationFormFields(b);
#pragma once

#include <string>

#include "platform/ComponentFactory.h"
#include "platform/LegacyAnimation.h"
#include "ui/AnimationForm.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UITableItemGrid.h"

namespace CodeShare {

// Each helper in this header takes the builder by reference, so a caller needs a named builder
// rather than a temporary. T has to derive from the class whose members are listed:
// &Form::m_sprMaskBg points into Form, and the value type is spelled out beside it. The word
// "template" is required because the type of b depends on T.
template <class T> void FormFields(plaf::ComponentFactory::Builder<T>& b) {
    b.template Field<plaf::Ref<plaf::Sprite>>("m_sprMaskBg", &Form::m_sprMaskBg);
}

// Calls FormFields first, so a window registered through this helper also gets the mask field;
// calling both for one class would add that field twice.
template <class T> void AnimationFormFields(plaf::ComponentFactory::Builder<T>& b) {
    FormFields(b);
    b.template Field<std::string>("mEnterAnimation", &AnimationForm::mEnterAnimation)
        .template Field<std::string>("mExitAnimation", &AnimationForm::mExitAnimation)
        .template Field<plaf::Ref<plaf::Animation>>("m_Animation", &AnimationForm::m_Animation);
}

// Top of the chain: TableFormFields calls AnimationFormFields, which calls FormFields. A tabbed
// window needs just this one call to get all three groups.
template <class T> void TableFormFields(plaf::ComponentFactory::Builder<T>& b) {
    AnimationFormFields(b);
    b.template Field<plaf::Ref<plaf::Toggle>>("m_tgMyTab", &TableForm::m_tgMyTab)
        .template Field<plaf::Ref<UIItemGrid>>("m_gridTab", &TableForm::m_gridTab)
        .template Field<std::vector<plaf::Ref<plaf::Sprite>>>("mTableLineSprites", &TableForm::mTableLineSprites)
        .template Field<plaf::Ref<plaf::GameObject>>("ChildContainer", &TableForm::ChildContainer)
        .template Field<bool>("bForceSwitchTable", &TableForm::bForceSwitchTable);
}

// Stands apart from the window chain: T derives from UIItemSlot, and no Form field is added.
template <class T> void ItemSlotFields(plaf::ComponentFactory::Builder<T>& b) {
    b.template Field<plaf::Ref<plaf::GameObject>>("bk", &UIItemSlot::bk)
        .template Field<plaf::Ref<plaf::Widget>>("mSelectSprite", &UIItemSlot::mSelectSprite)
        .template Field<plaf::Ref<plaf::GameObject>>("m_SelectOnObj", &UIItemSlot::m_SelectOnObj)
        .template Field<plaf::Ref<plaf::GameObject>>("m_SelectOffObj", &UIItemSlot::m_SelectOffObj)
        .template Field<bool>("instantTween", &UIItemSlot::instantTween)
        .template Field<plaf::Ref<plaf::GameObject>>("m_RedDotBaseObj", &UIItemSlot::m_RedDotBaseObj)
        .template Field<UIItemSlot::ScaleSelectSpriteStyle>("SelectSpriteScaleStyle", &UIItemSlot::SelectSpriteScaleStyle);
}

// Adds the four UITableItemGrid fields alone. The fields of the UIItemGrid that m_Grid refers to
// belong to that component's own registration.
template <class T> void TableItemGridFields(plaf::ComponentFactory::Builder<T>& b) {
    b.template Field<plaf::Ref<UIItemGrid>>("m_Grid", &UITableItemGrid::m_Grid)
        .template Field<plaf::Ref<plaf::Sprite>>("m_bg", &UITableItemGrid::m_bg)
        .template Field<plaf::Ref<plaf::GameObject>>("m_InActiveObjs", &UITableItemGrid::m_InActiveObjs)
        .template Field<plaf::Ref<plaf::GameObject>>("m_ActiveObjs", &UITableItemGrid::m_ActiveObjs);
}

} // namespace CodeShare
