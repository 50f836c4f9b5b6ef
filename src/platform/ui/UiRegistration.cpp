/*
 * Ties the toolkit's components to the names and fields by which templates describe them.
 * RegisterUiComponents registers the types one after another and chains their fields on the
 * builder that Register returns. Plain members go in as member pointers, while values that need a
 * conversion or a setter go in as a getter and setter pair. Fields shared by widgets or by tweens
 * come from the local function templates; those of bars, sliders, tables and scroll views come
 * from UiRegistrationFields.h, which subclasses registered elsewhere can use as well.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextList.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRegistrationFields.h"
#include "platform/ui/Widget.h"

namespace plaf {

namespace {
// Templates carry a colour as a Vector4 whose x, y, z, w are r, g, b, a. ToColor is the exact
// inverse, so a colour that is read and written back stays the same.
Vector4 ToVector(const UiColor& c) { return {c.r, c.g, c.b, c.a}; }
UiColor ToColor(const Vector4& c) { return {c.x, c.y, c.z, c.w}; }

// Adds what a widget type inherits from Widget. The member pointers belong to Widget, so T has to
// derive from it.
template <class T> void WidgetFields(ComponentFactory::Builder<T>& b) {
    // The keyword template is required because the type of b depends on T; without it the "<"
    // after Field would be parsed as a comparison.
    b.template Field<int>("width", &Widget::width)
        .template Field<int>("height", &Widget::height)
        .template Field<int>("depth", &Widget::depth)
        .template Field<UiPivot>("pivot", &Widget::pivot)
        .template Field<Vector4>("drawRegion", &Widget::drawRegion)
        .template Property<Vector4>(
            "color", [](const T& w) { return Vector4{w.color.r, w.color.g, w.color.b, w.color.a}; },
            [](T& w, const Vector4& c) { w.color = UiColor{c.x, c.y, c.z, c.w}; });
}

// Adds the timing fields held by Tweener, so T has to derive from it. The two ends are left out
// because they are declared by the concrete tween.
template <class T> void TweenFields(ComponentFactory::Builder<T>& b) {
    b.template Field<float>("duration", &Tweener::duration)
        .template Field<Tweener::Style>("style", &Tweener::style)
        .template Field<Tweener::Method>("method", &Tweener::method);
}

// A tween whose template gives its two ends as `from` and `to`.
template <class T> void RegisterFromToTween(ComponentFactory& f, const char* name) {
    // The types of from and to are deduced from T, so tweens whose ends have different types can
    // share this function.
    auto b = f.Register<T>(name);
    TweenFields(b);
    b.Field("from", &T::from).Field("to", &T::to);
}
} // namespace

// The strings are the names that templates use. A C++ member can be renamed freely, but changing a
// string here breaks the templates that mention it.
void RegisterUiComponents(ComponentFactory& f) {
    {
        // The builder is a named variable because WidgetFields takes it by non-const reference,
        // which cannot bind to a temporary. The braces let the next component use the name b
        // again.
        auto b = f.Register<Sprite>("Sprite");
        WidgetFields(b);
        // fillAmount goes through SetFillAmount, so a template value is clamped to 0..1 and the
        // sprite is marked as changed; 1.5 is stored as 1.
        b.Field("spriteName", &Sprite::spriteName)
            .Field("atlasName", &Sprite::atlasName)
            .Field("type", &Sprite::type)
            .Field("fillDirection", &Sprite::fillDirection)
            .Field("invert", &Sprite::invert)
            .Field("naturalWidth", &Sprite::naturalWidth)
            .Field("naturalHeight", &Sprite::naturalHeight)
            .Property<float>("fillAmount", [](const Sprite& s) { return s.FillAmount(); },
                             [](Sprite& s, float v) { s.SetFillAmount(v); });
    }
    {
        auto b = f.Register<TextureWidget>("TextureWidget");
        WidgetFields(b);
        b.Field("textureName", &TextureWidget::textureName);
    }
    {
        auto b = f.Register<Label>("Label");
        WidgetFields(b);
        // The text goes through SetText, which for the resizing overflow modes measures with the
        // font size, spacing, overflow mode and width held at that moment. Those need their values
        // before the text, since setting them afterwards does not measure again; the text is
        // therefore best kept last in this chain.
        b.Field("fontSize", &Label::fontSize)
            .Field("dynamicFont", &Label::dynamicFont)
            .Field("spacingX", &Label::spacingX)
            .Field("overflow", &Label::overflow)
            .Field("alignment", &Label::alignment)
            .Field("applyGradient", &Label::applyGradient)
            .Property<Vector4>("gradientTop", [](const Label& l) { return ToVector(l.gradientTop); },
                               [](Label& l, const Vector4& c) { l.gradientTop = ToColor(c); })
            .Property<Vector4>("gradientBottom", [](const Label& l) { return ToVector(l.gradientBottom); },
                               [](Label& l, const Vector4& c) { l.gradientBottom = ToColor(c); })
            .Field("effectStyle", &Label::effectStyle)
            .Property<Vector4>("effectColor", [](const Label& l) { return ToVector(l.effectColor); },
                               [](Label& l, const Vector4& c) { l.effectColor = ToColor(c); })
            .Property<std::string>("text", [](const Label& l) { return l.Text(); },
                                   [](Label& l, const std::string& t) { l.SetText(t); });
    }
    // The template name clipRegion is bound to the member baseClipRegion; clipOffset is a field of
    // its own and is not added in here.
    f.Register<Panel>("Panel")
        .Field("depth", &Panel::depth)
        .Field("sortingOrder", &Panel::sortingOrder)
        .Field("alpha", &Panel::alpha)
        .Field("clipping", &Panel::clipping)
        .Field("clipRegion", &Panel::baseClipRegion)
        .Field("clipOffset", &Panel::clipOffset)
        .Field("clipSoftness", &Panel::clipSoftness);
    f.Register<UiRoot>("UiRoot").Field("manualHeight", &UiRoot::manualHeight);
    f.Register<Anchor>("Anchor").Field("side", &Anchor::side).Field("pixelOffset", &Anchor::pixelOffset);
    f.Register<Button>("Button")
        .Field("isEnabled", &Button::isEnabled)
        .Field("hasCollider", &Button::hasCollider)
        .Field("longPressSeconds", &Button::longPressSeconds);
    // Registered by name alone, with no fields for a template to set.
    f.Register<EventTrigger>("EventTrigger");
    f.Register<ButtonMessage>("ButtonMessage")
        .Field("target", &ButtonMessage::target)
        .Field("functionName", &ButtonMessage::functionName)
        .Field("trigger", &ButtonMessage::trigger);
    // The state is set through SetValue and not as a bare member, so whatever the toggle does on a
    // change also applies to a value from a template.
    f.Register<Toggle>("Toggle").Field("group", &Toggle::group).Property<bool>(
        "value", [](const Toggle& t) { return t.Value(); }, [](Toggle& t, bool v) { t.SetValue(v); });
    // As with the toggle, the value passes through the field's own setter, while the limits and
    // the validation are plain members.
    f.Register<InputField>("InputField")
        .Field("isPassword", &InputField::isPassword)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("byteLimit", &InputField::byteLimit)
        .Field("validation", &InputField::validation)
        .Field("placeholder", &InputField::placeholder)
        .Property<std::string>("value", [](const InputField& i) { return i.Value(); },
                               [](InputField& i, const std::string& v) { i.SetValue(v); });
    {
        auto b = f.Register<ProgressBar>("ProgressBar");
        ProgressBarFields(b);
    }
    {
        // SliderFields adds the progress bar fields itself, so ProgressBarFields must not be
        // called here as well.
        auto b = f.Register<Slider>("Slider");
        SliderFields(b);
    }
    f.Register<Grid>("Grid")
        .Field("arrangement", &Grid::arrangement)
        .Field("maxPerLine", &Grid::maxPerLine)
        .Field("linesPerPage", &Grid::linesPerPage)
        .Field("cellWidth", &Grid::cellWidth)
        .Field("cellHeight", &Grid::cellHeight)
        .Field("sorting", &Grid::sorting)
        .Field("hideInactive", &Grid::hideInactive);
    {
        auto b = f.Register<Table>("Table");
        TableFields(b);
    }
    {
        auto b = f.Register<ScrollView>("ScrollView");
        ScrollViewFields(b);
    }
    f.Register<SpringPanel>("SpringPanel").Field("target", &SpringPanel::target).Field("strength", &SpringPanel::strength);
    // The tweens differ only in their type and name; the timing fields and both ends come from the
    // shared function.
    RegisterFromToTween<TweenScale>(f, "TweenScale");
    RegisterFromToTween<TweenPosition>(f, "TweenPosition");
    RegisterFromToTween<TweenAlpha>(f, "TweenAlpha");
    RegisterFromToTween<TweenValue>(f, "TweenValue");
    RegisterFromToTween<TweenRotation>(f, "TweenRotation");
    f.Register<DragDropItem>("DragDropItem");
    // The text is a property because TextMeshText exposes it through Text and SetText; the font
    // size is bound directly.
    f.Register<TextMeshText>("TextMeshText").Field("fontSize", &TextMeshText::fontSize)
        .Property<std::string>("text", [](const TextMeshText& t) { return t.Text(); },
                               [](TextMeshText& t, const std::string& v) { t.SetText(v); });
    f.Register<TextList>("TextList").Field("paragraphHistory", &TextList::paragraphHistory);
    f.Register<UiCamera>("UiCamera");
    f.Register<AudioListener>("AudioListener");
}

} // namespace plaf
