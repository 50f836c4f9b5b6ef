/*
 * Runs a prompt box from one stored text. The timed SetMsg keeps the raw message, the seconds left
 * and the callback; OnFrame then takes off the real time passed, asks CheckMap and CheckDuel
 * whether the box must end early, and redraws the label from the raw message, so the placeholder
 * is still there to fill on the next frame. Ending goes through Finish, except for the called-off
 * duel, which also lowers the waiting flag. The untimed SetMsg switches all of this off.
 */
#include "hud/prompts/PromptMsgBox.h"

#include "app/StringBuilderManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "hud/HudHooks.h"
#include "platform/Time.h"
#include "platform/Utf8Encode.h"
#include "platform/ui/UiTools.h"
#include "ui/text/HyperlinkHelper.h"

namespace {

// `text` with every tag that starts with `open` (up to the next "]") removed; an unclosed
// tag stays as it is.
std::string RemoveTags(const std::string& text, std::string_view open) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        // With "[url=" and the text "a[url=x]b", start is 1 and end is 7: "a" is kept, pos becomes
        // 8, and the next search finds nothing, so the tail "b" is added, giving "ab".
        size_t start = text.find(open, pos);
        size_t end = start == std::string::npos ? std::string::npos : text.find(']', start);
        if (end == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, start - pos);
        pos = end + 1;
    }
    return out;
}

} // namespace

std::string PromptMsgBox::RemoveUrlTags(const std::string& text) { return RemoveTags(text, "[url="); }
std::string PromptMsgBox::RemoveAllTags(const std::string& text) { return RemoveTags(text, "["); }

void PromptMsgBox::SetMsg(const std::string& msg, float duration, std::function<void()> OnCountFinished) {
    const MapInfo* map = AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr);
    m_MapInfo = map ? map->Id : 0;
    m_isDuration = true;
    // OnFrame casts this value to int32_t, and converting a float outside that range is undefined,
    // hence the cap.
    m_durationTime = duration > kLongestSeconds ? kLongestSeconds : duration;
    OnCountDownFinish = std::move(OnCountFinished);
    m_text = msg;
    m_textKept = false;
    plaf::Label* label = m_msg.Get();
    if (label) label->SetText(RemoveUrlTags(msg));
    if (plaf::BoxCollider* area = m_msgColliderl.Get()) {
        // The tap area works only when there is a callback. Its width is the length of the
        // tag-free text times the font size: 10 characters at size 20 give 200 by 20.
        area->SetEnabled(static_cast<bool>(OnCountDownFinish));
        float font = label ? static_cast<float>(label->fontSize) : 0;
        area->size = {static_cast<float>(plaf::Utf8Length(RemoveAllTags(msg))) * font, font, 1};
    }
}

void PromptMsgBox::SetMsg(const std::string& msg) {
    if (plaf::Label* label = m_msg.Get()) label->SetText(msg);
    // OnFrame returns early from here on, so neither the clock nor the map and duel checks can
    // close the box.
    m_isDuration = false;
}

void PromptMsgBox::OnClick() { CodeShare::HyperlinkHelper::ProcessUrl(m_text); }

bool PromptMsgBox::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClick") return false;
    OnClick();
    return true;
}

bool PromptMsgBox::CheckMap() {
    // With no map recorded, or no hook to ask for the current one, the box counts on.
    if (m_MapInfo == 0 || !GameStatePort::Get().MAPID) return true;
    if (GameStatePort::Get().MAPID() == m_MapInfo) return true;
    m_MapInfo = 0;
    Finish();
    return false;
}

bool PromptMsgBox::CheckDuel() {
    if (!AskHook(HudHooks::Get().GetWaitInSoloPK, false) || AskHook(HudHooks::Get().HeroIsDueling, false)) return true;
    if (OnCountDownFinish) plaf::UiTools::SafeCall("prompt box count-down", OnCountDownFinish);
    // Lowered after the callback, which therefore still finds the waiting flag set.
    RunHook(HudHooks::Get().SetWaitInSoloPK, false);
    m_isDuration = false;
    Close();
    return false;
}

void PromptMsgBox::Finish() {
    if (OnCountDownFinish) plaf::UiTools::SafeCall("prompt box count-down", OnCountDownFinish);
    m_isDuration = false;
    Close();
}

void PromptMsgBox::OnFrame() {
    Form::OnFrame();
    if (!m_isDuration) return;
    m_durationTime -= plaf::Time::UnscaledDeltaTime();
    // A failed check has already closed the box, so nothing more may be drawn.
    if (!CheckMap() || !CheckDuel()) return;
    if (plaf::Label* label = m_msg.Get()) {
        std::optional<std::string> text;
        if (!m_textKept) {
            // The cast drops the fraction: 9.7 seconds left show as 9, and the last second shows
            // as 0. A text that fails to format sets m_textKept, which stops further attempts.
            text = StringBuilderManager::TryFormatArgs(m_text, {static_cast<int32_t>(m_durationTime)}, "prompt box text");
            m_textKept = !text;
        }
        label->SetText(text ? *text : m_text);
    }
    if (m_durationTime <= 0) Finish();
}
