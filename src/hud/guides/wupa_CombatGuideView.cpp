/*
 * Shows a hint text and spends its milliseconds frame by frame, then hides the hint object. Awake
 * publishes the window through a file-level reference that Instance reads.
 */
#include "hud/guides/wupa_CombatGuideView.h"

#include "app/AppGame.h"
#include "data/DataNames.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
plaf::Ref<wupa_CombatGuideView> gCombatGuideView;
}

wupa_CombatGuideView* wupa_CombatGuideView::Instance() { return gCombatGuideView.Get(); }

void wupa_CombatGuideView::Awake() {
    Form::Awake();
    gCombatGuideView = plaf::Ref<wupa_CombatGuideView>(this);
}

void wupa_CombatGuideView::OnOpen() {
    Form::OnOpen();
    if (plaf::GameObject* go = m_go.Get()) go->SetActive(false);
}

void wupa_CombatGuideView::ShowGuide(uint32_t strid, int32_t duration) {
    if (plaf::GameObject* go = m_go.Get()) go->SetActive(true);
    if (plaf::Label* msg = m_msg.Get()) {
        msg->SetText(DataNames::GetTextById(strid));
        // Sized after SetText, since the height follows the new text: 40 gives 54.
        if (plaf::Sprite* bg = m_bg.Get()) bg->height = msg->height + 14;
    }
    m_duration = duration;
}

void wupa_CombatGuideView::OnFrame() {
    Form::OnFrame();
    if (m_duration < 1) return;
    const AppGame* game = AppGame::Instance();
    const float dt = game ? game->RealDeltaTime(true) : plaf::Time::UnscaledDeltaTime();
    // The cast drops the fraction: a frame of 16.7 ms takes off 16, so 1000 ms last 63 such
    // frames.
    m_duration -= static_cast<int32_t>(dt * 1000);
    if (m_duration < 1)
        if (plaf::GameObject* go = m_go.Get()) go->SetActive(false);
}
