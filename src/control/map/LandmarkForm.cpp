/*
 * Shows the current map's name and starts a task that lowers the panel's alpha step by step, then
 * asks the form to close.
 */
#include "control/map/LandmarkForm.h"

#include "control/GameState.h"
#include "data/DataManager.h"
#include "data/rows/MapRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

void LandmarkForm::OnOpen() {
    TableForm::OnOpen();
    mUIPanel = GetGameObject()->GetComponent<plaf::Panel>();
    const MapInfo* current = GameState::Instance().MapInfo;
    if (plaf::Label* name = mapName.Get()) name->SetText(current ? DataManager::GetMapName(current->Id) : std::string());
    StartTask("LandmarkForm.ShowAndClose", ShowAndClose());
}

plaf::Task LandmarkForm::ShowAndClose() {
    for (int i = 0; i < kFadeSteps; ++i) {
        // Fetched anew in each step, because the panel may go away during a wait. The 100 steps of
        // 0.01 take off a full alpha of 1.
        if (plaf::Panel* panel = mUIPanel.Get()) panel->alpha -= kFadeStep;
        co_await plaf::WaitSeconds{kStepSeconds};
    }
    // Closes only while it is the topmost banner of its stack.
    SafeClose(CodeShare::FormType::FORM_TYPE_LANDMARK, true, false);
}
