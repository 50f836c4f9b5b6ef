#include "hud/guides/wupa_Guider.h"

#include "hud/PromptBoxMgr.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/GameObject.h"

void wupa_Guider::BeginHint(plaf::GameObject* target, const GuiderData& step, const std::vector<std::string>& stepHints) {
    targetGO = plaf::Ref<plaf::GameObject>(target);
    _TutorialPrototype = step;
    hints = stepHints;
    nMaskClickTimes = 0;
}

void wupa_Guider::OnClick() {
    TutorialComponent* tutorial = TutorialComponent::Local();
    if (tutorial) tutorial->CloseGuider();
    plaf::SendUiMessage(targetGO.Get(), "OnClick", nullptr);
    if (tutorial) tutorial->OnTutorialClick(true);
}

void wupa_Guider::OnClickOther() {
    ++nMaskClickTimes;
    if (nMaskClickTimes == 6) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTooManyClicksTextId, true);
    } else if (nMaskClickTimes > 6) {
        if (TutorialComponent* tutorial = TutorialComponent::Local()) tutorial->EndHint();
    }
}

bool wupa_Guider::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClick") OnClick();
    else if (message == "OnClickOther") OnClickOther();
    else return false;
    return true;
}
