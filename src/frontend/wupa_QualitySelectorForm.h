// The picture quality selector: toggle k stands for picture quality k + 1 (Low, Medium,
// High), and the recommended quality's mark is shown. Opening applies the recommendation;
// OK applies the first toggle that is on, then closes and runs the callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "ui/Form.h"

class wupa_QualitySelectorForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class QUALITY_TYPE : int32_t { VERY_LOW = 0, LOW = 1, MEDIUM = 2, HIGH = 3 };
    using ChoiceCallback = std::function<void()>;

    std::vector<plaf::Ref<plaf::Toggle>> togQuality;
    std::vector<plaf::Ref<plaf::GameObject>> gbRecommendMarks;
    int32_t m_CurChoice = 2;  // a toggle index
    ChoiceCallback _callBack;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_QUALITY_SELECTOR; }
    // The first argument: a ChoiceCallback, or anything else for none.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClickOK();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();
};
