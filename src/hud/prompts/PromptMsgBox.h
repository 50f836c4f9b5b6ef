// The timed prompt box "PromptMsgBox" (kind 875): a text whose "{0}" shows the whole seconds
// left, counted on real time; it ends early on a map change or a called-off duel, runs its
// callback when it ends, and hands its text to the link handler when tapped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Colliders.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class PromptMsgBox : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Sprite> m_bg;
    plaf::Ref<plaf::Label> m_msg;
    bool m_isDuration = false;
    float m_durationTime = 0;
    std::function<void()> OnCountDownFinish;
    std::string m_text;
    // The text did not take the count-down: it shows as written, reported once.
    bool m_textKept = false;
    plaf::Ref<plaf::BoxCollider> m_msgColliderl;
    // The id of the map on which the box was opened; 0 when none was recorded.
    uint32_t m_MapInfo = 0;

    // A count-down of `duration` seconds, at most kLongestSeconds: the text shows the whole
    // seconds as a 32-bit count, and the servers' durations may be any u32.
    void SetMsg(const std::string& msg, float duration, std::function<void()> OnCountFinished);
    void SetMsg(const std::string& msg);
    static constexpr float kLongestSeconds = 2147483520.0f;  // the largest float below 2^31
    void OnClick();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_PROMPTMSGBOX_FORM; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // `text` without link-opening tags ("[url=" up to the next "]"), and without any bracketed tag.
    static std::string RemoveUrlTags(const std::string& text);
    static std::string RemoveAllTags(const std::string& text);

protected:
    void OnFrame() override;

private:
    bool CheckMap();
    bool CheckDuel();
    // Runs the callback, stops counting and closes the box.
    void Finish();
};
