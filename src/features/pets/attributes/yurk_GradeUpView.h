// The grade-up notice: the old and the new grade as ordinal texts, a list of attribute
// records, an unlock text and a model. Its opener hands a GradeUpArgs as the first window
// parameter; without one the notice keeps the template's texts. Closing clears the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class Label;
}
namespace CodeShare {
class UIItemGrid;
}
class UINormal3DModel;

class yurk_GradeUpView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    struct GradeUpArgs {
        uint32_t nFristGrade = 0;
        uint32_t nSecondGrade = 0;
        CodeShare::UIItemDataList mAttrList;
        std::optional<std::string> strUnlockInfo;
        uint32_t nModelId = 0;
        float nModeHight = 2;
        plaf::Quaternion mModeRotation{};
    };

    plaf::Ref<plaf::Label> lblFirstGrade, lblSecondGrade, lblLockInfo;
    plaf::Ref<CodeShare::UIItemGrid> gridAttrList;
    plaf::Ref<UINormal3DModel> mUIModel;
    std::optional<GradeUpArgs> mItemData;

    void OnReset() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_GRADE_UP_VIEW; }
    void OnClickClose();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
