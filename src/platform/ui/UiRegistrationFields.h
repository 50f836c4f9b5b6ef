// The template fields of the toolkit's bars, sliders, scroll views and tables, for registering their subclasses:
//   auto b = plaf::ComponentFactory::Instance().Register<MySlider>("MySlider");
//   plaf::SliderFields(b);
#pragma once

#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

namespace plaf {

// T is the type being registered, ProgressBar or a class derived from it. The value is read and
// written through T, so a subclass that declares its own Value or SetValue has those used.
template <class T> void ProgressBarFields(ComponentFactory::Builder<T>& b) {
    // The value types are spelled out while the pointers name ProgressBar members, which convert
    // to member pointers of the derived T.
    b.template Field<int>("numberOfSteps", &ProgressBar::numberOfSteps)
        .template Field<Ref<Widget>>("foregroundWidget", &ProgressBar::foregroundWidget)
        .template Field<ProgressBar::FillDirection>("fillDirection", &ProgressBar::fillDirection)
        .template Property<float>("value", [](const T& p) { return p.Value(); }, [](T& p, float v) { p.SetValue(v); });
}

// Includes the progress bar fields, so a slider subclass calls this one function; calling both
// would add the inherited fields twice.
template <class T> void SliderFields(ComponentFactory::Builder<T>& b) {
    ProgressBarFields(b);
    b.template Field<float>("dragLength", &Slider::dragLength);
}

// T has to derive from ScrollView. The two scroll bars are references to ProgressBar components,
// not bars owned by the view.
template <class T> void ScrollViewFields(ComponentFactory::Builder<T>& b) {
    b.template Field<ScrollView::Movement>("movement", &ScrollView::movement)
        .template Field<Vector2>("customMovement", &ScrollView::customMovement)
        .template Field<UiPivot>("contentPivot", &ScrollView::contentPivot)
        .template Field<float>("centerLineSize", &ScrollView::centerLineSize)
        .template Field<bool>("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .template Field<Ref<ProgressBar>>("horizontalScrollBar", &ScrollView::horizontalScrollBar)
        .template Field<Ref<ProgressBar>>("verticalScrollBar", &ScrollView::verticalScrollBar);
}

// For Table and its subclasses; a subclass can chain its own fields on the same builder
// afterwards.
template <class T> void TableFields(ComponentFactory::Builder<T>& b) {
    b.template Field<int>("columns", &Table::columns)
        .template Field<Table::Direction>("direction", &Table::direction)
        .template Field<Vector2>("padding", &Table::padding)
        .template Field<bool>("hideInactive", &Table::hideInactive);
}

} // namespace plaf
