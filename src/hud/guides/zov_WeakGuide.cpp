/*
 * Counts shown time down in one-second ticks and closes the window when they run out, or on a tap,
 * which is first passed on to the target. OnOpen starts the count; BeginHint stores the target and
 * lays out the hint without restarting it.
 */
#include "hud/guides/zov_WeakGuide.h"

#include <cmath>

#include "hud/guides/GuideHint.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/UiInput.h"

namespace {

float GameNow() { return static_cast<float>(plaf::Time::Now()); }

} // namespace

void zov_WeakGuide::OnOpen() {
    TableForm::OnOpen();
    InitTime();
}

void zov_WeakGuide::InitTime() {
    nextTime = GameNow() + 1;
    closeTime = 5;
}

void zov_WeakGuide::OnFrame() {
    TableForm::OnFrame();
    if (GetGameObject()->Layer() == plaf::LayerMask::NameToLayer("UnActiveGUILayer")) {
        // Hidden: the countdown holds, and starts again one second after it shows.
        nextTime = GameNow() + 1;
        return;
    }
    if (GameNow() < nextTime) return;
    // Stepping from the planned time, not from now, keeps a late frame from stretching the count.
    // Opened at 10, the ticks at 11 to 15 take closeTime from 5 to 0 and the one at 16 closes.
    nextTime += 1;
    if (closeTime > 0) {
        closeTime -= 1;
        return;
    }
    IsMustClose(true);
}

void zov_WeakGuide::BeginHint(plaf::GameObject* targetObj, const GuiderData& tutorialPrototype,
                              const std::vector<std::string>& hints) {
    targetGO = plaf::Ref<plaf::GameObject>(targetObj);
    if (plaf::GameObject* pointer = m_gbClickObj.Get()) pointer->SetActive(false);
    if (!targetObj || !m_gbContent.Get()) return;
    GuideHint::Widgets w = GuideHint::WidgetsOf(*this);
    GuideHint::Lay(w, *targetObj, *GetGameObject(), tutorialPrototype, hints);
}

void zov_WeakGuide::OnClick() {
    plaf::UiInput::SendClickMessage(targetGO.Get());
    IsMustClose(true);
}

bool zov_WeakGuide::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClick") return false;
    OnClick();
    return true;
}
