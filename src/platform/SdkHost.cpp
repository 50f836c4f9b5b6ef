/*
 * Records each call, then answers a few known methods from the settings, the application's version
 * or the frame driver. Text answers go through the queue, so the receiver hears nothing until
 * Deliver runs.
 */
#include "platform/SdkHost.h"

#include "platform/FrameDriver.h"
#include "platform/PlatformIdentity.h"
#include "platform/Settings.h"

namespace plaf {

SdkHost& SdkHost::Instance() {
    static SdkHost instance;
    return instance;
}

void SdkHost::Invoke(const std::string& method, std::vector<Arg> args) {
    mCalls.push_back({method, std::move(args)});
    // Without the setting no callback is queued, so the game gets no answer to its login.
    if (method == "Login" && Settings::Has("SdkLoginReply"))
        Post("SDK_CallBack_LoginSuc", Settings::Get("SdkLoginReply"));
    else if (method == "Purchase" && Settings::Has("SdkPurchaseReply"))
        Post("SDK_CallBack_PurchaseResult", Settings::Get("SdkPurchaseReply"));
    else if (method == "QuitGame")
        if (FrameDriver* driver = FrameDriver::Instance()) driver->RequestQuit();
}

int32_t SdkHost::InvokeInt(const std::string& method) {
    mCalls.push_back({method, {}});
    return method == "GetAppVersion" ? Application::VersionCode() : 0;
}

std::string SdkHost::InvokeString(const std::string& method) {
    mCalls.push_back({method, {}});
    return method == "GetAppVersionName" ? Application::VersionName() : std::string();
}

void SdkHost::Post(std::string callback, std::string text) { mQueue.emplace_back(std::move(callback), std::move(text)); }

void SdkHost::Deliver() {
    // The queue is moved out first, so a callback posted by the receiver waits for the next
    // Deliver and can't disturb this loop.
    auto due = std::move(mQueue);
    mQueue.clear();
    // Without a receiver the due callbacks are dropped, not kept for later.
    for (const auto& [callback, text] : due)
        if (mReceiver) mReceiver(callback, text);
}

void SdkHost::Reset() {
    mCalls.clear();
    mQueue.clear();
    mReceiver = nullptr;
}

} // namespace plaf
