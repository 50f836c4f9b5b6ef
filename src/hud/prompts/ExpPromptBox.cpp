/*
 * Begin starts the rise and schedules the fade, while OnFrame counts down the line's whole life
 * and then forces it transparent. The label's alpha doubles as the busy mark that bIsShowing
 * reads.
 */
#include "hud/prompts/ExpPromptBox.h"

#include "app/StringBuilderManager.h"
#include "platform/GameObject.h"
#include "platform/Task.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"

namespace {

constexpr float kShownAlpha = 0.00001f;

plaf::Task FadeOutLater(plaf::GameObject* line, float delay) {
    co_await plaf::WaitSeconds{delay};
    plaf::TweenAlpha::Begin(line, ExpPromptBox::FADE_OUT_TIME, 0);
}

} // namespace

bool ExpPromptBox::bIsShowing() const { return lblText.Get() && lblText->Alpha() > kShownAlpha; }

void ExpPromptBox::Begin(const std::string& text, float speed, const plaf::Vector3& from, const plaf::Vector3& to) {
    if (!lblText.Get()) return;
    lblText->SetAlpha(1);
    lblText->SetText(StringBuilderManager::Format("[i][b]{0}[/b][/i]", text));
    // The speed must not be 0. Speed 1 rises for 1 s and lives 2 s; speed 2 rises for 0.5 s and
    // lives 1.5 s.
    const float d = 1 / speed;
    fDurationTime = d + 2 * FADE_OUT_TIME;
    plaf::GameObject* line = GetGameObject();
    line->GetTransform().SetLocalPosition(from);
    plaf::TweenPosition::Begin(line, d, to);
    StartTask(FadeOutLater(line, d));
}

void ExpPromptBox::Reset() {
    if (lblText.Get()) lblText->SetAlpha(0);
    // A tween left running would move or fade the line after its reuse.
    for (plaf::Tweener* tween : GetGameObject()->GetComponents<plaf::Tweener>()) tween->SetEnabled(false);
}

void ExpPromptBox::OnFrame() {
    if (fDurationTime <= 0 || !bIsShowing()) return;
    fDurationTime -= plaf::Time::UnscaledDeltaTime();
    if (fDurationTime < 0) lblText->SetAlpha(0);
}
