// The landmark banner: the map's name, shown after each map load, fading out over 5 s in 100
// steps before it closes itself.
#pragma once

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/TableForm.h"

namespace plaf {
class Label;
class Panel;
}

class LandmarkForm : public CodeShare::TableForm {
public:
    static constexpr int kFadeSteps = 100;
    static constexpr float kFadeStep = 0.01f;
    static constexpr float kStepSeconds = 0.05f;

    plaf::Ref<plaf::Label> mapName;
    plaf::Ref<plaf::Panel> mUIPanel;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_LANDMARK; }
    void OnOpen() override;

private:
    plaf::Task ShowAndClose();
};
