// Runs the account requests behind a waiting box that repeats the request every 3 seconds
// until a reply closes the box. At most one request task runs; starting an operation stops
// the previous one.
#pragma once

#include <functional>
#include <string>

#include "platform/Task.h"

class LoginRequestManager {
public:
    using RequestTask = std::function<plaf::Task()>;

    static constexpr float kBoxTimeOut = 3.0f;
    static constexpr int kRequestTimeOut = 2;

    static LoginRequestManager& Instance();

    void StartLogin(const std::string& account, const std::string& password);
    void StartSdkLogin();
    void StartCreateAccount(const std::string& account, const std::string& password);
    // After the box closes (except for its own repeat), the characters at the end of the frame.
    void StartGetServerList();
    void StartGetAccountCharaters();

    // Stops the running task, then opens a box with `showInfo` whose action starts `action`
    // on the application root; its time-out repeats this call, and its close runs `onClose`
    // (not on a repeat) and stops the running task.
    void ShowWaitingDo(const std::string& showInfo, RequestTask action, std::function<void()> onClose, float timeOut);

    bool IsRequestRunning() const;
    // Stops the running task and forgets it (tests).
    void Reset();

private:
    LoginRequestManager() = default;
    void StopRunningTask();

    plaf::TaskId mRunningTask = 0;
    bool mRepeating = false;
};
