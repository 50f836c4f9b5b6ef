#include "ui/widgets/WidgetClasses.h"

#include <nlohmann/json.hpp>

#include "platform/ComponentFactory.h"
#include "platform/ui/UiRegistrationFields.h"
#include "ui/widgets/UIBillboardChain.h"
#include "ui/widgets/UIItemCountInput.h"
#include "ui/widgets/UIPositionTweener.h"
#include "ui/widgets/UIRepeatButton.h"
#include "ui/widgets/UIShopCountInput.h"
#include "ui/widgets/UISlideToggle.h"
#include "ui/widgets/UISliderChangeAnim.h"
#include "ui/widgets/UISliderColors.h"
#include "ui/widgets/UISliderExt.h"
#include "ui/widgets/UIToggledObjectsRotation.h"
#include "ui/widgets/UiDragTool.h"
#include "ui/widgets/WarningScale.h"

namespace plaf::fieldcodec {
// A pose as {"pos": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]}; missing parts are zero.
template <> struct Codec<CodeShare::UIPositionTweener::TransStruct> {
    using Pose = CodeShare::UIPositionTweener::TransStruct;
    static Pose Read(const nlohmann::json& j, const TreeRefs& r) {
        if (!j.is_object()) TypeError("a pose object");
        Pose p;
        if (j.contains("pos")) p.pos = Codec<Vector3>::Read(j["pos"], r);
        if (j.contains("rotation")) p.rotation = Codec<Vector3>::Read(j["rotation"], r);
        if (j.contains("scale")) p.scale = Codec<Vector3>::Read(j["scale"], r);
        return p;
    }
    static void Write(const Pose& p, TreeRefs& r, nlohmann::json& out) {
        out = nlohmann::json::object();
        Codec<Vector3>::Write(p.pos, r, out["pos"]);
        Codec<Vector3>::Write(p.rotation, r, out["rotation"]);
        Codec<Vector3>::Write(p.scale, r, out["scale"]);
    }
};
} // namespace plaf::fieldcodec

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
    f.Register<UIPositionTweener>("UIPositionTweener")
        .Field("m_Button", &UIPositionTweener::m_Button)
        .Field("m_Forms", &UIPositionTweener::m_Forms)
        .Field("m_BtnStartTrans", &UIPositionTweener::m_BtnStartTrans)
        .Field("m_BtnEndTrans", &UIPositionTweener::m_BtnEndTrans)
        .Field("m_FormsStartTrans", &UIPositionTweener::m_FormsStartTrans)
        .Field("m_FormsEndTrans", &UIPositionTweener::m_FormsEndTrans)
        .Field("duration", &UIPositionTweener::duration)
        .Field("isActive", &UIPositionTweener::isActive)
        .Field("m_Target", &UIPositionTweener::m_Target)
        .Field("m_ToEndBeginFunction", &UIPositionTweener::m_ToEndBeginFunction)
        .Field("m_ToEndFunction", &UIPositionTweener::m_ToEndFunction)
        .Field("m_toStartBeginFunction", &UIPositionTweener::m_toStartBeginFunction)
        .Field("m_ToStartFunction", &UIPositionTweener::m_ToStartFunction);
    f.Register<UiDragTool>("UiDragTool").Field("dragType", &UiDragTool::dragType).Field("obj", &UiDragTool::obj);
    f.Register<UIBillboardChain>("UIBillboardChain")
        .Field("m_disappearTime", &UIBillboardChain::m_disappearTime)
        .Field("m_BillboardWidth", &UIBillboardChain::m_BillboardWidth)
        .Field("m_BillboardMesh", &UIBillboardChain::m_BillboardMesh)
        .Field("m_BillboardRenderer", &UIBillboardChain::m_BillboardRenderer)
        .Field("m_mat", &UIBillboardChain::m_mat)
        .Field("m_interpolateDist", &UIBillboardChain::m_interpolateDist)
        .Field("m_minPointDistance", &UIBillboardChain::m_minPointDistance)
        .Field("m_bUseSpline", &UIBillboardChain::m_bUseSpline);
    f.Register<WarningScale>("WarningScale")
        .Field("m_duration", &WarningScale::m_duration)
        .Field("m_targetXScale", &WarningScale::m_targetXScale)
        .Field("m_targetZScale", &WarningScale::m_targetZScale)
        .Field("m_onlyX", &WarningScale::m_onlyX);
    f.Register<UIToggledObjectsRotation>("UIToggledObjectsRotation")
        .Field("m_DurationTime", &UIToggledObjectsRotation::m_DurationTime)
        .Field("activate", &UIToggledObjectsRotation::activate)
        .Field("deactivate", &UIToggledObjectsRotation::deactivate)
        .Field("target", &UIToggledObjectsRotation::target)
        .Field("inverse", &UIToggledObjectsRotation::inverse);
}

} // namespace CodeShare
