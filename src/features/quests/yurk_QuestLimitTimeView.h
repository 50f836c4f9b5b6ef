// The small window that counts a timed quest's remaining time down once a second and closes
// itself when the quest is gone or its time is up, or, when asked to, after 6 seconds. Its
// go button starts auto-questing on the hero's main-line quest.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

namespace plaf {
class Label;
}
class QuestLog;

class yurk_QuestLimitTimeView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    static constexpr float AutoCloseDuration = 6.0f;

    plaf::Ref<plaf::Label> lblDesc1;  // the template's caption
    plaf::Ref<plaf::Label> lblDesc2;  // the remaining time
    uint32_t nQuestId = 0;
    const QuestLog* mQuestLog = nullptr;
    float m_interval = 1.0f;
    float m_acc = 0;
    float m_autoCloseAcc = 0;
    bool autoClose = false;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    void OnClickClose();
    void OnClickToQuest();
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_YURK_QUEST_LIMIT_TIME_VIEW;
    }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFrame() override;
};
