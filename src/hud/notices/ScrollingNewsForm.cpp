/*
 * Feeds waiting notices and plain texts to the text scroller whenever it is idle. OnFrame calls
 * Check about once a second; Check picks the next text and leaves its colour and effect in
 * colorParam and sfxName, which Show reads before it pushes the text. The scroller's Appear and
 * Disappear callbacks fade the strip in and out.
 */
#include "hud/notices/ScrollingNewsForm.h"

#include <cstdlib>

#include "app/AppTime.h"
#include "app/TextFields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "resources/SfxUILoader.h"

namespace {
ScrollingNewsForm* gScrollingNewsForm = nullptr;
} // namespace

ScrollingNewsForm* ScrollingNewsForm::Instance() { return gScrollingNewsForm; }

void ScrollingNewsForm::Awake() {
    Form::Awake();
    gScrollingNewsForm = this;
    if (CodeShare::TextScroll* scroll = Ts.Get()) {
        // The callbacks hold a plain this, so they are valid only as long as the form lives.
        scroll->Appear = [this] { FadeTo(1); };
        scroll->Disappear = [this] { FadeTo(0); };
    }
}

void ScrollingNewsForm::OnDestroyed() {
    if (gScrollingNewsForm == this) gScrollingNewsForm = nullptr;
    m_ScrollNewsQueue.clear();
    Form::OnDestroyed();
}

void ScrollingNewsForm::FadeTo(float alpha) { plaf::TweenAlpha::Begin(GetGameObject(), 0.2f, alpha); }

void ScrollingNewsForm::PushMessage(const std::string& text) {
    m_ScrollNewsQueue.push_back(text);
    while (m_ScrollNewsQueue.size() > kMaxWaitingTexts) m_ScrollNewsQueue.pop_front();
}

void ScrollingNewsForm::AddNoticeData(NoticeData data) {
    InsertByPriority(m_Noticelist, std::move(data));
    while (m_Noticelist.size() > kMaxWaitingNotices) {
        auto oldest = m_Noticelist.begin();
        // With <=, the last of several equal due times is chosen. The notice just added can itself
        // be the one to go.
        for (auto it = m_Noticelist.begin(); it != m_Noticelist.end(); ++it)
            if (it->triggerTime <= oldest->triggerTime) oldest = it;
        m_Noticelist.erase(oldest);
    }
}

void ScrollingNewsForm::AddGMNoticeData(const std::string& text) {
    if (text.empty()) return;
    // Priority 0 sorts ahead of higher numbers but behind earlier entries of priority 0. The
    // standby is the largest uint32_t, about 136 years in seconds, and the three copies count
    // towards the list's limit.
    for (int i = 0; i < 3; ++i) AddNoticeData(NoticeData::Of(0, 4294967295u, AppTime::RealServerTime(), text));
}

// "#ff8000|64" gives 255, 128, 0 and alpha 64, each divided by 255. A bad colour discards the
// whole text, while a bad alpha such as 300 keeps the colour and falls back to alpha 135.
plaf::UiColor ScrollingNewsForm::BackgroundOf(const std::string& colorParam) {
    if (colorParam.empty()) return kDefaultBackground;
    std::string colour = colorParam;
    std::string alpha;
    if (size_t bar = colorParam.find('|'); bar != std::string::npos) {
        colour = colorParam.substr(0, bar);
        alpha = colorParam.substr(bar + 1);
    }
    if (colour.size() != 7 || colour[0] != '#') return kDefaultBackground;
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigitValue(colour[static_cast<size_t>(1 + 2 * i)]), lo = HexDigitValue(colour[static_cast<size_t>(2 + 2 * i)]);
        if (hi < 0 || lo < 0) return kDefaultBackground;
        bytes[i] = hi * 16 + lo;
    }
    plaf::UiColor result{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, kDefaultBackground.a};
    if (!alpha.empty()) {
        char* end = nullptr;
        long value = std::strtol(alpha.c_str(), &end, 10);
        if (end && *end == '\0' && value >= 0 && value <= 255) result.a = static_cast<float>(value) / 255.0f;
    }
    return result;
}

void ScrollingNewsForm::OnFrame() {
    Form::OnFrame();
    nextTime += plaf::Time::DeltaTime();
    if (nextTime < 1) return;
    nextTime = 0;
    Check();
}

void ScrollingNewsForm::Check() {
    CodeShare::TextScroll* scroll = Ts.Get();
    if (m_Noticelist.empty() && m_ScrollNewsQueue.empty()) return;
    if (scroll && scroll->IsExistActiveText()) return;
    std::string text;
    if (!m_Noticelist.empty()) {
        const int64_t now = AppTime::RealServerTime();
        // A copy, since the entry is erased before its fields are used.
        NoticeData head = m_Noticelist.front();
        if (head.triggerTime > now) return;
        m_Noticelist.erase(m_Noticelist.begin());
        // The stale notice is already erased and the check ends here, so one check drops at most
        // one notice and the next entry waits for the following check.
        if (now - head.triggerTime > static_cast<int64_t>(head.StandbyTime)) return;
        text = head.Content;
        colorParam = head.colorParam;
        sfxName = head.sfx_name;
        if (!head.fullScreenSfx.empty()) {
            if (SfxUILoader* full = fullScreenSfx.Get()) {
                // An effect that is already loaded is switched off and on to start again instead
                // of being loaded anew.
                if (full->m_sfx_name == head.fullScreenSfx) {
                    full->GetGameObject()->SetActive(false);
                    full->GetGameObject()->SetActive(true);
                } else {
                    full->LoadSfx(head.fullScreenSfx);
                }
            }
        }
    } else {
        text = m_ScrollNewsQueue.front();
        m_ScrollNewsQueue.pop_front();
        // Both members still hold the last notice's values, which Show would otherwise apply to
        // this plain text.
        colorParam.clear();
        sfxName.clear();
    }
    Show(text);
}

void ScrollingNewsForm::Show(const std::string& text) {
    if (SfxUILoader* effect = sfxUILoader.Get()) {
        if (sfxName.empty()) {
            effect->GetGameObject()->SetActive(false);
        } else {
            effect->GetGameObject()->SetActive(true);
            effect->LoadSfx(sfxName);
        }
    }
    if (plaf::Sprite* back = bg.Get()) {
        back->color = BackgroundOf(colorParam);
        back->MarkAsChanged();
    }
    if (CodeShare::TextScroll* scroll = Ts.Get()) scroll->PushString(text);
    if (plaf::Sprite* marker = us.Get()) marker->GetTransform().SetLocalPosition({0, 0.1f, 0});
    // The Disappear callback may have left the strip faded to 0, so it is made opaque for the new
    // text.
    if (auto* panel = GetGameObject()->GetComponent<plaf::Panel>()) panel->alpha = 1;
}
