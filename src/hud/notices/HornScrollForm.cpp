/*
 * Shows queued texts on a strip, one after another, driven by the frame update. ShowHornMessages
 * closes the gate IsCanInsert and starts FlyOut, which opens it again as the fade-out begins;
 * UpdateSrcollMessage takes the next text once the gate is open. With the default times FlyOut
 * opens it after 3 - 0.5 = 2.5 s, and IsMessageTimeOut is the fallback at 3 + 0.5 = 3.5 s.
 */
#include "hud/notices/HornScrollForm.h"

#include "hud/HudHooks.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Utf8Encode.h"
#include "platform/ui/Tween.h"

namespace {
HornScrollForm* gHornScrollForm = nullptr;

float HornScrollFormRealNow() { return static_cast<float>(plaf::Time::UnscaledNow()); }

} // namespace

HornScrollForm* HornScrollForm::Instance() { return gHornScrollForm; }

void HornScrollForm::Awake() {
    Form::Awake();
    gHornScrollForm = this;
    m_createTime = HornScrollFormRealNow();
}

void HornScrollForm::OnDestroyed() {
    Form::OnDestroyed();
    // A newer form may have registered itself already; its pointer must stay.
    if (gHornScrollForm == this) gHornScrollForm = nullptr;
}

void HornScrollForm::OnFrame() {
    Form::OnFrame();
    if (!AskHook(HudHooks::Get().HeroIsLoading, false)) UpdateSrcollMessage();
}

bool HornScrollForm::IsMessageTimeOut() const { return HornScrollFormRealNow() - m_createTime >= m_disappearTime + m_intervalTime; }

void HornScrollForm::UpdateSrcollMessage() {
    if (!IsCanInsert) {
        if (!IsMessageTimeOut()) return;
        if (plaf::Label* label = Message.Get()) label->GetGameObject()->SetActive(false);
        if (plaf::Sprite* bg = Bg.Get()) bg->GetGameObject()->SetActive(false);
        IsCanInsert = true;
    }
    if (!m_TextScrollQueue.empty()) {
        // The text is moved out first, since pop_front destroys the element.
        std::string text = std::move(m_TextScrollQueue.front());
        m_TextScrollQueue.pop_front();
        ShowHornMessages(text);
        m_createTime = HornScrollFormRealNow();
    } else if (plaf::Sprite* bg = Bg.Get()) {
        // With nothing waiting, the background goes once the gate is open, while the text may
        // still be fading.
        bg->GetGameObject()->SetActive(false);
    }
}

void HornScrollForm::ShowHornMessages(const std::string& text) {
    plaf::Label* label = Message.Get();
    // Integer division, by 55 with the default m_ByteCount: a length of 109 gives 1 and is
    // centred, 110 gives 2 and is left-aligned.
    RollLines = static_cast<int>(plaf::Utf8Length(text) / static_cast<size_t>(m_ByteCount + 1));
    if (plaf::Sprite* bg = Bg.Get()) {
        bg->GetGameObject()->SetActive(true);
        bg->height = RollLines * 18;
        bg->MarkAsChanged();
    }
    IsCanInsert = false;
    if (label) {
        label->GetGameObject()->SetActive(true);
        label->SetText(text);
        label->alignment = RollLines < 2 ? plaf::Label::Alignment::Center : plaf::Label::Alignment::Left;
        plaf::TweenAlpha::Begin(label->GetGameObject(), 2 * m_intervalTime, 1);
    }
    StartTask("FlyOut", FlyOut());
}

plaf::Task HornScrollForm::FlyOut() {
    co_await plaf::WaitRealSeconds(m_disappearTime - m_intervalTime);
    if (plaf::Label* label = Message.Get()) plaf::TweenAlpha::Begin(label->GetGameObject(), m_intervalTime, 0);
    IsCanInsert = true;
}
