// The first window of the login scene: the SDK's login page, the account sign-in and
// in-window registration controls, the server page (the server list view as a child view,
// with announcements) and the enter button that connects to the chosen server behind a
// 20-second waiting box. The password is never logged or shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/LoginRecords.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

class SfxUILoader;

class LoginForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr float kEnterWaitSeconds = 20.0f;

    plaf::Ref<plaf::GameObject> temp1;
    plaf::Ref<plaf::GameObject> temp2;
    plaf::Ref<plaf::GameObject> loginObj;
    plaf::Ref<plaf::InputField> userNameInput;
    plaf::Ref<plaf::InputField> passwordInput;
    plaf::Ref<plaf::GameObject> registerObj;
    plaf::Ref<plaf::InputField> registerUserNameInput;
    plaf::Ref<plaf::InputField> registerPasswordInput;
    plaf::Ref<plaf::InputField> confirmPasswordInput;
    plaf::Ref<plaf::Sprite> cuowubiaoshi;  // may be missing
    plaf::Ref<SfxUILoader> m_sfx;
    plaf::Ref<plaf::GameObject> m_blackBG;
    plaf::Ref<plaf::GameObject> container;
    plaf::Ref<plaf::GameObject> announcementBtn;
    plaf::Ref<plaf::Label> versionNum;

    bool m_bEnterSelectServer = false;
    std::string m_sName;
    std::string m_sPassword;  // a credential
    float ClickInterval = 1.0f;
    float ClickTime = 0.0f;
    std::vector<ServerAlliances> m_announcementContent;
    static inline bool m_gotAnnouncement = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_LOGIN; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void SetPanelObj();
    void SetObjState(bool isActive);
    void SetOpenPage(bool isTemp1);
    void ToSelectServer();
    void GetVersionNum();
    void AnnouncementTextContent(const std::vector<ServerAlliances>& list);
    // Opens the announcement window with the list held; false when the main stack refused it.
    bool OpenAnnouncements();
    // The announcements that arrived under a waiting box open as soon as it has gone.
    plaf::Task OpenAnnouncementsWhenFree();

    void OnClicLogin();
    void OnClickEnterRegister();
    void OnClickRegister();
    void OnClickReturnLogin();
    void OnClickDevTeamInfo();
    void OnClickOpenAnnouncementPanel();
    void OnClickEnterGame();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OnEffectLoaded();
};
