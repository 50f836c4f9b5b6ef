// Stand-in for the forced guide's window until the main screen's guides land: it keeps the
// control and the step it was handed, and a click on it does what the real window's does
// (close the guider, pass the click to the control, complete the step). Outside clicks are
// counted: the sixth shows text 3652, any later one ends the guide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hud/guides/GuiderData.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"

class wupa_Guider : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kTooManyClicksTextId = 3652;

    plaf::Ref<plaf::GameObject> targetGO;
    GuiderData _TutorialPrototype;
    std::vector<std::string> hints;
    int32_t nMaskClickTimes = 0;

    void BeginHint(plaf::GameObject* target, const GuiderData& step, const std::vector<std::string>& stepHints);
    void OnClick();
    void OnClickOther();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
