/*
 * Times one line of dialogue, fades title images and turns clicks into cutscene skips. OnOpen puts
 * the pieces into their starting state; OnFrame then drives two independent timers, the dialogue's
 * m_Time and, while the frame-rate label is active, the averaging in UpdateFps. Clicks arrive as
 * named messages in ReceiveUiMessage, and both click handlers ask CanSkip first. References from
 * the template are tested before use, so a missing piece only loses its own part.
 */
#include "scene/cutscene/wupa_CutsceneDialogForm.h"

#include <algorithm>
#include <cstdio>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "app/AppTime.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "scene/CutSceneManager.h"
#include "scene/posteffect/RealFrameDelta.h"
#include "ui/UiClassFields.h"

namespace {

void DisableAlphaTween(plaf::GameObject& object) {
    if (auto* tween = object.GetComponent<plaf::TweenAlpha>()) tween->SetEnabled(false);
}

bool CanSkip() { return CutSceneManager::IsPlayCutScene() && CutSceneManager::IsCutSceneCanSkip(); }

// A float as the game prints one by default: no trailing zeros.
std::string Plain(float value) {
    // %g keeps six significant digits: 12.5 gives "12.5" and 3 gives "3", but 1234567 gives
    // "1.23457e+06".
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

void wupa_CutsceneDialogForm::RegisterClass() {
    auto b = plaf::ComponentFactory::Instance().Register<wupa_CutsceneDialogForm>("wupa_CutsceneDialogForm");
    CodeShare::FormFields(b);
    // These names are the keys for values set from outside, so renaming a member must leave its
    // string alone. Running state such as m_Time and accum is not listed.
    b.Field("m_lblConversation", &wupa_CutsceneDialogForm::m_lblConversation)
        .Field("m_gSkipButton", &wupa_CutsceneDialogForm::m_gSkipButton)
        .Field("m_lblSkipHint", &wupa_CutsceneDialogForm::m_lblSkipHint)
        .Field("m_gTalkBg", &wupa_CutsceneDialogForm::m_gTalkBg)
        .Field("m_ImageList", &wupa_CutsceneDialogForm::m_ImageList)
        .Field("m_lblFPS", &wupa_CutsceneDialogForm::m_lblFPS)
        .Field("updateInterval", &wupa_CutsceneDialogForm::updateInterval);
}

// A time of 0 or more is counted down in OnFrame, so 0 hides the line on the next frame. A
// negative time is never counted, and the line stays until HideDialog is called.
void wupa_CutsceneDialogForm::ShowDialog(const std::string& content, float time) {
    if (plaf::GameObject* bg = m_gTalkBg.Get()) plaf::UiTools::SetActive(bg, true);
    if (plaf::Label* label = m_lblConversation.Get()) label->SetText(content);
    m_Time = time;
    Dirty(false);
}

void wupa_CutsceneDialogForm::HideDialog() {
    if (plaf::GameObject* bg = m_gTalkBg.Get()) plaf::UiTools::SetActive(bg, false);
}

// An index past the list or an empty entry is ignored. The image is activated first because
// HideAllImages leaves it inactive.
void wupa_CutsceneDialogForm::SetImageAlpha(uint32_t num, float duration, float value) {
    if (num >= m_ImageList.size()) return;
    plaf::Widget* image = m_ImageList[num].Get();
    if (!image) return;
    plaf::UiTools::SetActive(image->GetGameObject(), true);
    plaf::TweenAlpha::Begin(image->GetGameObject(), duration, value);
}

void wupa_CutsceneDialogForm::HideAllImages() {
    // The count is the window's own, whatever the template lists.
    for (uint32_t i = 0; i < IMAGE_COUNT && i < m_ImageList.size(); ++i) {
        plaf::Widget* image = m_ImageList[i].Get();
        if (!image) continue;
        plaf::UiTools::SetActive(image->GetGameObject(), false);
        image->SetAlpha(0);
        // A tween still running from an earlier SetImageAlpha could overwrite the alpha of 0 just
        // set.
        DisableAlphaTween(*image->GetGameObject());
    }
}

void wupa_CutsceneDialogForm::OnOpen() {
    Form::OnOpen();
    if (plaf::Label* hint = m_lblSkipHint.Get()) {
        hint->SetAlpha(0);
        DisableAlphaTween(*hint->GetGameObject());
    }
    if (plaf::Sprite* skip = m_gSkipButton.Get())
        plaf::UiTools::SetActive(skip->GetGameObject(), CutSceneManager::IsCutSceneCanSkip());
    HideDialog();
    HideAllImages();
    const AppGame* game = AppGame::Instance();
    if (plaf::Label* fps = m_lblFPS.Get()) plaf::UiTools::SetActive(fps->GetGameObject(), game && game->isShowFps);
}

void wupa_CutsceneDialogForm::OnFrame() {
    Form::OnFrame();
    const float delta = RealFrameDelta();
    // With 0.03 left and frames of 0.02, m_Time goes to 0.01 and then to -0.01; the line is hidden
    // there, and the negative value ends the countdown.
    if (m_Time >= 0) {
        m_Time -= delta;
        if (m_Time <= 0) HideDialog();
    }
    plaf::Label* fps = m_lblFPS.Get();
    if (fps && fps->GetGameObject()->ActiveInHierarchy()) UpdateFps(delta);
}

// The limits belong to the higher band: 19.9 is red, 20 is yellow, 39.9 is yellow and 40 is green.
// Red comes from AppStart when it exists.
plaf::UiColor wupa_CutsceneDialogForm::FpsColor(float fps) {
    if (fps < 20) {
        const AppStart* start = AppStart::Instance();
        plaf::Vector4 red = start ? start->Red : plaf::Vector4{1, 0, 0, 1};
        return {red.x, red.y, red.z, red.w};
    }
    if (fps < 40) return {1, 0.92f, 0.016f, 1};
    return {0, 1, 0, 1};
}

std::string wupa_CutsceneDialogForm::FpsText(float fps, int32_t mapRtt, int32_t gameRtt, float readPerSecond,
                                             float writePerSecond, float packetsPerSecond) {
    char text[160];
    std::snprintf(text, sizeof text, "FPS:%.2f M:%d G:%d R:%.2f W:%.2f rPk:%s\n", static_cast<double>(fps), mapRtt, gameRtt,
                  static_cast<double>(readPerSecond), static_cast<double>(writePerSecond), Plain(packetsPerSecond).c_str());
    return text;
}

// Averages the per-frame rates over one interval. At time scale 1, frames of 0.02 and 0.05 seconds
// add 50 and 20, and 70 / 2 shows 35. A frame with no elapsed time adds nothing but is still
// counted. timeleft starts at 0, so the first call with a positive delta refreshes at once.
void wupa_CutsceneDialogForm::UpdateFps(float realDelta) {
    timeleft -= realDelta;
    if (realDelta > 0) accum += plaf::Time::TimeScale() / realDelta;
    ++frames;
    if (timeleft > 0) return;
    timeleft = updateInterval;
    const float average = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    accum = 0;
    frames = 0;
    plaf::Label* label = m_lblFPS.Get();
    AppGame* game = AppGame::Instance();
    if (!label || !game) return;
    label->color = FpsColor(average);
    const int64_t now = AppTime::RealServerTime();
    // At least one second: the first refresh or a clock step must not divide by zero.
    const float seconds = static_cast<float>(std::max<int64_t>(1, now - game->deltaTimePs));
    // The game's counters hold totals since the last refresh: an rPs of 600 after 3 seconds shows
    // as 200. They are set to 0 below, together with the new start time, so that the next division
    // covers the same span.
    label->SetText(FpsText(average, game->m_MapRTT, game->GetGameRtt(), game->rPs / seconds, game->wPs / seconds,
                           game->rPackCount / seconds));
    game->deltaTimePs = static_cast<int32_t>(now);
    game->rPs = game->wPs = game->rPackCount = 0;
}

void wupa_CutsceneDialogForm::OnClickSkip() {
    if (CanSkip()) CutSceneManager::Instance().SkipCutScene();
}

// Skipping this way takes two clicks. The first shows the hint and starts its fade over 2 seconds;
// a second skips only while the hint's alpha is above 0.2. At 0.5 it skips, at 0.1 it shows the
// hint again.
void wupa_CutsceneDialogForm::OnClickView() {
    if (!CanSkip()) return;
    plaf::Label* hint = m_lblSkipHint.Get();
    if (!hint) return;
    if (hint->Alpha() > 0.2f) {
        hint->SetAlpha(0);
        CutSceneManager::Instance().SkipCutScene();
        return;
    }
    hint->SetAlpha(1);
    plaf::TweenAlpha::Begin(hint->GetGameObject(), 2, 0);
}

// Returns false for a message it does not know; a known one counts as handled even when skipping
// is not allowed.
bool wupa_CutsceneDialogForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSkip") OnClickSkip();
    else if (message == "OnClickView") OnClickView();
    else return false;
    return true;
}
