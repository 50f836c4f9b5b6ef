// The two small battle notices: the occupation view, a progress bar while the own guild takes
// the city's capture point, and the switch view, a three-second notice of the hero's side
// after the sides switch. The siege war manager opens both.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/Form.h"

namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}

// "SiegeWarOccupyView": the bar follows the manager's occupation time each frame and the
// view closes once it is 0.
class SiegeWarOccupyView : public CodeShare::Form {
public:
    plaf::Ref<plaf::Sprite> timePro;
    plaf::Ref<plaf::GameObject> rootGo;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SIEGEWADOCCUPY; }
    void OnOpen() override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnFrame() override;
};

// "SiegeWarSwitchView", opened with a boxed i32 side (0 defends).
class SiegeWarSwitchView : public CodeShare::Form {
public:
    static constexpr float kShownSeconds = 3.0f;

    plaf::Ref<plaf::Label> hint;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SIEGEWADSWITCH; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    // Shows the side's text and closes the view after three seconds.
    void Init(int32_t side);

    static void Register(plaf::ComponentFactory& factory);
};
