// Small windows of the HUD: the quest and party tip table that slides in and out, the quest
// tip button floating over a world object, the preview of the next functions, and the
// announcements window.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/TableForm.h"

class QuestLog;
namespace plaf {
class Camera;
class Transform;
}

class GameTipTable : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static GameTipTable* Instance() { return mInstance.Get(); }
    static constexpr float kSlideSeconds = 0.2f;

    float ShowedOffsetX = 0;
    float HideOffsetX = 0;
    plaf::Ref<plaf::GameObject> Pull;
    bool mIsShowed = true;

    bool IsShowed() const { return mIsShowed; }
    void OnClickMission() { SetNextTable("QuestTable", false, false); }
    void OnClickTeam() { SetNextTable("TeamTable", false, false); }
    void OnClickLeftOrRight();
    void ShowQuestTrack();
    void ShowTeam();
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    static plaf::Ref<GameTipTable> mInstance;
};

// Window argument: mArg0 the action (std::function<void()>), mArg1 the test
// (std::function<bool()>), mArg2 the quest log (QuestLog*), mArg3 the condition index (int32_t).
class TipButton : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr float kOutOfSightZ = -2100;

    std::function<void()> m_cbFunc;
    std::function<bool()> m_testFunc;
    QuestLog* m_pQuestLog = nullptr;
    int32_t m_questCondIdx = 0;
    plaf::Ref<plaf::GameObject> m_targetGB;
    float m_height = 2.7f;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_TIPBUTTON_FORM; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    void OnClose() override;
    void OnClickButton();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    // Puts `self` over the target as the UI camera sees the main camera's view of it (z
    // kOutOfSightZ out of that view); nothing without a target or either camera.
    static void PlaceOver(plaf::Transform& self, plaf::GameObject* target, float height, const plaf::Camera* mainCamera,
                          const plaf::Camera* uiCamera);

protected:
    void OnFrame() override;
};

class NextFunctionRoot : public MPEventHandleDirtyNode, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> m_nextFunction1, m_nextFunction2;
    plaf::Ref<plaf::Sprite> m_nextFunctionIcon, m_nextFunctionIcon2;
    plaf::Ref<plaf::Label> m_nextFunctionLevel, m_nextFunctionLevel2, m_nextFunctionName;
    plaf::Ref<plaf::GameObject> m_nextFunctionModel2;
    uint32_t _currentFunctionLock = 0;
    uint32_t _currentFunctionLock2 = 0;

    void ShowNextFunction();
    void OnClickOpenNextFunction() { OpenPreview(_currentFunctionLock); }
    void OnClickOpenNextFunction2() { OpenPreview(_currentFunctionLock2); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override { ShowNextFunction(); }
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    static void OpenPreview(uint32_t functionLock);
};

// One announcement of the server list.
struct ServerAlliances {
    uint32_t id = 0;
    std::string content;
};

class AnnouncementFrom : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> contentLable;
    plaf::Ref<plaf::ScrollView> uIScrollView;
    std::vector<ServerAlliances> m_announcementContent;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ANNOUNCEMENTFROM; }
    // mArg0: a std::vector<ServerAlliances> replacing the list.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    // The close button: the window closes itself by its kind.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
