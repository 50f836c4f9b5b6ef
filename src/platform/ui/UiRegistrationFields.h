// The template fields of the toolkit's bars and sliders, for registering their subclasses:
//   auto b = plaf::ComponentFactory::Instance().Register<MySlider>("MySlider");
//   plaf::SliderFields(b);
#pragma once

#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"

namespace plaf {

template <class T> void ProgressBarFields(ComponentFactory::Builder<T>& b) {
    b.template Field<int>("numberOfSteps", &ProgressBar::numberOfSteps)
        .template Field<Ref<Widget>>("foregroundWidget", &ProgressBar::foregroundWidget)
        .template Field<ProgressBar::FillDirection>("fillDirection", &ProgressBar::fillDirection)
        .template Property<float>("value", [](const T& p) { return p.Value(); }, [](T& p, float v) { p.SetValue(v); });
}

template <class T> void SliderFields(ComponentFactory::Builder<T>& b) {
    ProgressBarFields(b);
    b.template Field<float>("dragLength", &Slider::dragLength);
}

} // namespace plaf
