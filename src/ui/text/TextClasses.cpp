/*
 * Describes the text components to the component factory: each class is registered under a string
 * name, followed by the members that can be set by name. Cells go through a helper that adds the
 * shared slot fields, and colours through one that presents them as four-part vectors. The strings
 * are separate from the C++ identifiers, so renaming a member leaves its registered name
 * unchanged.
 */
#include "ui/text/TextClasses.h"

#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"
#include "ui/text/FaceExpression.h"
#include "ui/text/HyperlinkHelper.h"
#include "ui/text/LabelCells.h"
#include "ui/text/TextMeshEffects.h"
#include "ui/text/TextScroll.h"

namespace CodeShare {

namespace {

// Exposes a colour as a Vector4 in the order r, g, b, a to x, y, z, w; the getter and setter must
// agree on it. Opaque red is read as (1, 0, 0, 1). The member pointer is captured by value, so the
// lambdas stay valid after this call returns.
template <class T> void ColorField(plaf::ComponentFactory::Builder<T>& b, const char* name, plaf::UiColor T::*member) {
    b.template Property<plaf::Vector4>(
        name, [member](const T& t) { return plaf::Vector4{(t.*member).r, (t.*member).g, (t.*member).b, (t.*member).a}; },
        [member](T& t, const plaf::Vector4& c) { t.*member = plaf::UiColor{c.x, c.y, c.z, c.w}; });
}

template <class T> plaf::ComponentFactory::Builder<T> Cell(const char* name) {
    auto b = plaf::ComponentFactory::Instance().Register<T>(name);
    // Adds the slot fields before the cell's own. The builder is returned so that the caller can
    // go on chaining Field calls.
    ItemSlotFields(b);
    return b;
}

} // namespace

void RegisterTextClasses() {
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<HyperlinkHelper>("HyperlinkHelper");
    f.Register<TextScroll>("TextScroll")
        .Field("LabelTemplate", &TextScroll::LabelTemplate)
        .Field("StartPointX", &TextScroll::StartPointX)
        .Field("EndPointX", &TextScroll::EndPointX)
        .Field("SliderSpeed", &TextScroll::SliderSpeed)
        .Field("Spacing", &TextScroll::Spacing)
        .Field("m_ShowType", &TextScroll::m_ShowType)
        .Field("StartPointY", &TextScroll::StartPointY)
        .Field("EndPointY", &TextScroll::EndPointY);
    {
        // The builder needs a name here because ColorField is a free function taking it by
        // reference and cannot stand in the chain.
        auto b = f.Register<TextMeshGradientController>("TextMeshGradientController");
        b.Field("StartIndex", &TextMeshGradientController::StartIndex)
            .Field("EndIndex", &TextMeshGradientController::EndIndex)
            .Field("tmpText", &TextMeshGradientController::tmpText);
        ColorField(b, "TopColor", &TextMeshGradientController::TopColor);
        ColorField(b, "BottomColor", &TextMeshGradientController::BottomColor);
    }
    // The learned values (MaxU and the two corners) are not registered, so a new component starts
    // with the header's defaults, which SetCharacterWidth reads as "not learned yet".
    f.Register<SpriteWidthController>("SpriteWidthController")
        .Field("CharacterIndex", &SpriteWidthController::CharacterIndex)
        .Field("CharCount", &SpriteWidthController::CharCount)
        .Field("tmpText", &SpriteWidthController::tmpText);
    f.Register<UIFaceExpression>("UIFaceExpression").Field("mAtlas", &UIFaceExpression::mAtlas);
    f.Register<UILabelExpression>("UILabelExpression").Field("mLabelParent", &UILabelExpression::mLabelParent);
    Cell<textSlot>("textSlot").Field("_text", &textSlot::_text);
    Cell<NumItemSlot>("NumItemSlot").Field("icon", &NumItemSlot::icon);
    // mFormat is the one plain string among label references; left empty, the cell shows its text
    // unformatted.
    Cell<yurk_LabelItemSlot>("yurk_LabelItemSlot")
        .Field("mLabel", &yurk_LabelItemSlot::mLabel)
        .Field("mLabel2", &yurk_LabelItemSlot::mLabel2)
        .Field("mBtnName", &yurk_LabelItemSlot::mBtnName)
        .Field("mLabel3", &yurk_LabelItemSlot::mLabel3)
        .Field("mFormat", &yurk_LabelItemSlot::mFormat);
    Cell<zov_LabelItemSlot>("zov_LabelItemSlot")
        .Field("mLabel", &zov_LabelItemSlot::mLabel)
        .Field("mSprite", &zov_LabelItemSlot::mSprite);
    Cell<wupa_StringLangItemSlot>("wupa_StringLangItemSlot").Field("lblString", &wupa_StringLangItemSlot::lblString);
}


} // namespace CodeShare
