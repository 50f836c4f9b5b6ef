// The quest banner (kind 601): a large picture (quest accepted, quest completed) that pops up,
// grows and shrinks in a few beats, fades out and closes, so the prompt manager shows the
// next one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hud/PromptBoxMgr.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/Form.h"

class SfxUILoader;
namespace plaf {
class Sprite;
}

class QuestPrompt : public CodeShare::Form, public QuestPromptView {
public:
    enum class PromptText : int32_t {
        E_JieBiaoWanCheng = 0,
        E_ShouBiao = 1,
        E_JieQu = 2,
        E_WanCheng = 3,
        E_DaCheng = 4,
        E_LevelUp = 5,
        E_ZhiJieTongGuan = 6,
        E_InstanceFail = 7,
        E_InstanceSuccess = 8,
    };

    plaf::Ref<plaf::Sprite> m_sprite;
    plaf::Ref<SfxUILoader> m_sfx;
    float F_APPERA_TIME = 0.3f;
    float F_DISAPPERA_TIME = 0.2f;
    float F_STOP_SHOW_TIME = 0.2f;
    float F_START_SIZE = 4;
    std::vector<float> F_CHANGE_TIME_ARR;
    std::vector<float> F_CHANGE_SIZE_ARR;
    PromptText _curPromptText = PromptText::E_LevelUp;

    // The window class for the templates.
    static void RegisterClass();

    void ShowPromt(int32_t textType) override;
    void Reset();
    void PlaySfx(const std::string& name);
    plaf::Task ShowAnim();
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_QUESTPROMPT; }

protected:
    void OnDisabled() override;
};
