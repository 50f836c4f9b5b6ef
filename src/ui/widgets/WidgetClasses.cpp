#include "ui/widgets/WidgetClasses.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/UiRegistrationFields.h"
#include "ui/widgets/UIItemCountInput.h"
#include "ui/widgets/UIRepeatButton.h"
#include "ui/widgets/UIShopCountInput.h"
#include "ui/widgets/UISlideToggle.h"
#include "ui/widgets/UISliderChangeAnim.h"
#include "ui/widgets/UISliderColors.h"
#include "ui/widgets/UISliderExt.h"

namespace CodeShare {

namespace {
template <class T> void CountInputFields(plaf::ComponentFactory::Builder<T>& b) {
    b.template Field<plaf::Ref<plaf::InputField>>("m_countLbl", &UIItemCountInput::m_countLbl)
        .template Field<plaf::Ref<plaf::GameObject>>("m_addObj", &UIItemCountInput::m_addObj)
        .template Field<plaf::Ref<plaf::GameObject>>("m_subObj", &UIItemCountInput::m_subObj)
        .template Field<plaf::Ref<plaf::GameObject>>("m_maxObj", &UIItemCountInput::m_maxObj)
        .template Field<plaf::Ref<plaf::GameObject>>("m_minObj", &UIItemCountInput::m_minObj)
        .template Field<uint64_t>("m_maxValue", &UIItemCountInput::m_maxValue)
        .template Field<uint64_t>("m_minValue", &UIItemCountInput::m_minValue)
        .template Field<bool>("m_isLongPressAble", &UIItemCountInput::m_isLongPressAble);
}
} // namespace

void RegisterWidgetClasses(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<UIItemCountInput>("UIItemCountInput");
        CountInputFields(b);
    }
    {
        auto b = f.Register<UIShopCountInput>("UIShopCountInput");
        CountInputFields(b);
        b.Field("m_costMoney", &UIShopCountInput::m_costMoney)
            .Field("m_haveMoney", &UIShopCountInput::m_haveMoney)
            .Field("m_moneyIcon", &UIShopCountInput::m_moneyIcon);
    }
    f.Register<UIRepeatButton>("UIRepeatButton")
        .Field("interval", &UIRepeatButton::interval)
        .Field("intervalMin", &UIRepeatButton::intervalMin);
    f.Register<UISlideToggle>("UISlideToggle")
        .Field("m_background", &UISlideToggle::m_background)
        .Field("m_table", &UISlideToggle::m_table);
    f.Register<UISliderChangeAnim>("UISliderChangeAnim")
        .Field("sprite", &UISliderChangeAnim::sprite)
        .Field("mAnimation", &UISliderChangeAnim::mAnimation);
    f.Register<UISliderColors>("UISliderColors")
        .Field("sprite", &UISliderColors::sprite)
        .Property<std::vector<plaf::Vector4>>(
            "colors",
            [](const UISliderColors& s) {
                std::vector<plaf::Vector4> out;
                for (const auto& c : s.colors) out.push_back({c.r, c.g, c.b, c.a});
                return out;
            },
            [](UISliderColors& s, const std::vector<plaf::Vector4>& v) {
                s.colors.clear();
                for (const auto& c : v) s.colors.push_back({c.x, c.y, c.z, c.w});
            });
    {
        auto b = f.Register<UISliderExt>("UISliderExt");
        plaf::SliderFields(b);
    }
}

} // namespace CodeShare
