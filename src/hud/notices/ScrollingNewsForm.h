// The news strip "ScrollingNewsForm" (kind 510): notices in priority order, then plain texts,
// one at a time through its text scroller, checked once a second of game time. A notice waits
// for its due time (and holds back everything behind it) and is dropped once it waited longer
// than its standby time. A notice may colour the strip ("#rrggbb", optionally "|alpha") and
// show an effect.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "hud/notices/NoticeData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/text/TextScroll.h"

class SfxUILoader;

class ScrollingNewsForm : public CodeShare::Form {
public:
    // The strip's background when no colour is given: bytes 1, 1, 1 with alpha 135.
    static constexpr plaf::UiColor kDefaultBackground{1 / 255.0f, 1 / 255.0f, 1 / 255.0f, 135 / 255.0f};

    static ScrollingNewsForm* Instance();

    plaf::Ref<CodeShare::TextScroll> Ts;
    plaf::Ref<plaf::Sprite> us;
    plaf::Ref<plaf::Sprite> bg;
    plaf::Ref<SfxUILoader> sfxUILoader;
    plaf::Ref<SfxUILoader> fullScreenSfx;
    std::string colorParam;
    std::string sfxName;
    std::deque<std::string> m_ScrollNewsQueue;
    std::vector<NoticeData> m_Noticelist;
    float nextTime = 0;

    // The strip shows one text per scroll, so what waits is bounded and the newest texts win:
    // past kMaxWaitingTexts plain texts the oldest one goes, and past kMaxWaitingNotices notices
    // the one due the longest (of those, the least urgent).
    static constexpr size_t kMaxWaitingTexts = 30;
    static constexpr size_t kMaxWaitingNotices = 30;

    void PushMessage(const std::string& text);
    void AddNoticeData(NoticeData data);
    // A game master's text: three entries of priority 0 that never go stale, due now.
    void AddGMNoticeData(const std::string& text);

    // The background for a colour text; the default one when it is empty or does not parse.
    static plaf::UiColor BackgroundOf(const std::string& colorParam);

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SCROLL_VIEW; }

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void Check();
    void Show(const std::string& text);
    void FadeTo(float alpha);
};
