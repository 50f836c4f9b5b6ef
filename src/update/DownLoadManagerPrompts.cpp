// DownLoadManager: the mobile-network, size and forced-download prompts and their buttons.
#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"
#include "update/UpdateHooks.h"

using dlsupport::FormatText;
using dlsupport::InitText;

namespace {

void QuitGame() {
    if (auto& quit = UpdateHooks::Get().QuitGame) quit();
}

void EndTutorialHint() {
    if (auto& end = UpdateHooks::Get().EndTutorialHint) end();
}

void CloseBox(MessageBox* box) {
    if (box && !box->IsClosed()) box->SafeClose();
}

// A two-button box that only its buttons close: the left one (1020) goes on, the right one
// (1021) quits the application.
void GoOnOrQuit(const std::string& text, std::function<void()> cb) {
    MessageManager::Instance().PopMsgBox(
        text, InitText(1021), [](MessageBox*) { QuitGame(); }, InitText(1020),
        [cb = std::move(cb)](MessageBox*) {
            if (cb) cb();
        },
        nullptr, nullptr, true, false);
}

} // namespace

void DownLoadManager::CheckWifiAndDo(std::function<void()> cb) {
    if (AppGame::NetWorkWifi) {
        if (cb) cb();
        return;
    }
    GoOnOrQuit(InitText(1026), std::move(cb));
}

void DownLoadManager::ShowSizeAndDo(float bytesCount, std::function<void()> cb) {
    std::string mb = StringBuilderManager::FormatValue(FormatArg(bytesCount / 1024 / 1024), "f2");
    GoOnOrQuit(FormatText(InitText(1025), {mb}), std::move(cb));
}

void DownLoadManager::PopForceDownLoad(int32_t type, int32_t playerLevel) {
    EndTutorialHint();
    if (type == 1 || type == 0) {
        StopSilenceDown();
        popForceDown = true;
        Response onOk = type == 1 ? Response([this](MessageBox* box) { DownPackage(box); })
                                  : Response([this](MessageBox* box) { OnClickForceDown(box); });
        MessageBox* box = MessageManager::Instance().PopMsgBoxTop(
            InitText(1016), DataManager::GetCommandName(CommandName::eOK), std::move(onOk), nullptr, false);
        if (box) box->CanClose = false;
    }
    m_nCurForceDownLoadLevel = playerLevel;
}

void DownLoadManager::DownPackage(MessageBox* box) {
    CloseBox(box);
    if (GameSession* session = GameSession::Instance()) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    if (AppGame* app = AppGame::Instance()) {
        app->m_UpdatePlace = AppGame::UPDATEPLACE::UP_ROLE_SELECT;
        app->m_DownType = AppGame::CLIENTRESTYPE::ALL;
    }
    if (auto* main = CodeShare::UIMainLayer::Instance()) main->SwitchForm("ResUpdateForm");
    popForceDown = false;
    m_bForceDownLoad = true;
}

void DownLoadManager::OnClickForceDown(MessageBox* box) {
    popForceDown = false;
    CloseBox(box);
    if (AppGame* app = AppGame::Instance()) app->OnLogout();
    if (auto& clear = UpdateHooks::Get().HeroClear) clear(false);
    if (AppGame* app = AppGame::Instance()) {
        app->m_isChangeRole = true;
        app->EnterLoginScene();
    }
    m_bForceDownLoad = true;
}

void DownLoadManager::OnClickForceCancel(MessageBox* box) { OnClickForceDown(box); }

void DownLoadManager::PopNetChoice() {
    if (m_bPopNetSilenceOnce) return;
    EndTutorialHint();
    popNetChoice = true;
    m_bPopNetSilenceOnce = true;
    MessageManager::Instance().PopMsgBoxTop(
        InitText(1015), DataManager::GetCommandName(CommandName::eOK),
        [this](MessageBox* box) { OnClickSilenceDownOk(box); }, DataManager::GetCommandName(CommandName::eCancel),
        [this](MessageBox* box) { OnClickSilenceDownCancel(box); }, nullptr, nullptr, true, true);
}

void DownLoadManager::OnClickSilenceDownOk(MessageBox* box) {
    popNetChoice = false;
    m_bChoiceNetSilence = true;
    CloseBox(box);
    ResumeSilenceDown();
}

void DownLoadManager::OnClickSilenceDownCancel(MessageBox* box) {
    m_bChoiceNetSilence = false;
    popNetChoice = false;
    CloseBox(box);
    StopSilenceDown();
}
