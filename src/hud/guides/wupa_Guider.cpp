/*
 * Frames a target control for a forced guide and routes clicks back to the tutorial. BeginHint
 * resets the state of the step and has GuideHint lay out the hint. A click on the area goes
 * through OnClick to the target and then to TutorialComponent, while clicks elsewhere add up in
 * nMaskClickTimes.
 */
#include "hud/guides/wupa_Guider.h"

#include "data/rows/TutorialRows.h"
#include "hud/PromptBoxMgr.h"
#include "hud/guides/GuideHint.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/UiInput.h"

namespace {

void SetShown(plaf::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void wupa_Guider::BeginHint(plaf::GameObject* targetObj, const GuiderData& tutorialPrototype,
                            const std::vector<std::string>& hints) {
    nMaskClickTimes = 0;
    plaf::Button::SetClickBlock(true);  // outside clicks are ignored for a moment after a start
    _TutorialPrototype = tutorialPrototype;
    targetGO = plaf::Ref<plaf::GameObject>(targetObj);
    _lastUntilTime = 0;
    HiddenAllHint();
    // With no target the old hint stays hidden, and the collider and the model keep their earlier
    // state.
    if (!targetObj) return;

    GuideHint::Widgets w = GuideHint::WidgetsOf(*this);
    w.zoomObj = m_gbZoomObj.Get();
    const GuideHint::Result laid = GuideHint::Lay(w, *targetObj, *GetGameObject(), tutorialPrototype, hints);

    _lastUntilTime = plaf::Time::RealtimeSinceStartup() + (laid.placement.pointer ? 10.0 : 3.0);
    plaf::Log::Info("Click Area Width " + std::to_string(laid.clickWidth) + " Click Area height " +
                    std::to_string(laid.clickHeight));
    if (plaf::BoxCollider* all = mBoxAllCollider.Get()) all->SetEnabled(true);
    if (UIModelView* model = mUIModel.Get()) {
        const tutorial_proto* row = tutorialPrototype.pTutorialProto;
        const uint32_t modelId = row ? row->modelId : 0;
        model->GetGameObject()->SetActive(modelId != 0);
        if (modelId != 0) model->SetModelId(modelId);
    }
}

void wupa_Guider::HiddenAllHint() {
    SetShown(m_gbClickObj.Get(), false);
    SetShown(m_gbZoomObj.Get(), false);
}

void wupa_Guider::SetFree(bool bFree) {
    if (plaf::BoxCollider* all = mBoxAllCollider.Get()) all->SetEnabled(!bFree);
    if (plaf::Panel* panel = m_bgPanel.Get()) panel->GetGameObject()->SetActive(!bFree);
}

void wupa_Guider::OnClick() {
    TutorialComponent* tutorial = TutorialComponent::Local();
    // The order matters: the guider is closed, then the control gets its click, and the tutorial
    // advances last, after the click has been sent. Without a local tutorial the control still
    // gets the click.
    if (tutorial) tutorial->CloseGuider();
    plaf::UiInput::SendClickMessage(targetGO.Get());
    if (tutorial) tutorial->OnTutorialClick(true);
}

void wupa_Guider::OnClickOther() {
    if (plaf::Button::ClickBlock()) return;
    // Tested before the count rises: the sixth counted click finds 5 and makes it 6, the next
    // finds 6 and goes to EndHint. Clicks during the click block do not count.
    if (nMaskClickTimes > 5) {
        if (TutorialComponent* tutorial = TutorialComponent::Local()) tutorial->EndHint();
        return;
    }
    ++nMaskClickTimes;
    fMaskRemainTime = MASK_TIME_MAX;
    if (nMaskClickTimes == 6) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTooManyClicksTextId, true);
}

bool wupa_Guider::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClick") OnClick();
    else if (message == "OnClickOther") OnClickOther();
    else return false;
    return true;
}
