// The cutscene dialog window (kind 207, template "yurk_CutsceneDialogForm"): one line of
// text over a background, fading title images, a skip button with its hint, and the
// optional frame-rate label. The window manager owns the single instance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTypes.h"
#include "ui/CutSceneDialog.h"
#include "ui/Form.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
class Widget;
}

class wupa_CutsceneDialogForm : public CodeShare::Form, public CodeShare::CutSceneDialog, public plaf::UiMessageReceiver {
public:
    enum IMAGE_TYPE : uint32_t {
        GMAE_LOGO = 0,
        STAVE_FIRST = 1,
        STAVE_SECOND = 2,
        STAVE_THIRD = 3,
        STAVE_FOURTH = 4,
        STAVE_SEAL = 5,
        LABEL_YUANZUO = 6,
        LABEL_WUZUI = 7,
        // 8 to 48: title cards of places and characters
        IMAGE_COUNT = 49,
    };

    plaf::Ref<plaf::Label> m_lblConversation;
    plaf::Ref<plaf::Sprite> m_gSkipButton;
    plaf::Ref<plaf::Label> m_lblSkipHint;
    plaf::Ref<plaf::GameObject> m_gTalkBg;
    std::vector<plaf::Ref<plaf::Widget>> m_ImageList;
    float m_Time = 0;
    plaf::Ref<plaf::Label> m_lblFPS;
    float updateInterval = 1;
    float accum = 0;
    int32_t frames = 0;
    float timeleft = 0;

    static void RegisterClass();

    void ShowDialog(const std::string& content, float time) override;
    void HideDialog() override;
    void SetImageAlpha(uint32_t num, float duration, float value) override;
    void OnClickSkip();
    void OnClickView();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_CUTSCENE_DIALOG; }
    void OnOpen() override;
    void OnClose() override { Form::OnClose(); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The frame-rate label's colour for an average frame rate.
    static plaf::UiColor FpsColor(float fps);
    // The label's text for the average and the rates.
    static std::string FpsText(float fps, int32_t mapRtt, int32_t gameRtt, float readPerSecond, float writePerSecond,
                               float packetsPerSecond);

protected:
    void OnFrame() override;

private:
    void HideAllImages();
    void UpdateFps(float realDelta);
};
