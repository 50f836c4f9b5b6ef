// The in-game settings window: two tabs (the system settings and the auto-combat settings)
// and the buttons that leave the game or open the complaint form and off-line hosting.
// Closing it announces the changed settings and each changed hide option.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

class SettingForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class NextTableOfSetting : int32_t { SheZhiWindow = 0, AotoFightingWind = 1 };

    int32_t m_oldHideSettings = 0;
    NextTableOfSetting nextTable = NextTableOfSetting::SheZhiWindow;
    plaf::Ref<plaf::Toggle> gameSetting;
    plaf::Ref<plaf::Toggle> autoSetting;
    plaf::Ref<plaf::Label> time_OffLineOnHook;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SETTING; }
    // The first argument: a NextTableOfSetting.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickGameSetting();
    void OnClickAutoSetting();
    void OnClickCustomerService();
    void OnClickTurnBackLoginView();
    void OnClickTurnBackSeverList();
    void OnClickTurnBackSelectRole();
    void OnClickTurnBackSelectRole_Road();
    void OnClickQuitGame();
    void OnClickOffLineOnHook();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();

protected:
    void Awake() override;
};
