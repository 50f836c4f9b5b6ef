/*
 * Shows the recommended picture quality, applies it on opening and lets the player confirm
 * another. SetupArg stores the callback, OnOpen preselects a toggle and its mark, and the
 * "OnClickOK" message leads to the choice being saved, the form closed and the callback run.
 * Toggle indexes start at 0 and qualities at 1, so each crossing between them adds or subtracts
 * one.
 */
#include "frontend/wupa_QualitySelectorForm.h"

#include <any>

#include "frontend/settings/GameSetting.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/UiClassFields.h"

void wupa_QualitySelectorForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // The pointer form of std::any_cast gives null for another type instead of throwing. The next
    // line then stores an empty callback, so one from an earlier opening does not linger.
    const ChoiceCallback* callback = p ? std::any_cast<ChoiceCallback>(&p->mArg0) : nullptr;
    _callBack = callback ? *callback : ChoiceCallback();
}

void wupa_QualitySelectorForm::OnOpen() {
    Form::OnOpen();
    GameSetting& setting = GameSetting::Instance();
    m_CurChoice = static_cast<int32_t>(GameSetting::QualityAdapt()) - 1;
    // A quality of 0 makes the index -1, which becomes a huge size_t; the upper bound tests below
    // therefore catch negative indexes too.
    const size_t choice = static_cast<size_t>(m_CurChoice);
    if (choice < togQuality.size() && togQuality[choice].Get()) togQuality[choice].Get()->SetValue(true);
    else plaf::Log::Warning("wupa_QualitySelectorForm: no quality toggle " + std::to_string(m_CurChoice));
    // The recommendation takes effect before OK is pressed, and OnClickOK does not undo it when no
    // toggle is on.
    setting.SetQuality(static_cast<uint8_t>(m_CurChoice + 1));
    setting.Save(false);
    if (choice >= gbRecommendMarks.size())
        plaf::Log::Warning("wupa_QualitySelectorForm: no recommend mark " + std::to_string(m_CurChoice));
    // Visits every mark, not just the chosen one, so marks left on are switched off; an index out
    // of range hides them all.
    for (size_t i = 0; i < gbRecommendMarks.size(); ++i)
        if (plaf::GameObject* mark = gbRecommendMarks[i].Get()) mark->SetActive(i == choice);
}

void wupa_QualitySelectorForm::OnClickOK() {
    for (size_t k = 0; k < togQuality.size(); ++k) {
        const plaf::Toggle* toggle = togQuality[k].Get();
        if (!toggle || !toggle->Value()) continue;
        GameSetting& setting = GameSetting::Instance();
        // Marks the quality as picked by the player; OnOpen saves the recommendation without
        // setting it.
        setting.m_bQualitySelected_save = true;
        setting.SetQuality(static_cast<uint8_t>(k + 1));
        setting.Save(false);
        break;
    }
    // The callback may open another window: it runs after the close, from a copy.
    ChoiceCallback callback = _callBack;
    SafeClose();
    if (callback) callback();
}

// Returns false for other messages, to report that this form did not handle them.
bool wupa_QualitySelectorForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickOK") return false;
    OnClickOK();
    return true;
}

void wupa_QualitySelectorForm::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<wupa_QualitySelectorForm>("wupa_QualitySelectorForm");
    CodeShare::FormFields(b);
    b.Field("togQuality", &wupa_QualitySelectorForm::togQuality)
        .Field("gbRecommendMarks", &wupa_QualitySelectorForm::gbRecommendMarks);
}
