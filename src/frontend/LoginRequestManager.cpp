/*
 * Sends the sign-in, registration and list requests as tasks tied to a waiting box. Each start
 * method gives ShowWaitingDo a function that makes the request, and the box's callbacks start it,
 * repeat it and stop it. mRunningTask and mRepeating are shared by all the methods, so a new
 * operation replaces the one in progress. A request gives up after 2 seconds, before the box
 * repeats it at 3.
 */
#include "frontend/LoginRequestManager.h"

#include "app/AppGame.h"
#include "app/GameTools.h"
#include "frontend/LoginServer.h"
#include "ui/UIMainLayer.h"

LoginRequestManager& LoginRequestManager::Instance() {
    static LoginRequestManager instance;
    return instance;
}

void LoginRequestManager::StartLogin(const std::string& account, const std::string& password) {
    // The lambda holds copies of both texts because the box runs it again on each repeat, after
    // this call has returned.
    ShowWaitingDo(
        "Waiting Login...",
        [account, password] { return LoginServer::Instance().StartLogin(account, password, kRequestTimeOut); },
        nullptr, kBoxTimeOut);
}

void LoginRequestManager::StartSdkLogin() {
    ShowWaitingDo(
        "Waiting Login...", [] { return LoginServer::Instance().StartSdkLogin(kRequestTimeOut); }, nullptr,
        kBoxTimeOut);
}

void LoginRequestManager::StartCreateAccount(const std::string& account, const std::string& password) {
    ShowWaitingDo(
        "Creating Account...",
        [account, password] { return LoginServer::Instance().StartCreateAccount(account, password, kRequestTimeOut); },
        nullptr, kBoxTimeOut);
}

void LoginRequestManager::StartGetServerList() {
    // The follow-up waits a frame because the close callback stops the running task right after
    // `onClose`; a request started directly here could be stopped at once.
    ShowWaitingDo(
        "Getting the server list...", [] { return LoginServer::Instance().StartGetServerList(kRequestTimeOut); },
        [] { GameTools::WaitOneFarmeDo([] { LoginRequestManager::Instance().StartGetAccountCharaters(); }); },
        kBoxTimeOut);
}

void LoginRequestManager::StartGetAccountCharaters() {
    ShowWaitingDo(
        "Getting the account charaters...",
        [] { return LoginServer::Instance().StartGetAccountCharaters(kRequestTimeOut); }, nullptr, kBoxTimeOut);
}

void LoginRequestManager::ShowWaitingDo(const std::string& showInfo, RequestTask action,
                                        std::function<void()> onClose, float timeOut) {
    StopRunningTask();
    auto* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    main->OpenWaitingForm(
        showInfo, timeOut,
        [this, action](CodeShare::Form*) {
            // Each run calls `action` for a new task; without a root the id stays 0.
            if (AppGame* root = AppGame::Instance()) mRunningTask = root->StartTask(action());
        },
        [this, showInfo, action, onClose, timeOut](CodeShare::Form*) {
            // The repeat closes this box; its close callback then skips `onClose`.
            mRepeating = true;
            ShowWaitingDo(showInfo, action, onClose, timeOut);
            mRepeating = false;
        },
        [this, onClose] {
            if (onClose && !mRepeating) onClose();
            StopRunningTask();
        },
        false);
}

bool LoginRequestManager::IsRequestRunning() const {
    AppGame* root = AppGame::Instance();
    // The id stays set after a task ends by itself, so the root has to be asked too.
    return mRunningTask != 0 && root && root->IsTaskRunning(mRunningTask);
}

void LoginRequestManager::Reset() {
    StopRunningTask();
    mRepeating = false;
}

void LoginRequestManager::StopRunningTask() {
    if (mRunningTask == 0) return;
    if (AppGame* root = AppGame::Instance()) root->StopTask(mRunningTask);
    mRunningTask = 0;
}
